// Cloning of database objects: the entry points every clone goes through, the default
// clones, and the exchange of identities.
#include "PxDbObject.h"

#include "PxDbDatabase.h"
#include "PxDbDeepCloneFiler.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxDbStub.h"
#include "PxTransactionManager.h"
#include "clone/VstlCloneProcedure.h"
#include "clone/VstlCloneSession.h"
#include "db/VstlDbObjectExtras.h"
#include "db/VstlDbObjectState.h"

#include <utility>

namespace {

// Reactors of the source hear of the copy, whether they are plain reactors or database objects.
// Both callers invoke this only when a clone exists.
void sendCopied(const PxDbObject* source, const PxDbObject* clone) {
    VstlDbObjectState::sendToReactors(
        source, [&](PxDbObjectReactor& r) { r.copied(source, clone); },
        [&](PxDbObject& r) { r.copied(source, clone); });
}

// A clone made for an owner object gets that owner back after the translation, whatever
// its own procedure filed.
void recordOwner(const PxDbIdMapping& map, const PxDbObject* clone, const PxDbObject* owner) {
    // Nothing is recorded when the mapping has no session, or when wblockClone was given a
    // database as owner and so passes null here.
    if (VstlCloneSession* session = VstlCloneSession::of(map); session && owner != nullptr)
        session->recordOwner(clone->objectId(), owner->objectId());
}

} // namespace

// Checks the preconditions, then leaves the copying to subDeepClone, which a class such as
// PxDbEntity replaces with its own rules.
Vstl::ErrorStatus PxDbObject::deepClone(PxDbObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                        bool isPrimary) const {
    // Cleared first so that a failed check cannot leave the caller with a stale pointer.
    clone = nullptr;
    if (owner == nullptr)
        return Vstl::eNullObjectPointer;
    if (!isReadEnabled())
        return Vstl::eNotOpenForRead;
    if (database() == nullptr || owner->database() == nullptr)
        return Vstl::eNotInDatabase;
    const Vstl::ErrorStatus es = subDeepClone(owner, clone, idMap, isPrimary);
    // The clone is tested, not the status: one handed back along with an error still gets its
    // owner recorded and its notification sent. A null clone with eOk gets neither.
    if (clone != nullptr) {
        recordOwner(idMap, clone, owner);
        sendCopied(this, clone);
    }
    return es;
}

Vstl::ErrorStatus PxDbObject::wblockClone(PxRxObject* owner, PxDbObject*& clone,
                                          PxDbIdMapping& idMap, bool isPrimary) const {
    clone = nullptr;
    if (owner == nullptr)
        return Vstl::eNullObjectPointer;
    if (!isReadEnabled())
        return Vstl::eNotOpenForRead;
    // The owner may be an object in the destination database or that database itself. In the
    // second case ownerObject is null and the cast to PxDbDatabase supplies the destination.
    // Anything else yields null and ends in eNotInDatabase.
    const auto* ownerObject = PxDbObject::cast(owner);
    const PxDbDatabase* destination =
        ownerObject != nullptr ? ownerObject->database() : PxDbDatabase::cast(owner);
    if (database() == nullptr || destination == nullptr)
        return Vstl::eNotInDatabase;
    // This kind of clone has to cross from one database to another, so an owner in the source's
    // own database is refused.
    if (destination == database())
        return Vstl::eWrongDatabase;
    const Vstl::ErrorStatus es = subWblockClone(owner, clone, idMap, isPrimary);
    if (clone != nullptr) {
        recordOwner(idMap, clone, ownerObject);
        sendCopied(this, clone);
    }
    return es;
}

Vstl::ErrorStatus PxDbObject::subDeepClone(PxDbObject* owner, PxDbObject*& clone,
                                           PxDbIdMapping& idMap, bool isPrimary) const {
    return VstlCloneProcedure::deepClone(this, owner, clone, idMap, isPrimary);
}

Vstl::ErrorStatus PxDbObject::subWblockClone(PxRxObject* owner, PxDbObject*& clone,
                                             PxDbIdMapping& idMap, bool isPrimary) const {
    return VstlCloneProcedure::wblockClone(this, owner, clone, idMap, isPrimary);
}

// ---- identity exchange ------------------------------------------------------------------------

