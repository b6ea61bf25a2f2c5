/*
 * Moves, measures and transforms geometry that is held as points plus a normal, a thickness or an
 * in-plane angle. The functions keep no state and work on what the caller passes in. The angle
 * function builds on the other two plane helpers, so normals and angles follow the same plane
 * axes.
 */
#include "db/entities/other/VstlEntityPoints.h"

#include <cmath>

Vstl::ErrorStatus vstlMovePointsAt(const std::vector<PxGePoint3d*>& points,
                                   const PxIntArray& indices, const PxGeVector3d& offset) {
    // All indices are checked before any point moves, so a bad one cannot leave the shape half
    // moved.
    for (int i = 0; i < indices.length(); ++i) {
        if (indices[i] < 0 || indices[i] >= static_cast<int>(points.size()))
            return Vstl::eInvalidIndex;
    }
    for (int i = 0; i < indices.length(); ++i)
        *points[static_cast<std::size_t>(indices[i])] += offset;
    return Vstl::eOk;
}

void vstlAppendPoints(PxGePoint3dArray& array, std::initializer_list<PxGePoint3d> points) {
    for (const PxGePoint3d& point : points)
        array.append(point);
}

PxDbExtents vstlPointsExtents(const std::vector<PxGePoint3d>& points, const PxGeVector3d& normal,
                              double thickness) {
    PxDbExtents extents;
    for (const PxGePoint3d& point : points) {
        extents.addPoint(point);
        // A point at z = 0 with normal Z and thickness 3 spans z 0 to 3; a negative thickness
        // grows the other way.
        if (thickness != 0.0)
            extents.addPoint(point + normal * thickness);
    }
    return extents;
}

Vstl::ErrorStatus vstlCheckUniform(const PxGeMatrix3d& transform) {
    return transform.isUniScaledOrtho() ? Vstl::eOk : Vstl::eCannotScaleNonUniformly;
}

void vstlTransformNormal(const PxGeMatrix3d& transform, PxGeVector3d& normal, double& thickness) {
    // The extrusion p + n t maps to M p + (M n) t, and M n is the new normal times the scale.
    PxGeVector3d scaled = normal;
    scaled.transformBy(transform);
    // The length must be taken before the vector is made unit: under a scale of 2, thickness 3
    // becomes 6.
    thickness *= scaled.length();
    normal = scaled.normal();
}

PxGeVector3d vstlPlaneDirection(const PxGeVector3d& normal, double angle) {
    PxGeMatrix3d planeToWorld = PxGeMatrix3d::planeToWorld(normal);
    PxGeVector3d direction(std::cos(angle), std::sin(angle), 0.0);
    direction.transformBy(planeToWorld);
    return direction;
}

double vstlTransformAngle(const PxGeMatrix3d& transform, const PxGeVector3d& normal, double angle) {
    PxGeVector3d direction = vstlPlaneDirection(normal, angle);
    direction.transformBy(transform);
    PxGeVector3d newNormal = normal;
    double thickness = 0.0;
    vstlTransformNormal(transform, newNormal, thickness);
    PxGeVector3d xAxis = vstlPlaneDirection(newNormal, 0.0);
    // The result is the direction's new angle, not the change: mirroring X with normal Z turns 30
    // degrees into 150.
    return xAxis.angleTo(direction, newNormal);
}
