// The entity that opens a block's entity list in the drawing file; it has no geometry.
#pragma once

#include "PxDbEntity.h"

class PxDbBlockBegin : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbBlockBegin)

    PxDbBlockBegin() = default;

    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;
};
