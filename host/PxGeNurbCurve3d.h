// A non-uniform rational B-spline curve in 3D. Evaluation is by de Boor's recursion on the
// basis functions (with derivatives, rational ones through the quotient rule); it may carry
// the fit data (points, end tangents, tolerance) it was interpolated from.
#pragma once

#include "PxGeSplineEnt3d.h"

#include <functional>

class PxGeLineSeg3d;
class PxGeCircArc3d;
class PxGeEllipArc3d;

class PxGeNurbCurve3d : public PxGeSplineEnt3d {
public:
    PxGeNurbCurve3d();
    // Knots: controlPoints + degree + 1 of them. A periodic curve is given its distinct
    // control points and controlPoints + 1 knots (one period); it is stored unwrapped. A
    // definition whose counts, knots or weights do not fit makes a point at the first control
    // point, and isValid() false.
    PxGeNurbCurve3d(int degree, const PxGeKnotVector& knots, const PxGePoint3dArray& controlPoints,
                    bool isPeriodic = false);
    // Empty weights make the curve non-rational.
    PxGeNurbCurve3d(int degree, const PxGeKnotVector& knots, const PxGePoint3dArray& controlPoints,
                    const PxGeDoubleArray& weights, bool isPeriodic = false);
    // Exact forms: the segment keeps its parameters; the arcs are rational quadratics whose
    // knots are the arc's angles.
    explicit PxGeNurbCurve3d(const PxGeLineSeg3d& line);
    explicit PxGeNurbCurve3d(const PxGeCircArc3d& arc);
    explicit PxGeNurbCurve3d(const PxGeEllipArc3d& ellipse);
    // Interpolation through the fit points (a cubic by default); zero tangents leave the end
    // directions free. Points repeated in a row count once; with fewer than two distinct
    // points the curve is the single point.
    PxGeNurbCurve3d(const PxGePoint3dArray& fitPoints, const PxGeVector3d& startTangent,
                    const PxGeVector3d& endTangent, int degree = 3,
                    PxGe::KnotParameterization knotParam = PxGe::kChord, double fitTolerance = 0.0);
    explicit PxGeNurbCurve3d(const PxGePoint3dArray& fitPoints, int degree = 3,
                             PxGe::KnotParameterization knotParam = PxGe::kChord);

