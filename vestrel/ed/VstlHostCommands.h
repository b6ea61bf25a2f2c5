// The host's own commands, in the group "VESTREL".
#pragma once

#include "PxEdCommandStack.h"

#include <cstddef>

inline constexpr const char* kVstlHostCommandGroup = "VESTREL";

struct VstlHostCommandEntry {
    const char* name;
    int flags;
    PxRxFunctionPtr function;
};

// Registers the commands of the runtime (ZEVLOAD, ZEVUNLOAD, QUIT).
void vstlRegisterHostCommands(const char* groupName = kVstlHostCommandGroup);
// Registers further host commands of another area under their own names.
void vstlAddHostCommands(const char* groupName, const VstlHostCommandEntry* entries, size_t count);
