/*
 * Turns the ids a clone filed out into their translations as they are read back. Each reader lets
 * the memory filer fetch the id, then passes it with its reference kind to translated, which asks
 * the session.
 */
#include "clone/VstlCloneXlateFiler.h"

#include "clone/VstlCloneSession.h"

Vstl::ErrorStatus VstlCloneXlateFiler::translated(Vstl::ErrorStatus es, PxDbObjectId* id,
                                                  PxDb::ObjectIdKind kind) {
    // After a failed read nothing is translated and the error goes on unchanged.
    if (es == Vstl::eOk)
        *id = session_.translateId(*id, kind);
    return es;
}

Vstl::ErrorStatus VstlCloneXlateFiler::readHardOwnershipId(PxDbObjectId* id) {
    return translated(VstlDbMemoryFiler::readHardOwnershipId(id), id,
                      PxDb::ObjectIdKind::kHardOwnership);
}

Vstl::ErrorStatus VstlCloneXlateFiler::readSoftOwnershipId(PxDbObjectId* id) {
    return translated(VstlDbMemoryFiler::readSoftOwnershipId(id), id,
                      PxDb::ObjectIdKind::kSoftOwnership);
}

Vstl::ErrorStatus VstlCloneXlateFiler::readHardPointerId(PxDbObjectId* id) {
    return translated(VstlDbMemoryFiler::readHardPointerId(id), id,
                      PxDb::ObjectIdKind::kHardPointer);
}

Vstl::ErrorStatus VstlCloneXlateFiler::readSoftPointerId(PxDbObjectId* id) {
    return translated(VstlDbMemoryFiler::readSoftPointerId(id), id,
                      PxDb::ObjectIdKind::kSoftPointer);
}
