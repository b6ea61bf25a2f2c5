/*
 * Clones a dictionary through the shared clone procedure, for both deep and wblock cloning, and
 * hands it a hook that prunes dead entries from the copy.
 */
#include "PxDbDictionary.h"

#include "clone/VstlCloneProcedure.h"

// The entries follow the dictionary as the objects it owns; erased entries stay behind.
Vstl::ErrorStatus PxDbDictionary::subDeepClone(PxDbObject* owner, PxDbObject*& clone,
                                               PxDbIdMapping& idMap, bool isPrimary) const {
    VstlCloneHooks hooks;
    // The hook changes the copy it is given, so the source dictionary, const here, keeps its
    // entries.
    hooks.afterFiling = [](PxDbObject* copy) {
        if (auto* dictionary = PxDbDictionary::cast(copy))
            dictionary->dropErasedEntries();
    };
    return VstlCloneProcedure::deepClone(this, owner, clone, idMap, isPrimary, hooks);
}

Vstl::ErrorStatus PxDbDictionary::subWblockClone(PxRxObject* owner, PxDbObject*& clone,
                                                 PxDbIdMapping& idMap, bool isPrimary) const {
    VstlCloneHooks hooks;
    hooks.afterFiling = [](PxDbObject* copy) {
        if (auto* dictionary = PxDbDictionary::cast(copy))
            dictionary->dropErasedEntries();
    };
    return VstlCloneProcedure::wblockClone(this, owner, clone, idMap, isPrimary, hooks);
}

// Also drops entries whose object is not resident, and keeps the two maps in step.
void PxDbDictionary::dropErasedEntries() {
    for (auto entry = byKey_.begin(); entry != byKey_.end();) {
        if (entry->second.id.isErased() || !entry->second.id.isResident()) {
            // The reverse entry goes first, because its key is read through the iterator that the
            // next erase invalidates.
            keyOf_.erase(entry->second.id);
            entry = byKey_.erase(entry);
        } else {
            ++entry;
        }
    }
}
