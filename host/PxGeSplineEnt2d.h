// Common base of 2D spline curves: degree, knots and control points.
#pragma once

#include "PxGeCurve2d.h"
#include "PxGeKnotVector.h"

// Derives order, knot count and single knots from the degree and knots() that a concrete spline
// supplies, so these cannot disagree with them.
class PxGeSplineEnt2d : public PxGeCurve2d {
public:
    bool isKindOf(PxGe::EntityId kind) const override;

    virtual int degree() const = 0;
    // A cubic spline, degree 3, has order 4.
    int order() const { return degree() + 1; }
    virtual bool isRational() const = 0;
    virtual const PxGeKnotVector& knots() const = 0;
    int numKnots() const { return knots().length(); }
    double knotAt(int i) const { return knots()[i]; }
    virtual int numControlPoints() const = 0;
    virtual PxGePoint2d controlPointAt(int i) const = 0;
    virtual bool hasFitData() const = 0;

protected:
    // Protected copying keeps outside code from slicing a spline through a base reference.
    PxGeSplineEnt2d() = default;
    PxGeSplineEnt2d(const PxGeSplineEnt2d&) = default;
    PxGeSplineEnt2d& operator=(const PxGeSplineEnt2d&) = default;
};
