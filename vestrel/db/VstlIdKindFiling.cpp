#include "db/VstlIdKindFiling.h"

#include "PxDbDwgFiler.h"
#include "PxDbObjectId.h"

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

void vstlWriteIdList(PxDbDwgFiler* filer, const std::vector<PxDbObjectId>& ids,
                     PxDb::ObjectIdKind kind) {
    filer->writeInt32(static_cast<std::int32_t>(ids.size()));
    for (const PxDbObjectId& id : ids)
        vstlWriteIdOfKind(filer, id, kind);
}

Vstl::ErrorStatus vstlReadIdList(PxDbDwgFiler* filer, std::vector<PxDbObjectId>& ids,
                                 PxDb::ObjectIdKind kind) {
    ids.clear();
    std::int32_t count = 0;
    filer->readInt32(&count);
    if (filer->filerStatus() != Vstl::eOk)
        return filer->filerStatus();
    if (count < 0) {
        filer->setFilerStatus(Vstl::eInvalidInput);
        return filer->filerStatus();
    }
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i) {
        PxDbObjectId id;
        vstlReadIdOfKind(filer, id, kind);
        ids.push_back(id);
    }
    return filer->filerStatus();
}
