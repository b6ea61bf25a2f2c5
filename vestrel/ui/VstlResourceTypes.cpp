/*
 * Compares and looks up resources by id, and translates between control classes and their window
 * class names. The finders share one template that scans a vector for the first matching id, while
 * strings go through the map by number. A failed lookup gives null, and a pointer that is found
 * refers into the resource set itself, so it lasts only as long as that entry.
 */
#include "ui/VstlResourceTypes.h"

#include "base/VstlText.h"

#include <algorithm>
#include <cstdlib>
#include <iterator>

namespace {

struct ControlClassName {
    VstlControlClass controlClass;
    const char* name;
};

// Both translation functions scan this table, so a new control class needs a row here to be read
// and written.
const ControlClassName kControlClassNames[] = {
    {VstlControlClass::kButton, "Button"},
    {VstlControlClass::kStatic, "Static"},
    {VstlControlClass::kEdit, "Edit"},
    {VstlControlClass::kListBox, "ListBox"},
    {VstlControlClass::kComboBox, "ComboBox"},
    {VstlControlClass::kListView, "SysListView32"},
    {VstlControlClass::kTreeView, "SysTreeView32"},
    {VstlControlClass::kTabControl, "SysTabControl32"},
};

template <typename Resource>
const Resource* findById(const std::vector<Resource>& resources, const VstlResourceId& id) {
    auto found = std::find_if(resources.begin(), resources.end(),
                              [&](const Resource& resource) { return resource.id.matches(id); });
    return found == resources.end() ? nullptr : &*found;
}

} // namespace

bool VstlResourceId::matches(const VstlResourceId& other) const {
    // A number never matches a text, so the name "155" and the number 155 are different ids.
    if (isNamed() != other.isNamed())
        return false;
    return isNamed() ? vstlEqualsNoCase(name, other.name) : number == other.number;
}

std::string VstlResourceId::text() const {
    return isNamed() ? name : std::to_string(number);
}

VstlResourceId VstlResourceId::fromName(LPCTSTR nameOrNumber) {
    VstlResourceId id;
    // This test must come first: a numeric id is carried in the pointer value itself, and reading
    // characters through it would be an invalid access.
    if (IS_INTRESOURCE(nameOrNumber))
        id.number = static_cast<UINT>(reinterpret_cast<UINT_PTR>(nameOrNumber));
    else if (nameOrNumber[0] == '#')
        id.number = static_cast<UINT>(std::strtoul(nameOrNumber + 1, nullptr, 10));
    else
        id.name = nameOrNumber;
    return id;
}

const VstlDialogTemplate* VstlResourceSet::findDialog(const VstlResourceId& id) const {
    return findById(dialogs, id);
}

const VstlMenuTemplate* VstlResourceSet::findMenu(const VstlResourceId& id) const {
    return findById(menus, id);
}

const VstlBitmapResource* VstlResourceSet::findBitmap(const VstlResourceId& id) const {
    return findById(bitmaps, id);
}

const std::string* VstlResourceSet::findString(UINT id) const {
    auto found = strings.find(id);
    return found == strings.end() ? nullptr : &found->second;
}

bool vstlControlClassFromName(const std::string& name, VstlControlClass& controlClass) {
    for (const ControlClassName& entry : kControlClassNames) {
        if (vstlEqualsNoCase(entry.name, name)) {
            controlClass = entry.controlClass;
            return true;
        }
    }
    // The output argument is left untouched for an unknown name.
    return false;
}

const char* vstlControlClassName(VstlControlClass controlClass) {
    for (const ControlClassName& entry : kControlClassNames) {
        if (entry.controlClass == controlClass)
            return entry.name;
    }
    return "Static";
}
