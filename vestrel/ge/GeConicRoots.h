// Closed-form intersections of the carriers of lines, circles and ellipses lying in one plane.
// Tangency is decided by distance: where the nearest approach of the two carriers is within
// the point tolerance of their coordinates they touch at one point, and only beyond it do
// they cross twice or miss. So a tangent pair gives one point however the rounding falls, and
// a near-tangent pair gives its two points as exactly as the coordinates allow.
#pragma once

#include "PxGePoint3d.h"
#include "PxGeTol.h"
#include "PxGeVector3d.h"

#include <vector>

namespace GeConicRoots {

struct Root {
    PxGePoint3d point;
    bool touching = false;
};

// The line through point along direction (not zero) and the circle.
std::vector<Root> lineCircle(const PxGePoint3d& point, const PxGeVector3d& direction,
                             const PxGePoint3d& center, double radius, const PxGeTol& tol);

// The line and the ellipse with unit axes and their radii.
std::vector<Root> lineEllipse(const PxGePoint3d& point, const PxGeVector3d& direction,
                              const PxGePoint3d& center, const PxGeVector3d& majorAxis,
                              const PxGeVector3d& minorAxis, double majorRadius, double minorRadius,
                              const PxGeTol& tol);

// Two circles with the common unit normal. False (and no roots) when they are one circle.
bool circleCircle(const PxGePoint3d& center1, double radius1, const PxGePoint3d& center2,
                  double radius2, const PxGeVector3d& normal, const PxGeTol& tol,
                  std::vector<Root>& roots);

} // namespace GeConicRoots
