/*
 * Represents a plane by an origin, two axes and a normal, and answers distance, projection,
 * intersection and alignment queries on it. Construction and transforms both go through setAxes,
 * which keeps the normal in step with the axes. Distance and projection then need just dot
 * products with that normal, and intersectWith builds on projectPoint.
 */
#include "PxGePlanarEnt.h"

#include "GeTolerance.h"
#include "PxGeLinearEnt3d.h"

#include <cmath>

PxGePlanarEnt::PxGePlanarEnt()
    : PxGePlanarEnt(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis, PxGeVector3d::kYAxis) {}

PxGePlanarEnt::PxGePlanarEnt(const PxGePoint3d& origin, const PxGeVector3d& uAxis,
                             const PxGeVector3d& vAxis) {
    setAxes(origin, uAxis, vAxis);
}

void PxGePlanarEnt::setAxes(const PxGePoint3d& origin, const PxGeVector3d& uAxis,
                            const PxGeVector3d& vAxis) {
    origin_ = origin;
    uAxis_ = uAxis;
    vAxis_ = vAxis;
    const PxGeVector3d n = uAxis.crossProduct(vAxis);
    // The distance and projection formulas rely on unit length here. Parallel or zero axes give no
    // direction, so the default vector is stored instead of dividing by zero.
    normal_ = n.isZeroLength(PxGeTol(0.0, 1e-300)) ? PxGeVector3d() : n / n.length();
}

bool PxGePlanarEnt::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kPlanarEnt || kind == PxGe::kSurface || PxGeEntity3d::isKindOf(kind);
}

bool PxGePlanarEnt::transformBy(const PxGeMatrix3d& m) {
    // The normal is rebuilt from the transformed axes, since applying the matrix to it directly
    // could tilt it off the plane under uneven scaling.
    setAxes(m * origin_, m * uAxis_, m * vAxis_);
    return true;
}

bool PxGePlanarEnt::isOn(const PxGePoint3d& point, const PxGeTol& tol) const {
    return distanceTo(point) <= GeTolerance::pointTol(tol, point, origin_);
}

void PxGePlanarEnt::getCoordSystem(PxGePoint3d& origin, PxGeVector3d& axis1,
                                   PxGeVector3d& axis2) const {
    origin = origin_;
    axis1 = uAxis_;
    axis2 = vAxis_;
}

PxGePoint3d PxGePlanarEnt::closestPointTo(const PxGePoint3d& point) const {
    return point - normal_ * (point - origin_).dotProduct(normal_);
}

double PxGePlanarEnt::distanceTo(const PxGePoint3d& point) const {
    return std::fabs((point - origin_).dotProduct(normal_));
}

bool PxGePlanarEnt::projectPoint(const PxGePoint3d& point, const PxGeVector3d& direction,
                                 PxGePoint3d& projected) const {
    const double along = direction.dotProduct(normal_);
    // Scaling by the direction's length makes this a test of angle, and <= also rejects a zero
    // direction. It must come before the division by along; on failure projected is left
    // untouched.
    if (std::fabs(along) <= PxGeContext::gTol.equalVector() * direction.length() || !isValid())
        return false;
    // With normal +Z at the origin, (0, 0, 4) along (1, 0, -1) gives along = -1 and a factor of
    // -4, so the result is (4, 0, 0).
    projected = point - direction * ((point - origin_).dotProduct(normal_) / along);
    return true;
}

bool PxGePlanarEnt::intersectWith(const PxGeLinearEnt3d& line, PxGePoint3d& point,
                                  const PxGeTol& tol) const {
    if (isParallelTo(line, tol))
        return false;
    PxGePoint3d hit;
    if (!projectPoint(line.pointOnLine(), line.direction(), hit))
        return false;
    double param = 0.0;
    // projectPoint treats the line as endless, so the hit must still be tested against the entity
    // itself. The parameter is not used.
    if (!line.isOn(hit, param, tol))
        return false;
    point = hit;
    return true;
}

bool PxGePlanarEnt::isParallelTo(const PxGeLinearEnt3d& line, const PxGeTol& tol) const {
    return line.direction().isPerpendicularTo(normal_, tol);
}

bool PxGePlanarEnt::isParallelTo(const PxGePlanarEnt& plane, const PxGeTol& tol) const {
    return normal_.isParallelTo(plane.normal_, tol);
}

bool PxGePlanarEnt::isPerpendicularTo(const PxGePlanarEnt& plane, const PxGeTol& tol) const {
    return normal_.isPerpendicularTo(plane.normal_, tol);
}

bool PxGePlanarEnt::isCoplanarTo(const PxGePlanarEnt& plane, const PxGeTol& tol) const {
    // Once the planes are parallel, testing one point of the other plane is enough.
    return isParallelTo(plane, tol) && isOn(plane.origin_, tol);
}
