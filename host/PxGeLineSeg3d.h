// A 3D line segment. Built from two points, its parameter runs from 0 at the start to 1 at
// the end.
#pragma once

#include "PxGeLinearEnt3d.h"

class PxGeLineSeg3d : public PxGeLinearEnt3d {
public:
    PxGeLineSeg3d();
    PxGeLineSeg3d(const PxGePoint3d& start, const PxGePoint3d& end);
    // pointOnLine + t * direction for t in [0, 1].
    PxGeLineSeg3d(const PxGePoint3d& point, const PxGeVector3d& direction);

    PxGe::EntityId type() const override { return PxGe::kLineSeg3d; }
    bool isKindOf(PxGe::EntityId kind) const override;
    std::unique_ptr<PxGeEntity3d> copy() const override;
    using PxGeLinearEnt3d::boundBlock;
    PxGeBoundBlock3d boundBlock() const override;

    PxGePoint3d midPoint() const;
    // The plane through the midpoint perpendicular to the segment.
    void getBisector(PxGePlane& plane) const;

    PxGeLineSeg3d& set(const PxGePoint3d& start, const PxGePoint3d& end);
    PxGeLineSeg3d& set(const PxGePoint3d& point, const PxGeVector3d& direction);
};
