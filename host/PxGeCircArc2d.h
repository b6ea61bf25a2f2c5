// A 2D circular arc (or full circle). The parameter is the angle from the reference vector,
// counter-clockwise, or clockwise for a clockwise arc.
#pragma once

#include "PxGeCircArc3d.h"
#include "PxGeCurve2d.h"

// Represents a planar arc by holding a 3D arc and adding no other data of its own. Radius, angles
// and direction are read straight from that arc, and the base class reaches the same object
// through the two curve3d hooks, so there is no second copy to keep in step. Direction is stored
// only as the sign of the normal's z.
class PxGeLinearEnt2d;

class PxGeCircArc2d : public PxGeCurve2d {
public:
    PxGeCircArc2d(); // the unit circle
    PxGeCircArc2d(const PxGePoint2d& center, double radius);
    PxGeCircArc2d(const PxGePoint2d& center, double radius, double startAngle, double endAngle,
                  const PxGeVector2d& refVec = PxGeVector2d::kXAxis, bool isClockWise = false);
    PxGeCircArc2d(const PxGePoint2d& startPoint, const PxGePoint2d& pointOnArc,
                  const PxGePoint2d& endPoint);
    // Explicit, so a 3D arc never turns into a 2D one unnoticed in a call.
    explicit PxGeCircArc2d(const PxGeCircArc3d& inXYPlane);

    PxGe::EntityId type() const override { return PxGe::kCircArc2d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity2d> copy() const override;
    const PxGeCurve3d& curve3d() const override { return arc_; }

    PxGePoint2d center() const;
    double radius() const { return arc_.radius(); }
    // Needs no sign change for a clockwise arc, since angles are measured about the normal, which
    // then points down.
    double startAng() const { return arc_.startAng(); }
    double endAng() const { return arc_.endAng(); }
    PxGeVector2d refVec() const;
    // With normal (0,0,-1) and reference vector (1,0,0), normal x refVec is (0,-1,0), so parameter
    // pi/2 lies below the centre.
    bool isClockWise() const { return arc_.normal().z < 0.0; }

    bool intersectWith(const PxGeLinearEnt2d& line, int& numInt, PxGePoint2d& p1, PxGePoint2d& p2,
                       const PxGeTol& tol = PxGeContext::gTol) const;
    bool intersectWith(const PxGeCircArc2d& arc, int& numInt, PxGePoint2d& p1, PxGePoint2d& p2,
                       const PxGeTol& tol = PxGeContext::gTol) const;
    using PxGeCurve2d::intersectWith;

    PxGeCircArc2d& setCenter(const PxGePoint2d& center);
    PxGeCircArc2d& setRadius(double radius);
    PxGeCircArc2d& setAngles(double startAngle, double endAngle);
    PxGeCircArc2d& setRefVec(const PxGeVector2d& refVec);
    PxGeCircArc2d& setToComplement();
    PxGeCircArc2d& set(const PxGePoint2d& center, double radius, double startAngle, double endAngle,
                       const PxGeVector2d& refVec = PxGeVector2d::kXAxis, bool isClockWise = false);

protected:
    // Changes made through this reference show at once in radius(), startAng() and the other
    // inline getters.
    PxGeCurve3d& mutableCurve3d() override { return arc_; }

private:
    PxGeCircArc3d arc_;
};
