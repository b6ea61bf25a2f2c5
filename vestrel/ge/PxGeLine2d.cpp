/*
 * Represents an infinite 2D line by wrapping a 3D one: points and vectors are lifted by to3d and
 * kept in line_. The two-point forms reduce to a point and the difference p2 - p1.
 */
#include "PxGeLine2d.h"

#include "GeEmbed.h"

using GeEmbed::to3d;

const PxGeLine2d PxGeLine2d::kXAxis(PxGePoint2d::kOrigin, PxGeVector2d::kXAxis);
const PxGeLine2d PxGeLine2d::kYAxis(PxGePoint2d::kOrigin, PxGeVector2d::kYAxis);

PxGeLine2d::PxGeLine2d() = default;

PxGeLine2d::PxGeLine2d(const PxGePoint2d& point, const PxGeVector2d& direction)
    : line_(to3d(point), to3d(direction)) {}

PxGeLine2d::PxGeLine2d(const PxGePoint2d& p1, const PxGePoint2d& p2) : PxGeLine2d(p1, p2 - p1) {}

// Stored as given, without a check that the line lies in the XY plane, so the caller has to ensure
// it.
PxGeLine2d::PxGeLine2d(const PxGeLine3d& inXYPlane) : line_(inXYPlane) {}

bool PxGeLine2d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kLine2d || PxGeLinearEnt2d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity2d> PxGeLine2d::copy() const {
    return std::make_unique<PxGeLine2d>(*this);
}

PxGeLine2d& PxGeLine2d::set(const PxGePoint2d& point, const PxGeVector2d& direction) {
    line_.set(to3d(point), to3d(direction));
    return *this;
}

PxGeLine2d& PxGeLine2d::set(const PxGePoint2d& p1, const PxGePoint2d& p2) {
    return set(p1, p2 - p1);
}
