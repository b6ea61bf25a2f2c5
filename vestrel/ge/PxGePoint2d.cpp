/*
 * Implements 2D point arithmetic, comparison and transformation, changing the point in place.
 * Rotation, mirroring and scaling each build a matrix and hand it to transformBy, which writes the
 * result through set. Because set returns the point itself, calls can be chained.
 */
#include "PxGePoint2d.h"

#include "GeTolerance.h"
#include "PxGeLine2d.h"
#include "PxGeMatrix2d.h"

#include <cmath>

// Constant initialization makes this usable from the initializers of other static objects,
// whatever their order.
constinit const PxGePoint2d PxGePoint2d::kOrigin(0.0, 0.0);

PxGePoint2d& PxGePoint2d::operator+=(const PxGeVector2d& v) {
    return set(x + v.x, y + v.y);
}
PxGePoint2d& PxGePoint2d::operator-=(const PxGeVector2d& v) {
    return set(x - v.x, y - v.y);
}

double PxGePoint2d::distanceTo(const PxGePoint2d& p) const {
    return std::hypot(x - p.x, y - p.y);
}

bool PxGePoint2d::isEqualTo(const PxGePoint2d& p, const PxGeTol& tol) const {
    // Taking the larger magnitude keeps the tolerance the same when the two points are swapped.
    return distanceTo(p) <= GeTolerance::pointTol(tol, std::max(GeTolerance::magnitude(*this),
                                                                GeTolerance::magnitude(p)));
}

PxGePoint2d& PxGePoint2d::set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
}

PxGePoint2d& PxGePoint2d::transformBy(const PxGeMatrix2d& m) {
    const double w = m.entry[2][0] * x + m.entry[2][1] * y + m.entry[2][2];
    const double nx = m.entry[0][0] * x + m.entry[0][1] * y + m.entry[0][2];
    const double ny = m.entry[1][0] * x + m.entry[1][1] * y + m.entry[1][2];
    // Both coordinates are computed before set overwrites x and y. With w = 2, computed values (4,
    // 6) become (2, 3); w = 0 skips the division.
    return w == 1.0 || w == 0.0 ? set(nx, ny) : set(nx / w, ny / w);
}

PxGePoint2d& PxGePoint2d::rotateBy(double angle, const PxGePoint2d& center) {
    return transformBy(PxGeMatrix2d::rotation(angle, center));
}

PxGePoint2d& PxGePoint2d::mirror(const PxGeLine2d& line) {
    return transformBy(PxGeMatrix2d::mirroring(line));
}

PxGePoint2d& PxGePoint2d::scaleBy(double factor, const PxGePoint2d& center) {
    return transformBy(PxGeMatrix2d::scaling(factor, center));
}

PxGePoint2d operator*(const PxGeMatrix2d& m, const PxGePoint2d& p) {
    PxGePoint2d result = p;
    return result.transformBy(m);
}
