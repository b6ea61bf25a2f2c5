// An axis-aligned rectangle, as extents of 2D geometry.
#pragma once

#include "PxGeMatrix2d.h"

class PxGeBoundBlock2d {
public:
    // An empty block: extending it by a point makes it that point.
    PxGeBoundBlock2d() = default;
    PxGeBoundBlock2d(const PxGePoint2d& p1, const PxGePoint2d& p2);

    bool isEmpty() const { return empty_; }
    PxGePoint2d minPoint() const { return min_; }
    PxGePoint2d maxPoint() const { return max_; }
    void getMinMaxPoints(PxGePoint2d& minPoint, PxGePoint2d& maxPoint) const;

    PxGeBoundBlock2d& set(const PxGePoint2d& p1, const PxGePoint2d& p2);
    PxGeBoundBlock2d& extend(const PxGePoint2d& point);
    PxGeBoundBlock2d& extend(const PxGeBoundBlock2d& block);
    PxGeBoundBlock2d& swell(double distance);

    bool contains(const PxGePoint2d& point, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isDisjoint(const PxGeBoundBlock2d& other, const PxGeTol& tol = PxGeContext::gTol) const;

private:
    PxGePoint2d min_;
    PxGePoint2d max_;
    bool empty_ = true;
};
