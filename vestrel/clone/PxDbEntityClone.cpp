#include "PxDbEntity.h"

#include "PxDbBlockTableRecord.h"
#include "clone/VstlCloneProcedure.h"

// A primary entity clone belongs in a block; entities that follow another object (the
// attributes of a block reference) go to that object.
Vstl::ErrorStatus PxDbEntity::subDeepClone(PxDbObject* owner, PxDbObject*& clone,
                                           PxDbIdMapping& idMap, bool isPrimary) const {
    clone = nullptr;
    if (isPrimary && PxDbBlockTableRecord::cast(owner) == nullptr)
        return Vstl::eInvalidOwnerObject;
    return VstlCloneProcedure::deepClone(this, owner, clone, idMap, isPrimary);
}

Vstl::ErrorStatus PxDbEntity::subWblockClone(PxRxObject* owner, PxDbObject*& clone,
                                             PxDbIdMapping& idMap, bool isPrimary) const {
    clone = nullptr;
    if (isPrimary && PxDbBlockTableRecord::cast(owner) == nullptr)
        return Vstl::eInvalidOwnerObject;
    return VstlCloneProcedure::wblockClone(this, owner, clone, idMap, isPrimary);
}
