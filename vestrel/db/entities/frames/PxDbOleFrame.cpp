/*
 * Gives PxDbFrame a DXF name, a fixed caption for worldDraw and a DXF subclass section without
 * fields of its own.
 */
#include "PxDbOleFrame.h"

#include "PxRxClass.h"
#include "db/entities/other/VstlEntityFiling.h"

PXRX_DXF_DEFINE_MEMBERS(PxDbOleFrame, PxDbFrame, PxDb::kDwgCurrent, 0, 0, "OLEFRAME", nullptr)

CString PxDbOleFrame::caption() const {
    return "OLE";
}

Vstl::ErrorStatus PxDbOleFrame::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbFrame::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbOleFrame");
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbOleFrame::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbFrame::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // Every item is turned down, because dxfOutFields writes nothing after the marker.
    return vstlDxfReadSubclass(filer, "PxDbOleFrame", [](const PxResBuf&) { return false; });
}
