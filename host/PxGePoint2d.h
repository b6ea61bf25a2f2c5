// A 2D point.
#pragma once

#include "PxGeVector2d.h"

// Keeps positions apart from displacements: subtracting two points gives a vector, while adding or
// subtracting a vector gives another point. The == and != operators go through isEqualTo with its
// default tolerance, so they are not exact comparisons. The coordinates are public and can be
// changed directly.
class PxGeLine2d;

class PxGePoint2d {
public:
    constexpr PxGePoint2d() = default;
    constexpr PxGePoint2d(double xx, double yy) : x(xx), y(yy) {}

    static const PxGePoint2d kOrigin;

    // The index is not checked: 0 gives x and any other value, even -1 or 2, gives y.
    double operator[](int i) const { return i == 0 ? x : y; }
    double& operator[](int i) { return i == 0 ? x : y; }

    PxGePoint2d operator+(const PxGeVector2d& v) const { return {x + v.x, y + v.y}; }
    PxGePoint2d operator-(const PxGeVector2d& v) const { return {x - v.x, y - v.y}; }
    PxGeVector2d operator-(const PxGePoint2d& p) const { return {x - p.x, y - p.y}; }
    PxGePoint2d& operator+=(const PxGeVector2d& v);
    PxGePoint2d& operator-=(const PxGeVector2d& v);
    // Being tolerant, this is not transitive: a may equal b and b equal c while a differs from c.
    bool operator==(const PxGePoint2d& p) const { return isEqualTo(p); }
    bool operator!=(const PxGePoint2d& p) const { return !isEqualTo(p); }

    double distanceTo(const PxGePoint2d& p) const;
    bool isEqualTo(const PxGePoint2d& p, const PxGeTol& tol = PxGeContext::gTol) const;
    PxGeVector2d asVector() const { return {x, y}; }

    PxGePoint2d& set(double xx, double yy);
    PxGePoint2d& transformBy(const PxGeMatrix2d& m);
    PxGePoint2d& rotateBy(double angle, const PxGePoint2d& center = kOrigin);
    PxGePoint2d& mirror(const PxGeLine2d& line);
    PxGePoint2d& scaleBy(double factor, const PxGePoint2d& center = kOrigin);

    double x = 0.0;
    double y = 0.0;
};

PxGePoint2d operator*(const PxGeMatrix2d& m, const PxGePoint2d& p);

using PxGePoint2dArray = PxArray<PxGePoint2d>;
