/*
 * Describes a circular arc by centre, unit normal, in-plane reference vector, radius and two
 * angles, so a parameter is an angle in radians from the reference vector about the normal.
 * Evaluation, boxes and projection hand the centre and two radius-long axes to conic helpers.
 * Length, area and closest point use closed formulas in place of the base class's numerical
 * searches.
 */
#include "PxGeCircArc3d.h"

#include "GeConic.h"
#include "PxGeCurveCurveInt3d.h"
#include "PxGeEllipArc3d.h"
#include "PxGeLinearEnt3d.h"
#include "PxGeNurbCurve3d.h"
#include "PxGePlane.h"

#include <cmath>

PxGeCircArc3d::PxGeCircArc3d() = default;

PxGeCircArc3d::PxGeCircArc3d(const PxGePoint3d& center, const PxGeVector3d& normal, double radius) {
    set(center, normal, radius);
}

PxGeCircArc3d::PxGeCircArc3d(const PxGePoint3d& center, const PxGeVector3d& normal,
                             const PxGeVector3d& refVec, double radius, double startAngle,
                             double endAngle) {
    set(center, normal, refVec, radius, startAngle, endAngle);
}

// The result of set is dropped, so three points on one line leave the members at their defaults.
PxGeCircArc3d::PxGeCircArc3d(const PxGePoint3d& startPoint, const PxGePoint3d& pointOnArc,
                             const PxGePoint3d& endPoint) {
    set(startPoint, pointOnArc, endPoint);
}

bool PxGeCircArc3d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kCircArc3d || PxGeCurve3d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity3d> PxGeCircArc3d::copy() const {
    return std::make_unique<PxGeCircArc3d>(*this);
}

bool PxGeCircArc3d::isEqualTo(const PxGeEntity3d& other, const PxGeTol& tol) const {
    if (other.type() != type())
        return false;
    const auto& arc = static_cast<const PxGeCircArc3d&>(other);
    // Angles are not compared directly, since arcs with different reference vectors can trace the
    // same points. The sweep separates a full circle from an arc of no length, whose ends also
    // coincide.
    return center_.isEqualTo(arc.center_, tol) && normal_.isEqualTo(arc.normal_, tol) &&
           std::fabs(radius_ - arc.radius_) <= tol.equalPoint() &&
           startPoint().isEqualTo(arc.startPoint(), tol) &&
           endPoint().isEqualTo(arc.endPoint(), tol) &&
           std::fabs((end_ - start_) - (arc.end_ - arc.start_)) <= tol.equalVector();
}

bool PxGeCircArc3d::transformBy(const PxGeMatrix3d& m) {
    if (!m.isAffine())
        return false;
    // A circle stays one only if its two radius vectors map to equally long, perpendicular
    // vectors; doubling x alone turns unit axes along x and y into lengths 2 and 1 and is refused.
    // Members are written only after these tests, so a refusal leaves the arc as it was.
    const PxGeVector3d x = m * (refVec_ * radius_);
    const PxGeVector3d y = m * (yAxis() * radius_);
    const double r = x.length();
    const double ry = y.length();
    // The image axes are compared as directions, so that circles of any size transform alike.
    if (!(r > 0.0) || !(ry > 0.0) || std::fabs(ry - r) > 1e-9 * r)
        return false;
    const PxGeVector3d unitX = x / r;
    const PxGeVector3d unitY = y / ry;
    if (std::fabs(unitX.dotProduct(unitY)) > 1e-9)
        return false;
    center_ = m * center_;
    refVec_ = unitX;
    // Rebuilt from the mapped axes instead of mapping the normal, so start_ and end_ stay valid
    // under a mirroring matrix too.
    normal_ = unitX.crossProduct(unitY).normal();
    radius_ = r;
    return true;
}

void PxGeCircArc3d::getInterval(PxGeInterval& range) const {
    range.set(start_, end_);
}

PxGePoint3d PxGeCircArc3d::evalPoint(double param, int numDeriv,
                                     PxGeVector3dArray& derivatives) const {
    return GeConic::evalPoint(center_, refVec_ * radius_, yAxis() * radius_, param, numDeriv,
                              derivatives);
}

double PxGeCircArc3d::closestParamTo(const PxGePoint3d& point, const PxGeTol&) const {
    const PxGeVector3d offset = point - center_;
    const PxGeVector3d inPlane = offset - normal_ * offset.dotProduct(normal_);
    // A point on the axis is equally far from the whole arc, so any parameter would do and start_
    // is returned.
    if (inPlane.length() <= 1e-14 * (1.0 + radius_))
        return start_;
    const double angle = GeConic::angleFrom(refVec_.angleTo(inPlane, normal_), start_);
    if (angle <= end_)
        return angle;
    // The angle falls in the gap, so the nearer end wins: for a unit arc from 0 to pi/2 and the
    // point at angle pi, the ends are 2 and about 1.41 away and end_ is returned.
    return point.distanceTo(evalPoint(start_)) <= point.distanceTo(evalPoint(end_)) ? start_ : end_;
}

