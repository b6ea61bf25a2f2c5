/*
 * Builds, combines and queries 4x4 transforms that act on column vectors: the images of the axes
 * stand in columns 0 to 2 and the translation in column 3. Each setter overwrites the whole matrix
 * and returns it, and the static factories run the matching setter on a temporary. Rotation,
 * scaling, mirroring and projection work out a 3x3 part first, then share one helper that derives
 * the translation from a point that must stay put. Products, inverses, transposes and determinants
 * are passed on to GeMatrixOps.
 */
#include "PxGeMatrix3d.h"

#include "GeMatrixOps.h"
#include "PxGeLine3d.h"
#include "PxGeMatrix2d.h"
#include "PxGePlane.h"

#include <algorithm>
#include <cmath>

// Constant-initialised, so static objects in other source files can read it during their own
// initialisation.
constinit const PxGeMatrix3d PxGeMatrix3d::kIdentity;

namespace {

using Linear = double[3][3];

// Reads the top three rows only, so column 3 gives the translation and the bottom row is ignored.
PxGeVector3d column(const PxGeMatrix3d& m, int c) {
    return {m.entry[0][c], m.entry[1][c], m.entry[2][c]};
}

// Sets the linear part and the translation that keeps the fixed point in place.
PxGeMatrix3d& setLinearAbout(PxGeMatrix3d& m, const Linear& a, const PxGePoint3d& fixed) {
    // Puts 0 0 0 1 into the bottom row, which the loop below does not write.
    m.setToIdentity();
    for (int r = 0; r < 3; ++r) {
        double moved = 0.0;
        for (int c = 0; c < 3; ++c) {
            m.entry[r][c] = a[r][c];
            moved += a[r][c] * fixed[c];
        }
        // Solves A * fixed + t = fixed for t. Scaling by 2 about (1, 0, 0) gives moved = 2 and t =
        // -1 in x, so x = 1 maps to 2 - 1 = 1.
        m.entry[r][3] = fixed[r] - moved;
    }
    return m;
}

// a[r][c] = s * u[r] * v[c] + (r == c ? diagonal : 0)
void outer(Linear& a, const PxGeVector3d& u, const PxGeVector3d& v, double s, double diagonal) {
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            a[r][c] = s * u[r] * v[c] + (r == c ? diagonal : 0.0);
}

// The arbitrary-axis coordinate system of a normal.
void arbitraryAxes(const PxGeVector3d& normal, PxGeVector3d& x, PxGeVector3d& y, PxGeVector3d& z) {
    z = normal.normal();
    x = z.perpVector();
    // The order z cross x makes the system right-handed: z = (0, 0, 1) and x = (1, 0, 0) give y =
    // (0, 1, 0).
    y = z.crossProduct(x).normal();
}

} // namespace

PxGeMatrix3d PxGeMatrix3d::operator*(const PxGeMatrix3d& m) const {
    PxGeMatrix3d result;
    return result.setToProduct(*this, m);
}

// The right-hand operand becomes the transform that is applied to a point first.
PxGeMatrix3d& PxGeMatrix3d::operator*=(const PxGeMatrix3d& m) {
    return postMultBy(m);
}

PxGeMatrix3d& PxGeMatrix3d::setToIdentity() {
    GeMatrixOps::setIdentity(entry);
    return *this;
}

// preMultBy and postMultBy pass this matrix as an operand too, so multiply has to cope with an
// output array that is also an input.
PxGeMatrix3d& PxGeMatrix3d::setToProduct(const PxGeMatrix3d& a, const PxGeMatrix3d& b) {
    GeMatrixOps::multiply(a.entry, b.entry, entry);
    return *this;
}

PxGeMatrix3d& PxGeMatrix3d::setToTranslation(const PxGeVector3d& v) {
    setToIdentity();
    for (int r = 0; r < 3; ++r)
        entry[r][3] = v[r];
    return *this;
}

// The angle is in radians and turns counterclockwise when the axis points at the viewer. The axis
// may have any length, but it must have a direction.
PxGeMatrix3d& PxGeMatrix3d::setToRotation(double angle, const PxGeVector3d& axis,
                                          const PxGePoint3d& center) {
    const PxGeVector3d k = axis.normal();
    const double c = std::cos(angle);
    const double s = std::sin(angle);
    Linear a;
    outer(a, k, k, 1.0 - c, c); // Rodrigues: c I + (1 - c) k k^T + s [k]x
    // These six terms are the s [k]x part. A quarter turn about z has c = 0 and s = 1, so a[0][1]
    // = -1 and a[1][0] = 1, and (1, 0, 0) goes to (0, 1, 0).
    a[0][1] -= s * k.z;
    a[0][2] += s * k.y;
    a[1][0] += s * k.z;
    a[1][2] -= s * k.x;
    a[2][0] -= s * k.y;
    a[2][1] += s * k.x;
    return setLinearAbout(*this, a, center);
}

