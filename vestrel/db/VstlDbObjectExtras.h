// The part of an object that few objects have, made when the first of it is set.
#pragma once

#include "PxDbObject.h"

#include <cstdint>
#include <vector>

struct PxDbObject::Extras {
    PxDbObjectId extensionDictionary;
    PxResBuf* xdata = nullptr;
    PxDbReactorArray reactors;
    // The object's filed state at the first write access of the current write open, kept
    // so that cancel can restore it.
    std::vector<std::uint8_t> cancelSnapshot;
    bool cancelSnapshotTaken = false;

    bool isEmpty() const {
        return extensionDictionary.isNull() && xdata == nullptr && reactors.isEmpty() &&
               !cancelSnapshotTaken && cancelSnapshot.empty();
    }
};
