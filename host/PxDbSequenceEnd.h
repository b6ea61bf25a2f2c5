// The entity that ends the list of vertices or attributes of a complex entity.
#pragma once

#include "PxDbEntity.h"

class PxDbSequenceEnd : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbSequenceEnd)

    PxDbSequenceEnd() = default;

    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;
};
