#include "clone/VstlCloneSession.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDatabaseReactor.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxDbStub.h"
#include "clone/VstlCloneXlateFiler.h"
#include "db/PxDbDatabaseAccess.h"
#include "db/VstlDbMemoryFiler.h"
#include "db/VstlDbObjectState.h"

#include <algorithm>

// Sees what happens to the destination while the operation runs.
class VstlCloneSession::Watcher : public PxDbDatabaseReactor {
public:
    explicit Watcher(VstlCloneSession& session) : session_(session) {}
    PxRxClass* isA() const override { return PxDbDatabaseReactor::desc(); }

    void objectAppended(const PxDbDatabase*, const PxDbObject* object) override {
        session_.noteAppended(object);
    }
    void objectOpenedForModify(const PxDbDatabase*, const PxDbObject* object) override {
        session_.noteOpenedForModify(object);
    }

private:
    VstlCloneSession& session_;
};

VstlCloneSession::Session(PxDbIdMapping& map, PxDbDatabase* origin, PxDbDatabase* destination,
                          Kind kind)
    : map_(map), origin_(origin), destination_(destination), kind_(kind),
      watcher_(std::make_unique<Watcher>(*this)) {
    destination_->addReactor(watcher_.get());
}

VstlCloneSession::~Session() {
    destination_->removeReactor(watcher_.get());
}

VstlCloneSession* VstlCloneSession::begin(PxDbIdMapping& map, PxDbDatabase* origin,
                                          PxDbDatabase* destination, Kind kind, bool& started) {
    started = false;
    if (VstlCloneSession* session = map.session_.get()) {
        // started stays false for a caller that joins a running session, so only the call that
        // created it sees true.
        const bool same = session->origin_ == origin && session->destination_ == destination &&
                          session->kind_ == kind;
        return same ? session : nullptr;
    }
    map.session_.reset(new VstlCloneSession(map, origin, destination, kind));
    started = true;
    return map.session_.get();
}

VstlCloneSession* VstlCloneSession::of(const PxDbIdMapping& map) {
    return map.session_.get();
}

void VstlCloneSession::end(PxDbIdMapping& map) {
    map.session_.reset();
}

void VstlCloneSession::expect(std::size_t count) {
    // The count is added to the present sizes: with 200 clones recorded, expect(50) makes room for
    // 250.
    map_.index_.reserve(map_.index_.size() + count);
    map_.slots_.reserve(map_.slots_.size() + count);
    appendedSet_.reserve(appendedSet_.size() + count);
    appended_.reserve(appended_.size() + count);
    owners_.reserve(owners_.size() + count);
}

void VstlCloneSession::recordOwner(PxDbObjectId clone, PxDbObjectId owner) {
    owners_[clone] = owner;
}

void VstlCloneSession::recordOverwritten(PxDbObjectId id) {
    if (std::find(overwritten_.begin(), overwritten_.end(), id) == overwritten_.end())
        overwritten_.push_back(id);
}

void VstlCloneSession::noteAppended(const PxDbObject* object) {
    const PxDbObjectId id = object->objectId();
    // The set answers isNew, while the vector keeps the order of arrival, which translate follows
    // and removeAppended runs backwards. An id enters both once.
    if (appendedSet_.insert(id).second)
        appended_.push_back(id);
}

// The first change of an object that was there before the operation: its state is kept for
// an abort. The fields are filed with the copy filer, which (unlike undo) includes the
// containers' lists. A block only ever gains entities at the end of its list, so it keeps
// the length of its list instead of the list: copying a drawing's whole model space for
// every copy made into it would make an operation of many copies take the square of time.
void VstlCloneSession::noteOpenedForModify(const PxDbObject* object) {
    const PxDbObjectId id = object->objectId();
    if (appendedSet_.contains(id) || saved_.contains(id))
        return;
    const auto* block = PxDbBlockTableRecord::cast(object);
    VstlDbMemoryFiler filer(block != nullptr ? PxDb::kUndoFiler : PxDb::kCopyFiler);
    object->dwgOutFields(&filer);
    Saved saved{filer.takeBytes(), object->isErased(), std::nullopt};
    if (block != nullptr)
        saved.entityCount = PxDbBlockTableRecord::Access::entities(*block).size();
    saved_.emplace(id, std::move(saved));
    savedOrder_.push_back(id);
}

// ---- translation ----------------------------------------------------------------------------

PxDbObjectId VstlCloneSession::translateId(PxDbObjectId id, PxDb::ObjectIdKind kind) const {
    if (id.isNull())
        return id;
    PxDbIdPair pair(id, PxDbObjectId::kNull, false);
    // The mapping is asked first, so a source id that has a clone becomes the clone's id even
    // where a later test would keep it, as for a pointer within one database.
    if (map_.compute(pair))
        return pair.value();
    // An id of a new object is already a result of the cloning and must not be dropped.
    if (appendedSet_.contains(id))
        return id;
    // With two databases, an id that lies in the destination is final. Within one database this
    // proves nothing, since the source ids lie there too; hence the second condition.
    if (id.database() == destination_ && destination_ != origin_)
        return id;
    if (destination_ == origin_) {
        // A copy keeps pointing at what the source points at, but never takes over what the
        // source owns.
        const bool owning = kind == PxDb::ObjectIdKind::kHardOwnership ||
                            kind == PxDb::ObjectIdKind::kSoftOwnership;
        return owning ? PxDbObjectId::kNull : id;
    }
    return PxDbObjectId::kNull;
}

