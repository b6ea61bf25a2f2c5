/*
 * Listens to the host's dynamic linker for as long as the object exists and prints the load and
 * unload events of modules. The event overrides only choose a label; printEvent joins it with the
 * module name and prints the line.
 */
#include "reactors/KedvoDLinkerReactor.h"

#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "PxRxDynamicLinker.h"
#include "reactors/KedvoReactorReport.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoDLinkerReactor, PxRxDLinkerReactor)

namespace {
// Looked up anew on each call, so the destructor does not rely on a pointer taken at construction.
// A null result makes the constructor or destructor skip its registration step.
PxRxDynamicLinker* dynamicLinker() {
    return PxRxDynamicLinker::cast(pxrxSysRegistry()->at("DynamicLinker"));
}
} // namespace

KedvoDLinkerReactor::KedvoDLinkerReactor() {
    if (PxRxDynamicLinker* linker = dynamicLinker())
        linker->addReactor(this);
}

KedvoDLinkerReactor::~KedvoDLinkerReactor() {
    if (PxRxDynamicLinker* linker = dynamicLinker())
        linker->removeReactor(this);
}

// For a module named abc, rxAppLoaded gives the body "ZEV App Loaded = abc".
void KedvoDLinkerReactor::printEvent(const char* text, const char* moduleName) const {
    CString body;
    body.Format("%s = %s", text, moduleName);
    KedvoReactorReport::print("[DLINKER REACTOR]", KedvoReactorReport::Brackets::kSquare, body);
}

void KedvoDLinkerReactor::rxAppWillBeLoaded(const char* moduleName) {
    printEvent("ZEV App Will Be Loaded", moduleName);
}

void KedvoDLinkerReactor::rxAppLoaded(const char* moduleName) {
    printEvent("ZEV App Loaded", moduleName);
}

void KedvoDLinkerReactor::rxAppLoadAborted(const char* moduleName) {
    printEvent("ZEV App Load Aborted", moduleName);
}

void KedvoDLinkerReactor::rxAppWillBeUnloaded(const char* moduleName) {
    printEvent("ZEV App Will Be Unloaded", moduleName);
}

void KedvoDLinkerReactor::rxAppUnloaded(const char* moduleName) {
    printEvent("ZEV App Unloaded", moduleName);
}

void KedvoDLinkerReactor::rxAppUnloadAborted(const char* moduleName) {
    printEvent("ZEV App Unload Aborted", moduleName);
}
