/*
 * Implements the common operations of 2D curves by running them on the 3D curve behind curve3d(),
 * so the geometry is worked out in one place. Points go in through to3d and come back through
 * to2d, while parameters, lengths and tolerances pass unchanged. Changes go through
 * mutableCurve3d() and act on that same curve, so later queries see them. Where the 3D side
 * returns new curves from splitting or offsetting, fromCurve3d wraps them in the matching 2D
 * class.
 */
#include "PxGeCurve2d.h"

#include "GeEmbed.h"
#include "PxGeCircArc2d.h"
#include "PxGeCompositeCurve2d.h"
#include "PxGeCurveCurveInt2d.h"
#include "PxGeEllipArc2d.h"
#include "PxGeLine2d.h"
#include "PxGeLineSeg2d.h"
#include "PxGeNurbCurve2d.h"
#include "PxGeRay2d.h"

using GeEmbed::to2d;
using GeEmbed::to3d;

bool PxGeCurve2d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kCurve2d || PxGeEntity2d::isKindOf(kind);
}

// The type comparison comes first because the cast is only valid once other is known to be a 2D
// curve of the same class.
bool PxGeCurve2d::isEqualTo(const PxGeEntity2d& other, const PxGeTol& tol) const {
    return other.type() == type() &&
           curve3d().isEqualTo(static_cast<const PxGeCurve2d&>(other).curve3d(), tol);
}

// The 2D matrix is widened to 3D, and the result is whatever the 3D curve reports, including a
// refusal.
bool PxGeCurve2d::transformBy(const PxGeMatrix2d& m) {
    return mutableCurve3d().transformBy(PxGeMatrix3d::fromMatrix2d(m));
}

bool PxGeCurve2d::isOn(const PxGePoint2d& point, const PxGeTol& tol) const {
    return curve3d().isOn(to3d(point), tol);
}

bool PxGeCurve2d::isOn(const PxGePoint2d& point, double& param, const PxGeTol& tol) const {
    return curve3d().isOn(to3d(point), param, tol);
}

// copy() returns the base entity type, so ownership is released and taken up again under the curve
// type. The cast relies on a curve's copy() returning a curve.
std::unique_ptr<PxGeCurve2d> PxGeCurve2d::copyCurve() const {
    return std::unique_ptr<PxGeCurve2d>(static_cast<PxGeCurve2d*>(copy().release()));
}

// Chooses the 2D class by the exact type() tag, which is what makes each static_cast valid. A type
// not listed gives null, so callers have to test the result. A composite goes in whole, with its
// pieces kept in 3D.
std::unique_ptr<PxGeCurve2d> PxGeCurve2d::fromCurve3d(const PxGeCurve3d& curve) {
    switch (curve.type()) {
    case PxGe::kLine3d:
        return std::make_unique<PxGeLine2d>(static_cast<const PxGeLine3d&>(curve));
    case PxGe::kLineSeg3d:
        return std::make_unique<PxGeLineSeg2d>(static_cast<const PxGeLineSeg3d&>(curve));
    case PxGe::kRay3d:
        return std::make_unique<PxGeRay2d>(static_cast<const PxGeRay3d&>(curve));
    case PxGe::kCircArc3d:
        return std::make_unique<PxGeCircArc2d>(static_cast<const PxGeCircArc3d&>(curve));
    case PxGe::kEllipArc3d:
        return std::make_unique<PxGeEllipArc2d>(static_cast<const PxGeEllipArc3d&>(curve));
    case PxGe::kNurbCurve3d:
        return std::make_unique<PxGeNurbCurve2d>(static_cast<const PxGeNurbCurve3d&>(curve));
    case PxGe::kCompositeCrv3d:
        return std::make_unique<PxGeCompositeCurve2d>(
            static_cast<const PxGeCompositeCurve3d&>(curve));
    default:
        return nullptr;
    }
}

void PxGeCurve2d::getInterval(PxGeInterval& range) const {
    curve3d().getInterval(range);
}

PxGeInterval PxGeCurve2d::interval() const {
    return curve3d().interval();
}

// When the curve has no start, point keeps the value the caller gave it; hasEndPoint does the
// same.
bool PxGeCurve2d::hasStartPoint(PxGePoint2d& point) const {
    PxGePoint3d p;
    if (!curve3d().hasStartPoint(p))
        return false;
    point = to2d(p);
    return true;
}

bool PxGeCurve2d::hasEndPoint(PxGePoint2d& point) const {
    PxGePoint3d p;
    if (!curve3d().hasEndPoint(p))
        return false;
    point = to2d(p);
    return true;
}

PxGePoint2d PxGeCurve2d::startPoint() const {
    return to2d(curve3d().startPoint());
}

PxGePoint2d PxGeCurve2d::endPoint() const {
    return to2d(curve3d().endPoint());
}

PxGePoint2d PxGeCurve2d::evalPoint(double param) const {
    return to2d(curve3d().evalPoint(param));
}

// The caller's list is cleared before it is filled, so it holds the derivatives of this call
// alone.
PxGePoint2d PxGeCurve2d::evalPoint(double param, int numDeriv,
                                   PxGeVector2dArray& derivatives) const {
    PxGeVector3dArray d;
    const PxGePoint3d p = curve3d().evalPoint(param, numDeriv, d);
    derivatives.removeAll();
    for (const PxGeVector3d& v : d)
        derivatives.append(to2d(v));
    return to2d(p);
}

double PxGeCurve2d::paramOf(const PxGePoint2d& point, const PxGeTol& tol) const {
    return curve3d().paramOf(to3d(point), tol);
}

double PxGeCurve2d::closestParamTo(const PxGePoint2d& point, const PxGeTol& tol) const {
    return curve3d().closestParamTo(to3d(point), tol);
}

