// A layer.
#pragma once

class PxDbDxfFiler;

#include "PxDbCmColor.h"
#include "PxDbSymbolTableRecord.h"

// Field table: type, getter, setter, default.
#define PXDB_LAYER_FIELDS(X)                                                                       \
    X(bool, isHidden, setIsHidden, false, (true))                                                  \
    X(bool, isFrozen, setIsFrozen, false, (true))                                                  \
    X(bool, isOff, setIsOff, false, (true))                                                        \
    X(bool, isLocked, setIsLocked, false, (true))                                                  \
    X(bool, VPDFLT, setVPDFLT, false, (true))                                                      \
    X(PxCmColor, color, setColor, PxCmColor(7), (v.colorIndex() <= 257))                           \
    X(PxDbObjectId, linetypeObjectId, setLinetypeObjectId, PxDbObjectId::kNull, (true))            \
    X(PxDb::LineWeight, lineWeight, setLineWeight, PxDb::kLnWtByLwDefault,                         \
      (PxDb::isValidLineWeight(v)))                                                                \
    X(bool, isPlottable, setIsPlottable, true, (true))

class PxDbLayerTableRecord : public PxDbSymbolTableRecord {
    PXRX_DECLARE_MEMBERS(PxDbLayerTableRecord)

    PXDB_LAYER_FIELDS(PXDB_FIELD_ACCESSORS)

    // A malloc'd copy the caller releases with pxutDelBuffer.
    char* plotStyleName() const;
    Vstl::ErrorStatus setPlotStyleName(const char* name);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    // The last entry of each row is its default, so a new layer starts visible, thawed, on,
    // unlocked and plottable, with colour 7 and a null linetype id.
    PXDB_LAYER_FIELDS(PXDB_FIELD_MEMBER)
    CString plotStyleName_ = "Normal";
};
