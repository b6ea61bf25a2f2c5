#include "PxDbDimStyleTableRecord.h"

#include "PxRxClass.h"
#include "db/VstlDbFields.h"
#include "db/VstlDxfOwnFields.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbDimStyleTableRecord, PxDbSymbolTableRecord, PxDb::kDwgCurrent, 0, 0,
                        "DIMSTYLE", nullptr)

PxDbObjectId PxDbDimStyleTableRecord::arrowId(int whichArrow) const {
    // With dimsah_ off, whichArrow is ignored. Otherwise 0 picks dimblk1_ and any other value
    // dimblk2_.
    if (!dimsah_)
        return dimblk_;
    return whichArrow == 0 ? dimblk1_ : dimblk2_;
}

int PxDbDimStyleTableRecord::dimfit() const {
    // The older single setting: text and arrows placement with the text movement rule.
    if (dimtmove_ == 1)
        return 4;
    if (dimtmove_ == 2)
        return 5;
    return dimatfit_;
}

int PxDbDimStyleTableRecord::dimunit() const {
    // Architectural and fractional units came in stacked and unstacked (fraction format 2)
    // forms.
    if (dimlunit_ == 4)
        return dimfrac_ == 2 ? 6 : 4;
    if (dimlunit_ == 5)
        return dimfrac_ == 2 ? 7 : 5;
    // Values 6 and 7 are taken by the unstacked forms, so unit 6 is reported as 8.
    return dimlunit_ == 6 ? 8 : dimlunit_;
}

Vstl::ErrorStatus PxDbDimStyleTableRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbSymbolTableRecord::dwgOutFields(filer);
    PXDB_DIMSTYLE_FIELDS(VSTL_FILE_OUT_FIELD)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbDimStyleTableRecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbSymbolTableRecord::dwgInFields(filer);
    PXDB_DIMSTYLE_FIELDS(VSTL_FILE_IN_FIELD)
    return filer->filerStatus();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbDimStyleTableRecord, PxDbSymbolTableRecord)
