// A 3D point.
#pragma once

#include "PxGeVector3d.h"

// Holds a position in space and keeps it distinct from a vector: the difference of two points is a
// vector, and a point moves by adding one. The members that return a reference can be chained,
// while the projections are const and hand back a new point. The conversion to 2D needs a plane to
// supply the axes.
class PxGePoint2d;

class PxGePoint3d {
public:
    constexpr PxGePoint3d() = default;
    constexpr PxGePoint3d(double xx, double yy, double zz) : x(xx), y(yy), z(zz) {}

    static const PxGePoint3d kOrigin;

    // No range check: 0 gives x, 1 gives y and any other index, such as 3 or -1, gives z.
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
    double& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }

    PxGePoint3d operator+(const PxGeVector3d& v) const { return {x + v.x, y + v.y, z + v.z}; }
    PxGePoint3d operator-(const PxGeVector3d& v) const { return {x - v.x, y - v.y, z - v.z}; }
    PxGeVector3d operator-(const PxGePoint3d& p) const { return {x - p.x, y - p.y, z - p.z}; }
    PxGePoint3d& operator+=(const PxGeVector3d& v);
    PxGePoint3d& operator-=(const PxGeVector3d& v);
    bool operator==(const PxGePoint3d& p) const { return isEqualTo(p); }
    bool operator!=(const PxGePoint3d& p) const { return !isEqualTo(p); }

    double distanceTo(const PxGePoint3d& p) const;
    // The default argument is evaluated at each call, so a changed gTol affects later comparisons,
    // including those made by == and !=.
    bool isEqualTo(const PxGePoint3d& p, const PxGeTol& tol = PxGeContext::gTol) const;
    PxGeVector3d asVector() const { return {x, y, z}; }

    PxGePoint3d& set(double xx, double yy, double zz);
    PxGePoint3d& transformBy(const PxGeMatrix3d& m);
    PxGePoint3d& rotateBy(double angle, const PxGeVector3d& axis,
                          const PxGePoint3d& center = kOrigin);
    PxGePoint3d& mirror(const PxGePlanarEnt& plane);
    PxGePoint3d& scaleBy(double factor, const PxGePoint3d& center = kOrigin);
    // The foot of the perpendicular on the plane.
    PxGePoint3d orthoProject(const PxGePlanarEnt& plane) const;
    // Projection onto the plane along the direction; the point itself when the direction lies
    // in the plane.
    PxGePoint3d project(const PxGePlanarEnt& plane, const PxGeVector3d& direction) const;
    // The point in the plane's own coordinate system.
    PxGePoint2d convert2d(const PxGePlanarEnt& plane) const;

    // These initializers make a default-constructed point (0, 0, 0) rather than leaving it
    // indeterminate.
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
};

PxGePoint3d operator*(const PxGeMatrix3d& m, const PxGePoint3d& p);

using PxGePoint3dArray = PxArray<PxGePoint3d>;
