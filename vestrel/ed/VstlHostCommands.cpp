#include "ed/VstlHostCommands.h"

#include "PxEdCommandStack.h"
#include "PxEdInput.h"
#include "PxRxDynamicLinker.h"
#include "ed/VstlCommandProcessor.h"

#include <iterator>

namespace {

constexpr size_t kPathLength = 4096;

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

void quit() {
    vstlCommandProcessor().quit();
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

void vstlAddHostCommands(const char* groupName, const VstlHostCommandEntry* entries, size_t count) {
    PxEdCommandStack* commands = pxedRegCmds();
    for (size_t i = 0; i < count; ++i)
        commands->addCommand(groupName, entries[i].name, entries[i].name, entries[i].flags,
                             entries[i].function);
}
