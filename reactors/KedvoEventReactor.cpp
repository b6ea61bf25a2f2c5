/*
 * Ties a monitor to the host's event source for its own lifetime. Constructor and destructor each
 * look the source up afresh in the system registry, and a missing or wrongly typed entry just
 * skips that step.
 */
#include "reactors/KedvoEventReactor.h"

#include "PxRxClass.h"
#include "PxRxDictionary.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoEventReactor, PxRxEventReactor)

namespace {

PxRxEvent* hostEvent() {
    PxRxObject* entry = pxrxSysRegistry()->at("PxRxEvent");
    if (entry == nullptr || !entry->isKindOf(PxRxEvent::desc()))
        return nullptr;
    return PxRxEvent::cast(entry);
}

} // namespace

KedvoEventReactor::KedvoEventReactor() : KedvoEventReporter("[EVENT REACTOR]") {
    if (PxRxEvent* event = hostEvent())
        event->addReactor(this);
}

KedvoEventReactor::~KedvoEventReactor() {
    if (PxRxEvent* event = hostEvent())
        event->removeReactor(this);
}
