/*
 * Builds planes from a normal, two axes, three points or the coefficients of ax + by + cz + d = 0,
 * and converts back to most of these forms. The set overloads end in setAxes, so the inherited
 * origin, axes and normal change together. Line intersection is left to the base class, while the
 * intersection of two planes is worked out here from both unit normals.
 */
#include "PxGePlane.h"

#include "PxGeLine3d.h"

#include <cmath>

// The axes of the three constants follow in cyclic order, which makes their normals +Z, +X and +Y.
const PxGePlane PxGePlane::kXYPlane(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis,
                                    PxGeVector3d::kYAxis);
const PxGePlane PxGePlane::kYZPlane(PxGePoint3d::kOrigin, PxGeVector3d::kYAxis,
                                    PxGeVector3d::kZAxis);
const PxGePlane PxGePlane::kZXPlane(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis,
                                    PxGeVector3d::kXAxis);

PxGePlane::PxGePlane() = default;

PxGePlane::PxGePlane(const PxGePoint3d& origin, const PxGeVector3d& normal) {
    set(origin, normal);
}

PxGePlane::PxGePlane(const PxGePoint3d& origin, const PxGeVector3d& uAxis,
                     const PxGeVector3d& vAxis)
    : PxGePlanarEnt(origin, uAxis, vAxis) {}

PxGePlane::PxGePlane(const PxGePoint3d& p1, const PxGePoint3d& p2, const PxGePoint3d& p3) {
    set(p1, p2, p3);
}

PxGePlane::PxGePlane(double a, double b, double c, double d) {
    set(a, b, c, d);
}

bool PxGePlane::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kPlane || PxGePlanarEnt::isKindOf(kind);
}

std::unique_ptr<PxGeEntity3d> PxGePlane::copy() const {
    return std::make_unique<PxGePlane>(*this);
}

// The exact type check is what makes the cast valid. Planes that coincide but face opposite ways
// are not equal.
bool PxGePlane::isEqualTo(const PxGeEntity3d& other, const PxGeTol& tol) const {
    if (other.type() != PxGe::kPlane)
        return false;
    const auto& plane = static_cast<const PxGePlane&>(other);
    return isCoplanarTo(plane, tol) && normal_.dotProduct(plane.normal_) > 0.0;
}

// Positive on the side the normal points to, negative on the other.
double PxGePlane::signedDistanceTo(const PxGePoint3d& point) const {
    return (point - origin_).dotProduct(normal_);
}

bool PxGePlane::intersectWith(const PxGeLinearEnt3d& line, PxGePoint3d& point,
                              const PxGeTol& tol) const {
    return PxGePlanarEnt::intersectWith(line, point, tol);
}

bool PxGePlane::intersectWith(const PxGePlane& other, PxGeLine3d& line, const PxGeTol& tol) const {
    const PxGeVector3d direction = normal_.crossProduct(other.normal_);
    // For unit normals this length is the sine of the angle between the planes, so the tolerance
    // acts on the angle. On false, line is unchanged.
    if (direction.length() <= tol.equalVector())
        return false;
    // The point of the line nearest to the origin solves n1.p = d1, n2.p = d2, dir.p = 0.
    const double d1 = normal_.dotProduct(origin_.asVector());
    const double d2 = other.normal_.dotProduct(other.origin_.asVector());
    // For the planes x = 2 and y = 3 the direction is +Z, d1 is 2 and d2 is 3, which gives the
    // point (2, 3, 0). The division is needed because direction is not of unit length.
    const PxGeVector3d p =
        (other.normal_.crossProduct(direction) * d1 + direction.crossProduct(normal_) * d2) /
        direction.lengthSqrd();
    line.set(PxGePoint3d(p.x, p.y, p.z), direction.normal());
    return true;
}

// The coefficients belong to the unit normal, so they can differ by a factor from those passed to
// set. The plane z = 5 facing up gives 0, 0, 1, -5.
void PxGePlane::getCoefficients(double& a, double& b, double& c, double& d) const {
    a = normal_.x;
    b = normal_.y;
    c = normal_.z;
    d = -normal_.dotProduct(origin_.asVector());
}

void PxGePlane::get(PxGePoint3d& origin, PxGeVector3d& uAxis, PxGeVector3d& vAxis) const {
    getCoordSystem(origin, uAxis, vAxis);
}

void PxGePlane::get(PxGePoint3d& origin, PxGeVector3d& normal) const {
    origin = origin_;
    normal = normal_;
}

// Taking v as n cross u makes u cross v point back along n, so the normal rebuilt by setAxes
// agrees with the one given.
PxGePlane& PxGePlane::set(const PxGePoint3d& origin, const PxGeVector3d& normal) {
    const PxGeVector3d n = normal.normal();
    const PxGeVector3d u = n.perpVector();
    setAxes(origin, u, n.crossProduct(u).normal());
    return *this;
}

PxGePlane& PxGePlane::set(const PxGePoint3d& origin, const PxGeVector3d& uAxis,
                          const PxGeVector3d& vAxis) {
    setAxes(origin, uAxis, vAxis);
    return *this;
}

// The middle point becomes the origin, and the order of the points decides the facing: (1, 0, 0),
// the origin and (0, 1, 0) give +Z. Points on one line span no plane.
PxGePlane& PxGePlane::set(const PxGePoint3d& p1, const PxGePoint3d& p2, const PxGePoint3d& p3) {
    setAxes(p2, p1 - p2, p3 - p2);
    return *this;
}

PxGePlane& PxGePlane::set(double a, double b, double c, double d) {
    const PxGeVector3d n(a, b, c);
    const double lengthSqrd = n.lengthSqrd();
    // Without a direction the plane stays as it was; in the four-number constructor that is the
    // base class's default XY plane.
    if (lengthSqrd == 0.0)
        return *this;
    // Picks the plane's point nearest the origin. For 0, 0, 2, -10 the factor is -10 / 4, which
    // gives (0, 0, 5).
    return set(PxGePoint3d::kOrigin - n * (d / lengthSqrd), n);
}
