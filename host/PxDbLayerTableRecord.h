// A layer.
#pragma once

// Describes a drawing layer as a symbol table record whose simple properties come from one field
// table. The class expands that table twice, for the accessors and for the data members, so a row
// added there yields both. The plot style name stands outside the table because its getter hands
// out an allocated copy.
class PxDbDxfFiler;

#include "PxDbCmColor.h"
#include "PxDbSymbolTableRecord.h"

// Field table: type, getter, setter, default.
#define PXDB_LAYER_FIELDS(X)                                                                       \
    X(bool, isHidden, setIsHidden, false)                                                          \
    X(bool, isFrozen, setIsFrozen, false)                                                          \
    X(bool, isOff, setIsOff, false)                                                                \
    X(bool, isLocked, setIsLocked, false)                                                          \
    X(bool, VPDFLT, setVPDFLT, false)                                                              \
    X(PxCmColor, color, setColor, PxCmColor(7))                                                    \
    X(PxDbObjectId, linetypeObjectId, setLinetypeObjectId, PxDbObjectId::kNull)                    \
    X(PxDb::LineWeight, lineWeight, setLineWeight, PxDb::kLnWtByLwDefault)                         \
    X(bool, isPlottable, setIsPlottable, true)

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
