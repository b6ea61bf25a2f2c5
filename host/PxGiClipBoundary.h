// A clip boundary: a closed polygon in the XY plane of its own coordinate system, optionally
// with front and back clipping planes along that system's Z axis. Geometry drawn while it is
// pushed is kept only inside it.
#pragma once

#include "PxGeMatrix3d.h"
#include "PxGePoint2d.h"

#include <vector>

struct PxGiClipBoundary {
    // From the geometry's model coordinates to the boundary's coordinate system.
    PxGeMatrix3d xToClipSpace;
    std::vector<PxGePoint2d> points;
    bool clippingFront = false;
    bool clippingBack = false;
    double frontClipZ = 0.0;
    double backClipZ = 0.0;
    // The boundary itself is drawn as well.
    bool drawBoundary = false;
};
