// A frame of the first OLE kind: the item's data only, shown with the caption "OLE".
#pragma once

#include "PxDbFrame.h"

class PxDbOleFrame : public PxDbFrame {
    PXRX_DECLARE_MEMBERS(PxDbOleFrame)

    PxDbOleFrame() = default;

    CString caption() const override;

    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;
};