PxGePoint2d PxGeCurve2d::closestPointTo(const PxGePoint2d& point, const PxGeTol& tol) const {
    return to2d(curve3d().closestPointTo(to3d(point), tol));
}

PxGePoint2d PxGeCurve2d::closestPointTo(const PxGePoint2d& point, double& param,
                                        const PxGeTol& tol) const {
    return to2d(curve3d().closestPointTo(to3d(point), param, tol));
}

double PxGeCurve2d::distanceTo(const PxGePoint2d& point, const PxGeTol& tol) const {
    return curve3d().distanceTo(to3d(point), tol);
}

double PxGeCurve2d::length(double fromParam, double toParam, double tol) const {
    return curve3d().length(fromParam, toParam, tol);
}

double PxGeCurve2d::length() const {
    return curve3d().length();
}

double PxGeCurve2d::paramAtLength(double datumParam, double length, bool posParamDir,
                                  double tol) const {
    return curve3d().paramAtLength(datumParam, length, posParamDir, tol);
}

bool PxGeCurve2d::isClosed(const PxGeTol& tol) const {
    return curve3d().isClosed(tol);
}

bool PxGeCurve2d::isPeriodic(double& period) const {
    return curve3d().isPeriodic(period);
}

bool PxGeCurve2d::isLinear(PxGeLine2d& line, const PxGeTol& tol) const {
    PxGeLine3d line3d;
    if (!curve3d().isLinear(line3d, tol))
        return false;
    // Reached only on success, so line is unchanged when the curve is not straight.
    line.set(to2d(line3d.pointOnLine()), to2d(line3d.direction()));
    return true;
}

bool PxGeCurve2d::area(double& value, const PxGeTol& tol) const {
    return curve3d().area(value, tol);
}

void PxGeCurve2d::getSplitCurves(double param, std::unique_ptr<PxGeCurve2d>& piece1,
                                 std::unique_ptr<PxGeCurve2d>& piece2) const {
    std::unique_ptr<PxGeCurve3d> p1;
    std::unique_ptr<PxGeCurve3d> p2;
    curve3d().getSplitCurves(param, p1, p2);
    // Each side is tested on its own, because a split may give only one piece. The temporary 3D
    // pieces are released when the method returns.
    piece1 = p1 ? fromCurve3d(*p1) : nullptr;
    piece2 = p2 ? fromCurve3d(*p2) : nullptr;
}

// Returns this 2D curve, not the 3D one that was reversed, so calls can be chained on it.
PxGeCurve2d& PxGeCurve2d::reverseParam() {
    mutableCurve3d().reverseParam();
    return *this;
}

bool PxGeCurve2d::setInterval(const PxGeInterval& range) {
    return mutableCurve3d().setInterval(range);
}

// Passes the curve's own interval on, so a bounded curve is measured over that range and an
// endless one takes the other branch below.
PxGeBoundBlock2d PxGeCurve2d::boundBlock() const {
    return boundBlock(curve3d().interval());
}

PxGeBoundBlock2d PxGeCurve2d::boundBlock(const PxGeInterval& range) const {
    // A range without both bounds can't be measured as a stretch, so the box of the whole curve is
    // used.
    const PxGeBoundBlock3d box =
        range.isBounded() ? curve3d().boundBlock(range) : curve3d().boundBlock();
    return PxGeBoundBlock2d(to2d(box.minPoint()), to2d(box.maxPoint()));
}

// Points are added after those already in the list; a caller who wants only the new ones must pass
// an empty list.
void PxGeCurve2d::getSamplePoints(int numSample, PxGePoint2dArray& points) const {
    PxGePoint3dArray p;
    curve3d().getSamplePoints(numSample, p);
    for (const PxGePoint3d& q : p)
        points.append(to2d(q));
}

void PxGeCurve2d::getSamplePoints(double fromParam, double toParam, double approxEps,
                                  PxGePoint2dArray& points, PxGeDoubleArray& params) const {
    PxGePoint3dArray p;
    curve3d().getSamplePoints(fromParam, toParam, approxEps, p, params);
    for (const PxGePoint3d& q : p)
        points.append(to2d(q));
}

bool PxGeCurve2d::intersectWith(const PxGeCurve2d& other, PxGePoint2dArray& points,
                                const PxGeTol& tol) const {
    const PxGeCurveCurveInt2d intersection(*this, other, tol);
    // Crossings are appended too, so the result is taken from this intersection's count and not
    // from the size of points, which may hold earlier entries.
    for (int i = 0; i < intersection.numIntPoints(); ++i)
        points.append(intersection.intPoint(i));
    return intersection.numIntPoints() > 0;
}

// The Z axis is given as the plane normal because a straight curve has no plane of its own to take
// one from; a straight composite would be refused with a zero normal. New curves are appended to
// offsetCurves, and the status is that of the 3D call.
Vstl::ErrorStatus PxGeCurve2d::getOffsetCurves(double distance, PxGeCurve2dPtrArray& offsetCurves,
                                               const PxGeTol& tol) const {
    PxGeCurve3dPtrArray offsets;
    const Vstl::ErrorStatus es =
        curve3d().getOffsetCurves(distance, PxGeVector3d::kZAxis, offsets, tol);
    for (const auto& c : offsets)
        if (auto curve = fromCurve3d(*c))
            offsetCurves.push_back(std::move(curve));
    return es;
}

// Null when the 3D curve can't be converted.
std::unique_ptr<PxGeNurbCurve2d> PxGeCurve2d::toNurbCurve(const PxGeTol& tol) const {
    auto nurb = curve3d().toNurbCurve(tol);
    return nurb ? std::make_unique<PxGeNurbCurve2d>(*nurb) : nullptr;
}