namespace {

// The objects a object owns name it as their owner: they follow it to its new id.
void moveOwnedObjects(PxDbObject* object, PxDbObjectId oldId) {
    // Filing the object lists what it owns, and object->objectId() must already be the new id
    // here, so the stubs are swapped first. A child that isn't resident, or whose owner isn't
    // oldId, is left alone.
    PxDbDeepCloneFiler filer(PxDb::kIdFiler);
    object->dwgOutFields(&filer);
    PxDbObjectId owned;
    while (filer.getNextOwnedObject(owned)) {
        PxDbObject* child = PxDbDatabase::residentObject(owned);
        if (child != nullptr && child->ownerId() == oldId)
            VstlDbObjectState::setOwner(child, object->objectId());
    }
}

} // namespace

// The two objects trade stubs, so whoever holds either id finds the other object from then on.
// Each check comes before the first change, and a refused call leaves both objects as they were.
Vstl::ErrorStatus PxDbObject::swapIdWith(PxDbObjectId otherId, bool swapXdata, bool swapExtDict) {
    if (!isWriteEnabled())
        return Vstl::eNotOpenForWrite;
    if (stub_ == nullptr)
        return Vstl::eNotInDatabase;
    if (otherId.isNull())
        return Vstl::eNullObjectId;
    if (otherId.database() != database())
        return Vstl::eWrongDatabase;
    if (otherId == objectId())
        return Vstl::eSelfReference;
    PxDbObject* other = PxDbDatabase::residentObject(otherId);
    if (other == nullptr)
        return Vstl::ePermanentlyErased;
    // Remembers whether the open was made here, so that an object the caller already had open for
    // write stays open.
    bool opened = false;
    if (!other->isWriteEnabled()) {
        PxDbObject* reopened = nullptr;
        if (Vstl::ErrorStatus es = pxdbOpenObject(reopened, otherId, PxDb::kForWrite, true);
            es != Vstl::eOk)
            return es;
        opened = true;
    }
    assertWriteEnabled();
    other->assertWriteEnabled();

    // Saved now because objectId() gives the other id once stub_ has changed, and moveOwnedObjects
    // needs the old one.
    const PxDbObjectId thisId = objectId();
    PxDbStub* thisStub = stub_;
    PxDbStub* otherStub = other->stub_;
    // The erased flag sits on the stub but describes the object, so it travels along. If this is
    // live and other is erased, otherStub ends up live and thisStub erased.
    std::swap(thisStub->erased, otherStub->erased);
    // Stub and object point at each other, so all four links must change together.
    thisStub->object = other;
    otherStub->object = this;
    stub_ = otherStub;
    other->stub_ = thisStub;
    // Each id keeps its place in its container.
    std::swap(owner_, other->owner_);
    // Xdata follows its object unless asked otherwise; exchanging the chains keeps it with the id.
    // Both are detached before either is set, so no chain is held by two objects at once.
    if (swapXdata) {
        PxResBuf* const mine = std::exchange(ownExtras().xdata, nullptr);
        PxResBuf* const theirs = std::exchange(other->ownExtras().xdata, nullptr);
        setXdataChain(theirs);
        other->setXdataChain(mine);
        modifiedXData_ = other->modifiedXData_ = true;
    }
    // A dictionary owned by thisId moves to other, which now has thisId, so its owner is already
    // right and moveOwnedObjects does not touch it.
    if (swapExtDict) {
        const PxDbObjectId mine = extensionDictionary();
        setExtensionDictionaryId(other->extensionDictionary());
        other->setExtensionDictionaryId(mine);
    }
    // If this was id 10 and other id 20, children of this naming 10 now name 20, and those of
    // other go from 20 to 10.
    moveOwnedObjects(this, thisId);
    moveOwnedObjects(other, otherId);

    // One notification covers the pair, with a transaction resident object first; when both are
    // resident, this leads.
    PxTransactionManager* manager = database()->transactionManager();
    if (manager != nullptr && (isTransactionResident() || other->isTransactionResident())) {
        if (isTransactionResident())
            manager->notifyObjectIdSwapped(this, other);
        else
            manager->notifyObjectIdSwapped(other, this);
    }
    if (opened)
        other->close();
    return Vstl::eOk;
}
