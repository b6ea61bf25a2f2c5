// MSPACE, PSPACE and LAYOUT: which space of the drawing the commands work in. The drawing
// window shows model space or the paper space layout, so entering a layout means paper space.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "ed/commands/VstlCommandSupport.h"

#include <iterator>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr size_t kNameLength = 256;
constexpr const char* kModelLayout = "Model";

void setModelSpace(bool model) {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    if (database->tilemode() == model) {
        pxutPrintf(model ? "\nAlready in model space." : "\nAlready in paper space.");
        return;
    }
    if (database->setTilemode(model) != Vstl::eOk)
        pxutPrintf("\nThe space cannot be changed now.");
}

void mspace() {
    setModelSpace(true);
}

void pspace() {
    setModelSpace(false);
}

std::vector<std::string> layoutNames(PxDbDatabase* database) {
    std::vector<std::string> names;
    PxDbDictionary* layouts = nullptr;
    if (pxdbOpenObject(layouts, database->layoutDictionaryId(), PxDb::kForRead) != Vstl::eOk)
        return names;
    std::unique_ptr<PxDbDictionaryIterator> iterator(layouts->newIterator());
    for (; iterator != nullptr && !iterator->done(); iterator->next())
        names.emplace_back(iterator->name());
    layouts->close();
    return names;
}

void layout() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    char option[32];
    pxedInitGet(0, "? Set");
    if (pxedGetKword("\nEnter layout option [?/Set]: ", option, sizeof option) != PxEd::kNormal)
        return;
    std::vector<std::string> names = layoutNames(database);
    if (std::string(option) == "?") {
        for (const std::string& name : names)
            pxutPrintf("\n  %s", name.c_str());
        return;
    }
    char name[kNameLength];
    if (pxedGetString(1, "\nEnter layout to make current: ", name, sizeof name) != PxEd::kNormal ||
        *name == '\0')
        return;
    std::string wanted = vstlToUpper(name);
    for (const std::string& known : names) {
        if (vstlToUpper(known) == wanted) {
            setModelSpace(wanted == vstlToUpper(kModelLayout));
            return;
        }
    }
    pxutPrintf("\nLayout \"%s\" not found.", name);
}

const VstlHostCommandEntry kSpaceCommands[] = {
    {"MSPACE", PxRx::kCmdModal, mspace},
    {"PSPACE", PxRx::kCmdModal, pspace},
    {"LAYOUT", PxRx::kCmdModal, layout},
};

} // namespace

void vstlRegisterSpaceCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kSpaceCommands, std::size(kSpaceCommands));
}
