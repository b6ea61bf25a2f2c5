/*
 * Keeps a map from database pointer to a heap-allocated id array that the set owns. Lookups go
 * through arrayFor, whose null result means an unknown or null database; the methods turn that
 * into a skip or a false. Ids find their array through their own database, so one call can mix ids
 * of several drawings.
 */
#include "util/KedvoCloneSet.h"

#include "PxDbMain.h"

namespace {
constexpr int kArrayGrowth = 8;
} // namespace

KedvoCloneSet::KedvoCloneSet() {
    for (PxDbDatabase* database : pxdbActiveDatabaseArray())
        addDatabase(database);
}

KedvoCloneSet::~KedvoCloneSet() {
    POSITION position = arrays_.GetStartPosition();
    while (position != nullptr) {
        void* database = nullptr;
        void* ids = nullptr;
        arrays_.GetNextAssoc(position, database, ids);
        // The map stores bare void pointers and frees nothing itself, so the arrays are deleted
        // here.
        delete static_cast<PxDbObjectIdArray*>(ids);
    }
}

PxDbObjectIdArray* KedvoCloneSet::arrayFor(PxDbDatabase* database) const {
    void* ids = nullptr;
    if (database == nullptr || !arrays_.Lookup(database, ids))
        return nullptr;
    return static_cast<PxDbObjectIdArray*>(ids);
}

void KedvoCloneSet::addDatabase(PxDbDatabase* database) {
    // The check keeps a second call from replacing, and so leaking, an array that already holds
    // ids.
    if (database != nullptr && arrayFor(database) == nullptr)
        arrays_.SetAt(database, new PxDbObjectIdArray(kArrayGrowth));
}

void KedvoCloneSet::removeDatabase(PxDbDatabase* database) {
    if (PxDbObjectIdArray* ids = arrayFor(database)) {
        delete ids;
        arrays_.RemoveKey(database);
    }
}

void KedvoCloneSet::addObjects(const PxDbObjectIdArray& ids) {
    for (const PxDbObjectId& id : ids) {
        if (id.isNull())
            continue;
        PxDbObjectIdArray* set = arrayFor(id.database());
        // Picking the same object twice leaves one entry, which is why removing a single
        // occurrence is enough in removeObjects.
        if (set != nullptr && !set->contains(id))
            set->append(id);
    }
}

void KedvoCloneSet::removeObjects(const PxDbObjectIdArray& ids) {
    for (const PxDbObjectId& id : ids) {
        if (id.isNull())
            continue;
        if (PxDbObjectIdArray* set = arrayFor(id.database()))
            set->remove(id);
    }
}

bool KedvoCloneSet::removeAllObjects(PxDbDatabase* database) {
    PxDbObjectIdArray* set = arrayFor(database);
    if (set == nullptr)
        return false;
    // The emptied array stays in the map, so the database remains known and can take new ids.
    set->setLogicalLength(0);
    return true;
}

void KedvoCloneSet::databases(PxArray<PxDbDatabase*>& out) const {
    POSITION position = arrays_.GetStartPosition();
    while (position != nullptr) {
        void* database = nullptr;
        void* ids = nullptr;
        arrays_.GetNextAssoc(position, database, ids);
        out.append(static_cast<PxDbDatabase*>(database));
    }
}

bool KedvoCloneSet::objectsFor(PxDbDatabase* database, PxDbObjectIdArray& out) const {
    const PxDbObjectIdArray* set = arrayFor(database);
    if (set == nullptr)
        return false;
    out = *set;
    return true;
}
