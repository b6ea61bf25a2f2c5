#include "reactors/KedvoUiTdcPersistentReactors.h"

#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "reactors/KedvoPersistentObjReactor.h"
#include "util/KedvoDocLockWrite.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

namespace {

using Kind = KedvoPersistentObjReactor::Kind;
using Report = KedvoPersistentObjReactor::Report;

// The ids every active database's monitor of the kind is attached to.
void collectAttachedIds(Kind kind, PxDbObjectIdArray& ids) {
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

// Detaches the database's monitor of the kind from each object, under its document's lock.
void detachFromIds(Kind kind, const PxDbObjectIdArray& ids) {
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
        const PxDbObjectId monitorId = KedvoPersistentObjReactor::find(id.database(), kind, false);
        if (!monitorId.isNull())
            KedvoPersistentObjReactor::detach(object, monitorId, Report::kMessageBox);
        object->close();
    }
}

void printCount(long count, const char* format) {
    if (count > 0)
        pxutPrintf(format, count);
}

} // namespace

KedvoUiTdcPersistentReactors::KedvoUiTdcPersistentReactors()
    : KedvoUiTdcObjReactorsBase(KedvoObjReactorEvents::persistentSwitches()) {}

void KedvoUiTdcPersistentReactors::getObjectIds(PxDbObjectIdArray& ids) {
    collectAttachedIds(Kind::kObject, ids);
}

void KedvoUiTdcPersistentReactors::getEntityIds(PxDbObjectIdArray& ids) {
    collectAttachedIds(Kind::kEntity, ids);
}

void KedvoUiTdcPersistentReactors::attachToObjectIds(const PxDbObjectIdArray& ids) {
    for (const PxDbObjectId& id : ids) {
        KedvoDocLockWrite docLock(id.database());
        if (docLock.lock() != Vstl::eOk)
            continue;
        PxDbObject* object = nullptr;
        const Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForWrite, true);
        if (es != Vstl::eOk) {
            KedvoTools::printErrorStatus(es);
            continue;
        }
        const PxDbObjectId monitorId =
            KedvoPersistentObjReactor::find(id.database(), Kind::kObject, true);
        if (monitorId.isNull()) {
            object->close();
            continue;
        }
        if (KedvoPersistentObjReactor::isAttached(object, monitorId))
            AfxMessageBox("That object already has the reactor attached.", MB_ICONWARNING);
        else
            KedvoPersistentObjReactor::attach(object, monitorId, Report::kMessageBox);
        object->close();
    }
}

void KedvoUiTdcPersistentReactors::attachToEntities() {
    PxDbObjectIdArray ids;
    if (!selectEntities(ids))
        return;
    const PxDbObjectId monitorId =
        KedvoPersistentObjReactor::find(ids[0].database(), Kind::kEntity, true);
    if (monitorId.isNull())
        return;
    long alreadyAttached = 0;
    for (const PxDbObjectId& id : ids) {
        PxDbEntity* entity = nullptr;
        const Vstl::ErrorStatus es = pxdbOpenObject(entity, id, PxDb::kForWrite);
        if (es != Vstl::eOk) {
            KedvoTools::printErrorStatus(es);
            continue;
        }
        if (KedvoPersistentObjReactor::isAttached(entity, monitorId)) {
            ++alreadyAttached;
        } else {
            KedvoPersistentObjReactor::attach(entity, monitorId);
            CString text;
            pxutPrintf("\nAttached to %s", KedvoText::objectText(entity, text));
        }
        entity->close();
    }
    printCount(alreadyAttached, "\n%ld entities already had the reactor attached.");
}

void KedvoUiTdcPersistentReactors::detachFromEntities() {
    PxDbObjectIdArray ids;
    if (!selectEntities(ids))
        return;
    long notAttached = 0;
    for (const PxDbObjectId& id : ids) {
        PxDbEntity* entity = nullptr;
        const Vstl::ErrorStatus es = pxdbOpenObject(entity, id, PxDb::kForWrite);
        if (es != Vstl::eOk) {
            KedvoTools::printErrorStatus(es);
            continue;
        }
        const PxDbObjectId monitorId =
            KedvoPersistentObjReactor::find(id.database(), Kind::kEntity, false);
        if (!monitorId.isNull() && KedvoPersistentObjReactor::isAttached(entity, monitorId)) {
            KedvoPersistentObjReactor::detach(entity, monitorId);
            CString text;
            pxutPrintf("\nDetached from %s", KedvoText::objectText(entity, text));
        } else {
            ++notAttached;
        }
        entity->close();
    }
    printCount(notAttached, "\n%ld entities did not have the reactor attached.");
}

void KedvoUiTdcPersistentReactors::detachFromEntityIds(const PxDbObjectIdArray& ids) {
    detachFromIds(Kind::kEntity, ids);
}

void KedvoUiTdcPersistentReactors::detachFromObjectIds(const PxDbObjectIdArray& ids) {
    detachFromIds(Kind::kObject, ids);
}
