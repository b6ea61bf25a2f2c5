#include "reactors/KedvoUiTdcTransientReactors.h"

#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxUtPrintf.h"
#include "reactors/KedvoReactorState.h"
#include "reactors/KedvoTransientEntReactor.h"
#include "reactors/KedvoTransientObjReactor.h"
#include "util/KedvoDocLockWrite.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

namespace {

KedvoTransientObjReactor* objectMonitor() {
    KedvoTransientObjReactor*& monitor = kedvoReactors().transientObject;
    if (monitor == nullptr) {
        pxutPrintf("\nAllocating new ObjectReactor...");
        monitor = new KedvoTransientObjReactor;
    }
    return monitor;
}

KedvoTransientEntReactor* entityMonitor() {
    KedvoTransientEntReactor*& monitor = kedvoReactors().transientEntity;
    if (monitor == nullptr) {
        pxutPrintf("\nAllocating new EntityReactor...");
        monitor = new KedvoTransientEntReactor;
    }
    return monitor;
}

void printCount(long count, const char* format) {
    if (count > 0)
        pxutPrintf(format, count);
}

} // namespace

KedvoUiTdcTransientReactors::KedvoUiTdcTransientReactors()
    : KedvoUiTdcObjReactorsBase(KedvoObjReactorEvents::transientSwitches()) {}

void KedvoUiTdcTransientReactors::getObjectIds(PxDbObjectIdArray& ids) {
    if (const KedvoTransientObjReactor* monitor = kedvoReactors().transientObject)
        ids = monitor->attachedIds();
}

void KedvoUiTdcTransientReactors::getEntityIds(PxDbObjectIdArray& ids) {
    if (const KedvoTransientEntReactor* monitor = kedvoReactors().transientEntity)
        ids = monitor->attachedIds();
}

void KedvoUiTdcTransientReactors::attachToObjectIds(const PxDbObjectIdArray& ids) {
    KedvoTransientObjReactor* monitor = objectMonitor();
    for (const PxDbObjectId& id : ids) {
        KedvoDocLockWrite docLock(id.database());
        if (docLock.lock() != Vstl::eOk)
            continue;
        PxDbObject* object = nullptr;
        const Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForWrite, true);
        if (es != Vstl::eOk) {
            KedvoTools::alertErrorStatus(es);
            continue;
        }
        monitor->attachTo(object);
        object->close();
    }
}

void KedvoUiTdcTransientReactors::attachToEntities() {
    KedvoTransientEntReactor* monitor = entityMonitor();
    PxDbObjectIdArray ids;
    if (!selectEntities(ids))
        return;
    long alreadyAttached = 0;
    for (const PxDbObjectId& id : ids) {
        PxDbEntity* entity = nullptr;
        const Vstl::ErrorStatus es = pxdbOpenObject(entity, id, PxDb::kForWrite);
        if (es != Vstl::eOk) {
            KedvoTools::printErrorStatus(es);
            continue;
        }
        if (monitor->attachTo(entity)) {
            CString text;
            pxutPrintf("\nAttached to %s", KedvoText::objectText(entity, text));
        } else {
            ++alreadyAttached;
        }
        entity->close();
    }
    printCount(alreadyAttached, "\n%ld entities already had the reactor attached.");
}

void KedvoUiTdcTransientReactors::detachFromEntities() {
    PxDbObjectIdArray ids;
    if (!selectEntities(ids))
        return;
    KedvoTransientEntReactor* monitor = kedvoReactors().transientEntity;
    long notAttached = 0;
    for (const PxDbObjectId& id : ids) {
        PxDbEntity* entity = nullptr;
        const Vstl::ErrorStatus es = pxdbOpenObject(entity, id, PxDb::kForWrite);
        if (es != Vstl::eOk) {
            KedvoTools::printErrorStatus(es);
            continue;
        }
        if (monitor != nullptr && monitor->attachedIds().contains(id)) {
            entity->removeReactor(monitor);
            monitor->forget(id);
            CString text;
            pxutPrintf("\nDetached from %s", KedvoText::objectText(entity, text));
        } else {
            ++notAttached;
        }
        entity->close();
    }
    printCount(notAttached, "\n%ld entities did not have the reactor attached.");
}

void KedvoUiTdcTransientReactors::detachFromEntityIds(const PxDbObjectIdArray& ids) {
    if (KedvoTransientEntReactor* monitor = kedvoReactors().transientEntity) {
        for (const PxDbObjectId& id : ids)
            monitor->detachFrom(id);
    }
}

void KedvoUiTdcTransientReactors::detachFromObjectIds(const PxDbObjectIdArray& ids) {
    if (KedvoTransientObjReactor* monitor = kedvoReactors().transientObject) {
        for (const PxDbObjectId& id : ids)
            monitor->detachFrom(id);
    }
}
