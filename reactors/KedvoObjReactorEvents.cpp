/*
 * Prints object notifications and decides whether a state dialog opens on them. Two sets of
 * switches and one dialog pointer are shared by the whole program: the caller passes in a set, and
 * the dialog runs if the event's switch is on and a dialog has been registered. Printing depends
 * on neither.
 */
#include "reactors/KedvoObjReactorEvents.h"

#include "PxDbObject.h"
#include "reactors/KedvoReactorReport.h"

namespace {
using Brackets = KedvoReactorReport::Brackets;

KedvoObjReactorEvents::StateDialog gStateDialog = nullptr;
} // namespace

KedvoObjReactorEvents::Switches& KedvoObjReactorEvents::transientSwitches() {
    // Built on first use, so it is ready even for code that runs during static initialization.
    static Switches switches;
    return switches;
}

KedvoObjReactorEvents::Switches& KedvoObjReactorEvents::persistentSwitches() {
    static Switches switches;
    return switches;
}

void KedvoObjReactorEvents::setStateDialog(StateDialog dialog) {
    gStateDialog = dialog;
}

void KedvoObjReactorEvents::printObject(const char* tag, const char* label,
                                        const PxDbObject* object) {
    KedvoReactorReport::print(tag, Brackets::kBrace, KedvoReactorReport::objectBody(label, object));
}

void KedvoObjReactorEvents::printIdOnly(const char* tag, const char* label) {
    KedvoReactorReport::print(tag, Brackets::kBrace, KedvoReactorReport::namedBody(label, ""));
}

void KedvoObjReactorEvents::printExtra(const char* label, const PxDbObject* object) {
    printObject("", label, object);
}

void KedvoObjReactorEvents::showState(const Switches& switches, KedvoObjEvent event,
                                      const PxDbObject* object, const char* label) {
    if (!switches.isOn(event) || gStateDialog == nullptr || object == nullptr)
        return;
    // The null test above is needed here, because the id is read from the object itself.
    gStateDialog(object, object->objectId(), label, true);
}

void KedvoObjReactorEvents::showClosedState(const Switches& switches, PxDbObjectId id) {
    if (!switches.isOn(KedvoObjEvent::kObjectClosed) || gStateDialog == nullptr)
        return;
    gStateDialog(nullptr, id, "Object Closed", false);
}
