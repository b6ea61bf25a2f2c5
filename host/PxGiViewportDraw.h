// The draw object handed to a drawable's viewportDraw: a world draw for one view.
#pragma once

#include "PxDbObjectId.h"
#include "PxGiCommonDraw.h"

class PxGiViewport;
class PxGiViewportGeometry;

class PxGiViewportDraw : public PxGiCommonDraw {
    PXRX_DECLARE_MEMBERS(PxGiViewportDraw)

    virtual PxGiViewport& viewport() const = 0;
    virtual PxGiViewportGeometry& geometry() const = 0;
    // Changes whenever the view changes, so a drawable may cache per view.
    virtual std::uint32_t sequenceNumber() const = 0;
    virtual bool isValidId(std::uintptr_t viewportId) const = 0;
    // The viewport entity of the view; null for a view without one.
    virtual PxDbObjectId viewportObjectId() const = 0;
};
