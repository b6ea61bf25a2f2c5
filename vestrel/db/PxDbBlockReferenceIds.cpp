// Finding the block references of a block: a walk over the database's objects.
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"

namespace {

// The references of blockId, erased or not as asked.
void collectReferences(const PxDbDatabase& database, PxDbObjectId blockId, bool erased,
                       PxArray<PxDbObjectId>& ids) {
    PxArray<PxDbObjectId> all;
    database.getObjectIds(all);
    for (const PxDbObjectId& id : all) {
        if (id.isErased() != erased)
            continue;
        auto* reference = PxDbBlockReference::cast(PxDbDatabase::residentObject(id));
        if (reference != nullptr && reference->blockTableRecord() == blockId && !ids.contains(id))
            ids.append(id);
    }
}

} // namespace

Vstl::ErrorStatus PxDbBlockTableRecord::getBlockReferenceIds(PxArray<PxDbObjectId>& ids,
                                                             bool directOnly, bool) const {
    PxDbDatabase* db = database();
    if (db == nullptr)
        return Vstl::eNotInDatabase;
    int first = ids.length();
    collectReferences(*db, objectId(), false, ids);
    if (directOnly)
        return Vstl::eOk;
    // The blocks that hold a reference are shown wherever they are referenced.
    for (int i = first; i < ids.length(); ++i) {
        PxDbObject* reference = PxDbDatabase::residentObject(ids[i]);
        PxDbObjectId owner = reference == nullptr ? PxDbObjectId::kNull : reference->ownerId();
        if (!owner.isNull() && owner != db->modelSpaceId() && owner != db->paperSpaceId())
            collectReferences(*db, owner, false, ids);
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus
PxDbBlockTableRecord::getErasedBlockReferenceIds(PxArray<PxDbObjectId>& ids) const {
    PxDbDatabase* db = database();
    if (db == nullptr)
        return Vstl::eNotInDatabase;
    collectReferences(*db, objectId(), true, ids);
    return Vstl::eOk;
}
