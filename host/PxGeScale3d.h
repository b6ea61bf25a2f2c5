// Scale factors along the three axes.
#pragma once

#include "PxGeContext.h"

class PxGeMatrix3d;

class PxGeScale3d {
public:
    constexpr PxGeScale3d() = default;
    constexpr explicit PxGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    constexpr PxGeScale3d(double x, double y, double z) : sx(x), sy(y), sz(z) {}

    static const PxGeScale3d kIdentity;

    double operator[](int i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }
    double& operator[](int i) { return i == 0 ? sx : (i == 1 ? sy : sz); }
    PxGeScale3d operator*(const PxGeScale3d& s) const { return {sx * s.sx, sy * s.sy, sz * s.sz}; }
    PxGeScale3d operator*(double f) const { return {sx * f, sy * f, sz * f}; }
    bool operator==(const PxGeScale3d& s) const { return isEqualTo(s); }
    bool operator!=(const PxGeScale3d& s) const { return !isEqualTo(s); }
    bool isEqualTo(const PxGeScale3d& s, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isProportionalTo(const PxGeScale3d& s, const PxGeTol& tol = PxGeContext::gTol) const;

    PxGeScale3d& set(double x, double y, double z);
    // The scaling matrix about the origin.
    PxGeMatrix3d& getMatrix(PxGeMatrix3d& m) const;
    // Takes the lengths of the matrix's axis columns; the matrix keeps its scale.
    PxGeScale3d& extractScale(const PxGeMatrix3d& m);

    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;
};
