/*
 * Adds rows of a command table to the host's command stack; a null stack adds nothing.
 */
#include "app/KedvoCmd.h"

#include "PxEdCommandStack.h"

// A group that does not override this adds no commands.
void KedvoCmd::registerCommands(PxEdCommandStack*, const char*) {}

void kedvoAddCommands(PxEdCommandStack* commandStack, const char* groupName,
                      std::span<const KedvoCommandEntry> entries) {
    if (commandStack == nullptr)
        return;
    for (const KedvoCommandEntry& entry : entries) {
        commandStack->addCommand(groupName, entry.globalName, entry.localName, entry.flags,
                                 entry.handler, nullptr, -1, nullptr, nullptr);
    }
}
