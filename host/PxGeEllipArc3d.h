// An elliptical arc (or full ellipse) in 3D: center + majorAxis * majorRadius * cos t +
// minorAxis * minorRadius * sin t for t from startAng to endAng (endAng > startAng, at most one
// turn). The normal is majorAxis x minorAxis.
#pragma once

#include "PxGeCurve3d.h"

class PxGeCircArc3d;

class PxGeEllipArc3d : public PxGeCurve3d {
public:
    // The unit circle about the origin in the XY plane.
    PxGeEllipArc3d();
    explicit PxGeEllipArc3d(const PxGeCircArc3d& arc);
    PxGeEllipArc3d(const PxGePoint3d& center, const PxGeVector3d& majorAxis,
                   const PxGeVector3d& minorAxis, double majorRadius, double minorRadius);
    PxGeEllipArc3d(const PxGePoint3d& center, const PxGeVector3d& majorAxis,
                   const PxGeVector3d& minorAxis, double majorRadius, double minorRadius,
                   double startAngle, double endAngle);

    PxGe::EntityId type() const override { return PxGe::kEllipArc3d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity3d> copy() const override;
    bool isEqualTo(const PxGeEntity3d& other,
                   const PxGeTol& tol = PxGeContext::gTol) const override;
    // Any non-degenerate affine transformation: the image is again an ellipse.
    bool transformBy(const PxGeMatrix3d& m) override;

    void getInterval(PxGeInterval& range) const override;
    using PxGeCurve3d::evalPoint;
    PxGePoint3d evalPoint(double param, int numDeriv,
                          PxGeVector3dArray& derivatives) const override;
    bool isClosed(const PxGeTol& tol = PxGeContext::gTol) const override;
    bool isPeriodic(double& period) const override;
    bool isPlanar(PxGePlane& plane, const PxGeTol& tol = PxGeContext::gTol) const override;
    bool isLinear(PxGeLine3d& line, const PxGeTol& tol = PxGeContext::gTol) const override;
    bool area(double& value, const PxGeTol& tol = PxGeContext::gTol) const override;
    PxGeCurve3d& reverseParam() override;
    bool setInterval(const PxGeInterval& range) override;
    std::unique_ptr<PxGeCurve3d> project(const PxGePlane& plane, const PxGeVector3d& direction,
                                         const PxGeTol& tol = PxGeContext::gTol) const override;
    std::unique_ptr<PxGeNurbCurve3d>
    toNurbCurve(const PxGeTol& tol = PxGeContext::gTol) const override;
    void getSpanParams(double from, double to, std::vector<double>& params) const override;

    PxGePoint3d center() const { return center_; }
    PxGeVector3d majorAxis() const { return majorAxis_; }
    PxGeVector3d minorAxis() const { return minorAxis_; }
    double majorRadius() const { return majorRadius_; }
    double minorRadius() const { return minorRadius_; }
    PxGeVector3d normal() const { return majorAxis_.crossProduct(minorAxis_); }
    double startAng() const { return start_; }
    double endAng() const { return end_; }
    bool isCircular(const PxGeTol& tol = PxGeContext::gTol) const;

    PxGeEllipArc3d& setCenter(const PxGePoint3d& center);
    // The minor axis is made perpendicular to the major axis.
    PxGeEllipArc3d& setAxes(const PxGeVector3d& majorAxis, const PxGeVector3d& minorAxis);
    PxGeEllipArc3d& setMajorRadius(double radius);
    PxGeEllipArc3d& setMinorRadius(double radius);
    // An end angle below the start angle goes on by full turns.
    PxGeEllipArc3d& setAngles(double startAngle, double endAngle);
    PxGeEllipArc3d& set(const PxGePoint3d& center, const PxGeVector3d& majorAxis,
                        const PxGeVector3d& minorAxis, double majorRadius, double minorRadius,
                        double startAngle = 0.0, double endAngle = PxGe::kTwoPi);
    // The ellipse center + u cos t + v sin t for any conjugate semi-diameters u, v (not
    // parallel), over [startAngle, endAngle] of that parameter: the principal axes are found
    // and the angles shifted to match.
    bool setFromConjugate(const PxGePoint3d& center, const PxGeVector3d& u, const PxGeVector3d& v,
                          double startAngle, double endAngle);

    // The image of center + u cos t + v sin t, t in [start, end], under an affine map: a
    // circular arc, an elliptical arc, or a segment when the map flattens it.
    static std::unique_ptr<PxGeCurve3d> affineImage(const PxGePoint3d& center,
                                                    const PxGeVector3d& u, const PxGeVector3d& v,
                                                    double start, double end, const PxGeMatrix3d& m,
                                                    const PxGeTol& tol);

private:
    PxGePoint3d center_;
    PxGeVector3d majorAxis_ = PxGeVector3d::kXAxis;
    PxGeVector3d minorAxis_ = PxGeVector3d::kYAxis;
    double majorRadius_ = 1.0;
    double minorRadius_ = 1.0;
    double start_ = 0.0;
    double end_ = PxGe::kTwoPi;
};