double PxGeCircArc3d::length(double fromParam, double toParam, double) const {
    return radius_ * std::fabs(toParam - fromParam);
}

double PxGeCircArc3d::paramAtLength(double datumParam, double length, bool posParamDir,
                                    double) const {
    // Arc length is radius times angle, so 3 units along a radius of 2 is a step of 1.5. The
    // result is not held to the interval, unlike the base class version.
    const double step = length / radius_;
    return posParamDir ? datumParam + step : datumParam - step;
}

bool PxGeCircArc3d::isClosed(const PxGeTol& tol) const {
    return end_ - start_ >= PxGe::kTwoPi - tol.equalVector() || PxGeCurve3d::isClosed(tol);
}

bool PxGeCircArc3d::isPeriodic(double& period) const {
    period = PxGe::kTwoPi;
    return isClosed();
}

bool PxGeCircArc3d::isPlanar(PxGePlane& plane, const PxGeTol&) const {
    plane.set(center_, refVec_, yAxis());
    return true;
}

bool PxGeCircArc3d::isLinear(PxGeLine3d&, const PxGeTol&) const {
    return false;
}

bool PxGeCircArc3d::area(double& value, const PxGeTol&) const {
    const double sweep = end_ - start_;
    // Sector minus the triangle under the chord, which leaves the region between arc and chord; a
    // half circle of radius 2 gives 0.5 * 4 * pi, about 6.28.
    value = 0.5 * radius_ * radius_ * (sweep - std::sin(sweep));
    return true;
}

PxGeCurve3d& PxGeCircArc3d::reverseParam() {
    const double sweep = end_ - start_;
    // The old end becomes parameter 0 and the flipped normal makes angles run back towards the old
    // start, so an interval of 1 to 3 becomes 0 to 2. The reference vector must be found first,
    // while the old normal still holds for evalPoint.
    refVec_ = (evalPoint(end_) - center_).normal();
    normal_ = -normal_;
    start_ = 0.0;
    end_ = sweep;
    return *this;
}

bool PxGeCircArc3d::setInterval(const PxGeInterval& range) {
    if (!range.isBounded() || range.length() > PxGe::kTwoPi + 1e-12)
        return false;
    start_ = range.lowerBound();
    end_ = range.upperBound();
    return true;
}

PxGeBoundBlock3d PxGeCircArc3d::boundBlock(const PxGeInterval& range) const {
    return GeConic::box(center_, refVec_ * radius_, yAxis() * radius_, range.lowerBound(),
                        range.upperBound());
}

std::unique_ptr<PxGeCurve3d> PxGeCircArc3d::project(const PxGePlane& plane,
                                                    const PxGeVector3d& direction,
                                                    const PxGeTol& tol) const {
    if (!plane.isValid() || direction.isZeroLength(tol) ||
        direction.isPerpendicularTo(plane.normal(), tol))
        return nullptr;
    return PxGeEllipArc3d::affineImage(center_, refVec_ * radius_, yAxis() * radius_, start_, end_,
                                       PxGeMatrix3d::projection(plane, direction), tol);
}

Vstl::ErrorStatus PxGeCircArc3d::getOffsetCurves(double distance, const PxGeVector3d& planeNormal,
                                                 PxGeCurve3dPtrArray& offsetCurves,
                                                 const PxGeTol& tol) const {
    const PxGeVector3d n = planeNormal.isZeroLength(tol) ? normal_ : planeNormal;
    if (!n.isParallelTo(normal_, tol))
        return Vstl::eNonCoplanarGeometry;
    if (distance == 0.0)
        return Vstl::eInvalidOffset;
    // Right of the direction of travel is outwards when the arc turns counter-clockwise.
    const double radius = radius_ + (n.dotProduct(normal_) > 0.0 ? distance : -distance);
    // A radius of 5 offset by 2 gives 7 with a normal along the arc's own and 3 with the opposite
    // one. PxGeCompositeCurve3d takes eInvalidOffset from an arc to mean that it shrank to
    // nothing, and joins the neighbours across it.
    if (radius <= tol.equalPoint())
        return Vstl::eInvalidOffset;
    auto offset = std::make_unique<PxGeCircArc3d>(*this);
    offset->radius_ = radius;
    offsetCurves.push_back(std::move(offset));
    return Vstl::eOk;
}

