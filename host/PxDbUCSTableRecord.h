// A named user coordinate system.
#pragma once

class PxDbDxfFiler;

#include "PxDbSymbolTableRecord.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"

#define PXDB_UCS_FIELDS(X)                                                                         \
    X(PxGePoint3d, origin, setOrigin, PxGePoint3d::kOrigin, (true))                                \
    X(PxGeVector3d, xAxis, setXAxis, PxGeVector3d(1.0, 0.0, 0.0), (!v.isZeroLength()))             \
    X(PxGeVector3d, yAxis, setYAxis, PxGeVector3d(0.0, 1.0, 0.0), (!v.isZeroLength()))

class PxDbUCSTableRecord : public PxDbSymbolTableRecord {
    PXRX_DECLARE_MEMBERS(PxDbUCSTableRecord)

    PXDB_UCS_FIELDS(PXDB_FIELD_ACCESSORS)

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PXDB_UCS_FIELDS(PXDB_FIELD_MEMBER)
};
