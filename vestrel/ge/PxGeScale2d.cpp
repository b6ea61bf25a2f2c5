/*
 * Holds a pair of axis scale factors, compares them within the vector tolerance and converts them
 * to and from matrices.
 */
#include "PxGeScale2d.h"

#include "PxGeMatrix2d.h"

#include <cmath>

constinit const PxGeScale2d PxGeScale2d::kIdentity(1.0, 1.0);

bool PxGeScale2d::isEqualTo(const PxGeScale2d& s, const PxGeTol& tol) const {
    return std::fabs(sx - s.sx) <= tol.equalVector() && std::fabs(sy - s.sy) <= tol.equalVector();
}

// Cross-multiplying avoids dividing by a zero factor: (1, 2) and (2, 4) give 1 * 4 - 2 * 2 = 0.
bool PxGeScale2d::isProportionalTo(const PxGeScale2d& s, const PxGeTol& tol) const {
    return std::fabs(sx * s.sy - sy * s.sx) <= tol.equalVector() * std::fmax(1.0, std::fabs(sx));
}

PxGeScale2d& PxGeScale2d::set(double x, double y) {
    sx = x;
    sy = y;
    return *this;
}

PxGeMatrix2d& PxGeScale2d::getMatrix(PxGeMatrix2d& m) const {
    return m.setToScaling(*this);
}

// Each factor is the length of a matrix column, so rotation does not affect it and the sign of a
// mirroring is lost.
PxGeScale2d& PxGeScale2d::extractScale(const PxGeMatrix2d& m) {
    return set(std::hypot(m.entry[0][0], m.entry[1][0]), std::hypot(m.entry[0][1], m.entry[1][1]));
}
