// The draw object handed to a drawable's worldDraw.
#pragma once

#include "PxGiCommonDraw.h"

class PxGiWorldGeometry;

class PxGiWorldDraw : public PxGiCommonDraw {
    PXRX_DECLARE_MEMBERS(PxGiWorldDraw)

    virtual PxGiWorldGeometry& geometry() const = 0;
};
