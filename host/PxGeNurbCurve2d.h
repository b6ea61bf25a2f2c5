// A 2D NURBS curve.
#pragma once

#include "PxGeNurbCurve3d.h"
#include "PxGeSplineEnt2d.h"

// Presents a 3D NURBS curve as a 2D one. The member curve_ holds the degree, knots, control
// points, weights and fit data; the inline queries forward to it and the curve accessors expose
// it, so there is no second copy to keep in step.
class PxGeNurbCurve2d : public PxGeSplineEnt2d {
public:
    PxGeNurbCurve2d();
    PxGeNurbCurve2d(int degree, const PxGeKnotVector& knots, const PxGePoint2dArray& controlPoints,
                    bool isPeriodic = false);
    PxGeNurbCurve2d(int degree, const PxGeKnotVector& knots, const PxGePoint2dArray& controlPoints,
                    const PxGeDoubleArray& weights, bool isPeriodic = false);
    // Interpolation through fit points; zero tangents leave the end directions free.
    PxGeNurbCurve2d(const PxGePoint2dArray& fitPoints, const PxGeVector2d& startTangent,
                    const PxGeVector2d& endTangent, int degree = 3,
                    PxGe::KnotParameterization knotParam = PxGe::kChord, double fitTolerance = 0.0);
    explicit PxGeNurbCurve2d(const PxGeNurbCurve3d& inXYPlane);

    PxGe::EntityId type() const override { return PxGe::kNurbCurve2d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity2d> copy() const override;
    const PxGeCurve3d& curve3d() const override { return curve_; }
    // The same object that curve3d returns, but with its NURBS type kept, so spline calls need no
    // cast.
    const PxGeNurbCurve3d& nurbCurve3d() const { return curve_; }

    bool isValid() const { return curve_.isValid(); }
    int degree() const override { return curve_.degree(); }
    bool isRational() const override { return curve_.isRational(); }
    const PxGeKnotVector& knots() const override { return curve_.knots(); }
    int numControlPoints() const override { return curve_.numControlPoints(); }
    PxGePoint2d controlPointAt(int i) const override;
    bool hasFitData() const override { return curve_.hasFitData(); }
    // Gives 1.0 for any index when the curve is not rational, so callers need not test isRational
    // first.
    double weightAt(int i) const { return curve_.weightAt(i); }
    int numFitPoints() const { return curve_.numFitPoints(); }
    bool getFitPointAt(int i, PxGePoint2d& point) const;
    double fitTolerance() const { return curve_.fitTolerance(); }

    // Passes on the result of curve_, so false means that the knot was refused: on a cubic, a knot
    // already present twice can take only one more.
    bool insertKnot(double param, int times = 1) { return curve_.insertKnot(param, times); }
    bool hardTrimByParams(double lower, double upper);
    PxGeNurbCurve2d& elevateDegree(int times);

protected:
    PxGeCurve3d& mutableCurve3d() override { return curve_; }

private:
    PxGeNurbCurve3d curve_;
};
