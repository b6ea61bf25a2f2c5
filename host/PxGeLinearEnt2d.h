// Common base of 2D lines, rays and line segments: param t at pointOnLine + t * direction.
#pragma once

#include "PxGeCurve2d.h"

// Gives 2D lines, rays and segments their shared queries on position, direction and crossing. The
// class has no fields; the geometry belongs to the derived kinds and is reached in 3D form through
// linear3d.
class PxGeLinearEnt3d;

class PxGeLinearEnt2d : public PxGeCurve2d {
public:
    bool isKindOf(PxGe::EntityId kind) const override;

    PxGePoint2d pointOnLine() const;
    PxGeVector2d direction() const;
    bool isParallelTo(const PxGeLinearEnt2d& other, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isPerpendicularTo(const PxGeLinearEnt2d& other,
                           const PxGeTol& tol = PxGeContext::gTol) const;
    bool isColinearTo(const PxGeLinearEnt2d& other, const PxGeTol& tol = PxGeContext::gTol) const;
    bool intersectWith(const PxGeLinearEnt2d& other, PxGePoint2d& point,
                       const PxGeTol& tol = PxGeContext::gTol) const;
    using PxGeCurve2d::intersectWith;

protected:
    // Protected, so the class can only be constructed as a base.
    PxGeLinearEnt2d() = default;
    const PxGeLinearEnt3d& linear3d() const;
};
