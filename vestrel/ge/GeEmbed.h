// Conversions between the XY plane and 2D.
#pragma once

#include "PxGePoint2d.h"
#include "PxGePoint3d.h"

namespace GeEmbed {

inline PxGePoint3d to3d(const PxGePoint2d& p) {
    return {p.x, p.y, 0.0};
}
inline PxGeVector3d to3d(const PxGeVector2d& v) {
    return {v.x, v.y, 0.0};
}
// Drops z without a test, so a point off the XY plane becomes its projection.
inline PxGePoint2d to2d(const PxGePoint3d& p) {
    return {p.x, p.y};
}
inline PxGeVector2d to2d(const PxGeVector3d& v) {
    return {v.x, v.y};
}

// Keeps the order and the count, so index i means the same point in both arrays.
inline PxGePoint3dArray to3d(const PxGePoint2dArray& points) {
    PxGePoint3dArray result;
    for (const PxGePoint2d& p : points)
        result.append(to3d(p));
    return result;
}

} // namespace GeEmbed
