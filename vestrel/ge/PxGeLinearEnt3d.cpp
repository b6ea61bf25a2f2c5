/*
 * Evaluates, measures, splits, offsets and intersects straight curves held as a base point, a
 * direction and a parameter range, the point at t being point_ + direction_ * t. The direction
 * keeps the length it is given, so one unit of parameter covers that length and distances are
 * divided by it to become parameters. The shape of range_ goes with the concrete class: make()
 * picks a segment, ray or line from it, and setInterval() turns down a range of another shape. The
 * closest-point and line intersection methods respect range_, while evalPoint() runs along the
 * whole carrier.
 */
#include "PxGeLinearEnt3d.h"

#include "GeTolerance.h"
#include "PxGeLine3d.h"
#include "PxGeLineSeg3d.h"
#include "PxGeNurbCurve3d.h"
#include "PxGePlane.h"
#include "PxGeRay3d.h"

#include <algorithm>
#include <cmath>

namespace {

bool fitsKind(PxGe::EntityId kind, const PxGeInterval& range) {
    switch (kind) {
    case PxGe::kLineSeg3d:
        return range.isBounded();
    case PxGe::kRay3d:
        // Exactly one end may be open, and either one will do: a ray can also run in from infinity
        // and stop at an upper bound, which is what reverseParam() makes of an ordinary ray.
        return range.isBoundedBelow() != range.isBoundedAbove();
    case PxGe::kLine3d:
        return range.isUnBounded();
    default:
        return false;
    }
}

} // namespace

PxGeLinearEnt3d::PxGeLinearEnt3d(const PxGePoint3d& point, const PxGeVector3d& direction,
                                 const PxGeInterval& range)
    : point_(point), direction_(direction), range_(range) {}

void PxGeLinearEnt3d::setCarrier(const PxGePoint3d& point, const PxGeVector3d& direction) {
    point_ = point;
    direction_ = direction;
}

std::unique_ptr<PxGeLinearEnt3d> PxGeLinearEnt3d::make(const PxGePoint3d& point,
                                                       const PxGeVector3d& direction,
                                                       const PxGeInterval& range) {
    std::unique_ptr<PxGeLinearEnt3d> result;
    if (range.isBounded())
        result = std::make_unique<PxGeLineSeg3d>(point, direction);
    else if (range.isUnBounded())
        result = std::make_unique<PxGeLine3d>(point, direction);
    else
        result = std::make_unique<PxGeRay3d>(point, direction);
    // The concrete classes are built from point and direction alone, so the range asked for is put
    // in afterwards. It matches the class just chosen, so the rule of fitsKind() holds without a
    // check.
    result->range_ = range;
    return result;
}

bool PxGeLinearEnt3d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kLinearEnt3d || PxGeCurve3d::isKindOf(kind);
}

// Compares the stored form, not the set of points: the same line given from another base point or
// with a longer direction is unequal, because its parameters mean other points.
bool PxGeLinearEnt3d::isEqualTo(const PxGeEntity3d& other, const PxGeTol& tol) const {
    if (other.type() != type())
        return false;
    const auto& line = static_cast<const PxGeLinearEnt3d&>(other);
    return point_.isEqualTo(line.point_, tol) && direction_.isEqualTo(line.direction_, tol) &&
           range_.isEqualTo(line.range_);
}

bool PxGeLinearEnt3d::transformBy(const PxGeMatrix3d& m) {
    // The direction is tested before anything is stored, so a matrix that flattens the line to a
    // point returns false and leaves the object as it was. The new direction keeps its scaled
    // length, so range_ still marks the same stretch without being changed.
    const PxGeVector3d direction = m * direction_;
    if (direction.isZeroLength())
        return false;
    setCarrier(m * point_, direction);
    return true;
}

void PxGeLinearEnt3d::getInterval(PxGeInterval& range) const {
    range = range_;
}

PxGePoint3d PxGeLinearEnt3d::evalPoint(double param) const {
    return point_ + direction_ * param;
}

PxGePoint3d PxGeLinearEnt3d::evalPoint(double param, int numDeriv,
                                       PxGeVector3dArray& derivatives) const {
    derivatives.removeAll();
    // The first derivative is the direction itself and the higher ones are zero, as the point is
    // linear in the parameter.
    for (int i = 0; i < numDeriv; ++i)
        derivatives.append(i == 0 ? direction_ : PxGeVector3d());
    return evalPoint(param);
}

// Gives the nearest parameter even when the point lies off the line; a caller who needs the point
// to be on it must compare evalPoint() with the point.
double PxGeLinearEnt3d::paramOf(const PxGePoint3d& point, const PxGeTol& tol) const {
    return closestParamTo(point, tol);
}

