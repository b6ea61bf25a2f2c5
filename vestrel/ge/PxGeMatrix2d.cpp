/*
 * Implements homogeneous matrices for 2D geometry, with the linear part in the first two columns
 * and the translation in column 2. The setters overwrite the object and return it, and the static
 * factories run them on a fresh matrix. Rotation, scaling and mirroring all go through
 * setLinearAbout, which differs only in the four linear entries and the fixed point it is given.
 * Products, inverses and determinants are left to GeMatrixOps, which works on the raw entry array.
 */
#include "PxGeMatrix2d.h"

#include "GeMatrixOps.h"
#include "PxGeLine2d.h"

#include <algorithm>
#include <cmath>

// constinit requires initialization at compile time, so static objects in other files can use this
// constant while they are being constructed.
constinit const PxGeMatrix2d PxGeMatrix2d::kIdentity;

namespace {

PxGeVector2d column(const PxGeMatrix2d& m, int c) {
    return {m.entry[0][c], m.entry[1][c]};
}

// Sets the linear part and the translation that keeps the fixed point in place.
PxGeMatrix2d& setLinearAbout(PxGeMatrix2d& m, double a, double b, double c, double d,
                             const PxGePoint2d& fixed) {
    m.setToIdentity();
    m.entry[0][0] = a;
    m.entry[0][1] = b;
    m.entry[1][0] = c;
    m.entry[1][1] = d;
    // Solves fixed = L * fixed + t for the translation t. Scaling by 3 about (2, 1) gives t = (2 -
    // 6, 1 - 3) = (-4, -2), which sends (2, 1) to itself.
    m.entry[0][2] = fixed.x - (a * fixed.x + b * fixed.y);
    m.entry[1][2] = fixed.y - (c * fixed.x + d * fixed.y);
    return m;
}

} // namespace

PxGeMatrix2d PxGeMatrix2d::operator*(const PxGeMatrix2d& m) const {
    PxGeMatrix2d result;
    return result.setToProduct(*this, m);
}

PxGeMatrix2d& PxGeMatrix2d::operator*=(const PxGeMatrix2d& m) {
    return postMultBy(m);
}

PxGeMatrix2d& PxGeMatrix2d::setToIdentity() {
    GeMatrixOps::setIdentity(entry);
    return *this;
}

// preMultBy and postMultBy pass this object as a factor as well, so multiply must cope with an
// output that is also an input.
PxGeMatrix2d& PxGeMatrix2d::setToProduct(const PxGeMatrix2d& a, const PxGeMatrix2d& b) {
    GeMatrixOps::multiply(a.entry, b.entry, entry);
    return *this;
}

PxGeMatrix2d& PxGeMatrix2d::setToTranslation(const PxGeVector2d& v) {
    setToIdentity();
    entry[0][2] = v.x;
    entry[1][2] = v.y;
    return *this;
}

PxGeMatrix2d& PxGeMatrix2d::setToRotation(double angle, const PxGePoint2d& center) {
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    return setLinearAbout(*this, c, -s, s, c, center);
}

PxGeMatrix2d& PxGeMatrix2d::setToScaling(double factor, const PxGePoint2d& center) {
    return setLinearAbout(*this, factor, 0.0, 0.0, factor, center);
}

PxGeMatrix2d& PxGeMatrix2d::setToScaling(const PxGeScale2d& scale, const PxGePoint2d& center) {
    return setLinearAbout(*this, scale.sx, 0.0, 0.0, scale.sy, center);
}

// Negating both axes is a half turn in 2D, with a positive determinant, so isConformal does not
// report it as a mirror.
PxGeMatrix2d& PxGeMatrix2d::setToMirroring(const PxGePoint2d& point) {
    return setLinearAbout(*this, -1.0, 0.0, 0.0, -1.0, point);
}

PxGeMatrix2d& PxGeMatrix2d::setToMirroring(const PxGeLine2d& line) {
    // The entries below are 2 * d * d^T - I, which is a reflection only for a unit d. For d = (1,
    // 0) they give 1, 0, 0, -1, which keeps x and flips y.
    const PxGeVector2d d = line.direction().normal();
    return setLinearAbout(*this, 2 * d.x * d.x - 1, 2 * d.x * d.y, 2 * d.x * d.y, 2 * d.y * d.y - 1,
                          line.pointOnLine());
}

// The inverse of the first frame turns a point into local coordinates, and the second frame places
// those. The from axes must not be parallel, or that frame has no inverse.
PxGeMatrix2d& PxGeMatrix2d::setToAlignCoordSys(const PxGePoint2d& fromOrigin,
                                               const PxGeVector2d& fromX, const PxGeVector2d& fromY,
                                               const PxGePoint2d& toOrigin, const PxGeVector2d& toX,
                                               const PxGeVector2d& toY) {
    PxGeMatrix2d from;
    from.setCoordSystem(fromOrigin, fromX, fromY);
    PxGeMatrix2d to;
    to.setCoordSystem(toOrigin, toX, toY);
    return setToProduct(to, from.inverse());
}

// The axes become columns as given, neither normalized nor made perpendicular, so their lengths
// act as scale factors.
PxGeMatrix2d& PxGeMatrix2d::setCoordSystem(const PxGePoint2d& origin, const PxGeVector2d& xAxis,
                                           const PxGeVector2d& yAxis) {
    setToIdentity();
    entry[0][0] = xAxis.x;
    entry[1][0] = xAxis.y;
    entry[0][1] = yAxis.x;
    entry[1][1] = yAxis.y;
    entry[0][2] = origin.x;
    entry[1][2] = origin.y;
    return *this;
}

