/*
 * Keeps an axis-aligned box as two corners and an empty flag, and grows it point by point. The
 * first point becomes both corners; later ones only push them outward. While the flag is set the
 * corners mean nothing, so the other methods test it before using them.
 */
#include "PxDbExtents.h"

#include <algorithm>

PxDbExtents::PxDbExtents(const PxGePoint3d& minimum, const PxGePoint3d& maximum) {
    set(minimum, maximum);
}

// Reversed corners are refused and leave the box as it was; equal ones are accepted, giving a flat
// or single-point box.
Vstl::ErrorStatus PxDbExtents::set(const PxGePoint3d& minimum, const PxGePoint3d& maximum) {
    if (minimum.x > maximum.x || minimum.y > maximum.y || minimum.z > maximum.z)
        return Vstl::eInvalidExtents;
    min_ = minimum;
    max_ = maximum;
    empty_ = false;
    return Vstl::eOk;
}

void PxDbExtents::addPoint(const PxGePoint3d& point) {
    if (empty_) {
        min_ = point;
        max_ = point;
        empty_ = false;
        return;
    }
    min_.set(std::min(min_.x, point.x), std::min(min_.y, point.y), std::min(min_.z, point.z));
    max_.set(std::max(max_.x, point.x), std::max(max_.y, point.y), std::max(max_.z, point.z));
}

void PxDbExtents::addExt(const PxDbExtents& other) {
    if (other.empty_)
        return;
    addPoint(other.min_);
    addPoint(other.max_);
}

// Joins the box with its shifted copy: x from 0 to 2 expanded by 3 becomes 0 to 5.
void PxDbExtents::expandBy(const PxGeVector3d& vector) {
    if (empty_)
        return;
    addPoint(min_ + vector);
    addPoint(max_ + vector);
}

void PxDbExtents::transformBy(const PxGeMatrix3d& matrix) {
    if (empty_)
        return;
    PxDbExtents transformed;
    // Each bit of the counter picks one axis, so corner 5 (binary 101) is maximum x, minimum y,
    // maximum z. Under rotation any corner may become extreme, so two would not do.
    for (int corner = 0; corner < 8; ++corner) {
        PxGePoint3d point((corner & 1) != 0 ? max_.x : min_.x, (corner & 2) != 0 ? max_.y : min_.y,
                          (corner & 4) != 0 ? max_.z : min_.z);
        transformed.addPoint(matrix * point);
    }
    *this = transformed;
}

bool PxDbExtents::contains(const PxGePoint3d& point) const {
    return !empty_ && point.x >= min_.x && point.x <= max_.x && point.y >= min_.y &&
           point.y <= max_.y && point.z >= min_.z && point.z <= max_.z;
}