PxGeMatrix3d& PxGeMatrix3d::setToScaling(double factor, const PxGePoint3d& center) {
    return setToScaling(PxGeScale3d(factor), center);
}

PxGeMatrix3d& PxGeMatrix3d::setToScaling(const PxGeScale3d& scale, const PxGePoint3d& center) {
    Linear a = {{scale.sx, 0, 0}, {0, scale.sy, 0}, {0, 0, scale.sz}};
    return setLinearAbout(*this, a, center);
}

PxGeMatrix3d& PxGeMatrix3d::setToMirroring(const PxGePoint3d& point) {
    // A factor of -1 sends point + d to point - d.
    return setToScaling(-1.0, point);
}

PxGeMatrix3d& PxGeMatrix3d::setToMirroring(const PxGeLine3d& line) {
    const PxGeVector3d d = line.direction().normal();
    Linear a;
    outer(a, d, d, 2.0, -1.0);
    return setLinearAbout(*this, a, line.pointOnLine());
}

PxGeMatrix3d& PxGeMatrix3d::setToMirroring(const PxGePlane& plane) {
    const PxGeVector3d n = plane.normal();
    Linear a;
    // I - 2 n n^T negates the part along the normal and keeps the rest: n = (0, 0, 1) gives the
    // diagonal 1, 1, -1.
    outer(a, n, n, -2.0, 1.0);
    return setLinearAbout(*this, a, plane.pointOnPlane());
}

PxGeMatrix3d& PxGeMatrix3d::setToProjection(const PxGePlane& plane, const PxGeVector3d& direction) {
    const PxGeVector3d n = plane.normal();
    PxGeVector3d d = direction.normal();
    // A direction almost parallel to the plane would make the divisor below vanish, so the
    // projection falls back to the perpendicular one.
    if (std::fabs(d.dotProduct(n)) <= PxGeContext::gTol.equalVector())
        d = n;
    Linear a;
    // I - d n^T / (d . n) removes the normal component by sliding along d, whichever way d points.
    // With n = (0, 0, 1) and direction (1, 0, 1), the plane through the origin gets (x - z, y, 0)
    // for (x, y, z).
    outer(a, d, n, -1.0 / d.dotProduct(n), 1.0);
    return setLinearAbout(*this, a, plane.pointOnPlane());
}

PxGeMatrix3d& PxGeMatrix3d::setToAlignCoordSys(const PxGePoint3d& fromOrigin,
                                               const PxGeVector3d& fromX, const PxGeVector3d& fromY,
                                               const PxGeVector3d& fromZ,
                                               const PxGePoint3d& toOrigin, const PxGeVector3d& toX,
                                               const PxGeVector3d& toY, const PxGeVector3d& toZ) {
    PxGeMatrix3d from;
    from.setCoordSystem(fromOrigin, fromX, fromY, fromZ);
    PxGeMatrix3d to;
    to.setCoordSystem(toOrigin, toX, toY, toZ);
    // Read from the right: the inverse turns a point into coordinates of the first system, then
    // these are placed in the second. The from axes must be linearly independent, or there is no
    // inverse.
    return setToProduct(to, from.inverse());
}

// The axes are stored as given, neither normalised nor checked, so a scaled or skewed system is
// possible.
PxGeMatrix3d& PxGeMatrix3d::setCoordSystem(const PxGePoint3d& origin, const PxGeVector3d& xAxis,
                                           const PxGeVector3d& yAxis, const PxGeVector3d& zAxis) {
    setToIdentity();
    for (int r = 0; r < 3; ++r) {
        entry[r][0] = xAxis[r];
        entry[r][1] = yAxis[r];
        entry[r][2] = zAxis[r];
        entry[r][3] = origin[r];
    }
    return *this;
}

void PxGeMatrix3d::getCoordSystem(PxGePoint3d& origin, PxGeVector3d& xAxis, PxGeVector3d& yAxis,
                                  PxGeVector3d& zAxis) const {
    xAxis = column(*this, 0);
    yAxis = column(*this, 1);
    zAxis = column(*this, 2);
    const PxGeVector3d t = column(*this, 3);
    origin.set(t.x, t.y, t.z);
}

