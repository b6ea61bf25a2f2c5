/*
 * Registers the host's runtime classes from one ordered table, takes them down again and fills a
 * registry with the host's services. Registration walks the table forwards, adds the graphics and
 * database classes, then builds the class tree. Unregistration runs the same sequence backwards,
 * so no parent in the table goes before its children.
 */
#include "rx/VstlHostClasses.h"

#include "PxEdCommandStack.h"
#include "PxEdUIContext.h"
#include "PxEditorReactor.h"
#include "PxRxClass.h"
#include "PxRxDLinkerReactor.h"
#include "PxRxDictionary.h"
#include "PxRxDynamicLinker.h"
#include "PxRxService.h"
#include "db/VstlDbClasses.h"
#include "ed/VstlCommandStack.h"
#include "gi/VstlGraphicsClasses.h"
#include "rx/VstlDynamicLinker.h"

#include <iterator>

namespace {

// One row pairs a class's registration with its removal, so both walks share a single order and a
// new class needs only one row, placed below its parent's.
struct HostClass {
    void (*rxInit)();
    void (*rxUninit)();
};

// Every host class, parents before their children.
const HostClass kHostClasses[] = {
    {vstlRegisterRootClass, vstlUnregisterRootClass},
    {PxRxClass::rxInit, PxRxClass::rxUninit},
    {PxRxIterator::rxInit, PxRxIterator::rxUninit},
    {PxRxDictionaryIterator::rxInit, PxRxDictionaryIterator::rxUninit},
    {PxRxDictionary::rxInit, PxRxDictionary::rxUninit},
    {PxRxService::rxInit, PxRxService::rxUninit},
    {PxRxDynamicLinker::rxInit, PxRxDynamicLinker::rxUninit},
    {PxRxDLinkerReactor::rxInit, PxRxDLinkerReactor::rxUninit},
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

} // namespace

void vstlRegisterHostClasses() {
    for (const HostClass& hostClass : kHostClasses)
        hostClass.rxInit();
    vstlRegisterGraphicsClasses();
    vstlRegisterDatabaseClasses();
    // Comes last so that the graphics and database classes are already registered when the tree is
    // built.
    pxrxBuildClassHierarchy();
}

void vstlUnregisterHostClasses() {
    // The groups registered last go first; the table is then walked from PxEdUIContext back to the
    // root class.
    vstlUnregisterDatabaseClasses();
    vstlUnregisterGraphicsClasses();
    for (auto hostClass = std::rbegin(kHostClasses); hostClass != std::rend(kHostClasses);
         ++hostClass)
        hostClass->rxUninit();
}

void vstlCreateHostServices(PxRxDictionary& registry) {
    // The new objects are held by the registry alone, as no pointer to them is kept here.
    registry.atPut("DynamicLinker", new VstlDynamicLinker());
    registry.atPut("PxEditor", new PxEditor());
    registry.atPut("PxRxEvent", new PxRxEvent());
    registry.atPut("VSTL_REGISTERED_COMMANDS", new VstlCommandStack());
}
