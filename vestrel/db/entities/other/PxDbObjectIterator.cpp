/*
 * Walks its own list of object ids in either direction, optionally passing over erased ones. start
 * and step move index_ and then call skip in the same direction, so the index comes to rest on an
 * acceptable id or just outside the list, which done reports.
 */
#include "PxDbObjectIterator.h"

#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxRxClass.h"

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbObjectIterator, PxRxObject)

PxDbObjectIterator::PxDbObjectIterator(std::vector<PxDbObjectId> ids, bool skipErased)
    : ids_(std::move(ids)), skipErased_(skipErased) {
    start();
}

void PxDbObjectIterator::start(bool atBeginning) {
    // Starting backwards on an empty list gives -1, hence the signed index.
    index_ = atBeginning ? 0 : static_cast<std::ptrdiff_t>(ids_.size()) - 1;
    skip(!atBeginning);
}

bool PxDbObjectIterator::done() const {
    return index_ < 0 || index_ >= static_cast<std::ptrdiff_t>(ids_.size());
}

void PxDbObjectIterator::step(bool backwards) {
    if (done())
        return;
    index_ += backwards ? -1 : 1;
    skip(backwards);
}

void PxDbObjectIterator::skip(bool backwards) {
    while (skipErased_ && !done() && ids_[static_cast<std::size_t>(index_)].isErased())
        index_ += backwards ? -1 : 1;
}

PxDbObjectId PxDbObjectIterator::objectId() const {
    return done() ? PxDbObjectId::kNull : ids_[static_cast<std::size_t>(index_)];
}

PxDbEntity* PxDbObjectIterator::entity() const {
    return PxDbEntity::cast(PxDbDatabase::residentObject(objectId()));
}
