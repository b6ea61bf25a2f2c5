// What the host's folders above the runtime add to it: their classes and their services of the
// system registry when the runtime comes up, and their part in loading and unloading a module
// (the objects of its classes, the commands it left). The runtime cannot name those folders;
// the host's start-up (ap/VstlHostStartUp.cpp) fills the table when the library is loaded,
// before anything uses the runtime. An empty entry is skipped: the runtime then holds only its
// own classes and services.
#pragma once

#include <functional>

class PxRxDictionary;

struct VstlRuntimeHooks {
    // After the runtime's own classes and before the class tree is built: the other host
    // classes, parents before their children.
    void (*registerClasses)() = nullptr;
    // Before the runtime's own classes go: the other host classes, derived classes first.
    void (*unregisterClasses)() = nullptr;
    // After "DynamicLinker": the other services of the system registry, in the order the
    // registry is to take them down again, last first.
    void (*createServices)(PxRxDictionary& registry) = nullptr;

    // After a module has initialised, before the linker's reactors hear of it: objects kept
    // for its classes while it was away become its objects again.
    void (*moduleInitialised)(const char* moduleName) = nullptr;
    // Before a module is sent its unload message, while its classes can still name its
    // objects: notes them and returns what to do once the module has agreed to go.
    std::function<void()> (*moduleAboutToUnload)(const void* appId) = nullptr;
    // After a module has gone or failed to initialise: removes the commands it left
    // registered and returns how many there were.
    int (*removeCommandsOf)(void* appId) = nullptr;
};

void vstlSetRuntimeHooks(const VstlRuntimeHooks& hooks);
const VstlRuntimeHooks& vstlRuntimeHooks();
