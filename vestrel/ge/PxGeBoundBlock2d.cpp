/*
 * Keeps an axis-aligned 2D box as two corner points plus an empty flag. Growing goes through the
 * point version of extend, which replaces the corners while the flag is set and widens them
 * afterwards. The corners of an empty box carry no meaning, so the other operations look at the
 * flag first, except getMinMaxPoints, which copies the corners as they are.
 */
#include "PxGeBoundBlock2d.h"

#include <algorithm>

PxGeBoundBlock2d::PxGeBoundBlock2d(const PxGePoint2d& p1, const PxGePoint2d& p2) {
    set(p1, p2);
}

void PxGeBoundBlock2d::getMinMaxPoints(PxGePoint2d& minPoint, PxGePoint2d& maxPoint) const {
    minPoint = min_;
    maxPoint = max_;
}

PxGeBoundBlock2d& PxGeBoundBlock2d::set(const PxGePoint2d& p1, const PxGePoint2d& p2) {
    // Marking the box empty discards the old corners, and extending by both points lets them come
    // in either order.
    empty_ = true;
    return extend(p1).extend(p2);
}

PxGeBoundBlock2d& PxGeBoundBlock2d::extend(const PxGePoint2d& point) {
    if (empty_) {
        min_ = max_ = point;
        empty_ = false;
        return *this;
    }
    min_.set(std::min(min_.x, point.x), std::min(min_.y, point.y));
    max_.set(std::max(max_.x, point.x), std::max(max_.y, point.y));
    return *this;
}

PxGeBoundBlock2d& PxGeBoundBlock2d::extend(const PxGeBoundBlock2d& block) {
    if (block.empty_)
        return *this;
    return extend(block.min_).extend(block.max_);
}

PxGeBoundBlock2d& PxGeBoundBlock2d::swell(double distance) {
    if (empty_)
        return *this;
    min_ -= PxGeVector2d(distance, distance);
    max_ += PxGeVector2d(distance, distance);
    return *this;
}

bool PxGeBoundBlock2d::contains(const PxGePoint2d& point, const PxGeTol& tol) const {
    const double t = tol.equalPoint();
    return !empty_ && point.x >= min_.x - t && point.x <= max_.x + t && point.y >= min_.y - t &&
           point.y <= max_.y + t;
}

bool PxGeBoundBlock2d::isDisjoint(const PxGeBoundBlock2d& other, const PxGeTol& tol) const {
    if (empty_ || other.empty_)
        return true;
    // Boxes that touch, or lie no more than the tolerance apart, are not disjoint.
    const double t = tol.equalPoint();
    return other.min_.x > max_.x + t || other.max_.x < min_.x - t || other.min_.y > max_.y + t ||
           other.max_.y < min_.y - t;
}
