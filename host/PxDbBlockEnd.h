// The entity that closes a block's entity list in the drawing file; it has no geometry.
#pragma once

#include "PxDbEntity.h"

class PxDbBlockEnd : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbBlockEnd)

    PxDbBlockEnd() = default;

    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;
};
