/*
 * Represents a 2D ray by a 3D one held in ray_, lifting points and directions with to3d on the way
 * in. The two-point form uses the difference of the points as direction.
 */
#include "PxGeRay2d.h"

#include "GeEmbed.h"

using GeEmbed::to3d;

PxGeRay2d::PxGeRay2d() = default;

PxGeRay2d::PxGeRay2d(const PxGePoint2d& point, const PxGeVector2d& direction)
    : ray_(to3d(point), to3d(direction)) {}

PxGeRay2d::PxGeRay2d(const PxGePoint2d& p1, const PxGePoint2d& p2) : PxGeRay2d(p1, p2 - p1) {}

// The ray is taken as it is, with no check that it lies in the XY plane.
PxGeRay2d::PxGeRay2d(const PxGeRay3d& inXYPlane) : ray_(inXYPlane) {}

bool PxGeRay2d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kRay2d || PxGeLinearEnt2d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity2d> PxGeRay2d::copy() const {
    return std::make_unique<PxGeRay2d>(*this);
}

PxGeRay2d& PxGeRay2d::set(const PxGePoint2d& point, const PxGeVector2d& direction) {
    ray_.set(to3d(point), to3d(direction));
    return *this;
}
