/*
 * Gives the linear entity its bounded form: the start point, the whole start-to-end vector as
 * direction, and the range 0 to 1, so a parameter is the fraction of the way along.
 */
#include "PxGeLineSeg3d.h"

#include "PxGePlane.h"

PxGeLineSeg3d::PxGeLineSeg3d() : PxGeLineSeg3d(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis) {}

PxGeLineSeg3d::PxGeLineSeg3d(const PxGePoint3d& start, const PxGePoint3d& end)
    : PxGeLineSeg3d(start, end - start) {}

PxGeLineSeg3d::PxGeLineSeg3d(const PxGePoint3d& point, const PxGeVector3d& direction)
    : PxGeLinearEnt3d(point, direction, PxGeInterval(0.0, 1.0)) {}

bool PxGeLineSeg3d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kLineSeg3d || PxGeLinearEnt3d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity3d> PxGeLineSeg3d::copy() const {
    return std::make_unique<PxGeLineSeg3d>(*this);
}

PxGeBoundBlock3d PxGeLineSeg3d::boundBlock() const {
    return boundBlock(range_);
}

// Uses the middle of range_ rather than 0.5, since setInterval or a split can leave another range.
PxGePoint3d PxGeLineSeg3d::midPoint() const {
    return evalPoint(range_.element());
}

void PxGeLineSeg3d::getBisector(PxGePlane& plane) const {
    plane.set(midPoint(), direction_);
}

PxGeLineSeg3d& PxGeLineSeg3d::set(const PxGePoint3d& start, const PxGePoint3d& end) {
    return set(start, end - start);
}

// The range is reset too; with an older range such as 0 to 0.25 the segment would stop short of
// point + direction.
PxGeLineSeg3d& PxGeLineSeg3d::set(const PxGePoint3d& point, const PxGeVector3d& direction) {
    setCarrier(point, direction);
    range_.set(0.0, 1.0);
    return *this;
}
