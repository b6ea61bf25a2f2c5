/*
 * Implements the arithmetic, tolerance tests and projections of a vector of three doubles. The
 * operations that change a vector work out their new components and store them through set, which
 * returns the same object, so calls can be chained. The direction tests bring both operands to
 * unit length first, so their tolerance compares directions and not sizes. A vector too short to
 * normalize comes back unchanged, which is why those tests check for zero length beforehand.
 */
#include "PxGeVector3d.h"

#include "PxGe.h"
#include "PxGeMatrix3d.h"
#include "PxGePlanarEnt.h"
#include "PxGePoint2d.h"

#include <cmath>

// constinit makes these constants ready before any dynamic initializer runs, so static objects in
// other sources can use them.
constinit const PxGeVector3d PxGeVector3d::kIdentity(0.0, 0.0, 1.0);
constinit const PxGeVector3d PxGeVector3d::kXAxis(1.0, 0.0, 0.0);
constinit const PxGeVector3d PxGeVector3d::kYAxis(0.0, 1.0, 0.0);
constinit const PxGeVector3d PxGeVector3d::kZAxis(0.0, 0.0, 1.0);

PxGeVector3d& PxGeVector3d::operator+=(const PxGeVector3d& v) {
    return set(x + v.x, y + v.y, z + v.z);
}
PxGeVector3d& PxGeVector3d::operator-=(const PxGeVector3d& v) {
    return set(x - v.x, y - v.y, z - v.z);
}
PxGeVector3d& PxGeVector3d::operator*=(double s) {
    return set(x * s, y * s, z * s);
}
PxGeVector3d& PxGeVector3d::operator/=(double s) {
    return set(x / s, y / s, z / s);
}

PxGeVector3d PxGeVector3d::crossProduct(const PxGeVector3d& v) const {
    return {y * v.z - z * v.y, z * v.x - x * v.z, x * v.y - y * v.x};
}

double PxGeVector3d::length() const {
    return std::sqrt(x * x + y * y + z * z);
}

double PxGeVector3d::angleTo(const PxGeVector3d& v) const {
    // atan2 of |cross| and dot keeps full precision near 0 and pi.
    return std::atan2(crossProduct(v).length(), dotProduct(v));
}

// Gives the turn from this vector to v as seen around reference, from 0 up to but not including a
// full turn. From X to -Y around Z the plain angle is pi/2, but the cross product points against
// Z, so the result is 3 pi/2.
double PxGeVector3d::angleTo(const PxGeVector3d& v, const PxGeVector3d& reference) const {
    const double a = angleTo(v);
    if (crossProduct(v).dotProduct(reference) >= 0.0)
        return a;
    const double b = PxGe::kTwoPi - a;
    // When the angle is tiny, the subtraction can round to a full turn, which has to be reported
    // as 0 to stay in range.
    return b >= PxGe::kTwoPi ? 0.0 : b;
}

double PxGeVector3d::angleOnPlane(const PxGePlanarEnt& plane) const {
    PxGePoint3d origin;
    PxGeVector3d u;
    PxGeVector3d v;
    plane.getCoordSystem(origin, u, v);
    // A vector along the plane's normal leaves nothing in the plane to measure, so it gets angle
    // 0.
    const PxGeVector3d inPlane = orthoProject(plane.normal());
    if (inPlane.isZeroLength())
        return 0.0;
    return u.angleTo(inPlane, plane.normal());
}

PxGeVector3d PxGeVector3d::normal(const PxGeTol& tol) const {
    PxGeVector3d v = *this;
    return v.normalize(tol);
}

PxGeVector3d& PxGeVector3d::normalize(const PxGeTol& tol) {
    const double len = length();
    // A vector within tolerance keeps its value instead of becoming zero or unit length. The
    // second test prevents a division by zero when the tolerance itself is zero.
    if (len > tol.equalVector() && len > 0.0)
        *this /= len;
    return *this;
}

PxGeVector3d PxGeVector3d::perpVector() const {
    const PxGeVector3d n = normal();
    // Crossing with Z would lose precision when the vector lies almost along Z, so Y is used
    // there. For example, (0, 0, 1) gives Y x Z = (1, 0, 0), while (1, 0, 0) gives Z x X = (0, 1,
    // 0).
    const bool nearZ = std::fabs(n.x) < 1.0 / 64.0 && std::fabs(n.y) < 1.0 / 64.0;
    return (nearZ ? kYAxis : kZAxis).crossProduct(n).normal();
}

int PxGeVector3d::largestElement() const {
    // Ties go to the lower index, and signs are ignored: (1, -3, 3) gives 1.
    if (std::fabs(x) >= std::fabs(y) && std::fabs(x) >= std::fabs(z))
        return 0;
    return std::fabs(y) >= std::fabs(z) ? 1 : 2;
}

