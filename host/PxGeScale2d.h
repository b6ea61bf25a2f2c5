// Scale factors along the two axes.
#pragma once

#include "PxGeContext.h"

class PxGeMatrix2d;

class PxGeScale2d {
public:
    constexpr PxGeScale2d() = default;
    constexpr explicit PxGeScale2d(double factor) : sx(factor), sy(factor) {}
    constexpr PxGeScale2d(double x, double y) : sx(x), sy(y) {}

    static const PxGeScale2d kIdentity;

    double operator[](int i) const { return i == 0 ? sx : sy; }
    double& operator[](int i) { return i == 0 ? sx : sy; }
    PxGeScale2d operator*(const PxGeScale2d& s) const { return {sx * s.sx, sy * s.sy}; }
    PxGeScale2d operator*(double factor) const { return {sx * factor, sy * factor}; }
    bool operator==(const PxGeScale2d& s) const { return isEqualTo(s); }
    bool operator!=(const PxGeScale2d& s) const { return !isEqualTo(s); }
    bool isEqualTo(const PxGeScale2d& s, const PxGeTol& tol = PxGeContext::gTol) const;
    bool isProportionalTo(const PxGeScale2d& s, const PxGeTol& tol = PxGeContext::gTol) const;

    PxGeScale2d& set(double x, double y);
    // The scaling matrix about the origin.
    PxGeMatrix2d& getMatrix(PxGeMatrix2d& m) const;
    // Takes the lengths of the matrix's axis columns; the matrix keeps its scale.
    PxGeScale2d& extractScale(const PxGeMatrix2d& m);

    double sx = 1.0;
    double sy = 1.0;
};
