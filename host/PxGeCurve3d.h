// A parametric 3D curve. The queries without a closed form for every kind (closest points,
// lengths, sampling, bounds, area) have numeric defaults here that work on any curve through
// its evaluator; the concrete kinds override them with exact answers where they have one.
#pragma once

#include "PxGeBoundBlock3d.h"
#include "PxGeEntity3d.h"
#include "PxGeInterval.h"
#include "PxStatus.h"

#include <memory>
#include <vector>

class PxGeLine3d;
class PxGeNurbCurve3d;
class PxGePlane;
class PxGeCurve3d;

using PxGeCurve3dPtrArray = std::vector<std::unique_ptr<PxGeCurve3d>>;

class PxGeCurve3d : public PxGeEntity3d {
public:
    bool isKindOf(PxGe::EntityId kind) const override;
    bool isOn(const PxGePoint3d& point, const PxGeTol& tol = PxGeContext::gTol) const override;
    bool isOn(const PxGePoint3d& point, double& param,
              const PxGeTol& tol = PxGeContext::gTol) const;
    std::unique_ptr<PxGeCurve3d> copyCurve() const;

    // Parameters and ends.
    virtual void getInterval(PxGeInterval& range) const = 0;
    PxGeInterval interval() const;
    void getInterval(PxGeInterval& range, PxGePoint3d& start, PxGePoint3d& end) const;
    bool hasStartPoint(PxGePoint3d& point) const;
    bool hasEndPoint(PxGePoint3d& point) const;
    // The point at the lower (upper) bound of the interval; meaningful for bounded curves.
    PxGePoint3d startPoint() const;
    PxGePoint3d endPoint() const;

    // Evaluation: the point and its first numDeriv derivatives with respect to the parameter.
    virtual PxGePoint3d evalPoint(double param) const;
    virtual PxGePoint3d evalPoint(double param, int numDeriv,
                                  PxGeVector3dArray& derivatives) const = 0;
    PxGeVector3d firstDeriv(double param) const;
    PxGeVector3d secondDeriv(double param) const;

    // The parameter of a point on the curve (of the closest point, for a point off it).
    virtual double paramOf(const PxGePoint3d& point, const PxGeTol& tol = PxGeContext::gTol) const;
    // The parameter of the point of the curve nearest to the point.
    virtual double closestParamTo(const PxGePoint3d& point,
                                  const PxGeTol& tol = PxGeContext::gTol) const;
    // The parameter of the point of the curve nearest to the point when both are seen along
    // the projection direction (distance measured in the plane normal to it).
    virtual double closestParamTo(const PxGePoint3d& point, const PxGeVector3d& projectDirection,
                                  const PxGeTol& tol = PxGeContext::gTol) const;
    PxGePoint3d closestPointTo(const PxGePoint3d& point,
                               const PxGeTol& tol = PxGeContext::gTol) const;
    PxGePoint3d closestPointTo(const PxGePoint3d& point, double& param,
                               const PxGeTol& tol = PxGeContext::gTol) const;
    PxGePoint3d closestPointTo(const PxGePoint3d& point, const PxGeVector3d& projectDirection,
                               const PxGeTol& tol = PxGeContext::gTol) const;
    double distanceTo(const PxGePoint3d& point, const PxGeTol& tol = PxGeContext::gTol) const;

    // Arc length between two parameters (in either order), and its inverse: the parameter at
    // the given length from the datum, forwards or backwards.
    virtual double length(double fromParam, double toParam,
                          double tol = PxGeContext::gTol.equalPoint()) const;
    double length() const;
    virtual double paramAtLength(double datumParam, double length, bool posParamDir = true,
                                 double tol = PxGeContext::gTol.equalPoint()) const;

    // Shape.
    virtual bool isClosed(const PxGeTol& tol = PxGeContext::gTol) const;
    virtual bool isPeriodic(double& period) const;
    // Lines and points lie in many planes: they answer true with one of them.
    virtual bool isPlanar(PxGePlane& plane, const PxGeTol& tol = PxGeContext::gTol) const;
    virtual bool isLinear(PxGeLine3d& line, const PxGeTol& tol = PxGeContext::gTol) const;
    // The area enclosed by a planar curve and the chord from its end to its start; false for
    // a curve that is not planar or has no area (a line).
    virtual bool area(double& value, const PxGeTol& tol = PxGeContext::gTol) const;

    // Editing. Pieces keep the parameters of the original; a parameter at or beyond an end
    // gives a null piece on that side.
    virtual void getSplitCurves(double param, std::unique_ptr<PxGeCurve3d>& piece1,
                                std::unique_ptr<PxGeCurve3d>& piece2) const;
    virtual PxGeCurve3d& reverseParam() = 0;
    // Restricts (or extends, where the kind allows) the curve to the interval.
    virtual bool setInterval(const PxGeInterval& range) = 0;

    // Extents of the bounded curve or of a bounded piece of it.
    virtual PxGeBoundBlock3d boundBlock() const;
    virtual PxGeBoundBlock3d boundBlock(const PxGeInterval& range) const;

    // Projections onto a plane: orthogonal, or along a direction. Null when the direction lies
    // in the plane.
    std::unique_ptr<PxGeCurve3d> orthoProject(const PxGePlane& plane,
                                              const PxGeTol& tol = PxGeContext::gTol) const;
    virtual std::unique_ptr<PxGeCurve3d> project(const PxGePlane& plane,
                                                 const PxGeVector3d& direction,
                                                 const PxGeTol& tol = PxGeContext::gTol) const;

    // Sampling: numSample points evenly in the parameter; or points between two parameters
    // with chord deviation at most approxEps.
    virtual void getSamplePoints(int numSample, PxGePoint3dArray& points) const;
    void getSamplePoints(double fromParam, double toParam, double approxEps,
                         PxGePoint3dArray& points, PxGeDoubleArray& params) const;

    // Intersection points with another curve (see PxGeCurveCurveInt3d for the parameters,
    // tangency and overlaps).
    bool intersectWith(const PxGeCurve3d& other, PxGePoint3dArray& points,
                       const PxGeTol& tol = PxGeContext::gTol) const;

    // Curves at the given distance in the plane with the given normal, to the right of the
    // direction of travel for a positive distance (left for a negative one).
    virtual Vstl::ErrorStatus getOffsetCurves(double distance, const PxGeVector3d& planeNormal,
                                              PxGeCurve3dPtrArray& offsetCurves,
                                              const PxGeTol& tol = PxGeContext::gTol) const;

    // The curve as a NURBS curve: exact for lines, arcs, ellipses and composites of them.
    virtual std::unique_ptr<PxGeNurbCurve3d>
    toNurbCurve(const PxGeTol& tol = PxGeContext::gTol) const;

    // Smooth spans of the curve over [from, to]: sorted parameters including both ends, each
    // span free of kinks and turning by at most a quarter turn. The numeric algorithms work
    // span by span.
    virtual void getSpanParams(double from, double to, std::vector<double>& params) const;

protected:
    PxGeCurve3d() = default;
    PxGeCurve3d(const PxGeCurve3d&) = default;
    PxGeCurve3d& operator=(const PxGeCurve3d&) = default;

    // The bounded interval to search in: unbounded sides are cut at a large distance.
    PxGeInterval searchInterval() const;
    // Helpers for offsetting curves that have no closed-form offset.
    Vstl::ErrorStatus fitOffsetCurve(double distance, const PxGeVector3d& planeNormal,
                                     PxGeCurve3dPtrArray& offsetCurves, const PxGeTol& tol) const;
};
