// An axis-aligned box in world coordinates: the extents of entities and drawings.
#pragma once

#include "PxGeMatrix3d.h"
#include "PxGePoint3d.h"
#include "PxStatus.h"

class PxDbExtents {
public:
    // Empty: it holds no point until one is added.
    PxDbExtents() = default;
    PxDbExtents(const PxGePoint3d& minimum, const PxGePoint3d& maximum);

    const PxGePoint3d& minPoint() const { return min_; }
    const PxGePoint3d& maxPoint() const { return max_; }
    bool isEmpty() const { return empty_; }
    Vstl::ErrorStatus set(const PxGePoint3d& minimum, const PxGePoint3d& maximum);
    void addPoint(const PxGePoint3d& point);
    void addExt(const PxDbExtents& other);
    void expandBy(const PxGeVector3d& vector);
    // The extents of the transformed box's eight corners.
    void transformBy(const PxGeMatrix3d& matrix);
    bool contains(const PxGePoint3d& point) const;

private:
    PxGePoint3d min_;
    PxGePoint3d max_;
    bool empty_ = true;
};