double PxGeLinearEnt3d::closestParamTo(const PxGePoint3d& point, const PxGeTol&) const {
    const double lengthSqrd = direction_.lengthSqrd();
    if (lengthSqrd == 0.0) // a segment shrunk to a point: every parameter is as close
        return range_.clamp(0.0);
    // Dividing by the squared length gives a parameter, not a distance: with direction (2, 0, 0)
    // and a point 3 further along x, 6 / 4 = 1.5. The clamp then moves a foot outside the range to
    // the nearer end.
    return range_.clamp((point - point_).dotProduct(direction_) / lengthSqrd);
}

// Finds where the line passes the point when both are viewed along projectDirection. The part
// along that direction is taken out of the line's direction and of the offset, and the flat
// closest-point problem is solved in what remains.
double PxGeLinearEnt3d::closestParamTo(const PxGePoint3d& point,
                                       const PxGeVector3d& projectDirection,
                                       const PxGeTol& tol) const {
    const PxGeVector3d d = projectDirection.normal();
    const PxGeVector3d flatDirection = direction_ - d * direction_.dotProduct(d);
    // Seen along its own direction the line is a point: every parameter is as close.
    if (flatDirection.length() <= tol.equalVector() * direction_.length())
        return closestParamTo(point, tol);
    const PxGeVector3d offset = point - point_;
    const PxGeVector3d flatOffset = offset - d * offset.dotProduct(d);
    return range_.clamp(flatOffset.dotProduct(flatDirection) / flatDirection.lengthSqrd());
}

double PxGeLinearEnt3d::length(double fromParam, double toParam, double) const {
    return std::fabs(toParam - fromParam) * direction_.length();
}

// Inverse of length(): a length of 6 along a direction of length 2 is a step of 3 in parameter. A
// zero direction gives the datum back, and the result is not clamped to range_.
double PxGeLinearEnt3d::paramAtLength(double datumParam, double length, bool posParamDir,
                                      double) const {
    const double speed = direction_.length();
    const double step = speed > 0.0 ? length / speed : 0.0;
    return posParamDir ? datumParam + step : datumParam - step;
}

bool PxGeLinearEnt3d::isClosed(const PxGeTol&) const {
    return false;
}

bool PxGeLinearEnt3d::isPlanar(PxGePlane& plane, const PxGeTol&) const {
    // Many planes contain a line; this one is spanned by the direction and a perpendicular to it.
    plane.set(point_, direction_, direction_.perpVector() * direction_.length());
    return true;
}

bool PxGeLinearEnt3d::isLinear(PxGeLine3d& line, const PxGeTol&) const {
    getLine(line);
    return true;
}

bool PxGeLinearEnt3d::area(double&, const PxGeTol&) const {
    return false;
}

void PxGeLinearEnt3d::getSplitCurves(double param, std::unique_ptr<PxGeCurve3d>& piece1,
                                     std::unique_ptr<PxGeCurve3d>& piece2) const {
    piece1.reset();
    piece2.reset();
    // Splitting within this margin of an end gives no sliver there: that piece stays null. The
    // margin grows with param, as rounding does.
    const double eps = 1e-12 * (1.0 + std::fabs(param));
    // A param past the upper end is cut back to it, so for range [0, 10] and param 12 the first
    // piece is the whole [0, 10] and the second stays null. Both pieces keep the original
    // parameters, and splitting a ray at 3 gives a segment and a ray through make().
    if (!range_.isBoundedBelow() || param > range_.lowerBound() + eps) {
        PxGeInterval lower = range_;
        piece1 = make(
            point_, direction_,
            lower.setUpper(std::min(param, range_.isBoundedAbove() ? range_.upperBound() : param)));
    }
    if (!range_.isBoundedAbove() || param < range_.upperBound() - eps) {
        PxGeInterval upper = range_;
        piece2 = make(
            point_, direction_,
            upper.setLower(std::max(param, range_.isBoundedBelow() ? range_.lowerBound() : param)));
    }
}

// The point once at t is now at -t, so the bounds change sign as well as places: [2, 5] becomes
// [-5, -2]. An open end stays open on the other side.
PxGeCurve3d& PxGeLinearEnt3d::reverseParam() {
    direction_ = -direction_;
    PxGeInterval reversed;
    if (range_.isBoundedBelow())
        reversed.setUpper(-range_.lowerBound());
    if (range_.isBoundedAbove())
        reversed.setLower(-range_.upperBound());
    range_ = reversed;
    return *this;
}

bool PxGeLinearEnt3d::setInterval(const PxGeInterval& range) {
    if (!fitsKind(type(), range))
        return false;
    range_ = range;
    return true;
}

