/*
 * Holds three axis scale factors, compares them within the vector tolerance and converts them to
 * and from matrices.
 */
#include "PxGeScale3d.h"

#include "PxGeMatrix3d.h"

#include <cmath>

constinit const PxGeScale3d PxGeScale3d::kIdentity(1.0, 1.0, 1.0);

bool PxGeScale3d::isEqualTo(const PxGeScale3d& s, const PxGeTol& tol) const {
    return std::fabs(sx - s.sx) <= tol.equalVector() && std::fabs(sy - s.sy) <= tol.equalVector() &&
           std::fabs(sz - s.sz) <= tol.equalVector();
}

// Proportional factors are parallel vectors, whose cross product vanishes, as for (1, 2, 3) and
// (2, 4, 6). The tolerance becomes relative once the product of the lengths exceeds 1.
bool PxGeScale3d::isProportionalTo(const PxGeScale3d& s, const PxGeTol& tol) const {
    const PxGeVector3d a(sx, sy, sz);
    const PxGeVector3d b(s.sx, s.sy, s.sz);
    return a.crossProduct(b).length() <=
           tol.equalVector() * std::fmax(1.0, a.length() * b.length());
}

PxGeScale3d& PxGeScale3d::set(double x, double y, double z) {
    sx = x;
    sy = y;
    sz = z;
    return *this;
}

PxGeMatrix3d& PxGeScale3d::getMatrix(PxGeMatrix3d& m) const {
    return m.setToScaling(*this);
}

// Column lengths are never negative, so a mirroring matrix yields positive factors.
PxGeScale3d& PxGeScale3d::extractScale(const PxGeMatrix3d& m) {
    const auto column = [&m](int c) {
        return PxGeVector3d(m.entry[0][c], m.entry[1][c], m.entry[2][c]).length();
    };
    return set(column(0), column(1), column(2));
}