std::unique_ptr<PxGeNurbCurve3d> PxGeCircArc3d::toNurbCurve(const PxGeTol&) const {
    return std::make_unique<PxGeNurbCurve3d>(*this);
}

void PxGeCircArc3d::getSpanParams(double from, double to, std::vector<double>& params) const {
    GeConic::quarterSpans(from, to, params);
}

PxGeVector3d PxGeCircArc3d::tangentAt(double param) const {
    return firstDeriv(param).normal();
}

bool PxGeCircArc3d::intersectWith(const PxGeLinearEnt3d& line, int& numInt, PxGePoint3d& p1,
                                  PxGePoint3d& p2, const PxGeTol& tol) const {
    const PxGeCurveCurveInt3d intersection(*this, line, tol);
    // numInt is capped at the two points that can be handed back; p1 or p2 keeps its old value
    // when there is no such point.
    numInt = std::min(intersection.numIntPoints(), 2);
    if (numInt > 0)
        p1 = intersection.intPoint(0);
    if (numInt > 1)
        p2 = intersection.intPoint(1);
    return numInt > 0;
}

bool PxGeCircArc3d::intersectWith(const PxGeCircArc3d& arc, int& numInt, PxGePoint3d& p1,
                                  PxGePoint3d& p2, const PxGeTol& tol) const {
    const PxGeCurveCurveInt3d intersection(*this, arc, tol);
    numInt = std::min(intersection.numIntPoints(), 2);
    if (numInt > 0)
        p1 = intersection.intPoint(0);
    if (numInt > 1)
        p2 = intersection.intPoint(1);
    return numInt > 0;
}

PxGeCircArc3d& PxGeCircArc3d::setCenter(const PxGePoint3d& center) {
    center_ = center;
    return *this;
}

PxGeCircArc3d& PxGeCircArc3d::setRadius(double radius) {
    radius_ = radius;
    return *this;
}

PxGeCircArc3d& PxGeCircArc3d::setAxes(const PxGeVector3d& normal, const PxGeVector3d& refVec) {
    normal_ = normal.normal();
    // Removing the part along the normal squares the reference vector to it, so normal_ must be
    // set first. A vector that is null or parallel to the normal leaves nothing, and some
    // perpendicular is used instead.
    const PxGeVector3d inPlane = refVec - normal_ * refVec.dotProduct(normal_);
    refVec_ = inPlane.isZeroLength() ? normal_.perpVector() : inPlane.normal();
    return *this;
}

PxGeCircArc3d& PxGeCircArc3d::setAngles(double startAngle, double endAngle) {
    start_ = startAngle;
    end_ = GeConic::sweepEnd(startAngle, endAngle);
    return *this;
}

PxGeCircArc3d& PxGeCircArc3d::set(const PxGePoint3d& center, const PxGeVector3d& normal,
                                  double radius) {
    return set(center, normal, normal.perpVector(), radius, 0.0, PxGe::kTwoPi);
}

PxGeCircArc3d& PxGeCircArc3d::set(const PxGePoint3d& center, const PxGeVector3d& normal,
                                  const PxGeVector3d& refVec, double radius, double startAngle,
                                  double endAngle) {
    center_ = center;
    radius_ = radius;
    setAxes(normal, refVec);
    return setAngles(startAngle, endAngle);
}

bool PxGeCircArc3d::set(const PxGePoint3d& startPoint, const PxGePoint3d& pointOnArc,
                        const PxGePoint3d& endPoint) {
    const PxGeVector3d a = startPoint - endPoint;
    const PxGeVector3d b = pointOnArc - endPoint;
    const PxGeVector3d axb = a.crossProduct(b);
    // The cross product over both lengths is the sine of the angle at endPoint, so this refuses
    // collinear and coincident points and leaves the arc unchanged.
    if (axb.length() <= PxGeContext::gTol.equalVector() * a.length() * b.length())
        return false;
    // Circumcentre relative to endPoint. For (1,0,0), (0,1,0) and (-1,0,0), a is (2,0,0), b is
    // (1,1,0) and axb is (0,0,2); the quotient (8,0,0) / 8 puts the centre at the origin.
    const PxGeVector3d toCenter =
        (b * a.lengthSqrd() - a * b.lengthSqrd()).crossProduct(axb) / (2.0 * axb.lengthSqrd());
    center_ = endPoint + toCenter;
    // Oriented so that turning positively from startPoint meets pointOnArc before endPoint.
    normal_ = (pointOnArc - startPoint).crossProduct(endPoint - startPoint).normal();
    refVec_ = (startPoint - center_).normal();
    radius_ = startPoint.distanceTo(center_);
    start_ = 0.0;
    end_ = refVec_.angleTo(endPoint - center_, normal_);
    if (end_ == 0.0)
        end_ = PxGe::kTwoPi;
    return true;
}