    PxGe::EntityId type() const override { return PxGe::kNurbCurve3d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity3d> copy() const override;
    bool isEqualTo(const PxGeEntity3d& other,
                   const PxGeTol& tol = PxGeContext::gTol) const override;
    // Any affine transformation (the control points move, the fit data with them).
    bool transformBy(const PxGeMatrix3d& m) override;

    void getInterval(PxGeInterval& range) const override;
    using PxGeCurve3d::evalPoint;
    PxGePoint3d evalPoint(double param, int numDeriv,
                          PxGeVector3dArray& derivatives) const override;
    bool isPeriodic(double& period) const override;
    bool isPlanar(PxGePlane& plane, const PxGeTol& tol = PxGeContext::gTol) const override;
    PxGeCurve3d& reverseParam() override;
    // Trims to the interval; where it reaches past an end the curve is first lengthened there,
    // its end span carried on smoothly (not for periodic curves).
    bool setInterval(const PxGeInterval& range) override;
    std::unique_ptr<PxGeNurbCurve3d>
    toNurbCurve(const PxGeTol& tol = PxGeContext::gTol) const override;
    void getSpanParams(double from, double to, std::vector<double>& params) const override;

    // Spline data.
    bool isValid() const;
    int degree() const override { return degree_; }
    bool isRational() const override { return !weights_.isEmpty(); }
    const PxGeKnotVector& knots() const override { return knots_; }
    int numControlPoints() const override { return controlPoints_.length(); }
    PxGePoint3d controlPointAt(int i) const override { return controlPoints_[i]; }
    bool hasFitData() const override { return !fitPoints_.isEmpty(); }
    int numWeights() const { return weights_.length(); }
    double weightAt(int i) const { return weights_.isEmpty() ? 1.0 : weights_[i]; }
    void getDefinitionData(int& degree, bool& rational, bool& periodic, PxGeKnotVector& knots,
                           PxGePoint3dArray& controlPoints, PxGeDoubleArray& weights) const;
    // Editing a control point or weight drops the fit data.
    bool setControlPointAt(int i, const PxGePoint3d& point);
    bool setWeightAt(int i, double weight);

    // Fit data.
    int numFitPoints() const { return fitPoints_.length(); }
    bool getFitPointAt(int i, PxGePoint3d& point) const;
    bool getFitTangents(PxGeVector3d& startTangent, PxGeVector3d& endTangent) const;
    double fitTolerance() const { return fitTolerance_; }
    PxGe::KnotParameterization knotParameterization() const { return knotParam_; }
    bool getFitData(PxGePoint3dArray& fitPoints, double& fitTolerance, bool& tangentsExist,
                    PxGeVector3d& startTangent, PxGeVector3d& endTangent,
                    PxGe::KnotParameterization& knotParam) const;
    // Re-interpolates the curve through the points; false (unchanged) for fewer than two
    // distinct points.
    bool setFitData(const PxGePoint3dArray& fitPoints, const PxGeVector3d& startTangent,
                    const PxGeVector3d& endTangent, int degree = 3,
                    PxGe::KnotParameterization knotParam = PxGe::kChord, double fitTolerance = 0.0);
    bool purgeFitData();

    // Knot insertion (the curve's shape is kept); false when the value is outside the
    // interval or the knot would exceed the degree in multiplicity.
    bool insertKnot(double param, int times = 1);
    // Raises the degree keeping the shape (the interior knots become full multiplicity).
    PxGeNurbCurve3d& elevateDegree(int times);
    // Cuts the curve to [lower, upper] inside its interval.
    bool hardTrimByParams(double lower, double upper);
    // Appends a curve that starts where this one ends (degrees are matched first; its
    // parameters follow on from this curve's end).
    bool joinWith(const PxGeNurbCurve3d& other, const PxGeTol& tol = PxGeContext::gTol);

    // A curve interpolating f over the interval to within about the tolerance (used for
    // offsets and conversions that have no exact form).
    static std::unique_ptr<PxGeNurbCurve3d> fitFunction(const std::function<PxGePoint3d(double)>& f,
                                                        const std::vector<double>& spans,
                                                        double tolerance);
    static std::unique_ptr<PxGeNurbCurve3d> fitTo(const PxGeCurve3d& curve,
                                                  const PxGeInterval& range, const PxGeTol& tol);
    static std::unique_ptr<PxGeNurbCurve3d> fitOffset(const PxGeCurve3d& curve,
                                                      const PxGeInterval& range, double distance,
                                                      const PxGeVector3d& unitNormal,
                                                      const PxGeTol& tol);

private:
    struct Homogeneous;
    void setConic(const PxGePoint3d& center, const PxGeVector3d& u, const PxGeVector3d& v,
                  double start, double end);
    bool interpolate(const PxGePoint3dArray& points, const PxGeVector3d& startTangent,
                     const PxGeVector3d& endTangent, int degree,
                     PxGe::KnotParameterization knotParam);
    bool interpolateAt(const PxGePoint3dArray& points, const std::vector<double>& params,
                       const PxGeVector3d& startDeriv, const PxGeVector3d& endDeriv, int degree);
    int findSpan(double param) const;
    void unwrapPeriodic();
    void insertKnotOnce(double param);
    bool setPeriodicInterval(const PxGeInterval& range);

    int degree_ = 1;
    PxGeKnotVector knots_;
    PxGePoint3dArray controlPoints_;
    PxGeDoubleArray weights_;
    bool periodic_ = false;
    bool valid_ = true;

    PxGePoint3dArray fitPoints_;
    PxGeVector3d startTangent_;
    PxGeVector3d endTangent_;
    double fitTolerance_ = 0.0;
    PxGe::KnotParameterization knotParam_ = PxGe::kNotDefinedKnotParam;
};