PxGeMatrix3d& PxGeMatrix3d::setToWorldToPlane(const PxGeVector3d& normal) {
    return setToPlaneToWorld(normal).invert();
}

PxGeMatrix3d& PxGeMatrix3d::setToWorldToPlane(const PxGePlane& plane) {
    return setToPlaneToWorld(plane).invert();
}

PxGeMatrix3d& PxGeMatrix3d::setToPlaneToWorld(const PxGeVector3d& normal) {
    PxGeVector3d x;
    PxGeVector3d y;
    PxGeVector3d z;
    arbitraryAxes(normal, x, y, z);
    // A normal alone gives no position, so the plane is taken through the origin.
    return setCoordSystem(PxGePoint3d::kOrigin, x, y, z);
}

PxGeMatrix3d& PxGeMatrix3d::setToPlaneToWorld(const PxGePlane& plane) {
    PxGePoint3d origin;
    PxGeVector3d u;
    PxGeVector3d v;
    // Here the in-plane axes come from the plane itself and not from arbitraryAxes.
    plane.getCoordSystem(origin, u, v);
    return setCoordSystem(origin, u, v, plane.normal());
}

PxGeMatrix3d& PxGeMatrix3d::preMultBy(const PxGeMatrix3d& left) {
    return setToProduct(left, *this);
}

PxGeMatrix3d& PxGeMatrix3d::postMultBy(const PxGeMatrix3d& right) {
    return setToProduct(*this, right);
}

// The success flag of the overload with a tolerance is dropped here and in invert(). Code that
// must know whether an inverse exists has to call that overload itself.
PxGeMatrix3d PxGeMatrix3d::inverse() const {
    PxGeMatrix3d result = *this;
    inverse(result, 1e-300);
    return result;
}

PxGeMatrix3d& PxGeMatrix3d::invert() {
    inverse(*this, 1e-300);
    return *this;
}

bool PxGeMatrix3d::inverse(PxGeMatrix3d& result, double tol) const {
    return GeMatrixOps::invert(entry, result.entry, tol);
}

// |det| cannot exceed the product of the column lengths, so comparing the two makes the test
// independent of size. A uniform scaling by 0.001 has a determinant of 1e-9, but the product is
// 1e-9 as well, so it is not singular.
bool PxGeMatrix3d::isSingular(const PxGeTol& tol) const {
    double columns = 1.0;
    for (int c = 0; c < 4; ++c) {
        double sum = 0.0;
        for (int r = 0; r < 4; ++r)
            sum += entry[r][c] * entry[r][c];
        columns *= std::sqrt(sum);
    }
    if (columns == 0.0)
        return true;
    return std::fabs(det()) <= tol.equalVector() * columns;
}

PxGeMatrix3d PxGeMatrix3d::transpose() const {
    PxGeMatrix3d result = *this;
    return result.transposeIt();
}

PxGeMatrix3d& PxGeMatrix3d::transposeIt() {
    GeMatrixOps::transpose(entry);
    return *this;
}

double PxGeMatrix3d::det() const {
    return GeMatrixOps::determinant(entry);
}

// A column's length is the stretch of that axis, and the largest one wins: a scaling by 1, 3 and 2
// returns 3.
double PxGeMatrix3d::scale() const {
    return std::max(
        {column(*this, 0).length(), column(*this, 1).length(), column(*this, 2).length()});
}

// Only the angles between the columns count; their lengths may differ, and translation and bottom
// row are not looked at.
bool PxGeMatrix3d::isScaledOrtho(const PxGeTol& tol) const {
    const PxGeVector3d x = column(*this, 0);
    const PxGeVector3d y = column(*this, 1);
    const PxGeVector3d z = column(*this, 2);
    return x.isPerpendicularTo(y, tol) && y.isPerpendicularTo(z, tol) &&
           z.isPerpendicularTo(x, tol);
}

bool PxGeMatrix3d::isUniScaledOrtho(const PxGeTol& tol) const {
    if (!isScaledOrtho(tol))
        return false;
    const double lx = column(*this, 0).length();
    const double ly = column(*this, 1).length();
    const double lz = column(*this, 2).length();
    const double largest = std::max({lx, ly, lz});
    // The spread of the lengths is measured against the largest, so the result does not depend on
    // the overall scale.
    return largest - std::min({lx, ly, lz}) <= tol.equalVector() * largest;
}

