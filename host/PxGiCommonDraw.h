// What world and viewport draws have in common: the reason for the drawing, the traits, the
// geometry, tessellation settings and the context.
#pragma once

#include "PxGePoint3d.h"
#include "PxGi.h"
#include "PxRxObject.h"

class PxGiContext;
class PxGiDrawable;
class PxGiGeometry;
class PxGiSubEntityTraits;

class PxGiCommonDraw : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxGiCommonDraw)

    virtual PxGiRegenType regenType() const = 0;
    // True when the user interrupted the drawing: the drawable stops at once.
    virtual bool regenAbort() const = 0;
    virtual PxGiSubEntityTraits& subEntityTraits() const = 0;
    virtual PxGiGeometry* rawGeometry() const = 0;
    virtual bool isDragging() const = 0;
    // The largest allowed chord height for tessellating that kind of curve near the point.
    virtual double deviation(PxGiDeviationType deviationType,
                             const PxGePoint3d& samplePoint) const = 0;
    virtual std::uint32_t numberOfIsolines() const = 0;
    virtual PxGiContext* context() = 0;
    // The drawable whose nested draw led to this one; null at the top level.
    virtual PxGiDrawable* parentDrawable() const = 0;
};
