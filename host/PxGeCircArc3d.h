// A circular arc (or full circle) in 3D. The parameter is the angle from the reference vector,
// counter-clockwise about the normal; the arc runs from startAng to endAng, endAng > startAng,
// at most one full turn.
#pragma once

#include "PxGeCurve3d.h"

class PxGeLinearEnt3d;

class PxGeCircArc3d : public PxGeCurve3d {
public:
    // The unit circle about the origin in the XY plane.
    PxGeCircArc3d();
    // A full circle; the reference vector is the arbitrary-axis X direction of the normal.
    PxGeCircArc3d(const PxGePoint3d& center, const PxGeVector3d& normal, double radius);
    PxGeCircArc3d(const PxGePoint3d& center, const PxGeVector3d& normal, const PxGeVector3d& refVec,
                  double radius, double startAngle, double endAngle);
    // Through three points, from the first to the last.
    PxGeCircArc3d(const PxGePoint3d& startPoint, const PxGePoint3d& pointOnArc,
                  const PxGePoint3d& endPoint);

    PxGe::EntityId type() const override { return PxGe::kCircArc3d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity3d> copy() const override;
    bool isEqualTo(const PxGeEntity3d& other,
                   const PxGeTol& tol = PxGeContext::gTol) const override;
    // Only transformations that keep circles circles (uniform scale, rotation, mirror).
    bool transformBy(const PxGeMatrix3d& m) override;

    void getInterval(PxGeInterval& range) const override;
    using PxGeCurve3d::evalPoint;
    PxGePoint3d evalPoint(double param, int numDeriv,
                          PxGeVector3dArray& derivatives) const override;
    using PxGeCurve3d::closestParamTo;
    double closestParamTo(const PxGePoint3d& point,
                          const PxGeTol& tol = PxGeContext::gTol) const override;
    using PxGeCurve3d::length;
    double length(double fromParam, double toParam,
                  double tol = PxGeContext::gTol.equalPoint()) const override;
    double paramAtLength(double datumParam, double length, bool posParamDir = true,
                         double tol = PxGeContext::gTol.equalPoint()) const override;
    bool isClosed(const PxGeTol& tol = PxGeContext::gTol) const override;
    bool isPeriodic(double& period) const override;
    bool isPlanar(PxGePlane& plane, const PxGeTol& tol = PxGeContext::gTol) const override;
    bool isLinear(PxGeLine3d& line, const PxGeTol& tol = PxGeContext::gTol) const override;
    bool area(double& value, const PxGeTol& tol = PxGeContext::gTol) const override;
    PxGeCurve3d& reverseParam() override;
    bool setInterval(const PxGeInterval& range) override;
    using PxGeCurve3d::boundBlock;
    PxGeBoundBlock3d boundBlock(const PxGeInterval& range) const override;
    std::unique_ptr<PxGeCurve3d> project(const PxGePlane& plane, const PxGeVector3d& direction,
                                         const PxGeTol& tol = PxGeContext::gTol) const override;
    Vstl::ErrorStatus getOffsetCurves(double distance, const PxGeVector3d& planeNormal,
                                      PxGeCurve3dPtrArray& offsetCurves,
                                      const PxGeTol& tol = PxGeContext::gTol) const override;
    std::unique_ptr<PxGeNurbCurve3d>
    toNurbCurve(const PxGeTol& tol = PxGeContext::gTol) const override;
    void getSpanParams(double from, double to, std::vector<double>& params) const override;

    PxGePoint3d center() const { return center_; }
    PxGeVector3d normal() const { return normal_; }
    // The unit direction of parameter 0, perpendicular to the normal.
    PxGeVector3d refVec() const { return refVec_; }
    double radius() const { return radius_; }
    double startAng() const { return start_; }
    double endAng() const { return end_; }
    // The unit tangent at the parameter.
    PxGeVector3d tangentAt(double param) const;

    // Intersections with a line or another arc: up to two points; a tangency gives one.
    bool intersectWith(const PxGeLinearEnt3d& line, int& numInt, PxGePoint3d& p1, PxGePoint3d& p2,
                       const PxGeTol& tol = PxGeContext::gTol) const;
    bool intersectWith(const PxGeCircArc3d& arc, int& numInt, PxGePoint3d& p1, PxGePoint3d& p2,
                       const PxGeTol& tol = PxGeContext::gTol) const;
    using PxGeCurve3d::intersectWith;

    PxGeCircArc3d& setCenter(const PxGePoint3d& center);
    PxGeCircArc3d& setRadius(double radius);
    // The reference vector is made perpendicular to the normal.
    PxGeCircArc3d& setAxes(const PxGeVector3d& normal, const PxGeVector3d& refVec);
    // An end angle below the start angle goes on by full turns.
    PxGeCircArc3d& setAngles(double startAngle, double endAngle);
    PxGeCircArc3d& set(const PxGePoint3d& center, const PxGeVector3d& normal, double radius);
    PxGeCircArc3d& set(const PxGePoint3d& center, const PxGeVector3d& normal,
                       const PxGeVector3d& refVec, double radius, double startAngle,
                       double endAngle);
    // False (the arc unchanged) for collinear points.
    bool set(const PxGePoint3d& startPoint, const PxGePoint3d& pointOnArc,
             const PxGePoint3d& endPoint);

private:
    PxGeVector3d yAxis() const { return normal_.crossProduct(refVec_); }

    PxGePoint3d center_;
    PxGeVector3d normal_ = PxGeVector3d::kZAxis;
    PxGeVector3d refVec_ = PxGeVector3d::kXAxis;
    double radius_ = 1.0;
    double start_ = 0.0;
    double end_ = PxGe::kTwoPi;
};
