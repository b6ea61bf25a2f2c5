// The plane (or line) through a set of points, for planarity tests.
#pragma once

#include "PxGeLine3d.h"
#include "PxGePlane.h"

namespace GePlaneFit {

enum class Flatness { kPlanar, kLinear, kNeither };

// kLinear (with the line, and some plane through it) when the points lie on one line, kPlanar
// with the plane when they lie in one, else kNeither.
Flatness fit(const PxGePoint3dArray& points, const PxGeTol& tol, PxGePlane& plane,
             PxGeLine3d& line);

} // namespace GePlaneFit
