#include "PxDbBlockTableRecord.h"

#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "clone/VstlCloneProcedure.h"

// The clone starts without entities: the block's entities follow it as the objects it owns
// and are appended to it one by one. A block written over (kDrcReplace) loses its entities.
Vstl::ErrorStatus PxDbBlockTableRecord::subDeepClone(PxDbObject* owner, PxDbObject*& clone,
                                                     PxDbIdMapping& idMap, bool isPrimary) const {
    VstlCloneHooks hooks;
    hooks.afterFiling = [](PxDbObject* copy) {
        if (auto* block = PxDbBlockTableRecord::cast(copy))
            block->entities_.clear();
    };
    return VstlCloneProcedure::deepClone(this, owner, clone, idMap, isPrimary, hooks);
}

Vstl::ErrorStatus PxDbBlockTableRecord::subWblockClone(PxRxObject* owner, PxDbObject*& clone,
                                                       PxDbIdMapping& idMap, bool isPrimary) const {
    VstlCloneHooks hooks;
    hooks.afterFiling = [](PxDbObject* copy) {
        if (auto* block = PxDbBlockTableRecord::cast(copy))
            block->entities_.clear();
    };
    hooks.beforeOverwrite = [](PxDbObject* existing) {
        auto* block = PxDbBlockTableRecord::cast(existing);
        if (block == nullptr)
            return;
        for (const PxDbObjectId& id : block->entities_) {
            PxDbEntity* entity = nullptr;
            if (pxdbOpenObject(entity, id, PxDb::kForWrite) != Vstl::eOk)
                continue;
            entity->erase();
            entity->close();
        }
    };
    return VstlCloneProcedure::wblockClone(this, owner, clone, idMap, isPrimary, hooks);
}
