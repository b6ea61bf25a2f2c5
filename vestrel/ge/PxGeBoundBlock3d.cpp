/*
 * Keeps an axis-aligned 3D box as a lowest and a highest corner plus an empty flag. Setting and
 * transforming both raise the flag and then rebuild the box point by point through extend, whose
 * first point replaces the old corners. Containment and overlap tests widen the box by the point
 * tolerance, while the distance is measured to the box as stored.
 */
#include "PxGeBoundBlock3d.h"

#include <algorithm>
#include <cmath>

PxGeBoundBlock3d::PxGeBoundBlock3d(const PxGePoint3d& p1, const PxGePoint3d& p2) {
    set(p1, p2);
}

void PxGeBoundBlock3d::getMinMaxPoints(PxGePoint3d& minPoint, PxGePoint3d& maxPoint) const {
    minPoint = min_;
    maxPoint = max_;
}

PxGePoint3d PxGeBoundBlock3d::center() const {
    return min_ + (max_ - min_) * 0.5;
}

PxGeBoundBlock3d& PxGeBoundBlock3d::set(const PxGePoint3d& p1, const PxGePoint3d& p2) {
    empty_ = true;
    return extend(p1).extend(p2);
}

PxGeBoundBlock3d& PxGeBoundBlock3d::extend(const PxGePoint3d& point) {
    if (empty_) {
        min_ = max_ = point;
        empty_ = false;
        return *this;
    }
    for (int i = 0; i < 3; ++i) {
        min_[i] = std::min(min_[i], point[i]);
        max_[i] = std::max(max_[i], point[i]);
    }
    return *this;
}

PxGeBoundBlock3d& PxGeBoundBlock3d::extend(const PxGeBoundBlock3d& block) {
    if (block.empty_)
        return *this;
    return extend(block.min_).extend(block.max_);
}

PxGeBoundBlock3d& PxGeBoundBlock3d::swell(double distance) {
    if (empty_)
        return *this;
    const PxGeVector3d d(distance, distance, distance);
    min_ -= d;
    max_ += d;
    return *this;
}

PxGeBoundBlock3d& PxGeBoundBlock3d::transformBy(const PxGeMatrix3d& m) {
    if (empty_)
        return *this;
    // The corners are copied first because the first extend below overwrites min_ and max_.
    const PxGePoint3d lo = min_;
    const PxGePoint3d hi = max_;
    empty_ = true;
    // The three bits of corner choose low or high per axis: 5 is binary 101 and gives hi.x, lo.y,
    // hi.z. After a rotation the result encloses the turned box and can be larger than it.
    for (int corner = 0; corner < 8; ++corner) {
        const PxGePoint3d p((corner & 1) ? hi.x : lo.x, (corner & 2) ? hi.y : lo.y,
                            (corner & 4) ? hi.z : lo.z);
        extend(m * p);
    }
    return *this;
}

bool PxGeBoundBlock3d::contains(const PxGePoint3d& point, const PxGeTol& tol) const {
    if (empty_)
        return false;
    for (int i = 0; i < 3; ++i)
        if (point[i] < min_[i] - tol.equalPoint() || point[i] > max_[i] + tol.equalPoint())
            return false;
    return true;
}

bool PxGeBoundBlock3d::isDisjoint(const PxGeBoundBlock3d& other, const PxGeTol& tol) const {
    if (empty_ || other.empty_)
        return true;
    // A gap along a single axis is enough to separate the boxes.
    for (int i = 0; i < 3; ++i)
        if (other.min_[i] > max_[i] + tol.equalPoint() ||
            other.max_[i] < min_[i] - tol.equalPoint())
            return true;
    return false;
}

double PxGeBoundBlock3d::distanceTo(const PxGePoint3d& point) const {
    double sum = 0.0;
    for (int i = 0; i < 3; ++i) {
        // At most one of the two differences is positive, and between the faces the result is 0. A
        // point 3 below in x and 4 above in y is thus at distance 5, and a point inside at 0.
        const double outside = std::max({min_[i] - point[i], 0.0, point[i] - max_[i]});
        sum += outside * outside;
    }
    return std::sqrt(sum);
}
