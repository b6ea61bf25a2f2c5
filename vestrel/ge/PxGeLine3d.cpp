/*
 * Gives the linear entity its unbounded form: a point, a direction and a default interval. The
 * two-point forms store p2 - p1 without normalizing it, so p1 sits at parameter 0 and p2 at 1.
 * Coincident points give a zero direction, which is not rejected here.
 */
#include "PxGeLine3d.h"

const PxGeLine3d PxGeLine3d::kXAxis(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis);
const PxGeLine3d PxGeLine3d::kYAxis(PxGePoint3d::kOrigin, PxGeVector3d::kYAxis);
const PxGeLine3d PxGeLine3d::kZAxis(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis);

PxGeLine3d::PxGeLine3d() : PxGeLine3d(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis) {}

PxGeLine3d::PxGeLine3d(const PxGePoint3d& point, const PxGeVector3d& direction)
    : PxGeLinearEnt3d(point, direction, PxGeInterval()) {}

PxGeLine3d::PxGeLine3d(const PxGePoint3d& p1, const PxGePoint3d& p2) : PxGeLine3d(p1, p2 - p1) {}

bool PxGeLine3d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kLine3d || PxGeLinearEnt3d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity3d> PxGeLine3d::copy() const {
    return std::make_unique<PxGeLine3d>(*this);
}

// Only the carrier is replaced, because a line's range has no ends to reset.
PxGeLine3d& PxGeLine3d::set(const PxGePoint3d& point, const PxGeVector3d& direction) {
    setCarrier(point, direction);
    return *this;
}

PxGeLine3d& PxGeLine3d::set(const PxGePoint3d& p1, const PxGePoint3d& p2) {
    return set(p1, p2 - p1);
}
