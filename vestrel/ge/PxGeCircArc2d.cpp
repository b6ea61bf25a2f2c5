/*
 * Represents a 2D circular arc by a 3D arc held in arc_, converting points and vectors on the way
 * in and out. The arc is meant to lie in the XY plane, and its direction of turn is carried by the
 * sign of the normal along Z. Setters pass straight through to arc_, so its rules for axes and
 * angles apply here too. Intersections are found by the 2D curve intersector and cut down to two
 * points.
 */
#include "PxGeCircArc2d.h"

#include "GeEmbed.h"
#include "PxGeCurveCurveInt2d.h"
#include "PxGeLinearEnt2d.h"

using GeEmbed::to2d;
using GeEmbed::to3d;

namespace {

PxGeVector3d normalFor(bool isClockWise) {
    return isClockWise ? -PxGeVector3d::kZAxis : PxGeVector3d::kZAxis;
}

// p1 and p2 are written only as far as numInt reaches; with one point p2 keeps its old value, and
// with none both do.
bool firstTwo(const PxGeCurveCurveInt2d& intersection, int& numInt, PxGePoint2d& p1,
              PxGePoint2d& p2) {
    numInt = std::min(intersection.numIntPoints(), 2);
    if (numInt > 0)
        p1 = intersection.intPoint(0);
    if (numInt > 1)
        p2 = intersection.intPoint(1);
    return numInt > 0;
}

} // namespace

PxGeCircArc2d::PxGeCircArc2d() = default;

PxGeCircArc2d::PxGeCircArc2d(const PxGePoint2d& center, double radius)
    : arc_(to3d(center), PxGeVector3d::kZAxis, PxGeVector3d::kXAxis, radius, 0.0, PxGe::kTwoPi) {}

PxGeCircArc2d::PxGeCircArc2d(const PxGePoint2d& center, double radius, double startAngle,
                             double endAngle, const PxGeVector2d& refVec, bool isClockWise) {
    set(center, radius, startAngle, endAngle, refVec, isClockWise);
}

// The direction of turn follows from the order of the three points, so no clockwise flag is
// needed.
PxGeCircArc2d::PxGeCircArc2d(const PxGePoint2d& startPoint, const PxGePoint2d& pointOnArc,
                             const PxGePoint2d& endPoint)
    : arc_(to3d(startPoint), to3d(pointOnArc), to3d(endPoint)) {}

// The arc is stored as given, so it must already lie in the XY plane.
PxGeCircArc2d::PxGeCircArc2d(const PxGeCircArc3d& inXYPlane) : arc_(inXYPlane) {}

bool PxGeCircArc2d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kCircArc2d || PxGeCurve2d::isKindOf(kind);
}

std::unique_ptr<PxGeEntity2d> PxGeCircArc2d::copy() const {
    return std::make_unique<PxGeCircArc2d>(*this);
}

PxGePoint2d PxGeCircArc2d::center() const {
    return to2d(arc_.center());
}

PxGeVector2d PxGeCircArc2d::refVec() const {
    return to2d(arc_.refVec());
}

bool PxGeCircArc2d::intersectWith(const PxGeLinearEnt2d& line, int& numInt, PxGePoint2d& p1,
                                  PxGePoint2d& p2, const PxGeTol& tol) const {
    return firstTwo(PxGeCurveCurveInt2d(*this, line, tol), numInt, p1, p2);
}

bool PxGeCircArc2d::intersectWith(const PxGeCircArc2d& arc, int& numInt, PxGePoint2d& p1,
                                  PxGePoint2d& p2, const PxGeTol& tol) const {
    return firstTwo(PxGeCurveCurveInt2d(*this, arc, tol), numInt, p1, p2);
}

PxGeCircArc2d& PxGeCircArc2d::setCenter(const PxGePoint2d& center) {
    arc_.setCenter(to3d(center));
    return *this;
}

PxGeCircArc2d& PxGeCircArc2d::setRadius(double radius) {
    arc_.setRadius(radius);
    return *this;
}

PxGeCircArc2d& PxGeCircArc2d::setAngles(double startAngle, double endAngle) {
    arc_.setAngles(startAngle, endAngle);
    return *this;
}

PxGeCircArc2d& PxGeCircArc2d::setRefVec(const PxGeVector2d& refVec) {
    // Passing the present normal back keeps the arc clockwise or counter-clockwise as it was.
    arc_.setAxes(arc_.normal(), to3d(refVec));
    return *this;
}

PxGeCircArc2d& PxGeCircArc2d::setToComplement() {
    // The complement starts where the arc ended and sweeps the rest of the turn: 0 to pi/2 becomes
    // pi/2 to 2 pi. Both angles are read before setAngles changes them.
    const double start = endAng();
    arc_.setAngles(start, start + PxGe::kTwoPi - (endAng() - startAng()));
    return *this;
}

PxGeCircArc2d& PxGeCircArc2d::set(const PxGePoint2d& center, double radius, double startAngle,
                                  double endAngle, const PxGeVector2d& refVec, bool isClockWise) {
    arc_.set(to3d(center), normalFor(isClockWise), to3d(refVec), radius, startAngle, endAngle);
    return *this;
}
