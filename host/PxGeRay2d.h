// A 2D ray: from the base point along the direction, parameters from 0 upwards.
#pragma once

#include "PxGeLinearEnt2d.h"
#include "PxGeRay3d.h"

// Presents a 3D ray through the 2D interface: the only data member is a PxGeRay3d, which both
// curve accessors hand out.
class PxGeRay2d : public PxGeLinearEnt2d {
public:
    PxGeRay2d();
    PxGeRay2d(const PxGePoint2d& point, const PxGeVector2d& direction);
    PxGeRay2d(const PxGePoint2d& p1, const PxGePoint2d& p2);
    explicit PxGeRay2d(const PxGeRay3d& inXYPlane);

    PxGe::EntityId type() const override { return PxGe::kRay2d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity2d> copy() const override;
    const PxGeCurve3d& curve3d() const override { return ray_; }

    PxGeRay2d& set(const PxGePoint2d& point, const PxGeVector2d& direction);

protected:
    // The same object as curve3d returns, so a change made through this reference is seen there
    // too.
    PxGeCurve3d& mutableCurve3d() override { return ray_; }

private:
    PxGeRay3d ray_;
};