void PxGeMatrix2d::getCoordSystem(PxGePoint2d& origin, PxGeVector2d& xAxis,
                                  PxGeVector2d& yAxis) const {
    xAxis = column(*this, 0);
    yAxis = column(*this, 1);
    origin.set(entry[0][2], entry[1][2]);
}

PxGeMatrix2d& PxGeMatrix2d::preMultBy(const PxGeMatrix2d& left) {
    return setToProduct(left, *this);
}

PxGeMatrix2d& PxGeMatrix2d::postMultBy(const PxGeMatrix2d& right) {
    return setToProduct(*this, right);
}

// Drops the success flag; a caller who has to know whether an inverse exists needs the overload
// that returns bool.
PxGeMatrix2d PxGeMatrix2d::inverse() const {
    PxGeMatrix2d result = *this;
    inverse(result, 1e-300);
    return result;
}

// Source and result are the same array here, so GeMatrixOps::invert must allow for that.
PxGeMatrix2d& PxGeMatrix2d::invert() {
    inverse(*this, 1e-300);
    return *this;
}

bool PxGeMatrix2d::inverse(PxGeMatrix2d& result, double tol) const {
    return GeMatrixOps::invert(entry, result.entry, tol);
}

bool PxGeMatrix2d::isSingular(const PxGeTol& tol) const {
    const double scaleOfColumns = column(*this, 0).length() * column(*this, 1).length();
    if (scaleOfColumns == 0.0)
        return true;
    // Relative to the column lengths the determinant is the sine of the angle between them, so
    // size does not matter. Uniform scaling by 0.001 has determinant 1e-6 but a ratio of 1, and is
    // not singular.
    return std::fabs(det()) <= tol.equalVector() * scaleOfColumns;
}

PxGeMatrix2d PxGeMatrix2d::transpose() const {
    PxGeMatrix2d result = *this;
    return result.transposeIt();
}

PxGeMatrix2d& PxGeMatrix2d::transposeIt() {
    GeMatrixOps::transpose(entry);
    return *this;
}

double PxGeMatrix2d::det() const {
    return GeMatrixOps::determinant(entry);
}

// Takes the longer column, so scale factors 2 and -5 give 5.
double PxGeMatrix2d::scale() const {
    return std::max(column(*this, 0).length(), column(*this, 1).length());
}

// Asks only for perpendicular columns; their lengths may differ, and isUniScaledOrtho adds that
// test.
bool PxGeMatrix2d::isScaledOrtho(const PxGeTol& tol) const {
    const PxGeVector2d x = column(*this, 0);
    const PxGeVector2d y = column(*this, 1);
    return x.isPerpendicularTo(y, tol);
}

bool PxGeMatrix2d::isUniScaledOrtho(const PxGeTol& tol) const {
    if (!isScaledOrtho(tol))
        return false;
    const double lx = column(*this, 0).length();
    const double ly = column(*this, 1).length();
    return std::fabs(lx - ly) <= tol.equalVector() * std::max(lx, ly);
}

// Splits the linear part into a scale and either a rotation angle or a mirror direction. The
// outputs are left untouched when the result is false.
bool PxGeMatrix2d::isConformal(double& scale, double& angle, bool& isMirror,
                               PxGeVector2d& reflex) const {
    if (!isUniScaledOrtho())
        return false;
    const PxGeVector2d x = column(*this, 0);
    scale = x.length();
    isMirror = det() < 0.0;
    angle = x.angle();
    // A mirror line at angle t sends the X axis to 2t, so half the angle gives the line. Mirroring
    // in y = x sends X to 90 degrees, and reflex points along 45.
    reflex = isMirror ? PxGeVector2d(std::cos(0.5 * angle), std::sin(0.5 * angle)) : PxGeVector2d();
    // Cleared only now, because reflex is derived from the angle.
    if (isMirror)
        angle = 0.0;
    return true;
}

// The vector tolerance is applied to the translation entries too, not the point tolerance.
bool PxGeMatrix2d::isEqualTo(const PxGeMatrix2d& m, const PxGeTol& tol) const {
    return GeMatrixOps::equal(entry, m.entry, tol.equalVector());
}

PxGeVector2d PxGeMatrix2d::translation() const {
    return column(*this, 2);
}

// The setter returns a reference to the temporary, and returning by value copies the matrix before
// that temporary is destroyed.
PxGeMatrix2d PxGeMatrix2d::translation(const PxGeVector2d& v) {
    return PxGeMatrix2d().setToTranslation(v);
}
PxGeMatrix2d PxGeMatrix2d::rotation(double angle, const PxGePoint2d& center) {
    return PxGeMatrix2d().setToRotation(angle, center);
}
PxGeMatrix2d PxGeMatrix2d::scaling(double factor, const PxGePoint2d& center) {
    return PxGeMatrix2d().setToScaling(factor, center);
}
PxGeMatrix2d PxGeMatrix2d::scaling(const PxGeScale2d& scale, const PxGePoint2d& center) {
    return PxGeMatrix2d().setToScaling(scale, center);
}
PxGeMatrix2d PxGeMatrix2d::mirroring(const PxGePoint2d& point) {
    return PxGeMatrix2d().setToMirroring(point);
}
PxGeMatrix2d PxGeMatrix2d::mirroring(const PxGeLine2d& line) {
    return PxGeMatrix2d().setToMirroring(line);
}
PxGeMatrix2d PxGeMatrix2d::alignCoordSys(const PxGePoint2d& fromOrigin, const PxGeVector2d& fromX,
                                         const PxGeVector2d& fromY, const PxGePoint2d& toOrigin,
                                         const PxGeVector2d& toX, const PxGeVector2d& toY) {
    return PxGeMatrix2d().setToAlignCoordSys(fromOrigin, fromX, fromY, toOrigin, toX, toY);
}
