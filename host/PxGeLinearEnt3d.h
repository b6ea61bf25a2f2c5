// Common base of lines, rays and line segments: a point and a direction, param t at
// pointOnLine + t * direction, restricted to an interval.
#pragma once

#include "PxGeCurve3d.h"

// Keeps a point, a direction and a parameter interval, and serves the curve interface for lines,
// rays and segments from those three fields. Derived kinds pass all three to the protected
// constructor. Parameters count multiples of direction_ and not distances, so code that mixes
// parameters with lengths has to scale by the length of direction_.
class PxGeLinearEnt3d : public PxGeCurve3d {
public:
    bool isKindOf(PxGe::EntityId kind) const override;
    bool isEqualTo(const PxGeEntity3d& other,
                   const PxGeTol& tol = PxGeContext::gTol) const override;
    // An affine map takes point + t * direction to the same form, so parameters keep their meaning
    // as long as the mapped direction is not rescaled.
    bool transformBy(const PxGeMatrix3d& m) override;

    void getInterval(PxGeInterval& range) const override;
    using PxGeCurve3d::evalPoint;
    // With point (1, 0, 0) and direction (2, 0, 0), param 0.5 is (2, 0, 0) and param 2 is (5, 0,
    // 0).
    PxGePoint3d evalPoint(double param) const override;
    // Position is linear in param, so the first derivative is the direction itself and the higher
    // ones are zero.
    PxGePoint3d evalPoint(double param, int numDeriv,
                          PxGeVector3dArray& derivatives) const override;
    double paramOf(const PxGePoint3d& point, const PxGeTol& tol = PxGeContext::gTol) const override;
    using PxGeCurve3d::closestParamTo;
    double closestParamTo(const PxGePoint3d& point,
                          const PxGeTol& tol = PxGeContext::gTol) const override;
    double closestParamTo(const PxGePoint3d& point, const PxGeVector3d& projectDirection,
                          const PxGeTol& tol = PxGeContext::gTol) const override;
    using PxGeCurve3d::length;
    // The parameter difference times the length of the direction: with direction (0, 3, 4), going
    // from 1 to 3 covers 10.
    double length(double fromParam, double toParam,
                  double tol = PxGeContext::gTol.equalPoint()) const override;
    // The reverse conversion: with direction (0, 3, 4), a length of 10 is a parameter step of 2,
    // so from datum 1 it reaches 3, or -1 against the parameter direction.
    double paramAtLength(double datumParam, double length, bool posParamDir = true,
                         double tol = PxGeContext::gTol.equalPoint()) const override;
    bool isClosed(const PxGeTol& tol = PxGeContext::gTol) const override;
    bool isPlanar(PxGePlane& plane, const PxGeTol& tol = PxGeContext::gTol) const override;
    bool isLinear(PxGeLine3d& line, const PxGeTol& tol = PxGeContext::gTol) const override;
    bool area(double& value, const PxGeTol& tol = PxGeContext::gTol) const override;
    void getSplitCurves(double param, std::unique_ptr<PxGeCurve3d>& piece1,
                        std::unique_ptr<PxGeCurve3d>& piece2) const override;
    PxGeCurve3d& reverseParam() override;
    // Segments take bounded intervals, rays intervals bounded on one side, lines none.
    bool setInterval(const PxGeInterval& range) override;
    using PxGeCurve3d::boundBlock;
    PxGeBoundBlock3d boundBlock(const PxGeInterval& range) const override;
    Vstl::ErrorStatus getOffsetCurves(double distance, const PxGeVector3d& planeNormal,
                                      PxGeCurve3dPtrArray& offsetCurves,
                                      const PxGeTol& tol = PxGeContext::gTol) const override;
    std::unique_ptr<PxGeNurbCurve3d>
    toNurbCurve(const PxGeTol& tol = PxGeContext::gTol) const override;
    void getSpanParams(double from, double to, std::vector<double>& params) const override;

    // The point at param 0, which need not lie inside range_.
    PxGePoint3d pointOnLine() const { return point_; }
    // The parameter direction as set (not normalised).
    PxGeVector3d direction() const { return direction_; }
    // The unbounded line through this entity.
    void getLine(PxGeLine3d& line) const;

    bool isParallelTo(const PxGeLinearEnt3d& other, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isPerpendicularTo(const PxGeLinearEnt3d& other,
                           const PxGeTol& tol = PxGeContext::gTol) const;
    bool isColinearTo(const PxGeLinearEnt3d& other, const PxGeTol& tol = PxGeContext::gTol) const;
    // The single crossing point of two linear entities (within their intervals).
    bool intersectWith(const PxGeLinearEnt3d& other, PxGePoint3d& point,
                       const PxGeTol& tol = PxGeContext::gTol) const;
    bool intersectWith(const PxGePlanarEnt& plane, PxGePoint3d& point,
                       const PxGeTol& tol = PxGeContext::gTol) const;
    using PxGeCurve3d::intersectWith;

    // The linear entity of the kind that fits the interval: segment, ray or line.
    static std::unique_ptr<PxGeLinearEnt3d>
    make(const PxGePoint3d& point, const PxGeVector3d& direction, const PxGeInterval& range);

protected:
    PxGeLinearEnt3d(const PxGePoint3d& point, const PxGeVector3d& direction,
                    const PxGeInterval& range);
    void setCarrier(const PxGePoint3d& point, const PxGeVector3d& direction);

    PxGePoint3d point_;
    // Starts non-zero: a zero direction would put every parameter at point_ and leave lengths with
    // no matching parameter.
    PxGeVector3d direction_ = PxGeVector3d::kXAxis;
    // Measured in multiples of direction_, so rescaling the direction alone changes the extent:
    // [0, 1] spans 2 with (2, 0, 0) but 6 with (6, 0, 0).
    PxGeInterval range_;
};
