// The geometry of a world draw: the common primitives, and what only a world draw offers.
#pragma once

#include "PxGiGeometry.h"

class PxGiWorldGeometry : public PxGiGeometry {
    PXRX_DECLARE_MEMBERS(PxGiWorldGeometry)

    // Declares the drawable's extents (two opposite corners, model coordinates) in addition
    // to what it draws.
    virtual void setExtents(const PxGePoint3d* newExtents) = 0;
    // Starts the part of the graphics that the attributes of a block reference are drawn in.
    virtual void startAttributesSegment() = 0;
    // Replaces the whole transform stack's result by this model-to-world transform.
    virtual void setModelToWorldTransform(const PxGeMatrix3d& modelToWorld) = 0;
};
