// A 2D vector.
#pragma once

#include "PxArray.h"
#include "PxGeContext.h"

class PxGeMatrix2d;

class PxGeVector2d {
public:
    constexpr PxGeVector2d() = default;
    constexpr PxGeVector2d(double xx, double yy) : x(xx), y(yy) {}

    static const PxGeVector2d kIdentity; // (1, 0)
    static const PxGeVector2d kXAxis;
    static const PxGeVector2d kYAxis;

    double operator[](int i) const { return i == 0 ? x : y; }
    double& operator[](int i) { return i == 0 ? x : y; }

    PxGeVector2d operator+(const PxGeVector2d& v) const { return {x + v.x, y + v.y}; }
    PxGeVector2d operator-(const PxGeVector2d& v) const { return {x - v.x, y - v.y}; }
    PxGeVector2d operator-() const { return {-x, -y}; }
    PxGeVector2d operator*(double s) const { return {x * s, y * s}; }
    PxGeVector2d operator/(double s) const { return {x / s, y / s}; }
    PxGeVector2d& operator+=(const PxGeVector2d& v);
    PxGeVector2d& operator-=(const PxGeVector2d& v);
    PxGeVector2d& operator*=(double s);
    PxGeVector2d& operator/=(double s);
    // Equality within the global tolerance.
    bool operator==(const PxGeVector2d& v) const { return isEqualTo(v); }
    bool operator!=(const PxGeVector2d& v) const { return !isEqualTo(v); }

    double dotProduct(const PxGeVector2d& v) const { return x * v.x + y * v.y; }
    // The z component of the 3D cross product.
    double crossProduct(const PxGeVector2d& v) const { return x * v.y - y * v.x; }
    double length() const;
    double lengthSqrd() const { return x * x + y * y; }
    // The angle of the vector from the X axis, in [0, 2pi).
    double angle() const;
    // The angle from this vector to v counter-clockwise, in [0, 2pi).
    double angleTo(const PxGeVector2d& v) const;
    PxGeVector2d normal(const PxGeTol& tol = PxGeContext::gTol) const;
    // A zero-length vector stays as it is.
    PxGeVector2d& normalize(const PxGeTol& tol = PxGeContext::gTol);
    // The vector turned counter-clockwise by 90 degrees.
    PxGeVector2d perpVector() const { return {-y, x}; }

    bool isZeroLength(const PxGeTol& tol = PxGeContext::gTol) const;
    bool isUnitLength(const PxGeTol& tol = PxGeContext::gTol) const;
    bool isParallelTo(const PxGeVector2d& v, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isCodirectionalTo(const PxGeVector2d& v, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isPerpendicularTo(const PxGeVector2d& v, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isEqualTo(const PxGeVector2d& v, const PxGeTol& tol = PxGeContext::gTol) const;

    PxGeVector2d& set(double xx, double yy);
    PxGeVector2d& negate();
    // Vectors ignore the translation part of the matrix.
    PxGeVector2d& transformBy(const PxGeMatrix2d& m);
    PxGeVector2d& rotateBy(double angle);
    // Mirrors in the line through the origin along the given direction.
    PxGeVector2d& mirror(const PxGeVector2d& line);

    double x = 0.0;
    double y = 0.0;
};

inline PxGeVector2d operator*(double s, const PxGeVector2d& v) {
    return v * s;
}
PxGeVector2d operator*(const PxGeMatrix2d& m, const PxGeVector2d& v);

using PxGeVector2dArray = PxArray<PxGeVector2d>;
