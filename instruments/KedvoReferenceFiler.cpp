/*
 * Sorts the ids an object files into four arrays: each write override picks the array for its kind
 * and leaves the null check to keep.
 */
#include "instruments/KedvoReferenceFiler.h"

#include "PxRxClass.h"

PXRX_CONS_DEFINE_MEMBERS(KedvoReferenceFiler, PxDbDwgFiler, 0)

namespace {
// A null id is skipped yet still answers eOk, so an unset reference does not look like a filing
// error.
Vstl::ErrorStatus keep(PxDbObjectIdArray& ids, const PxDbObjectId& id) {
    if (!id.isNull())
        ids.append(id);
    return Vstl::eOk;
}
} // namespace

KedvoReferenceFiler::~KedvoReferenceFiler() = default;

Vstl::ErrorStatus KedvoReferenceFiler::writeHardOwnershipId(const PxDbObjectId& id) {
    return keep(hardOwnershipIds, id);
}

Vstl::ErrorStatus KedvoReferenceFiler::writeSoftOwnershipId(const PxDbObjectId& id) {
    return keep(softOwnershipIds, id);
}

Vstl::ErrorStatus KedvoReferenceFiler::writeHardPointerId(const PxDbObjectId& id) {
    return keep(hardPointerIds, id);
}

Vstl::ErrorStatus KedvoReferenceFiler::writeSoftPointerId(const PxDbObjectId& id) {
    return keep(softPointerIds, id);
}
