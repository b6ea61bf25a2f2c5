// The plane answer of an entity that lies in the plane of its normal.
#pragma once

#include "PxDbEntity.h"
#include "PxGePlane.h"

// The plane through the point with the normal; an entity with a zero normal has none.
inline Vstl::ErrorStatus vstlPlaneOfNormal(const PxGePoint3d& point, const PxGeVector3d& normal,
                                           PxGePlane& plane, PxDb::Planarity& planarity) {
    if (normal.isZeroLength()) {
        planarity = PxDb::kNonPlanar;
        return Vstl::eNotApplicable;
    }
    plane.set(point, PxGeVector3d(normal).normalize());
    planarity = PxDb::kPlanar;
    return Vstl::eOk;
}
