// A long transaction: objects checked out from an origin block into a destination block.
#pragma once

class PxDbDxfFiler;
class PxDbIdMapping;

#include "CString.h"
#include "PxDbObject.h"

class PxDbLongTransaction : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbLongTransaction)

    enum Type { kSameDb = 0, kXrefDb = 1, kUnrelatedDb = 2 };

    // A malloc'd copy the caller releases with pxutDelBuffer; eNullBlockName when no origin
    // block is set.
    Vstl::ErrorStatus getLongTransactionName(char*& name) const;
    int type() const;
    PxDbObjectId originBlock() const;
    PxDbObjectId destinationBlock() const;
    // Sets both blocks; the type follows from their databases.
    Vstl::ErrorStatus setBlocks(PxDbObjectId origin, PxDbObjectId destination);
    Vstl::ErrorStatus setType(int type);
    // The id mapping of the check-out or check-in in progress; null between them.
    PxDbIdMapping* activeIdMap() const { return activeIdMap_; }
    // Host use: the long transaction manager sets it for the length of a check-out or
    // check-in (the mapping is not filed).
    void setActiveIdMap(PxDbIdMapping* idMap) { activeIdMap_ = idMap; }

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    std::int32_t type_ = kSameDb;
    PxDbObjectId origin_;
    PxDbObjectId destination_;
    PxDbIdMapping* activeIdMap_ = nullptr;
};
