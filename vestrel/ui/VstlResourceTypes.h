// What a module's resources hold once compiled: dialog templates, menus, bitmaps and a string
// table. Internal to the host.
#pragma once

#include "PxWinDefs.h"

#include <map>
#include <string>
#include <vector>

// A resource is named by a number or by a text (compared without case).
struct VstlResourceId {
    UINT number = 0;
    std::string name;

    bool isNamed() const { return !name.empty(); }
    bool matches(const VstlResourceId& other) const;
    // "155" or "KEDVO_BMP_SPLASH".
    std::string text() const;
    static VstlResourceId fromName(LPCTSTR nameOrNumber);
};

// The window classes of the controls.
enum class VstlControlClass {
    kButton,
    kStatic,
    kEdit,
    kListBox,
    kComboBox,
    kListView,
    kTreeView,
    kTabControl
};

struct VstlControlTemplate {
    VstlControlClass controlClass = VstlControlClass::kStatic;
    std::string text;
    int id = 0;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
};

struct VstlDialogTemplate {
    VstlResourceId id;
    DWORD style = 0;
    DWORD exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0; // dialog units
    std::string caption;
    int fontSize = 8;
    std::string fontName = "Microsoft Sans Serif";
    std::vector<VstlControlTemplate> controls;
};

struct VstlMenuItemTemplate {
    std::string text;
    UINT id = 0;
    UINT flags = 0; // MF_POPUP, MF_SEPARATOR, MF_GRAYED, MF_CHECKED
    std::vector<VstlMenuItemTemplate> items;
};

struct VstlMenuTemplate {
    VstlResourceId id;
    std::vector<VstlMenuItemTemplate> items;
};

struct VstlBitmapResource {
    VstlResourceId id;
    int width = 0;
    int height = 0;
    int bitCount = 0;
    // The .bmp file itself, when the script named one (a front end that shows windows draws
    // it); empty for a bitmap given by its size alone.
    std::string fileData;
};

struct VstlResourceSet {
    std::vector<VstlDialogTemplate> dialogs;
    std::vector<VstlMenuTemplate> menus;
    std::vector<VstlBitmapResource> bitmaps;
    std::map<UINT, std::string> strings;

    const VstlDialogTemplate* findDialog(const VstlResourceId& id) const;
    const VstlMenuTemplate* findMenu(const VstlResourceId& id) const;
    const VstlBitmapResource* findBitmap(const VstlResourceId& id) const;
    const std::string* findString(UINT id) const;
};

// The window class names of the scripts ("Button", "SysTreeView32") and back.
bool vstlControlClassFromName(const std::string& name, VstlControlClass& controlClass);
const char* vstlControlClassName(VstlControlClass controlClass);
