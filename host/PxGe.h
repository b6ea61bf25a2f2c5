// The geometry library's shared enums, constants and array types.
#pragma once

#include "PxArray.h"

using PxGeDoubleArray = PxArray<double>;
using PxGeIntArray = PxArray<int>;

namespace PxGe {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kTwoPi = 2.0 * kPi;
inline constexpr double kHalfPi = 0.5 * kPi;

// Kinds of geometric entity, for isKindOf() and type().
enum EntityId {
    kEntity2d,
    kEntity3d,
    kPointEnt2d,
    kPointEnt3d,
    kCurve2d,
    kCurve3d,
    kLinearEnt2d,
    kLinearEnt3d,
    kLine2d,
    kLine3d,
    kLineSeg2d,
    kLineSeg3d,
    kRay2d,
    kRay3d,
    kCircArc2d,
    kCircArc3d,
    kEllipArc2d,
    kEllipArc3d,
    kSplineEnt2d,
    kSplineEnt3d,
    kNurbCurve2d,
    kNurbCurve3d,
    kSurface,
    kPlanarEnt,
    kPlane,
    kBoundedPlane,
    kCompositeCrv2d,
    kCompositeCrv3d,
};

// How interpolation through fit points spaces the knots.
enum KnotParameterization {
    kChord = 0,
    kSqrtChord = 1,
    kUniform = 2,
    kCustomParameterization = 15,
    kNotDefinedKnotParam = 16,
};

// How two curves meet at an intersection point.
enum IntersectKind {
    kXCross,   // the curves cross
    kXTangent, // the curves touch with a common tangent
};

} // namespace PxGe
