// The host's start-up wiring of the runtime: the classes and registry services of the folders
// above it, and what those folders do when a module loads or unloads (the objects of its
// classes, the commands it left). The runtime takes them through its hooks, which are set here
// when the library is loaded, so that every user of the runtime, the host and the unit tests
// alike, finds the same classes and services.
#include "PxEdCommandStack.h"
#include "PxEdUIContext.h"
#include "PxEditorReactor.h"
#include "PxRxDictionary.h"
#include "db/VstlDbClasses.h"
#include "ed/VstlCommandStack.h"
#include "gi/VstlGraphicsClasses.h"
#include "io/VstlProxyObjects.h"
#include "rx/VstlRuntimeHooks.h"

#include <iterator>
#include <vector>

namespace {

struct HostClass {
    void (*rxInit)();
    void (*rxUninit)();
};

// The editor's and the dialog system's classes, parents before their children; the runtime's
// own come before them, the graphics and database classes after.
const HostClass kHostClasses[] = {
    {PxRxEventReactor::rxInit, PxRxEventReactor::rxUninit},
    {PxRxEvent::rxInit, PxRxEvent::rxUninit},
    {PxEditorReactor::rxInit, PxEditorReactor::rxUninit},
    {PxEditorReactor2::rxInit, PxEditorReactor2::rxUninit},
    {PxEditor::rxInit, PxEditor::rxUninit},
    {PxEdCommand::rxInit, PxEdCommand::rxUninit},
    {PxEdCommandIterator::rxInit, PxEdCommandIterator::rxUninit},
    {PxEdCommandStack::rxInit, PxEdCommandStack::rxUninit},
    {PxEdUIContext::rxInit, PxEdUIContext::rxUninit},
};

void registerHostClasses() {
    for (const HostClass& hostClass : kHostClasses)
        hostClass.rxInit();
    vstlRegisterGraphicsClasses();
    vstlRegisterDatabaseClasses();
}

void unregisterHostClasses() {
    vstlUnregisterDatabaseClasses();
    vstlUnregisterGraphicsClasses();
    for (auto hostClass = std::rbegin(kHostClasses); hostClass != std::rend(kHostClasses);
         ++hostClass)
        hostClass->rxUninit();
}

void createHostServices(PxRxDictionary& registry) {
    registry.atPut("PxEditor", new PxEditor());
    registry.atPut("PxRxEvent", new PxRxEvent());
    registry.atPut("VSTL_REGISTERED_COMMANDS", new VstlCommandStack());
}

std::function<void()> noteModuleObjects(const void* appId) {
    return
        [objects = VstlProxyObjects::objectsOf(appId)] { VstlProxyObjects::makeProxies(objects); };
}

int removeModuleCommands(void* appId) {
    auto* commands = dynamic_cast<VstlCommandStack*>(pxedRegCmds());
    return commands == nullptr ? 0 : commands->removeCommandsOf(appId);
}

struct RuntimeHooksRegistration {
    RuntimeHooksRegistration() {
        VstlRuntimeHooks hooks;
        hooks.registerClasses = registerHostClasses;
        hooks.unregisterClasses = unregisterHostClasses;
        hooks.createServices = createHostServices;
        hooks.moduleInitialised = VstlProxyObjects::resurrect;
        hooks.moduleAboutToUnload = noteModuleObjects;
        hooks.removeCommandsOf = removeModuleCommands;
        vstlSetRuntimeHooks(hooks);
    }
} gRuntimeHooksRegistration;

} // namespace
