/*
 * Provides 2D vector arithmetic, angles, transformations and tolerant comparisons. Modifying
 * methods write through set or an operator built on it and return the vector for chaining. The
 * direction tests first reject near-zero vectors and then compare normalized copies, so their
 * result depends on angle and not on length.
 */
#include "PxGeVector2d.h"

#include "PxGe.h"
#include "PxGeMatrix2d.h"

#include <cmath>

constinit const PxGeVector2d PxGeVector2d::kIdentity(1.0, 0.0);
constinit const PxGeVector2d PxGeVector2d::kXAxis(1.0, 0.0);
constinit const PxGeVector2d PxGeVector2d::kYAxis(0.0, 1.0);

PxGeVector2d& PxGeVector2d::operator+=(const PxGeVector2d& v) {
    return set(x + v.x, y + v.y);
}
PxGeVector2d& PxGeVector2d::operator-=(const PxGeVector2d& v) {
    return set(x - v.x, y - v.y);
}
PxGeVector2d& PxGeVector2d::operator*=(double s) {
    return set(x * s, y * s);
}
PxGeVector2d& PxGeVector2d::operator/=(double s) {
    return set(x / s, y / s);
}

double PxGeVector2d::length() const {
    return std::hypot(x, y);
}

// atan2 gives negative angles below the X axis; these are shifted into the positive turn, so (0,
// -1) yields three quarters of a turn.
double PxGeVector2d::angle() const {
    const double a = std::atan2(y, x);
    return a < 0.0 ? a + PxGe::kTwoPi : a;
}

double PxGeVector2d::angleTo(const PxGeVector2d& v) const {
    double a = std::atan2(crossProduct(v), dotProduct(v));
    if (a < 0.0)
        a += PxGe::kTwoPi;
    // Adding a full turn to a tiny negative angle can round to exactly a full turn, which is
    // folded back to 0.
    return a >= PxGe::kTwoPi ? 0.0 : a;
}

PxGeVector2d PxGeVector2d::normal(const PxGeTol& tol) const {
    PxGeVector2d v = *this;
    return v.normalize(tol);
}

// A vector no longer than the tolerance is left as it is, so the result is not guaranteed to have
// unit length. The second test prevents a division by zero when the tolerance is 0.
PxGeVector2d& PxGeVector2d::normalize(const PxGeTol& tol) {
    const double len = length();
    if (len > tol.equalVector() && len > 0.0)
        *this /= len;
    return *this;
}

bool PxGeVector2d::isZeroLength(const PxGeTol& tol) const {
    return length() <= tol.equalVector();
}

bool PxGeVector2d::isUnitLength(const PxGeTol& tol) const {
    return std::fabs(length() - 1.0) <= tol.equalVector();
}

// Compares the sine of the angle, so opposite directions count as parallel. A near-zero vector is
// parallel to nothing.
bool PxGeVector2d::isParallelTo(const PxGeVector2d& v, const PxGeTol& tol) const {
    if (isZeroLength(tol) || v.isZeroLength(tol))
        return false;
    return std::fabs(normal().crossProduct(v.normal())) <= tol.equalVector();
}

// Opposite unit vectors differ by a length of 2, so unlike isParallelTo this tells them apart.
bool PxGeVector2d::isCodirectionalTo(const PxGeVector2d& v, const PxGeTol& tol) const {
    if (isZeroLength(tol) || v.isZeroLength(tol))
        return false;
    return (normal() - v.normal()).length() <= tol.equalVector();
}

// The dot product of the unit vectors is the cosine of the angle, which vanishes at a right angle.
bool PxGeVector2d::isPerpendicularTo(const PxGeVector2d& v, const PxGeTol& tol) const {
    if (isZeroLength(tol) || v.isZeroLength(tol))
        return false;
    return std::fabs(normal().dotProduct(v.normal())) <= tol.equalVector();
}

bool PxGeVector2d::isEqualTo(const PxGeVector2d& v, const PxGeTol& tol) const {
    return (*this - v).length() <= tol.equalVector();
}

PxGeVector2d& PxGeVector2d::set(double xx, double yy) {
    x = xx;
    y = yy;
    return *this;
}

PxGeVector2d& PxGeVector2d::negate() {
    return set(-x, -y);
}

// The matrix's translation column is left out, because a vector has no position.
PxGeVector2d& PxGeVector2d::transformBy(const PxGeMatrix2d& m) {
    return set(m.entry[0][0] * x + m.entry[0][1] * y, m.entry[1][0] * x + m.entry[1][1] * y);
}

PxGeVector2d& PxGeVector2d::rotateBy(double angle) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return set(c * x - s * y, s * x + c * y);
}

// Doubles the part along the line and subtracts the vector, which flips the part across it: (1, 2)
// about the X axis gives (2, 0) - (1, 2) = (1, -2).
PxGeVector2d& PxGeVector2d::mirror(const PxGeVector2d& line) {
    const PxGeVector2d d = line.normal();
    const PxGeVector2d along = d * (2.0 * dotProduct(d));
    return set(along.x - x, along.y - y);
}

PxGeVector2d operator*(const PxGeMatrix2d& m, const PxGeVector2d& v) {
    PxGeVector2d result = v;
    return result.transformBy(m);
}
