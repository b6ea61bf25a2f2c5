// A 3D ray: from the base point along the direction, parameters from 0 upwards.
#pragma once

#include "PxGeLinearEnt3d.h"

class PxGeRay3d : public PxGeLinearEnt3d {
public:
    PxGeRay3d();
    PxGeRay3d(const PxGePoint3d& point, const PxGeVector3d& direction);
    PxGeRay3d(const PxGePoint3d& p1, const PxGePoint3d& p2);

    PxGe::EntityId type() const override { return PxGe::kRay3d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity3d> copy() const override;

    PxGeRay3d& set(const PxGePoint3d& point, const PxGeVector3d& direction);
    PxGeRay3d& set(const PxGePoint3d& p1, const PxGePoint3d& p2);
};
