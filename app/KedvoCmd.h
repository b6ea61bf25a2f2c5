// Command groups: each registers its share of the module's commands in the group named
// after the application.
#pragma once

#include <span>

class PxEdCommandStack;

class KedvoCmd {
public:
    KedvoCmd() = default;
    virtual ~KedvoCmd() = default;
    KedvoCmd(const KedvoCmd&) = delete;
    KedvoCmd& operator=(const KedvoCmd&) = delete;

    virtual void registerCommands(PxEdCommandStack* commandStack, const char* groupName);
};

// One row of a group's command table.
struct KedvoCommandEntry {
    const char* globalName;
    const char* localName;
    int flags;
    void (*handler)();
};

// Adds the table's commands in order: no UI context, function code -1, no resource handle.
void kedvoAddCommands(PxEdCommandStack* commandStack, const char* groupName,
                      std::span<const KedvoCommandEntry> entries);