Vstl::ErrorStatus VstlCloneSession::translateObject(PxDbObjectId id) {
    PxDbObject* object = PxDbDatabase::residentObject(id);
    // Objects whose ids are not in flux have nothing left to translate. The mark is cleared below
    // once the fields are back in.
    if (object == nullptr || !object->isPxDbObjectIdsInFlux())
        return Vstl::eOk;
    // A clone somebody still reads is translated in place.
    bool opened = false;
    if (!object->isWriteEnabled()) {
        PxDbObject* reopened = nullptr;
        const Vstl::ErrorStatus es = pxdbOpenObject(reopened, id, PxDb::kForWrite, true);
        // When the open for write fails but a reader holds the object, the work goes on, and
        // opened stays false so that the reader's open is not closed here.
        if (es != Vstl::eOk && !object->isReadEnabled())
            return es;
        opened = es == Vstl::eOk;
    }
    // Noted before the fields are read back, which may change the owner.
    const PxDbObjectId ownerBefore = object->ownerId();
    VstlCloneXlateFiler filer(*this);
    object->dwgOutFields(&filer);
    // The ids go out untranslated and change only on the way in, so the rewind has to lie between
    // the two passes.
    filer.rewind();
    object->dwgInFields(&filer);
    object->clearPxDbObjectIdsInFlux();
    Vstl::ErrorStatus es = filer.filerStatus();
    auto owner = owners_.find(id);
    // A recorded owner decides first. A recorded null owner, or a new object without a record,
    // reaches the last branch, where the owner id as translated counts.
    if (owner != owners_.end() && !owner->second.isNull()) {
        VstlDbObjectState::setOwner(object, owner->second);
    } else if (owner == owners_.end() && !isNew(id)) {
        // A record written over keeps its place.
        VstlDbObjectState::setOwner(object, ownerBefore);
    } else if (PxDbDatabase::residentObject(object->ownerId()) == nullptr) {
        // Cloned without an owner and none found in the destination: the clone goes.
        object->erase();
    }
    if (opened)
        object->close();
    return es;
}

Vstl::ErrorStatus VstlCloneSession::translate() {
    // Clones made while translating (by reactors) are translated too.
    Vstl::ErrorStatus result = Vstl::eOk;
    // Walked by index because the vector can grow during the loop, which would invalidate
    // iterators. A failure does not stop the rest; the last error is the one returned.
    for (std::size_t i = 0; i < appended_.size(); ++i) {
        if (Vstl::ErrorStatus es = translateObject(appended_[i]); es != Vstl::eOk)
            result = es;
    }
    for (std::size_t i = 0; i < overwritten_.size(); ++i) {
        if (Vstl::ErrorStatus es = translateObject(overwritten_[i]); es != Vstl::eOk)
            result = es;
    }
    return result;
}

// ---- abort ------------------------------------------------------------------------------------

void VstlCloneSession::abort() {
    // The watcher must not see the restoring itself.
    destination_->removeReactor(watcher_.get());
    // The states go back first, so that the restored containers no longer list the new objects
    // when those are deleted.
    restoreSaved();
    removeAppended();
    saved_.clear();
    savedOrder_.clear();
    appended_.clear();
    appendedSet_.clear();
    overwritten_.clear();
    owners_.clear();
    destination_->addReactor(watcher_.get());
}

void VstlCloneSession::restoreSaved() {
    for (auto id = savedOrder_.rbegin(); id != savedOrder_.rend(); ++id) {
        PxDbObject* object = PxDbDatabase::residentObject(*id);
        if (object == nullptr)
            continue;
        const Saved& saved = saved_.at(*id);
        const bool wasWriting = object->isWriteEnabled();
        PxDbObject* opened = nullptr;
        if (!wasWriting && pxdbOpenObject(opened, *id, PxDb::kForWrite, true) != Vstl::eOk)
            continue;
        VstlDbMemoryFiler filer(saved.entityCount ? PxDb::kUndoFiler : PxDb::kCopyFiler,
                                saved.fields);
        object->dwgInFields(&filer);
        if (saved.entityCount)
            dropEntitiesAfter(*PxDbBlockTableRecord::cast(object), *saved.entityCount);
        VstlDbObjectState::stub(object)->erased = saved.erased;
        if (!wasWriting)
            object->close();
    }
}

void VstlCloneSession::dropEntitiesAfter(PxDbBlockTableRecord& block, std::size_t count) {
    std::vector<PxDbObjectId>& entities = PxDbBlockTableRecord::Access::entities(block);
    if (count < entities.size())
        entities.erase(entities.begin() + static_cast<std::ptrdiff_t>(count), entities.end());
}

// The new objects leave the database for good: their ids stay known but name no object.
void VstlCloneSession::removeAppended() {
    for (auto id = appended_.rbegin(); id != appended_.rend(); ++id) {
        PxDbStub* stub = id->stub();
        PxDbObject* object = stub->object;
        if (object == nullptr)
            continue;
        while (object->isReadEnabled())
            VstlDbObjectState::releaseOneOpen(object);
        VstlDbObjectState::sendGoodbye(object);
        stub->object = nullptr;
        --PxDbDatabase::Access::liveObjects(*stub->database);
        delete object;
    }
}
