// A NURBS curve, with the fit data it was interpolated from when it has some.
#pragma once

#include "PxDbCurve.h"
#include "PxGeNurbCurve3d.h"

// Parameters are those of the NURBS definition (its knot range).
class PxDbSpline : public PxDbCurve {
    PXRX_DECLARE_MEMBERS(PxDbSpline)

    PxDbSpline();
    // Interpolated through the fit points; order is degree + 1.
    PxDbSpline(const PxGePoint3dArray& fitPoints, int order = 4, double fitTolerance = 0.0);
    PxDbSpline(const PxGePoint3dArray& fitPoints, const PxGeVector3d& startTangent,
               const PxGeVector3d& endTangent, int order = 4, double fitTolerance = 0.0);
    // The arrays must fit one another: a non-periodic curve has control points + degree + 1 knots,
    // so a cubic with 4 control points takes 8, such as 0 0 0 0 1 1 1 1. A constructor returns no
    // status; setNurbsData takes the same arguments and does.
    PxDbSpline(int degree, bool rational, bool closed, bool periodic,
               const PxGePoint3dArray& controlPoints, const PxGeDoubleArray& knots,
               const PxGeDoubleArray& weights, double controlPtTol = 0.0, double knotTol = 0.0);
    explicit PxDbSpline(const PxGeNurbCurve3d& curve);
    ~PxDbSpline() override;

    int degree() const;
    bool isRational() const;
    int numControlPoints() const;
    Vstl::ErrorStatus getControlPointAt(int index, PxGePoint3d& point) const;
    // Reshapes the curve directly, so in general it no longer runs through the fit points it was
    // interpolated from.
    Vstl::ErrorStatus setControlPointAt(int index, const PxGePoint3d& point);
    double weightAt(int index) const;

    Vstl::ErrorStatus getNurbsData(int& degree, bool& rational, bool& closed, bool& periodic,
                                   PxGePoint3dArray& controlPoints, PxGeDoubleArray& knots,
                                   PxGeDoubleArray& weights, double& controlPtTol,
                                   double& knotTol) const;
    // eInvalidInput for a definition whose counts, knots or weights do not fit.
    Vstl::ErrorStatus setNurbsData(int degree, bool rational, bool closed, bool periodic,
                                   const PxGePoint3dArray& controlPoints,
                                   const PxGeDoubleArray& knots, const PxGeDoubleArray& weights,
                                   double controlPtTol = 0.0, double knotTol = 0.0);

    bool hasFitData() const;
    int numFitPoints() const;
    Vstl::ErrorStatus getFitPointAt(int index, PxGePoint3d& point) const;
    // Moving a fit point means interpolating again, which can change every control point; values
    // read earlier through getControlPointAt may then be out of date.
    Vstl::ErrorStatus setFitPointAt(int index, const PxGePoint3d& point);
    double fitTolerance() const;
    // eNotApplicable for a spline without fit data.
    Vstl::ErrorStatus getFitData(PxGePoint3dArray& fitPoints, int& degree, double& fitTolerance,
                                 bool& tangentsExist, PxGeVector3d& startTangent,
                                 PxGeVector3d& endTangent,
                                 PxGe::KnotParameterization& knotParam) const;
    // Takes the degree, where the fit constructors take the order: their default order 4 is degree
    // 3 here. Both tangents must be passed, although getFitData can report that none exist.
    Vstl::ErrorStatus setFitData(const PxGePoint3dArray& fitPoints, int degree, double fitTolerance,
                                 const PxGeVector3d& startTangent, const PxGeVector3d& endTangent);
    // The curve remains defined by its control points, knots and weights; afterwards getFitData
    // has nothing to give and answers eNotApplicable.
    Vstl::ErrorStatus purgeFitData();

    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    // The caller owns the returned curve, so changing it does not touch the entity until it is
    // handed back through setFromGeCurve.
    std::unique_ptr<PxGeCurve3d> makeGeCurve() const override;
    // The argument may be any kind of PxGeCurve3d, whereas this class stores a NURBS curve; the
    // result tells whether it was taken over.
    bool setFromGeCurve(const PxGeCurve3d& curve) override;
    void listFields() const override;

private:
    // The one data member of this class. The control point methods and the fit point methods both
    // depend on it, so a change made through either group shows in the other.
    PxGeNurbCurve3d nurbs_;
};
