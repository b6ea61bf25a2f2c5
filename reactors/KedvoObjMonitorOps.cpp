#include "reactors/KedvoObjMonitorOps.h"

#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxUtPrintf.h"
#include "reactors/KedvoReactorState.h"
#include "reactors/KedvoTransientEntReactor.h"
#include "reactors/KedvoTransientObjReactor.h"
#include "util/KedvoTools.h"

namespace {

using Kind = KedvoObjMonitorOps::Kind;
using Report = KedvoObjMonitorOps::Report;
using Attached = KedvoObjMonitorOps::Attached;

// The transient monitors live in memory, one of each kind for the module, made on the first
// attach.
namespace transient {

// Calls use with the module's monitor of the kind (null when there is none yet).
template <typename Use> auto withMonitor(Kind kind, Use use) {
    if (kind == Kind::kObject)
        return use(kedvoReactors().transientObject);
    return use(kedvoReactors().transientEntity);
}

template <typename Monitor> void make(Monitor*& monitor, const char* message) {
    if (monitor != nullptr)
        return;
    pxutPrintf("%s", message);
    monitor = new Monitor;
}

void prepareAttach(Kind kind) {
    if (kind == Kind::kObject)
        make(kedvoReactors().transientObject, "\nAllocating new ObjectReactor...");
    else
        make(kedvoReactors().transientEntity, "\nAllocating new EntityReactor...");
}

void attachedIds(Kind kind, PxDbObjectIdArray& ids) {
    withMonitor(kind, [&ids](const auto* monitor) {
        if (monitor != nullptr)
            ids = monitor->attachedIds();
    });
}

Attached attach(Kind kind, PxDbObject* object, Report) {
    return withMonitor(kind, [object](auto* monitor) {
        if (monitor == nullptr)
            return Attached::kNoMonitor;
        return monitor->attachTo(object) ? Attached::kNow : Attached::kAlready;
    });
}

bool detach(Kind kind, PxDbObject* object) {
    return withMonitor(kind, [object](auto* monitor) {
        if (monitor == nullptr || !monitor->attachedIds().contains(object->objectId()))
            return false;
        object->removeReactor(monitor);
        monitor->forget(object->objectId());
        return true;
    });
}

void detachListed(Kind kind, PxDbObject* object) {
    detach(kind, object);
}

} // namespace transient

// The persistent monitors are database objects, one of each kind per drawing, made in a
// drawing on its first attach.
namespace persistent {

void attachedIds(Kind kind, PxDbObjectIdArray& ids) {
    for (PxDbDatabase* database : pxdbActiveDatabaseArray()) {
        const PxDbObjectId monitorId = KedvoPersistentObjReactor::find(database, kind, false);
        if (monitorId.isNull())
            continue;
        KedvoPersistentObjReactor* monitor = nullptr;
        if (pxdbOpenObject(monitor, monitorId, PxDb::kForRead) != Vstl::eOk)
            continue;
        for (const PxDbObjectId& id : monitor->attachedIds())
            ids.append(id);
        monitor->close();
    }
}

void prepareAttach(Kind) {}

Attached attach(Kind kind, PxDbObject* object, Report report) {
    const PxDbObjectId monitorId =
        KedvoPersistentObjReactor::find(object->objectId().database(), kind, true);
    if (monitorId.isNull())
        return Attached::kNoMonitor;
    if (KedvoPersistentObjReactor::isAttached(object, monitorId))
        return Attached::kAlready;
    KedvoPersistentObjReactor::attach(object, monitorId, report);
    return Attached::kNow;
}

PxDbObjectId monitorOf(Kind kind, const PxDbObject* object) {
    return KedvoPersistentObjReactor::find(object->objectId().database(), kind, false);
}

bool detachSelected(Kind kind, PxDbObject* entity) {
    const PxDbObjectId monitorId = monitorOf(kind, entity);
    if (monitorId.isNull() || !KedvoPersistentObjReactor::isAttached(entity, monitorId))
        return false;
    KedvoPersistentObjReactor::detach(entity, monitorId);
    return true;
}

// A listed id is detached even where the object's reactor list lost the monitor, so that the
// monitor's list is mended.
void detachListed(Kind kind, PxDbObject* object) {
    const PxDbObjectId monitorId = monitorOf(kind, object);
    if (!monitorId.isNull())
        KedvoPersistentObjReactor::detach(object, monitorId, Report::kMessageBox);
}

} // namespace persistent

} // namespace

const KedvoObjMonitorOps kKedvoTransientMonitorOps = {
    &KedvoObjReactorEvents::transientSwitches,
    &transient::attachedIds,
    &transient::prepareAttach,
    &transient::attach,
    &transient::detach,
    &transient::detachListed,
    &KedvoTools::alertErrorStatus,
    false,
};

const KedvoObjMonitorOps kKedvoPersistentMonitorOps = {
    &KedvoObjReactorEvents::persistentSwitches,
    &persistent::attachedIds,
    &persistent::prepareAttach,
    &persistent::attach,
    &persistent::detachSelected,
    &persistent::detachListed,
    &KedvoTools::printErrorStatus,
    true,
};
