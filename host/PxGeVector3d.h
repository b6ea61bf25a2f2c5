// A 3D vector.
#pragma once

#include "PxArray.h"
#include "PxGeContext.h"

class PxGeMatrix3d;
class PxGePlanarEnt;
class PxGeVector2d;

class PxGeVector3d {
public:
    constexpr PxGeVector3d() = default;
    constexpr PxGeVector3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    // The world normal (0, 0, 1): the normal of the XY plane of the identity coordinate
    // system, used as the default plane normal.
    static const PxGeVector3d kIdentity;
    static const PxGeVector3d kXAxis;
    static const PxGeVector3d kYAxis;
    static const PxGeVector3d kZAxis;

    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    PxGeVector3d operator+(const PxGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    PxGeVector3d operator-(const PxGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    PxGeVector3d operator-() const { return {-x, -y, -z}; }
    PxGeVector3d operator*(double s) const { return {x * s, y * s, z * s}; }
    PxGeVector3d operator/(double s) const { return {x / s, y / s, z / s}; }
    PxGeVector3d& operator+=(const PxGeVector3d& v);
    PxGeVector3d& operator-=(const PxGeVector3d& v);
    PxGeVector3d& operator*=(double s);
    PxGeVector3d& operator/=(double s);
    // Equality within the global tolerance.
    bool operator==(const PxGeVector3d& v) const { return isEqualTo(v); }
    bool operator!=(const PxGeVector3d& v) const { return !isEqualTo(v); }

    double dotProduct(const PxGeVector3d& v) const { return x * v.x + y * v.y + z * v.z; }
    PxGeVector3d crossProduct(const PxGeVector3d& v) const;
    double length() const;
    double lengthSqrd() const { return x * x + y * y + z * z; }
    // The angle between the two vectors, in [0, pi].
    double angleTo(const PxGeVector3d& v) const;
    // The angle from this vector to v measured counter-clockwise about the reference vector,
    // in [0, 2pi).
    double angleTo(const PxGeVector3d& v, const PxGeVector3d& reference) const;
    double angleOnPlane(const PxGePlanarEnt& plane) const;
    PxGeVector3d normal(const PxGeTol& tol = PxGeContext::gTol) const;
    // A zero-length vector stays as it is.
    PxGeVector3d& normalize(const PxGeTol& tol = PxGeContext::gTol);
    // A unit vector perpendicular to this one (the arbitrary-axis choice).
    PxGeVector3d perpVector() const;
    int largestElement() const; // index of the component of largest magnitude

    bool isZeroLength(const PxGeTol& tol = PxGeContext::gTol) const;
    bool isUnitLength(const PxGeTol& tol = PxGeContext::gTol) const;
    bool isParallelTo(const PxGeVector3d& v, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isCodirectionalTo(const PxGeVector3d& v, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isPerpendicularTo(const PxGeVector3d& v, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isEqualTo(const PxGeVector3d& v, const PxGeTol& tol = PxGeContext::gTol) const;

    PxGeVector3d& set(double xx, double yy, double zz);
    PxGeVector3d& negate();
    // Vectors ignore the translation part of the matrix.
    PxGeVector3d& transformBy(const PxGeMatrix3d& m);
    PxGeVector3d& rotateBy(double angle, const PxGeVector3d& axis);
    // Mirrors in the plane through the origin with the given normal.
    PxGeVector3d& mirror(const PxGeVector3d& normalToPlane);
    // The component in the plane with the given normal.
    PxGeVector3d orthoProject(const PxGeVector3d& planeNormal) const;
    // Projection onto the plane with the given normal along the direction; the vector itself
    // when the direction lies in the plane.
    PxGeVector3d project(const PxGeVector3d& planeNormal, const PxGeVector3d& direction) const;
    // The vector in the plane's own axes.
    PxGeVector2d convert2d(const PxGePlanarEnt& plane) const;

    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

inline PxGeVector3d operator*(double s, const PxGeVector3d& v) {
    return v * s;
}
PxGeVector3d operator*(const PxGeMatrix3d& m, const PxGeVector3d& v);

using PxGeVector3dArray = PxArray<PxGeVector3d>;
