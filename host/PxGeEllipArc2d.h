// A 2D elliptical arc (or full ellipse): center + majorAxis * majorRadius * cos t +
// minorAxis * minorRadius * sin t.
#pragma once

#include "PxGeCurve2d.h"
#include "PxGeEllipArc3d.h"

// Wraps a 3D elliptical arc lying in the XY plane and keeps no other state. Radii and angles are
// read straight from it, and the base class reaches it through curve3d() and mutableCurve3d(), so
// there is no second copy to keep in step.
class PxGeCircArc2d;

class PxGeEllipArc2d : public PxGeCurve2d {
public:
    PxGeEllipArc2d(); // the unit circle
    explicit PxGeEllipArc2d(const PxGeCircArc2d& arc);
    PxGeEllipArc2d(const PxGePoint2d& center, const PxGeVector2d& majorAxis,
                   const PxGeVector2d& minorAxis, double majorRadius, double minorRadius,
                   double startAngle = 0.0, double endAngle = PxGe::kTwoPi);
    explicit PxGeEllipArc2d(const PxGeEllipArc3d& inXYPlane);

    PxGe::EntityId type() const override { return PxGe::kEllipArc2d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity2d> copy() const override;
    const PxGeCurve3d& curve3d() const override { return ellipse_; }

    PxGePoint2d center() const;
    PxGeVector2d majorAxis() const;
    PxGeVector2d minorAxis() const;
    double majorRadius() const { return ellipse_.majorRadius(); }
    double minorRadius() const { return ellipse_.minorRadius(); }
    double startAng() const { return ellipse_.startAng(); }
    double endAng() const { return ellipse_.endAng(); }
    // The end angle is above the start angle either way, so the axes carry the direction of
    // travel: majorAxis (1, 0) with minorAxis (0, -1) gives a normal z of 1 * -1 - 0 * 0 = -1,
    // hence clockwise.
    bool isClockWise() const { return ellipse_.normal().z < 0.0; }
    bool isCircular(const PxGeTol& tol = PxGeContext::gTol) const;

    // Leaving out the angles selects the full ellipse, not the previous range.
    PxGeEllipArc2d& set(const PxGePoint2d& center, const PxGeVector2d& majorAxis,
                        const PxGeVector2d& minorAxis, double majorRadius, double minorRadius,
                        double startAngle = 0.0, double endAngle = PxGe::kTwoPi);
    PxGeEllipArc2d& setAngles(double startAngle, double endAngle);

protected:
    PxGeCurve3d& mutableCurve3d() override { return ellipse_; }

private:
    PxGeEllipArc3d ellipse_;
};
