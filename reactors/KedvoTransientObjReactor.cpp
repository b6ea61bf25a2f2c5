#include "reactors/KedvoTransientObjReactor.h"

#include "PxDbObject.h"
#include "PxRxClass.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoTransientObjReactor, PxDbObjectReactor)

namespace {
constexpr const char* kTag = "{OBJ T-REACTOR}";
using Events = KedvoObjReactorEvents;
} // namespace

KedvoTransientObjReactor::KedvoTransientObjReactor() : m_ids(this) {}

KedvoTransientObjReactor::~KedvoTransientObjReactor() {
    m_ids.detachAll();
}

void KedvoTransientObjReactor::report(KedvoObjEvent event, const char* label,
                                      const PxDbObject* object) const {
    Events::printObject(kTag, label, object);
    Events::showState(Events::transientSwitches(), event, object, label);
}

void KedvoTransientObjReactor::cancelled(const PxDbObject* object) {
    report(KedvoObjEvent::kCancelled, "Cancelled", object);
}

void KedvoTransientObjReactor::copied(const PxDbObject* object, const PxDbObject* newObject) {
    Events::printObject(kTag, "Copied", object);
    Events::printExtra("New Object", newObject);
    Events::showState(Events::transientSwitches(), KedvoObjEvent::kCopied, object,
                      "Copied (source object)");
    Events::showState(Events::transientSwitches(), KedvoObjEvent::kCopied, newObject,
                      "Copied (new object)");
}

void KedvoTransientObjReactor::erased(const PxDbObject* object, bool erasing) {
    report(KedvoObjEvent::kErased, erasing ? "Erase" : "Un-erase", object);
}

void KedvoTransientObjReactor::goodbye(const PxDbObject* object) {
    report(KedvoObjEvent::kGoodbye, "Goodbye", object);
    m_ids.forget(object->objectId());
}

void KedvoTransientObjReactor::openedForModify(const PxDbObject* object) {
    report(KedvoObjEvent::kOpenedForModify, "Open For Modify", object);
}

void KedvoTransientObjReactor::modified(const PxDbObject* object) {
    report(KedvoObjEvent::kModified, "Modified", object);
}

void KedvoTransientObjReactor::subObjModified(const PxDbObject* object,
                                              const PxDbObject* subObject) {
    Events::printObject(kTag, "Sub-Obj Modified", object);
    Events::printExtra("Sub Object", subObject);
    Events::showState(Events::transientSwitches(), KedvoObjEvent::kSubObjModified, object,
                      "SubObject Modified (main object)");
    Events::showState(Events::transientSwitches(), KedvoObjEvent::kSubObjModified, subObject,
                      "SubObject Modified (sub-object)");
}

void KedvoTransientObjReactor::modifyUndone(const PxDbObject* object) {
    report(KedvoObjEvent::kModifyUndone, "Modify Undone", object);
}

void KedvoTransientObjReactor::modifiedXData(const PxDbObject* object) {
    report(KedvoObjEvent::kModifiedXdata, "Modified Xdata", object);
}

void KedvoTransientObjReactor::unappended(const PxDbObject* object) {
    report(KedvoObjEvent::kUnappended, "Un-appended", object);
}

void KedvoTransientObjReactor::reappended(const PxDbObject* object) {
    report(KedvoObjEvent::kReappended, "Re-appended", object);
}

void KedvoTransientObjReactor::objectClosed(const PxDbObjectId objectId) {
    Events::printIdOnly(kTag, "Object Closed");
    Events::showClosedState(Events::transientSwitches(), objectId);
}
