// An index kept with a block: knows when it was brought up to date.
#pragma once

class PxDbDxfFiler;

#include "PxDbDate.h"
#include "PxDbObject.h"

class PxDbIndex : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbIndex)

    PxDbDate lastUpdatedAt() const;
    PxDbDate lastUpdatedAtU() const;
    bool isUptoDate() const;
    // Marks the index current as of now.
    Vstl::ErrorStatus setLastUpdatedAt(const PxDbDate& date);
    Vstl::ErrorStatus setOutOfDate();

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PxDbDate lastUpdated_;
    bool upToDate_ = false;
};
