#include "reactors/KedvoTransientEntReactor.h"

#include "PxDbEntity.h"
#include "PxRxClass.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoTransientEntReactor, PxDbEntityReactor)

namespace {
constexpr const char* kTag = "{ENT T-REACTOR}";
using Events = KedvoObjReactorEvents;
} // namespace

KedvoTransientEntReactor::KedvoTransientEntReactor() : m_ids(this) {}

KedvoTransientEntReactor::~KedvoTransientEntReactor() {
    m_ids.detachAll();
}

void KedvoTransientEntReactor::report(KedvoObjEvent event, const char* label,
                                      const PxDbObject* object) const {
    Events::printObject(kTag, label, object);
    Events::showState(Events::transientSwitches(), event, object, label);
}

void KedvoTransientEntReactor::cancelled(const PxDbObject* object) {
    report(KedvoObjEvent::kCancelled, "Cancelled", object);
}

void KedvoTransientEntReactor::copied(const PxDbObject* object, const PxDbObject* newObject) {
    Events::printObject(kTag, "Copied", object);
    Events::printExtra("New Object", newObject);
    Events::showState(Events::transientSwitches(), KedvoObjEvent::kCopied, object,
                      "Copied (source object)");
    Events::showState(Events::transientSwitches(), KedvoObjEvent::kCopied, newObject,
                      "Copied (new object)");
}

void KedvoTransientEntReactor::erased(const PxDbObject* object, bool erasing) {
    report(KedvoObjEvent::kErased, erasing ? "Erase" : "Un-erase", object);
}

void KedvoTransientEntReactor::goodbye(const PxDbObject* object) {
    report(KedvoObjEvent::kGoodbye, "Goodbye", object);
    m_ids.forget(object->objectId());
}

void KedvoTransientEntReactor::openedForModify(const PxDbObject* object) {
    report(KedvoObjEvent::kOpenedForModify, "Open For Modify", object);
}

void KedvoTransientEntReactor::modified(const PxDbObject* object) {
    report(KedvoObjEvent::kModified, "Modified", object);
}

void KedvoTransientEntReactor::subObjModified(const PxDbObject* object,
                                              const PxDbObject* subObject) {
    Events::printObject(kTag, "Sub-Obj Modified", object);
    Events::printExtra("Sub Object", subObject);
    Events::showState(Events::transientSwitches(), KedvoObjEvent::kSubObjModified, object,
                      "SubObject Modified (main object)");
    Events::showState(Events::transientSwitches(), KedvoObjEvent::kSubObjModified, subObject,
                      "SubObject Modified (sub-object)");
}

void KedvoTransientEntReactor::modifyUndone(const PxDbObject* object) {
    report(KedvoObjEvent::kModifyUndone, "Modify Undone", object);
}

void KedvoTransientEntReactor::modifiedXData(const PxDbObject* object) {
    report(KedvoObjEvent::kModifiedXdata, "Modified Xdata", object);
}

void KedvoTransientEntReactor::unappended(const PxDbObject* object) {
    report(KedvoObjEvent::kUnappended, "Un-appended", object);
}

void KedvoTransientEntReactor::reappended(const PxDbObject* object) {
    report(KedvoObjEvent::kReappended, "Re-appended", object);
}

void KedvoTransientEntReactor::objectClosed(const PxDbObjectId objectId) {
    Events::printIdOnly(kTag, "Object Closed");
    Events::showClosedState(Events::transientSwitches(), objectId);
}

void KedvoTransientEntReactor::modifiedGraphics(const PxDbEntity* entity) {
    report(KedvoObjEvent::kModifiedGraphics, "Modified Graphics", entity);
}
