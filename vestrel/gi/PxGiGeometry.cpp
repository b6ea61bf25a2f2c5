/*
 * Expresses world-space lines and point lists through polyline.
 */
#include "PxGiGeometry.h"

bool PxGiGeometry::worldLine(const PxGePoint3d points[2]) {
    PxGeMatrix3d worldToModel;
    getWorldToModelTransform(worldToModel);
    // The end points are given in world space and are converted to model space before polyline
    // receives them.
    const PxGePoint3d line[2] = {worldToModel * points[0], worldToModel * points[1]};
    return polyline(2, line, nullptr, -1);
}

bool PxGiGeometry::pointList(std::uint32_t numPoints, const PxGePoint3d* positions,
                             const PxGeVector3d* normals, const std::intptr_t* subEntMarkers) {
    // Each point becomes a polyline with two equal vertices. A true result from polyline ends the
    // loop and is passed on; null positions give false.
    for (std::uint32_t i = 0; positions != nullptr && i < numPoints; ++i) {
        const PxGePoint3d point[2] = {positions[i], positions[i]};
        const PxGeVector3d* normal = normals == nullptr ? nullptr : &normals[i];
        const std::intptr_t marker = subEntMarkers == nullptr ? -1 : subEntMarkers[i];
        if (polyline(2, point, normal, marker))
            return true;
    }
    return false;
}