PxGeBoundBlock3d PxGeLinearEnt3d::boundBlock(const PxGeInterval& range) const {
    const PxGeInterval bounded = range.isBounded() ? range : searchInterval();
    return PxGeBoundBlock3d(evalPoint(bounded.lowerBound()), evalPoint(bounded.upperBound()));
}

Vstl::ErrorStatus PxGeLinearEnt3d::getOffsetCurves(double distance, const PxGeVector3d& planeNormal,
                                                   PxGeCurve3dPtrArray& offsetCurves,
                                                   const PxGeTol& tol) const {
    // With direction x and plane normal z the side is -y, so a positive distance moves the line
    // that way. A normal along the line gives no side at all and is refused before the distance is
    // looked at.
    const PxGeVector3d side = direction_.crossProduct(planeNormal);
    if (side.isZeroLength(tol))
        return Vstl::eInvalidInput;
    if (distance == 0.0)
        return Vstl::eInvalidOffset;
    auto offset = make(point_ + side.normal() * distance, direction_, range_);
    offsetCurves.push_back(std::move(offset));
    return Vstl::eOk;
}

std::unique_ptr<PxGeNurbCurve3d> PxGeLinearEnt3d::toNurbCurve(const PxGeTol&) const {
    if (!range_.isBounded())
        return nullptr;
    // The range goes over with the segment, so the spline has the same parameters as this curve.
    PxGeLineSeg3d segment(point_, direction_);
    segment.setInterval(range_);
    return std::make_unique<PxGeNurbCurve3d>(segment);
}

void PxGeLinearEnt3d::getSpanParams(double from, double to, std::vector<double>& params) const {
    params.assign({from, to});
}

void PxGeLinearEnt3d::getLine(PxGeLine3d& line) const {
    line.set(point_, direction_);
}

bool PxGeLinearEnt3d::isParallelTo(const PxGeLinearEnt3d& other, const PxGeTol& tol) const {
    return direction_.isParallelTo(other.direction_, tol);
}

bool PxGeLinearEnt3d::isPerpendicularTo(const PxGeLinearEnt3d& other, const PxGeTol& tol) const {
    return direction_.isPerpendicularTo(other.direction_, tol);
}

bool PxGeLinearEnt3d::isColinearTo(const PxGeLinearEnt3d& other, const PxGeTol& tol) const {
    PxGeLine3d line;
    getLine(line);
    // Once the directions are parallel, the distance of a single point of the other line decides
    // for its whole length.
    return isParallelTo(other, tol) &&
           line.distanceTo(other.point_) <= GeTolerance::pointTol(tol, point_, other.point_);
}

bool PxGeLinearEnt3d::intersectWith(const PxGeLinearEnt3d& other, PxGePoint3d& point,
                                    const PxGeTol& tol) const {
    // Parallel directions make denom below zero, so they must be turned away before the division.
    if (isParallelTo(other, tol))
        return false;
    // Closest points of the two carriers: solve for s, t in p + s d ~ q + t e.
    const PxGeVector3d w = point_ - other.point_;
    const double a = direction_.dotProduct(direction_);
    const double b = direction_.dotProduct(other.direction_);
    const double c = other.direction_.dotProduct(other.direction_);
    const double d = direction_.dotProduct(w);
    const double e = other.direction_.dotProduct(w);
    const double denom = a * c - b * b;
    // For the x axis from the origin and a line from (2, -1, 0) along y: w = (-2, 1, 0), d = -2, e
    // = 1, denom = 1, so s = 2 and t = 1, and both give (2, 0, 0). Skew lines also have an s and a
    // t, which is why the two points are compared next.
    const double s = (b * e - c * d) / denom;
    const double t = (a * e - b * d) / denom;
    const PxGePoint3d p1 = evalPoint(s);
    const PxGePoint3d p2 = other.evalPoint(t);
    if (!p1.isEqualTo(p2, tol))
        return false;
    const double pointTol = GeTolerance::pointTol(tol, p1, p2);
    // A distance tolerance becomes a parameter tolerance when divided by the length of the
    // direction, which differs between the two lines. It is set on copies, so the ranges of both
    // lines stay unchanged.
    const double sTol = pointTol / std::sqrt(a);
    const double tTol = pointTol / std::sqrt(c);
    if (!PxGeInterval(range_).setTolerance(sTol).contains(s) ||
        !PxGeInterval(other.range_).setTolerance(tTol).contains(t))
        return false;
    point = p1;
    return true;
}

bool PxGeLinearEnt3d::intersectWith(const PxGePlanarEnt& plane, PxGePoint3d& point,
                                    const PxGeTol& tol) const {
    return plane.intersectWith(*this, point, tol);
}
