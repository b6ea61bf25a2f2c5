/*
 * Represents a 2D segment by wrapping a 3D one: input is lifted with to3d, segment_ does the work,
 * and the midpoint comes back through to2d.
 */
#include "PxGeLineSeg2d.h"

#include "GeEmbed.h"

using GeEmbed::to3d;

PxGeLineSeg2d::PxGeLineSeg2d() = default;

PxGeLineSeg2d::PxGeLineSeg2d(const PxGePoint2d& start, const PxGePoint2d& end)
    : segment_(to3d(start), to3d(end)) {}

// The segment ends at point + direction, so the vector's length matters as well as its heading.
PxGeLineSeg2d::PxGeLineSeg2d(const PxGePoint2d& point, const PxGeVector2d& direction)
    : segment_(to3d(point), to3d(direction)) {}

// The caller must pass a segment in the XY plane, as no check is made.
PxGeLineSeg2d::PxGeLineSeg2d(const PxGeLineSeg3d& inXYPlane) : segment_(inXYPlane) {}

bool PxGeLineSeg2d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kLineSeg2d || PxGeLinearEnt2d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity2d> PxGeLineSeg2d::copy() const {
    return std::make_unique<PxGeLineSeg2d>(*this);
}

PxGePoint2d PxGeLineSeg2d::midPoint() const {
    return GeEmbed::to2d(segment_.midPoint());
}

PxGeLineSeg2d& PxGeLineSeg2d::set(const PxGePoint2d& start, const PxGePoint2d& end) {
    segment_.set(to3d(start), to3d(end));
    return *this;
}

PxGeLineSeg2d& PxGeLineSeg2d::set(const PxGePoint2d& point, const PxGeVector2d& direction) {
    segment_.set(to3d(point), to3d(direction));
    return *this;
}
