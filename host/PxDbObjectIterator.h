// Walks a list of object ids, such as the attributes owned by a block reference. The ids are
// copied when the iterator is made; erased objects are skipped unless asked for.
#pragma once

#include "PxDbObjectId.h"
#include "PxRxObject.h"

#include <vector>

class PxDbEntity;

class PxDbObjectIterator : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbObjectIterator)

    explicit PxDbObjectIterator(std::vector<PxDbObjectId> ids = {}, bool skipErased = true);

    void start(bool atBeginning = true);
    bool done() const;
    void step(bool backwards = false);
    PxDbObjectId objectId() const;
    // The current entity when it is in memory (not opened); null otherwise.
    PxDbEntity* entity() const;

private:
    void skip(bool backwards);

    std::vector<PxDbObjectId> ids_;
    bool skipErased_ = true;
    std::ptrdiff_t index_ = 0;
};
