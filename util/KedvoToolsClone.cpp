// Cloning entities into an owner and moving the copies into place.
#include "util/KedvoTools.h"

#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxDbObjectId.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"

namespace {

// Transforms the primary clones by the matrix and names each clone.
void reportClone(const PxDbIdPair& pair, const PxGeMatrix3d& matrix) {
    // Opened for write because transformBy changes the clone. If the open fails, its status is
    // printed and only this clone is left out; the caller goes on with the next pair.
    PxDbEntity* clone = nullptr;
    Vstl::ErrorStatus status = pxdbOpenObject(clone, pair.value(), PxDb::kForWrite);
    if (status != Vstl::eOk) {
        KedvoTools::printErrorStatus(status);
        return;
    }
    // A clone that is not primary is named on the command line but keeps the place the cloning
    // gave it.
    if (pair.isPrimary()) {
        pxutPrintf("\nCloned And Transformed: %s", clone->isA()->name());
        clone->transformBy(matrix);
    } else {
        pxutPrintf("\nCloned: %s", clone->isA()->name());
    }
    clone->close();
}

} // namespace

// Clones first, which fills the mapping, then walks the mapping and hands the cloned pairs to
// reportClone. A clone that cannot be opened there does not change the status returned here.
Vstl::ErrorStatus KedvoTools::cloneAndTransformSet(PxDbDatabase* database, PxDbObjectIdArray& ids,
                                                   PxDbObjectId ownerId,
                                                   const PxGeMatrix3d& matrix) {
    PxDbIdMapping mapping;
    Vstl::ErrorStatus status = database->deepCloneObjects(ids, ownerId, mapping, false);
    if (status != Vstl::eOk) {
        printErrorStatus(status);
        return status;
    }
    PxDbIdMappingIter iterator(mapping);
    for (iterator.start(); !iterator.done(); iterator.next()) {
        PxDbIdPair pair;
        // Ends the walk early; the clones already handled stay in the database, transformed.
        if (!iterator.getMap(pair))
            return Vstl::eInvalidInput;
        // The mapping can also hold pairs that were not cloned, and those objects must not be
        // moved.
        if (pair.isCloned())
            reportClone(pair, matrix);
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus KedvoTools::cloneAndTransform(PxDbDatabase* database, PxDbObjectId id,
                                                PxDbObjectId ownerId, const PxGeMatrix3d& matrix) {
    PxDbObjectIdArray ids;
    ids.append(id);
    return cloneAndTransformSet(database, ids, ownerId, matrix);
}
