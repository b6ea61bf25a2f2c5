// Common base of 3D spline curves: degree, knots and control points.
#pragma once

#include "PxGeCurve3d.h"
#include "PxGeKnotVector.h"

// Builds the shared spline queries on what a concrete curve supplies: order from its degree, knot
// access from knots(), and the parameter ends from interval().
class PxGeSplineEnt3d : public PxGeCurve3d {
public:
    bool isKindOf(PxGe::EntityId kind) const override;

    virtual int degree() const = 0;
    int order() const { return degree() + 1; }
    virtual bool isRational() const = 0;
    virtual const PxGeKnotVector& knots() const = 0;
    int numKnots() const { return knots().length(); }
    double knotAt(int i) const { return knots()[i]; }
    virtual int numControlPoints() const = 0;
    virtual PxGePoint3d controlPointAt(int i) const = 0;
    virtual bool hasFitData() const = 0;
    // Taken from the curve's interval, not from knotAt(0), so an override of interval() decides
    // both ends.
    double startParam() const { return interval().lowerBound(); }
    double endParam() const { return interval().upperBound(); }

protected:
    // Protected, as only derived splines construct or copy this part.
    PxGeSplineEnt3d() = default;
    PxGeSplineEnt3d(const PxGeSplineEnt3d&) = default;
    PxGeSplineEnt3d& operator=(const PxGeSplineEnt3d&) = default;
};
