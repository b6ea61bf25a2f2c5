/*
 * Brings the runtime's own classes and its dynamic linker up and down, and calls the hooks at the
 * point where the host's additions belong. Hook classes are registered after the table and
 * unregistered before it, since they may derive from its classes. A null hook is skipped, leaving
 * the runtime with its own part only.
 */
#include "rx/VstlRuntimeClasses.h"

#include "PxRxClass.h"
#include "PxRxDLinkerReactor.h"
#include "PxRxDictionary.h"
#include "PxRxDynamicLinker.h"
#include "PxRxService.h"
#include "rx/VstlDynamicLinker.h"
#include "rx/VstlRuntimeHooks.h"

#include <iterator>

namespace {

struct RuntimeClass {
    void (*rxInit)();
    void (*rxUninit)();
};

// Every runtime class, parents before their children.
const RuntimeClass kRuntimeClasses[] = {
    {vstlRegisterRootClass, vstlUnregisterRootClass},
    {PxRxClass::rxInit, PxRxClass::rxUninit},
    {PxRxIterator::rxInit, PxRxIterator::rxUninit},
    {PxRxDictionaryIterator::rxInit, PxRxDictionaryIterator::rxUninit},
    {PxRxDictionary::rxInit, PxRxDictionary::rxUninit},
    {PxRxService::rxInit, PxRxService::rxUninit},
    {PxRxDynamicLinker::rxInit, PxRxDynamicLinker::rxUninit},
    {PxRxDLinkerReactor::rxInit, PxRxDLinkerReactor::rxUninit},
};

} // namespace

void vstlRegisterRuntimeClasses() {
    for (const RuntimeClass& runtimeClass : kRuntimeClasses)
        runtimeClass.rxInit();
    if (vstlRuntimeHooks().registerClasses != nullptr)
        vstlRuntimeHooks().registerClasses();
    // Waits for the hook's classes so that one build covers them too.
    pxrxBuildClassHierarchy();
}

void vstlUnregisterRuntimeClasses() {
    if (vstlRuntimeHooks().unregisterClasses != nullptr)
        vstlRuntimeHooks().unregisterClasses();
    for (auto runtimeClass = std::rbegin(kRuntimeClasses);
         runtimeClass != std::rend(kRuntimeClasses); ++runtimeClass)
        runtimeClass->rxUninit();
}

void vstlCreateRuntimeServices(PxRxDictionary& registry) {
    // Entered ahead of the hook's services, so the linker outlasts them when shutdown deletes the
    // newest first.
    registry.atPut("DynamicLinker", new VstlDynamicLinker());
    if (vstlRuntimeHooks().createServices != nullptr)
        vstlRuntimeHooks().createServices(registry);
}