bool PxGeMatrix3d::isAffine(const PxGeTol& tol) const {
    return std::fabs(entry[3][0]) <= tol.equalVector() &&
           std::fabs(entry[3][1]) <= tol.equalVector() &&
           std::fabs(entry[3][2]) <= tol.equalVector() &&
           std::fabs(entry[3][3] - 1.0) <= tol.equalVector();
}

bool PxGeMatrix3d::isEqualTo(const PxGeMatrix3d& m, const PxGeTol& tol) const {
    return GeMatrixOps::equal(entry, m.entry, tol.equalVector());
}

PxGeVector3d PxGeMatrix3d::translation() const {
    return column(*this, 3);
}

PxGeMatrix2d PxGeMatrix3d::convertToLocal2d() const {
    PxGeMatrix2d m;
    // Row and column 2 belong to z and are skipped, so the translation moves from column 3 to
    // column 2 of the 2D matrix.
    const int source[3] = {0, 1, 3};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            m.entry[r][c] = entry[source[r]][source[c]];
    return m;
}

// The setter returns a reference to the temporary; returning by value copies it before the
// temporary ends. The factories below work alike.
PxGeMatrix3d PxGeMatrix3d::translation(const PxGeVector3d& v) {
    return PxGeMatrix3d().setToTranslation(v);
}
PxGeMatrix3d PxGeMatrix3d::rotation(double angle, const PxGeVector3d& axis,
                                    const PxGePoint3d& center) {
    return PxGeMatrix3d().setToRotation(angle, axis, center);
}
PxGeMatrix3d PxGeMatrix3d::scaling(double factor, const PxGePoint3d& center) {
    return PxGeMatrix3d().setToScaling(factor, center);
}
PxGeMatrix3d PxGeMatrix3d::scaling(const PxGeScale3d& scale, const PxGePoint3d& center) {
    return PxGeMatrix3d().setToScaling(scale, center);
}
PxGeMatrix3d PxGeMatrix3d::mirroring(const PxGePoint3d& point) {
    return PxGeMatrix3d().setToMirroring(point);
}
PxGeMatrix3d PxGeMatrix3d::mirroring(const PxGeLine3d& line) {
    return PxGeMatrix3d().setToMirroring(line);
}
PxGeMatrix3d PxGeMatrix3d::mirroring(const PxGePlane& plane) {
    return PxGeMatrix3d().setToMirroring(plane);
}
PxGeMatrix3d PxGeMatrix3d::projection(const PxGePlane& plane, const PxGeVector3d& direction) {
    return PxGeMatrix3d().setToProjection(plane, direction);
}
PxGeMatrix3d PxGeMatrix3d::alignCoordSys(const PxGePoint3d& fromOrigin, const PxGeVector3d& fromX,
                                         const PxGeVector3d& fromY, const PxGeVector3d& fromZ,
                                         const PxGePoint3d& toOrigin, const PxGeVector3d& toX,
                                         const PxGeVector3d& toY, const PxGeVector3d& toZ) {
    return PxGeMatrix3d().setToAlignCoordSys(fromOrigin, fromX, fromY, fromZ, toOrigin, toX, toY,
                                             toZ);
}
PxGeMatrix3d PxGeMatrix3d::worldToPlane(const PxGeVector3d& normal) {
    return PxGeMatrix3d().setToWorldToPlane(normal);
}
PxGeMatrix3d PxGeMatrix3d::worldToPlane(const PxGePlane& plane) {
    return PxGeMatrix3d().setToWorldToPlane(plane);
}
PxGeMatrix3d PxGeMatrix3d::planeToWorld(const PxGeVector3d& normal) {
    return PxGeMatrix3d().setToPlaneToWorld(normal);
}
PxGeMatrix3d PxGeMatrix3d::planeToWorld(const PxGePlane& plane) {
    return PxGeMatrix3d().setToPlaneToWorld(plane);
}

PxGeMatrix3d PxGeMatrix3d::fromMatrix2d(const PxGeMatrix2d& m) {
    PxGeMatrix3d result;
    // The reverse of the mapping in convertToLocal2d. Row and column 2 are not written and keep
    // what the default constructor put there.
    const int target[3] = {0, 1, 3};
    for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c)
            result.entry[target[r]][target[c]] = m.entry[r][c];
    return result;
}
