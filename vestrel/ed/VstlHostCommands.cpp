/*
 * Defines the host's commands for loading and unloading modules and for quitting, and adds tables
 * of commands to the command stack. The module commands ask for a path through pxedGetString and
 * pass it to the dynamic linker, reporting a refusal to the command processor.
 */
#include "ed/VstlHostCommands.h"

#include "PxApDocManager.h"
#include "PxEdCommandStack.h"
#include "PxEdInput.h"
#include "PxRxDynamicLinker.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/commands/VstlEditorCommands.h"

#include <iterator>

namespace {

// The size includes the terminator, so pxedGetString refuses a reply of 4096 characters or more.
constexpr size_t kPathLength = 4096;

// Spaces are allowed in the path. A cancel or an empty reply ends the command without marking it
// failed; only the linker's refusal does that.
void zevLoad() {
    char path[kPathLength];
    if (pxedGetString(1, "\nModule to load: ", path, sizeof path) != PxEd::kNormal || *path == '\0')
        return;
    if (!pxrxDynamicLinker()->loadModule(path, true))
        vstlCommandProcessor().noteFailed();
}

void zevUnload() {
    char name[kPathLength];
    if (pxedGetString(1, "\nModule to unload: ", name, sizeof name) != PxEd::kNormal ||
        *name == '\0')
        return;
    if (!pxrxDynamicLinker()->unloadModule(name, true))
        vstlCommandProcessor().noteFailed();
}

// Every drawing changed since it was saved is offered for saving first; a cancel keeps the
// session going.
bool offerToSaveEveryDrawing() {
    // The iterator belongs to this function and is deleted below. The loop stops at the first
    // cancel: if the second of three drawings is cancelled, the third is not asked about.
    PxApDocumentIterator* documents = pxDocManagerPtr()->newPxApDocumentIterator();
    bool mayQuit = true;
    for (; mayQuit && !documents->done(); documents->step())
        mayQuit = vstlOfferToSave(documents->document());
    delete documents;
    return mayQuit;
}

// Passes the check as a function instead of calling it, which leaves its timing to the command
// processor.
void quit() {
    vstlCommandProcessor().quit(offerToSaveEveryDrawing);
}

const VstlHostCommandEntry kRuntimeCommands[] = {
    {"ZEVLOAD", PxRx::kCmdModal, zevLoad},
    {"ZEVUNLOAD", PxRx::kCmdModal, zevUnload},
    {"QUIT", PxRx::kCmdModal, quit},
};

} // namespace

void vstlRegisterHostCommands(const char* groupName) {
    vstlAddHostCommands(groupName, kRuntimeCommands, std::size(kRuntimeCommands));
}

// Passes the same name for both name arguments of the stack, so a command has no separate second
// name.
void vstlAddHostCommands(const char* groupName, const VstlHostCommandEntry* entries, size_t count) {
    PxEdCommandStack* commands = pxedRegCmds();
    for (size_t i = 0; i < count; ++i)
        commands->addCommand(groupName, entries[i].name, entries[i].name, entries[i].flags,
                             entries[i].function);
}
