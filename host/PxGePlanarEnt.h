// A planar entity: an origin and two in-plane axes; the normal is their normalised cross
// product.
#pragma once

#include "PxGeEntity3d.h"

class PxGeLinearEnt3d;

class PxGePlanarEnt : public PxGeEntity3d {
public:
    bool isKindOf(PxGe::EntityId kind) const override;
    bool transformBy(const PxGeMatrix3d& m) override;
    bool isOn(const PxGePoint3d& point, const PxGeTol& tol = PxGeContext::gTol) const override;

    PxGePoint3d pointOnPlane() const { return origin_; }
    // Zero when the axes are parallel (a degenerate plane).
    PxGeVector3d normal() const { return normal_; }
    void getCoordSystem(PxGePoint3d& origin, PxGeVector3d& axis1, PxGeVector3d& axis2) const;
    bool isValid() const { return !normal_.isZeroLength(); }

    PxGePoint3d closestPointTo(const PxGePoint3d& point) const;
    double distanceTo(const PxGePoint3d& point) const;
    // Projection of the point onto the plane along the direction; false when the direction
    // lies in the plane.
    bool projectPoint(const PxGePoint3d& point, const PxGeVector3d& direction,
                      PxGePoint3d& projected) const;
    bool intersectWith(const PxGeLinearEnt3d& line, PxGePoint3d& point,
                       const PxGeTol& tol = PxGeContext::gTol) const;
    bool isParallelTo(const PxGeLinearEnt3d& line, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isParallelTo(const PxGePlanarEnt& plane, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isPerpendicularTo(const PxGePlanarEnt& plane,
                           const PxGeTol& tol = PxGeContext::gTol) const;
    bool isCoplanarTo(const PxGePlanarEnt& plane, const PxGeTol& tol = PxGeContext::gTol) const;

protected:
    PxGePlanarEnt();
    PxGePlanarEnt(const PxGePoint3d& origin, const PxGeVector3d& uAxis, const PxGeVector3d& vAxis);
    void setAxes(const PxGePoint3d& origin, const PxGeVector3d& uAxis, const PxGeVector3d& vAxis);

    PxGePoint3d origin_;
    PxGeVector3d uAxis_;
    PxGeVector3d vAxis_;
    PxGeVector3d normal_;
};
