// A parametric 2D curve. Every 2D curve keeps its 3D counterpart lying in the XY plane and
// answers through it, so the two families share one set of algorithms; the parameters of a
// 2D curve are those of its counterpart.
#pragma once

#include "PxGeBoundBlock2d.h"
#include "PxGeEntity2d.h"
#include "PxGeInterval.h"
#include "PxStatus.h"

#include <memory>
#include <vector>

class PxGeCurve2d;
class PxGeCurve3d;
class PxGeLine2d;
class PxGeNurbCurve2d;

using PxGeCurve2dPtrArray = std::vector<std::unique_ptr<PxGeCurve2d>>;

class PxGeCurve2d : public PxGeEntity2d {
public:
    bool isKindOf(PxGe::EntityId kind) const override;
    bool isEqualTo(const PxGeEntity2d& other,
                   const PxGeTol& tol = PxGeContext::gTol) const override;
    bool transformBy(const PxGeMatrix2d& m) override;
    bool isOn(const PxGePoint2d& point, const PxGeTol& tol = PxGeContext::gTol) const override;
    bool isOn(const PxGePoint2d& point, double& param,
              const PxGeTol& tol = PxGeContext::gTol) const;
    std::unique_ptr<PxGeCurve2d> copyCurve() const;

    // The 3D counterpart in the XY plane.
    virtual const PxGeCurve3d& curve3d() const = 0;
    // The 2D curve of the same kind as a 3D curve lying in the XY plane (z is dropped).
    static std::unique_ptr<PxGeCurve2d> fromCurve3d(const PxGeCurve3d& curve);

    void getInterval(PxGeInterval& range) const;
    PxGeInterval interval() const;
    bool hasStartPoint(PxGePoint2d& point) const;
    bool hasEndPoint(PxGePoint2d& point) const;
    PxGePoint2d startPoint() const;
    PxGePoint2d endPoint() const;

    PxGePoint2d evalPoint(double param) const;
    PxGePoint2d evalPoint(double param, int numDeriv, PxGeVector2dArray& derivatives) const;
    double paramOf(const PxGePoint2d& point, const PxGeTol& tol = PxGeContext::gTol) const;
    double closestParamTo(const PxGePoint2d& point, const PxGeTol& tol = PxGeContext::gTol) const;
    PxGePoint2d closestPointTo(const PxGePoint2d& point,
                               const PxGeTol& tol = PxGeContext::gTol) const;
    PxGePoint2d closestPointTo(const PxGePoint2d& point, double& param,
                               const PxGeTol& tol = PxGeContext::gTol) const;
    double distanceTo(const PxGePoint2d& point, const PxGeTol& tol = PxGeContext::gTol) const;

    double length(double fromParam, double toParam,
                  double tol = PxGeContext::gTol.equalPoint()) const;
    double length() const;
    double paramAtLength(double datumParam, double length, bool posParamDir = true,
                         double tol = PxGeContext::gTol.equalPoint()) const;

    bool isClosed(const PxGeTol& tol = PxGeContext::gTol) const;
    bool isPeriodic(double& period) const;
    bool isLinear(PxGeLine2d& line, const PxGeTol& tol = PxGeContext::gTol) const;
    bool area(double& value, const PxGeTol& tol = PxGeContext::gTol) const;

    void getSplitCurves(double param, std::unique_ptr<PxGeCurve2d>& piece1,
                        std::unique_ptr<PxGeCurve2d>& piece2) const;
    PxGeCurve2d& reverseParam();
    bool setInterval(const PxGeInterval& range);
    PxGeBoundBlock2d boundBlock() const;
    PxGeBoundBlock2d boundBlock(const PxGeInterval& range) const;

    void getSamplePoints(int numSample, PxGePoint2dArray& points) const;
    void getSamplePoints(double fromParam, double toParam, double approxEps,
                         PxGePoint2dArray& points, PxGeDoubleArray& params) const;
    bool intersectWith(const PxGeCurve2d& other, PxGePoint2dArray& points,
                       const PxGeTol& tol = PxGeContext::gTol) const;
    // Curves at the distance to the right of the direction of travel (left when negative).
    Vstl::ErrorStatus getOffsetCurves(double distance, PxGeCurve2dPtrArray& offsetCurves,
                                      const PxGeTol& tol = PxGeContext::gTol) const;
    std::unique_ptr<PxGeNurbCurve2d> toNurbCurve(const PxGeTol& tol = PxGeContext::gTol) const;

protected:
    PxGeCurve2d() = default;
    PxGeCurve2d(const PxGeCurve2d&) = default;
    PxGeCurve2d& operator=(const PxGeCurve2d&) = default;
    virtual PxGeCurve3d& mutableCurve3d() = 0;
};
