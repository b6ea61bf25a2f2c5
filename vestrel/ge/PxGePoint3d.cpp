/*
 * Implements 3D point arithmetic, transformation and projection onto planes. Rotation and the
 * matrix product go through transformBy, while mirroring and scaling work directly with vectors.
 * Plane operations rely on PxGePlanarEnt for the closest point or the projection along a
 * direction. The modifying methods return the point itself, whereas the projections and convert2d
 * leave it unchanged.
 */
#include "PxGePoint3d.h"

#include "GeTolerance.h"
#include "PxGeMatrix3d.h"
#include "PxGePlanarEnt.h"
#include "PxGePoint2d.h"

#include <cmath>

constinit const PxGePoint3d PxGePoint3d::kOrigin(0.0, 0.0, 0.0);

PxGePoint3d& PxGePoint3d::operator+=(const PxGeVector3d& v) {
    return set(x + v.x, y + v.y, z + v.z);
}
PxGePoint3d& PxGePoint3d::operator-=(const PxGeVector3d& v) {
    return set(x - v.x, y - v.y, z - v.z);
}

double PxGePoint3d::distanceTo(const PxGePoint3d& p) const {
    return (*this - p).length();
}

bool PxGePoint3d::isEqualTo(const PxGePoint3d& p, const PxGeTol& tol) const {
    return distanceTo(p) <= GeTolerance::pointTol(tol, *this, p);
}

PxGePoint3d& PxGePoint3d::set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
}

PxGePoint3d& PxGePoint3d::transformBy(const PxGeMatrix3d& m) {
    const auto& e = m.entry;
    const double nx = e[0][0] * x + e[0][1] * y + e[0][2] * z + e[0][3];
    const double ny = e[1][0] * x + e[1][1] * y + e[1][2] * z + e[1][3];
    const double nz = e[2][0] * x + e[2][1] * y + e[2][2] * z + e[2][3];
    const double w = e[3][0] * x + e[3][1] * y + e[3][2] * z + e[3][3];
    // All four sums use the old coordinates, so set comes last. The division applies the
    // homogeneous scale; w = 1 needs none, and w = 0 would divide by zero.
    return w == 1.0 || w == 0.0 ? set(nx, ny, nz) : set(nx / w, ny / w, nz / w);
}

PxGePoint3d& PxGePoint3d::rotateBy(double angle, const PxGeVector3d& axis,
                                   const PxGePoint3d& center) {
    return transformBy(PxGeMatrix3d::rotation(angle, axis, center));
}

PxGePoint3d& PxGePoint3d::mirror(const PxGePlanarEnt& plane) {
    const PxGePoint3d foot = plane.closestPointTo(*this);
    // The foot is the midpoint between the point and its image: (1, 2, 5) mirrored in the XY plane
    // has foot (1, 2, 0) and becomes (1, 2, -5).
    return *this = foot + (foot - *this);
}

PxGePoint3d& PxGePoint3d::scaleBy(double factor, const PxGePoint3d& center) {
    // Only the offset from the center is scaled, so the center stays put. Factor 3 about (1, 0, 0)
    // moves (2, 0, 0) to (4, 0, 0).
    return *this = center + (*this - center) * factor;
}

PxGePoint3d PxGePoint3d::orthoProject(const PxGePlanarEnt& plane) const {
    return plane.closestPointTo(*this);
}

PxGePoint3d PxGePoint3d::project(const PxGePlanarEnt& plane, const PxGeVector3d& direction) const {
    PxGePoint3d result;
    // When projectPoint fails, as for a direction parallel to the plane, the original point is
    // returned, so callers get no sign of the failure.
    return plane.projectPoint(*this, direction, result) ? result : *this;
}

PxGePoint2d PxGePoint3d::convert2d(const PxGePlanarEnt& plane) const {
    // The offset from a point on the plane is taken first, because a vector carries no position of
    // its own.
    const PxGeVector2d v = (*this - plane.pointOnPlane()).convert2d(plane);
    return {v.x, v.y};
}

PxGePoint3d operator*(const PxGeMatrix3d& m, const PxGePoint3d& p) {
    PxGePoint3d result = p;
    return result.transformBy(m);
}