bool PxGeVector3d::isZeroLength(const PxGeTol& tol) const {
    return length() <= tol.equalVector();
}

bool PxGeVector3d::isUnitLength(const PxGeTol& tol) const {
    return std::fabs(length() - 1.0) <= tol.equalVector();
}

bool PxGeVector3d::isParallelTo(const PxGeVector3d& v, const PxGeTol& tol) const {
    if (isZeroLength(tol) || v.isZeroLength(tol))
        return false;
    // The cross product also vanishes for opposite vectors, so they count as parallel here but not
    // in isCodirectionalTo.
    return normal().crossProduct(v.normal()).length() <= tol.equalVector();
}

bool PxGeVector3d::isCodirectionalTo(const PxGeVector3d& v, const PxGeTol& tol) const {
    if (isZeroLength(tol) || v.isZeroLength(tol))
        return false;
    return (normal() - v.normal()).length() <= tol.equalVector();
}

bool PxGeVector3d::isPerpendicularTo(const PxGeVector3d& v, const PxGeTol& tol) const {
    if (isZeroLength(tol) || v.isZeroLength(tol))
        return false;
    return std::fabs(normal().dotProduct(v.normal())) <= tol.equalVector();
}

bool PxGeVector3d::isEqualTo(const PxGeVector3d& v, const PxGeTol& tol) const {
    return (*this - v).length() <= tol.equalVector();
}

// The arguments arrive by value, so callers such as transformBy can compute all three from the old
// components before any is overwritten.
PxGeVector3d& PxGeVector3d::set(double xx, double yy, double zz) {
    x = xx;
    y = yy;
    z = zz;
    return *this;
}

PxGeVector3d& PxGeVector3d::negate() {
    return set(-x, -y, -z);
}

PxGeVector3d& PxGeVector3d::transformBy(const PxGeMatrix3d& m) {
    // Only the upper left 3x3 part is applied: a vector has no position, so translation does not
    // affect it.
    const auto& e = m.entry;
    return set(e[0][0] * x + e[0][1] * y + e[0][2] * z, e[1][0] * x + e[1][1] * y + e[1][2] * z,
               e[2][0] * x + e[2][1] * y + e[2][2] * z);
}

PxGeVector3d& PxGeVector3d::rotateBy(double angle, const PxGeVector3d& axis) {
    return transformBy(PxGeMatrix3d::rotation(angle, axis));
}

PxGeVector3d& PxGeVector3d::mirror(const PxGeVector3d& normalToPlane) {
    const PxGeVector3d n = normalToPlane.normal();
    return *this -= n * (2.0 * dotProduct(n));
}

PxGeVector3d PxGeVector3d::orthoProject(const PxGeVector3d& planeNormal) const {
    const PxGeVector3d n = planeNormal.normal();
    return *this - n * dotProduct(n);
}

PxGeVector3d PxGeVector3d::project(const PxGeVector3d& planeNormal,
                                   const PxGeVector3d& direction) const {
    // The length of planeNormal cancels out in the quotient below. Projecting (3, 0, 2) along (1,
    // 0, 1) onto the plane with normal Z takes away 2 times the direction and gives (1, 0, 0). A
    // direction lying in the plane cannot reach it, so the vector is returned unchanged.
    const double along = direction.dotProduct(planeNormal);
    if (std::fabs(along) <= PxGeContext::gTol.equalVector() * direction.length())
        return *this;
    return *this - direction * (dotProduct(planeNormal) / along);
}

PxGeVector2d PxGeVector3d::convert2d(const PxGePlanarEnt& plane) const {
    PxGePoint3d origin;
    PxGeVector3d u;
    PxGeVector3d v;
    plane.getCoordSystem(origin, u, v);
    // Solve this = a u + b v in the least-squares sense, so skew axes work too.
    const double uu = u.dotProduct(u);
    const double uv = u.dotProduct(v);
    const double vv = v.dotProduct(v);
    // The determinant is zero when the axes are parallel or one is zero, and then no unique
    // solution exists. With u = (2, 0, 0), v = (0, 1, 0) and the vector (4, 3, 5), it is 4 and the
    // result is (2, 3).
    const double det = uu * vv - uv * uv;
    if (det == 0.0)
        return {};
    const double pu = dotProduct(u);
    const double pv = dotProduct(v);
    return {(pu * vv - pv * uv) / det, (pv * uu - pu * uv) / det};
}

PxGeVector3d operator*(const PxGeMatrix3d& m, const PxGeVector3d& v) {
    PxGeVector3d result = v;
    return result.transformBy(m);
}
