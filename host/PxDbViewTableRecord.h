// A named view.
#pragma once

class PxDbDxfFiler;

#include "PxDbAbstractViewTableRecord.h"

#define PXDB_VIEW_FIELDS(X)                                                                        \
    X(bool, isPaperspaceView, setIsPaperspaceView, false, (true))                                  \
    X(bool, isUcsAssociatedToView, setIsUcsAssociatedToView, false, (true))

class PxDbViewTableRecord : public PxDbAbstractViewTableRecord {
    PXRX_DECLARE_MEMBERS(PxDbViewTableRecord)

    PXDB_VIEW_FIELDS(PXDB_FIELD_ACCESSORS)

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PXDB_VIEW_FIELDS(PXDB_FIELD_MEMBER)
};
