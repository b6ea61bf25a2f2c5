#include "db/VstlIdKindFiling.h"

#include "PxDbDwgFiler.h"

void vstlWriteIdOfKind(PxDbDwgFiler* filer, const PxDbObjectId& id, PxDb::ObjectIdKind kind) {
    switch (kind) {
    case PxDb::ObjectIdKind::kHardOwnership:
        filer->writeHardOwnershipId(id);
        break;
    case PxDb::ObjectIdKind::kSoftOwnership:
        filer->writeSoftOwnershipId(id);
        break;
    case PxDb::ObjectIdKind::kHardPointer:
        filer->writeHardPointerId(id);
        break;
    case PxDb::ObjectIdKind::kSoftPointer:
        filer->writeSoftPointerId(id);
        break;
    }
}

void vstlReadIdOfKind(PxDbDwgFiler* filer, PxDbObjectId& id, PxDb::ObjectIdKind kind) {
    switch (kind) {
    case PxDb::ObjectIdKind::kHardOwnership:
        filer->readHardOwnershipId(&id);
        break;
    case PxDb::ObjectIdKind::kSoftOwnership:
        filer->readSoftOwnershipId(&id);
        break;
    case PxDb::ObjectIdKind::kHardPointer:
        filer->readHardPointerId(&id);
        break;
    case PxDb::ObjectIdKind::kSoftPointer:
        filer->readSoftPointerId(&id);
        break;
    }
}
