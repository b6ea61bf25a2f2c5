// An unbounded 3D line.
#pragma once

#include "PxGeLinearEnt3d.h"

// Adds no data of its own: point, direction and interval are fields of PxGeLinearEnt3d, and the
// line contributes its type, its copying and setters that take a point with either a direction or
// a second point.
class PxGeLine3d : public PxGeLinearEnt3d {
public:
    // The world X axis.
    PxGeLine3d();
    PxGeLine3d(const PxGePoint3d& point, const PxGeVector3d& direction);
    PxGeLine3d(const PxGePoint3d& p1, const PxGePoint3d& p2);

    static const PxGeLine3d kXAxis;
    static const PxGeLine3d kYAxis;
    static const PxGeLine3d kZAxis;

    PxGe::EntityId type() const override { return PxGe::kLine3d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity3d> copy() const override;

    PxGeLine3d& set(const PxGePoint3d& point, const PxGeVector3d& direction);
    PxGeLine3d& set(const PxGePoint3d& p1, const PxGePoint3d& p2);
};
