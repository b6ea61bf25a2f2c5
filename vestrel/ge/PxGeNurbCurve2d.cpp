/*
 * Provides a 2D spline on top of a 3D one held in curve_. Points and vectors are converted to 3D
 * on the way in and back to 2D on the way out, while knots, weights and parameters pass through
 * unchanged. The curve mathematics and the checks on indices and ranges are therefore left to the
 * 3D class.
 */
#include "PxGeNurbCurve2d.h"

#include "GeEmbed.h"

using GeEmbed::to2d;
using GeEmbed::to3d;

PxGeNurbCurve2d::PxGeNurbCurve2d() = default;

PxGeNurbCurve2d::PxGeNurbCurve2d(int degree, const PxGeKnotVector& knots,
                                 const PxGePoint2dArray& controlPoints, bool isPeriodic)
    : curve_(degree, knots, to3d(controlPoints), isPeriodic) {}

PxGeNurbCurve2d::PxGeNurbCurve2d(int degree, const PxGeKnotVector& knots,
                                 const PxGePoint2dArray& controlPoints,
                                 const PxGeDoubleArray& weights, bool isPeriodic)
    : curve_(degree, knots, to3d(controlPoints), weights, isPeriodic) {}

PxGeNurbCurve2d::PxGeNurbCurve2d(const PxGePoint2dArray& fitPoints,
                                 const PxGeVector2d& startTangent, const PxGeVector2d& endTangent,
                                 int degree, PxGe::KnotParameterization knotParam,
                                 double fitTolerance)
    : curve_(to3d(fitPoints), to3d(startTangent), to3d(endTangent), degree, knotParam,
             fitTolerance) {}

// The curve is stored as given, so it has to lie in the XY plane already.
PxGeNurbCurve2d::PxGeNurbCurve2d(const PxGeNurbCurve3d& inXYPlane) : curve_(inXYPlane) {}

bool PxGeNurbCurve2d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kNurbCurve2d || PxGeSplineEnt2d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity2d> PxGeNurbCurve2d::copy() const {
    return std::make_unique<PxGeNurbCurve2d>(*this);
}

PxGePoint2d PxGeNurbCurve2d::controlPointAt(int i) const {
    return to2d(curve_.controlPointAt(i));
}

bool PxGeNurbCurve2d::getFitPointAt(int i, PxGePoint2d& point) const {
    // A local point receives the result, so the caller's point stays untouched on failure.
    PxGePoint3d p;
    if (!curve_.getFitPointAt(i, p))
        return false;
    point = to2d(p);
    return true;
}

bool PxGeNurbCurve2d::hardTrimByParams(double lower, double upper) {
    return curve_.hardTrimByParams(lower, upper);
}

PxGeNurbCurve2d& PxGeNurbCurve2d::elevateDegree(int times) {
    curve_.elevateDegree(times);
    // Returns the 2D object, so that chained calls stay in 2D.
    return *this;
}
