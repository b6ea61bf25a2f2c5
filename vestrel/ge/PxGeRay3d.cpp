/*
 * Defines a ray as a linear entity whose parameter range starts at 0 and has no upper end. The
 * constructors and set both establish that range.
 */
#include "PxGeRay3d.h"

PxGeRay3d::PxGeRay3d() : PxGeRay3d(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis) {}

PxGeRay3d::PxGeRay3d(const PxGePoint3d& point, const PxGeVector3d& direction)
    : PxGeLinearEnt3d(point, direction, PxGeInterval::boundedBelow(0.0)) {}

PxGeRay3d::PxGeRay3d(const PxGePoint3d& p1, const PxGePoint3d& p2) : PxGeRay3d(p1, p2 - p1) {}

bool PxGeRay3d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kRay3d || PxGeLinearEnt3d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity3d> PxGeRay3d::copy() const {
    return std::make_unique<PxGeRay3d>(*this);
}

// The range is set again along with the carrier, so the ray starts at point whatever range_ held
// before.
PxGeRay3d& PxGeRay3d::set(const PxGePoint3d& point, const PxGeVector3d& direction) {
    setCarrier(point, direction);
    range_.set(true, 0.0);
    return *this;
}

PxGeRay3d& PxGeRay3d::set(const PxGePoint3d& p1, const PxGePoint3d& p2) {
    return set(p1, p2 - p1);
}
