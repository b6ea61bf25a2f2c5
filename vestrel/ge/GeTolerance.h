// Point tolerances that follow the size of the coordinates they compare. A double holds about
// sixteen digits, so two computations of one point a million units from the origin differ by
// far more than a fixed 1e-10; the host's tolerance is therefore absolute up to a magnitude of
// one and relative beyond it, as geometry kernels apply theirs.
#pragma once

#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "PxGeTol.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace GeTolerance {

// The largest coordinate of the point, in absolute value.
inline double magnitude(const PxGePoint3d& p) {
    return std::max({std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
}

inline double magnitude(const PxGePoint2d& p) {
    return std::max(std::fabs(p.x), std::fabs(p.y));
}

// The point tolerance for coordinates of the given magnitude.
inline double pointTol(const PxGeTol& tol, double size) {
    return tol.equalPoint() * std::max(1.0, size);
}

inline double pointTol(const PxGeTol& tol, const PxGePoint3d& p) {
    return pointTol(tol, magnitude(p));
}

inline double pointTol(const PxGeTol& tol, const PxGePoint3d& p, const PxGePoint3d& q) {
    return pointTol(tol, std::max(magnitude(p), magnitude(q)));
}

// How far a point computed from data of the given magnitude can stray by rounding alone: the
// points of a circle or an ellipse, computed from its centre and radii, hold their digits only
// to those of centre plus radius (a very flat arc has its centre far away).
inline double roundingAt(double size) {
    return 64.0 * std::numeric_limits<double>::epsilon() * size;
}

} // namespace GeTolerance
