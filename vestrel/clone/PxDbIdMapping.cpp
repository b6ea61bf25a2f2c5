/*
 * Maps source ids to id pairs for a clone operation. Pairs sit in a vector in the order they were
 * added, with an index from key to slot for lookup. Deleting only marks a slot dead, so the other
 * positions stay valid for the index and for iterators, which step over dead slots.
 */
#include "PxDbIdMapping.h"

#include "PxRxClass.h"
#include "clone/VstlCloneSession.h"

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbIdMapping, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxDbIdMappingIter, PxRxObject)

PxDbIdMapping::PxDbIdMapping() = default;
PxDbIdMapping::~PxDbIdMapping() = default;

Vstl::ErrorStatus PxDbIdMapping::assign(const PxDbIdPair& pair) {
    if (pair.key().isNull())
        return Vstl::eNullObjectId;
    // A known key keeps its slot and its place in the iteration order; only the pair is replaced.
    if (auto found = index_.find(pair.key()); found != index_.end()) {
        slots_[found->second].pair = pair;
        return Vstl::eOk;
    }
    // The size is taken before the push, so it is the position the new slot is about to get.
    index_.emplace(pair.key(), slots_.size());
    slots_.push_back(Slot{pair, true});
    return Vstl::eOk;
}

// The key of the pair is the input; the whole pair is overwritten when it is found and left alone
// when it is not.
bool PxDbIdMapping::compute(PxDbIdPair& pair) const {
    auto found = index_.find(pair.key());
    if (found == index_.end())
        return false;
    pair = slots_[found->second].pair;
    return true;
}

bool PxDbIdMapping::change(const PxDbIdPair& pair) {
    auto found = index_.find(pair.key());
    if (found == index_.end())
        return false;
    slots_[found->second].pair = pair;
    return true;
}

bool PxDbIdMapping::del(PxDbObjectId key) {
    auto found = index_.find(key);
    if (found == index_.end())
        return false;
    slots_[found->second].live = false;
    // Assigning the key again later appends a new slot: after adding A and B, deleting A and
    // adding A, iteration gives B, then A.
    index_.erase(found);
    return true;
}

Vstl::ErrorStatus PxDbIdMapping::destDb(PxDbDatabase*& database) const {
    database = destDb_;
    return database != nullptr ? Vstl::eOk : Vstl::eNullObjectPointer;
}

Vstl::ErrorStatus PxDbIdMapping::setDestDb(PxDbDatabase* database) {
    if (database == nullptr)
        return Vstl::eNullObjectPointer;
    destDb_ = database;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbIdMapping::origDb(PxDbDatabase*& database) const {
    database = origDb_;
    return database != nullptr ? Vstl::eOk : Vstl::eNullObjectPointer;
}

// ---- iterator ------------------------------------------------------------------------------

PxDbIdMappingIter::PxDbIdMappingIter(const PxDbIdMapping& map) : map_(&map) {
    start();
}

PxDbIdMappingIter::~PxDbIdMappingIter() = default;

Vstl::ErrorStatus PxDbIdMappingIter::iterateOn(const PxDbIdMapping& map) {
    map_ = &map;
    start();
    return Vstl::eOk;
}

void PxDbIdMappingIter::start() {
    position_ = 0;
    skipDead();
}

void PxDbIdMappingIter::skipDead() {
    while (position_ < map_->slots_.size() && !map_->slots_[position_].live)
        ++position_;
}

// Moves past slots deleted since the last step, so getMap and next call it before they touch a
// slot.
bool PxDbIdMappingIter::done() {
    skipDead();
    return position_ >= map_->slots_.size();
}

bool PxDbIdMappingIter::getMap(PxDbIdPair& pair) {
    if (done())
        return false;
    pair = map_->slots_[position_].pair;
    return true;
}

bool PxDbIdMappingIter::next() {
    if (done())
        return false;
    ++position_;
    return !done();
}
