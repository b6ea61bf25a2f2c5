// An axis-aligned box, as extents of geometry.
#pragma once

#include "PxGeMatrix3d.h"

class PxGeBoundBlock3d {
public:
    // An empty block: extending it by a point makes it that point.
    PxGeBoundBlock3d() = default;
    PxGeBoundBlock3d(const PxGePoint3d& p1, const PxGePoint3d& p2);

    bool isEmpty() const { return empty_; }
    PxGePoint3d minPoint() const { return min_; }
    PxGePoint3d maxPoint() const { return max_; }
    void getMinMaxPoints(PxGePoint3d& minPoint, PxGePoint3d& maxPoint) const;
    PxGePoint3d center() const;

    PxGeBoundBlock3d& set(const PxGePoint3d& p1, const PxGePoint3d& p2);
    PxGeBoundBlock3d& extend(const PxGePoint3d& point);
    PxGeBoundBlock3d& extend(const PxGeBoundBlock3d& block);
    // Grows the block by the distance on every side.
    PxGeBoundBlock3d& swell(double distance);
    // The block of the eight transformed corners.
    PxGeBoundBlock3d& transformBy(const PxGeMatrix3d& m);

    bool contains(const PxGePoint3d& point, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isDisjoint(const PxGeBoundBlock3d& other, const PxGeTol& tol = PxGeContext::gTol) const;
    // Zero inside the block.
    double distanceTo(const PxGePoint3d& point) const;

private:
    PxGePoint3d min_;
    PxGePoint3d max_;
    bool empty_ = true;
};
