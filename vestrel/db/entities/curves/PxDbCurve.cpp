// The curve interface answered through the curve's geometry.
#include "PxDbCurve.h"

#include "PxDbDxfFiler.h"
#include "PxDbSpline.h"
#include "PxGeCircArc3d.h"
#include "PxGeEllipArc3d.h"
#include "PxGeLine3d.h"
#include "PxGeLinearEnt3d.h"
#include "PxGeMatrix3d.h"
#include "PxGeNurbCurve3d.h"
#include "PxGePlane.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/entities/curves/VstlCurveFactory.h"
#include "db/entities/curves/VstlEcsAxis.h"

#include <algorithm>
#include <cmath>

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbCurve, PxDbEntity)

PxGeVector3d vstlEcsXAxis(const PxGeVector3d& normal) {
    // The arbitrary-axis rule: X is (world Y or world Z) x normal, whichever the normal is
    // not nearly parallel to.
    PxGeVector3d n = normal;
    n.normalize();
    constexpr double kArbitraryAxisBound = 1.0 / 64.0;
    // A normal of (0, 0, 1) takes world Y and gives X = (1, 0, 0); a normal of (1, 0, 0) takes
    // world Z and gives X = (0, 1, 0). The bound is compared with unit components, hence the
    // normalizing above.
    const PxGeVector3d reference =
        (std::fabs(n.x) < kArbitraryAxisBound && std::fabs(n.y) < kArbitraryAxisBound)
            ? PxGeVector3d(0, 1, 0)
            : PxGeVector3d(0, 0, 1);
    PxGeVector3d x = reference.crossProduct(n);
    return x.normalize();
}

double vstlNormalizedAngle(double angle) {
    // fmod keeps the sign of its argument, so -90 degrees stays negative here and becomes 270 in
    // the next step, while 450 becomes 90 at once.
    double value = std::fmod(angle, 2.0 * M_PI);
    if (value < 0.0)
        value += 2.0 * M_PI;
    // Values a rounding error below a full turn are the start of the next one.
    return value >= 2.0 * M_PI - 1e-12 ? 0.0 : value;
}

// Measures the direction against the X and Y axes of the normal's frame. A part along the normal
// drops out and the length of the direction does not matter. With normal Z, the direction (0, 1,
// 0) gives a quarter turn.
double vstlEcsAngle(const PxGeVector3d& normal, const PxGeVector3d& direction) {
    PxGeVector3d n = normal;
    n.normalize();
    const PxGeVector3d x = vstlEcsXAxis(n);
    const PxGeVector3d y = n.crossProduct(x);
    return vstlNormalizedAngle(std::atan2(direction.dotProduct(y), direction.dotProduct(x)));
}

PxDbCurve::PxDbCurve() = default;
PxDbCurve::~PxDbCurve() = default;

// Builds the geometry on first use and keeps it until geometryChanged(). The reference dies with
// the cache, so it must not be held across an edit.
const PxGeCurve3d& PxDbCurve::geCurve() const {
    if (geCache_ == nullptr)
        geCache_ = makeGeCurve();
    return *geCache_;
}

void PxDbCurve::geometryChanged() {
    geCache_.reset();
}

// Comes before the fields change, and a refusal leaves the cache in place. Calling geCurve()
// between this and the last field change would cache the old or a half-changed shape, which would
// then outlive the edit.
Vstl::ErrorStatus PxDbCurve::beginGeometryEdit() {
    const Vstl::ErrorStatus status = assertWriteEnabled();
    if (status != Vstl::eOk)
        return status;
    geometryChanged();
    recordGraphicsModified();
    return Vstl::eOk;
}

// The parameter is converted and compared with the geometry's own interval. For an interval of 0
// to 1 a converted value of 1 + 5e-10 passes and 1.1 does not. A side without a bound accepts any
// value.
bool PxDbCurve::paramInRange(double param) const {
    const PxGeInterval range = geCurve().interval();
    const double geParam = toGeParam(param);
    constexpr double kParamTol = 1e-9;
    if (range.isBoundedBelow() && geParam < range.lowerBound() - kParamTol)
        return false;
    return !(range.isBoundedAbove() && geParam > range.upperBound() + kParamTol);
}

Vstl::ErrorStatus PxDbCurve::checkParam(double param) const {
    // NaN has to be caught here: both comparisons in paramInRange() are false for it, so it would
    // count as in range.
    if (!std::isfinite(param))
        return Vstl::eInvalidInput;
    return paramInRange(param) ? Vstl::eOk : Vstl::eInvalidInput;
}

bool PxDbCurve::isClosed() const {
    return geCurve().isClosed();
}

bool PxDbCurve::isPeriodic() const {
    double period = 0.0;
    return geCurve().isPeriodic(period);
}

Vstl::ErrorStatus PxDbCurve::getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const {
    const PxGeCurve3d& curve = geCurve();
    PxGeLine3d line;
    if (curve.isLinear(line)) {
        // A line lies in many planes; take the one of the curve's normal when it holds it.
        PxGeVector3d normal = curveNormal();
        // The curve's normal serves only if it is at right angles to the line. A line along Z with
        // the default normal Z gets some perpendicular direction instead.
        if (normal.isZeroLength() || !normal.isPerpendicularTo(line.direction()))
            normal = line.direction().perpVector();
        plane.set(line.pointOnLine(), normal.normalize());
        planarity = PxDb::kLinear;
        return Vstl::eOk;
    }
    if (curve.isPlanar(plane)) {
        const PxGeVector3d normal = curveNormal();
        // The geometry may report either side of its plane. Turning the plane towards the curve's
        // normal gives callers such as getOffsetCurves() a consistent side.
        if (!normal.isZeroLength() && plane.normal().dotProduct(normal) < 0.0)
            plane.set(plane.pointOnPlane(), -plane.normal());
        planarity = PxDb::kPlanar;
        return Vstl::eOk;
    }
    planarity = PxDb::kNonPlanar;
    return Vstl::eNotPlanar;
}

// World Z is the default normal, used by getPlane(), getOffsetCurves() and appendPiece() when a
// curve supplies none of its own.
PxGeVector3d PxDbCurve::curveNormal() const {
    return PxGeVector3d::kZAxis;
}

// The bound belongs to the geometry and is converted to the entity's own parameter. A curve with
// no start, such as an infinite line, gives eNotApplicable and leaves param alone; getEndParam()
// mirrors this.
Vstl::ErrorStatus PxDbCurve::getStartParam(double& param) const {
    const PxGeInterval range = geCurve().interval();
    if (!range.isBoundedBelow())
        return Vstl::eNotApplicable;
    param = fromGeParam(range.lowerBound());
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCurve::getEndParam(double& param) const {
    const PxGeInterval range = geCurve().interval();
    if (!range.isBoundedAbove())
        return Vstl::eNotApplicable;
    param = fromGeParam(range.upperBound());
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCurve::getStartPoint(PxGePoint3d& point) const {
    double param = 0.0;
    const Vstl::ErrorStatus status = getStartParam(param);
    return status == Vstl::eOk ? getPointAtParam(param, point) : status;
}

Vstl::ErrorStatus PxDbCurve::getEndPoint(PxGePoint3d& point) const {
    double param = 0.0;
    const Vstl::ErrorStatus status = getEndParam(param);
    return status == Vstl::eOk ? getPointAtParam(param, point) : status;
}

// Callers pass the entity's own parameter; it is converted for the geometry after the range check.
// The point is left alone on failure.
Vstl::ErrorStatus PxDbCurve::getPointAtParam(double param, PxGePoint3d& point) const {
    const Vstl::ErrorStatus status = checkParam(param);
    if (status == Vstl::eOk)
        point = geCurve().evalPoint(toGeParam(param));
    return status;
}

// The closest point is found first and then compared with the given one, so a point off the curve
// is refused rather than pulled onto it.
Vstl::ErrorStatus PxDbCurve::getParamAtPoint(const PxGePoint3d& point, double& param) const {
    const PxGeCurve3d& curve = geCurve();
    const double geParam = curve.closestParamTo(point);
    if (!curve.evalPoint(geParam).isEqualTo(point))
        return Vstl::eInvalidInput;
    param = fromGeParam(geParam);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCurve::getDistAtParam(double param, double& dist) const {
    const Vstl::ErrorStatus status = checkParam(param);
    if (status != Vstl::eOk)
        return status;
    const PxGeInterval range = geCurve().interval();
    // Unbounded curves measure from their base point.
    const double datum = range.isBoundedBelow() ? range.lowerBound() : 0.0;
    const double geParam = toGeParam(param);
    const double length = geCurve().length(datum, geParam);
    // A curve without a lower bound runs both ways from its base point, and the sign tells the
    // side: 3 units before the base point is -3.
    dist = geParam < datum ? -length : length;
    return Vstl::eOk;
}

// The inverse of getDistAtParam(), with the same base point and the same meaning of the sign.
Vstl::ErrorStatus PxDbCurve::getParamAtDist(double dist, double& param) const {
    const PxGeCurve3d& curve = geCurve();
    const PxGeInterval range = curve.interval();
    const double datum = range.isBoundedBelow() ? range.lowerBound() : 0.0;
    // A curve with a start has nothing before it, so a negative distance beyond rounding is
    // refused. On a curve without one it means the other direction.
    if (!std::isfinite(dist) || (range.isBoundedBelow() && dist < -1e-9))
        return Vstl::eInvalidInput;
    if (range.isBounded() && dist > curve.length() + 1e-9)
        return Vstl::eInvalidInput;
    // The search takes a length without sign and a separate direction, so the sign of dist is
    // split off here.
    const double geParam = curve.paramAtLength(datum, std::fabs(dist), dist >= 0.0);
    // The tolerance above lets a distance slightly past the end through; clamping brings its
    // parameter back to the end of the curve.
    param = fromGeParam(range.isBounded() ? range.clamp(geParam) : geParam);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCurve::getDistAtPoint(const PxGePoint3d& point, double& dist) const {
    double param = 0.0;
    const Vstl::ErrorStatus status = getParamAtPoint(point, param);
    return status == Vstl::eOk ? getDistAtParam(param, dist) : status;
}

Vstl::ErrorStatus PxDbCurve::getPointAtDist(double dist, PxGePoint3d& point) const {
    double param = 0.0;
    const Vstl::ErrorStatus status = getParamAtDist(dist, param);
    return status == Vstl::eOk ? getPointAtParam(param, point) : status;
}

Vstl::ErrorStatus PxDbCurve::getFirstDeriv(double param, PxGeVector3d& firstDeriv) const {
    const Vstl::ErrorStatus status = checkParam(param);
    if (status != Vstl::eOk)
        return status;
    // Chain rule: the geometry's derivative is multiplied by the rate at which its parameter
    // changes with the entity's. A rate of 2 doubles the result.
    firstDeriv = geCurve().firstDeriv(toGeParam(param)) * geParamRate(param);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCurve::getSecondDeriv(double param, PxGeVector3d& secondDeriv) const {
    const Vstl::ErrorStatus status = checkParam(param);
    if (status != Vstl::eOk)
        return status;
    const double rate = geParamRate(param);
    // The second derivative takes the rate squared, so a rate of 2 multiplies it by 4. No further
    // term is added, which treats the rate as constant around param.
    secondDeriv = geCurve().secondDeriv(toGeParam(param)) * (rate * rate);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCurve::getFirstDeriv(const PxGePoint3d& point,
                                           PxGeVector3d& firstDeriv) const {
    double param = 0.0;
    const Vstl::ErrorStatus status = getParamAtPoint(point, param);
    return status == Vstl::eOk ? getFirstDeriv(param, firstDeriv) : status;
}

Vstl::ErrorStatus PxDbCurve::getSecondDeriv(const PxGePoint3d& point,
                                            PxGeVector3d& secondDeriv) const {
    double param = 0.0;
    const Vstl::ErrorStatus status = getParamAtPoint(point, param);
    return status == Vstl::eOk ? getSecondDeriv(param, secondDeriv) : status;
}

// Gives the curve that extending would reach: a whole line for linear curves and a full turn for
// circular and elliptical arcs. Other curves come back as plain copies, which is why extend()
// treats NURBS curves separately.
std::unique_ptr<PxGeCurve3d> PxDbCurve::makeExtendedGeCurve() const {
    const PxGeCurve3d& curve = geCurve();
    if (curve.isKindOf(PxGe::kLinearEnt3d)) {
        const auto& linear = static_cast<const PxGeLinearEnt3d&>(curve);
        // The base point and direction carry over because extend() compares parameters found on
        // this line with the range of the original.
        return std::make_unique<PxGeLine3d>(linear.pointOnLine(), linear.direction());
    }
    if (curve.type() == PxGe::kCircArc3d) {
        auto circle = curve.copyCurve();
        const auto& arc = static_cast<const PxGeCircArc3d&>(curve);
        // The turn begins at the arc's own start, so an arc from 30 to 90 degrees becomes 30 to
        // 390. extend() relies on this when it looks for points before the start.
        circle->setInterval(PxGeInterval(arc.startAng(), arc.startAng() + 2.0 * M_PI));
        return circle;
    }
    if (curve.type() == PxGe::kEllipArc3d) {
        auto ellipse = curve.copyCurve();
        const auto& arc = static_cast<const PxGeEllipArc3d&>(curve);
        ellipse->setInterval(PxGeInterval(arc.startAng(), arc.startAng() + 2.0 * M_PI));
        return ellipse;
    }
    return curve.copyCurve();
}

Vstl::ErrorStatus PxDbCurve::getClosestPointTo(const PxGePoint3d& givenPoint,
                                               PxGePoint3d& pointOnCurve, bool extend) const {
    if (extend)
        pointOnCurve = makeExtendedGeCurve()->closestPointTo(givenPoint);
    else
        pointOnCurve = geCurve().closestPointTo(givenPoint);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCurve::getClosestPointTo(const PxGePoint3d& givenPoint,
                                               const PxGeVector3d& direction,
                                               PxGePoint3d& pointOnCurve, bool extend) const {
    if (direction.isZeroLength())
        return Vstl::eInvalidInput;
    // Held in a local so that the extended curve lives as long as the reference taken to it below.
    std::unique_ptr<PxGeCurve3d> extended;
    if (extend)
        extended = makeExtendedGeCurve();
    const PxGeCurve3d& curve = extend ? *extended : geCurve();
    pointOnCurve = curve.evalPoint(curve.closestParamTo(givenPoint, direction));
    return Vstl::eOk;
}

namespace {

// Turns geometry into an entity with the source's properties. The result is null on failure and
// otherwise belongs to the caller. Missing geometry gives eInvalidInput, and geometry for which no
// entity could be made gives eNotApplicable.
Vstl::ErrorStatus newCurveFrom(const PxDbCurve& source, const PxGeCurve3d* geometry,
                               const PxGeVector3d* normal, PxDbCurve*& result) {
    result = nullptr;
    if (geometry == nullptr)
        return Vstl::eInvalidInput;
    result = PxDbCurve::createFromGeCurve(*geometry, normal);
    if (result == nullptr)
        return Vstl::eNotApplicable;
    result->setPropertiesFrom(&source);
    return Vstl::eOk;
}

// Undoes a partly made result. The array holds void pointers, so each is cast back to an entity
// for its destructor to run.
void deleteAll(PxDbVoidPtrArray& entities) {
    for (int i = 0; i < entities.length(); ++i)
        delete static_cast<PxDbEntity*>(entities[i]);
    entities.removeAll();
}

} // namespace

Vstl::ErrorStatus PxDbCurve::getOrthoProjectedCurve(const PxGePlane& plane,
                                                    PxDbCurve*& projectedCurve) const {
    const auto projected = geCurve().orthoProject(plane);
    const PxGeVector3d normal = plane.normal();
    return newCurveFrom(*this, projected.get(), &normal, projectedCurve);
}

Vstl::ErrorStatus PxDbCurve::getProjectedCurve(const PxGePlane& plane,
                                               const PxGeVector3d& projectionDirection,
                                               PxDbCurve*& projectedCurve) const {
    projectedCurve = nullptr;
    // A direction lying in the plane would never carry a point of the curve onto it.
    if (projectionDirection.isZeroLength() || projectionDirection.isPerpendicularTo(plane.normal()))
        return Vstl::eInvalidInput;
    const auto projected = geCurve().project(plane, projectionDirection);
    const PxGeVector3d normal = plane.normal();
    return newCurveFrom(*this, projected.get(), &normal, projectedCurve);
}

Vstl::ErrorStatus PxDbCurve::getOffsetCurves(double offsetDist,
                                             PxDbVoidPtrArray& offsetCurves) const {
    if (!std::isfinite(offsetDist))
        return Vstl::eInvalidInput;
    PxGePlane plane;
    PxDb::Planarity planarity = PxDb::kNonPlanar;
    if (getPlane(plane, planarity) != Vstl::eOk)
        return Vstl::eNotPlanar;
    // For a straight curve the plane may have been picked from many, so the curve's own normal
    // decides the offset side.
    const PxGeVector3d normal = planarity == PxDb::kLinear ? curveNormal() : plane.normal();
    PxGeCurve3dPtrArray pieces;
    const Vstl::ErrorStatus status = geCurve().getOffsetCurves(offsetDist, normal, pieces);
    if (status != Vstl::eOk)
        return status;
    // Pieces gather in a local array. If one cannot be made, the earlier ones are deleted and the
    // caller's array stays as it was; on success the caller takes them over.
    PxDbVoidPtrArray made;
    for (const auto& piece : pieces) {
        PxDbCurve* curve = nullptr;
        const Vstl::ErrorStatus pieceStatus = newCurveFrom(*this, piece.get(), &normal, curve);
        if (pieceStatus != Vstl::eOk) {
            deleteAll(made);
            return pieceStatus;
        }
        made.append(curve);
    }
    offsetCurves.append(made);
    return Vstl::eOk;
}

// An unbounded curve has no finite NURBS form and is refused. On success the caller owns the new
// spline, which takes this entity's properties.
Vstl::ErrorStatus PxDbCurve::getSpline(PxDbSpline*& spline) const {
    spline = nullptr;
    if (!geCurve().interval().isBounded())
        return Vstl::eNotApplicable;
    const auto nurbs = geCurve().toNurbCurve();
    if (nurbs == nullptr)
        return Vstl::eNotApplicable;
    spline = vstlNewSpline(*nurbs);
    spline->setPropertiesFrom(this);
    return Vstl::eOk;
}

// Trims a copy of the geometry to the two parameters and makes an entity of it. On a periodic
// curve the end may lie past the normal range, as it does for the piece across the seam.
Vstl::ErrorStatus PxDbCurve::appendPiece(double from, double to, PxDbVoidPtrArray& pieces) const {
    auto piece = geCurve().copyCurve();
    if (!piece->setInterval(PxGeInterval(toGeParam(from), toGeParam(to))))
        return Vstl::eInvalidInput;
    PxDbCurve* curve = nullptr;
    const PxGeVector3d normal = curveNormal();
    const Vstl::ErrorStatus status = newCurveFrom(*this, piece.get(), &normal, curve);
    if (status == Vstl::eOk)
        pieces.append(curve);
    return status;
}

// The list arrives by value and is sorted here, so callers may pass parameters in any order.
Vstl::ErrorStatus PxDbCurve::splitAtSortedParams(std::vector<double> params,
                                                 PxDbVoidPtrArray& curveSegments) const {
    double start = 0.0;
    double end = 0.0;
    if (getStartParam(start) != Vstl::eOk || getEndParam(end) != Vstl::eOk)
        return Vstl::eNotApplicable;
    constexpr double kParamTol = 1e-9;
    std::sort(params.begin(), params.end());
    std::vector<double> cuts;
    // Cuts at the ends or on top of the previous cut are dropped, as they would give pieces of no
    // length. On a curve from 0 to 10, the values 10, 4, 4, 7 leave cuts 4 and 7 and pieces 0 to
    // 4, 4 to 7 and 7 to 10. With no cuts left the result is one piece, the whole curve.
    for (double p : params)
        if (p > start + kParamTol && p < end - kParamTol &&
            (cuts.empty() || p > cuts.back() + kParamTol))
            cuts.push_back(p);
    PxDbVoidPtrArray made;
    Vstl::ErrorStatus status = Vstl::eOk;
    // A circle cut at 90 and 270 degrees gives 90 to 270 and 270 to 450. With a single cut at 90
    // the loop does not run, and the one piece goes from 90 round to 450.
    if (isPeriodic() && !cuts.empty()) {
        // A periodic curve cut at n places gives n pieces; the last one runs across the seam.
        const double period = end - start;
        for (size_t i = 0; i + 1 < cuts.size() && status == Vstl::eOk; ++i)
            status = appendPiece(cuts[i], cuts[i + 1], made);
        if (status == Vstl::eOk)
            status = appendPiece(cuts.back(), cuts.front() + period, made);
    } else {
        cuts.insert(cuts.begin(), start);
        cuts.push_back(end);
        for (size_t i = 0; i + 1 < cuts.size() && status == Vstl::eOk; ++i)
            status = appendPiece(cuts[i], cuts[i + 1], made);
    }
    if (status != Vstl::eOk) {
        deleteAll(made);
        return status;
    }
    curveSegments.append(made);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCurve::getSplitCurves(const PxGeDoubleArray& params,
                                            PxDbVoidPtrArray& curveSegments) const {
    // All parameters are checked before any piece is made, so one bad value means no pieces at
    // all.
    std::vector<double> values;
    for (int i = 0; i < params.length(); ++i) {
        if (checkParam(params[i]) != Vstl::eOk)
            return Vstl::eInvalidInput;
        values.push_back(params[i]);
    }
    return splitAtSortedParams(std::move(values), curveSegments);
}

Vstl::ErrorStatus PxDbCurve::getSplitCurves(const PxGePoint3dArray& points,
                                            PxDbVoidPtrArray& curveSegments) const {
    std::vector<double> values;
    for (int i = 0; i < points.length(); ++i) {
        double param = 0.0;
        const Vstl::ErrorStatus status = getParamAtPoint(points[i], param);
        if (status != Vstl::eOk)
            return status;
        values.push_back(param);
    }
    return splitAtSortedParams(std::move(values), curveSegments);
}

Vstl::ErrorStatus PxDbCurve::extend(double newParam) {
    if (!std::isfinite(newParam))
        return Vstl::eInvalidInput;
    // A closed curve has no end to move.
    if (isClosed())
        return Vstl::eNotApplicable;
    const PxGeInterval range = geCurve().interval();
    const double geParam = toGeParam(newParam);
    // The side on which the new parameter falls decides which end moves. On a range of 0 to 10, 12
    // gives 0 to 12 and -3 gives -3 to 10, while 5 is refused because this method does not shorten
    // a curve.
    PxGeInterval extended = range;
    if (range.isBoundedBelow() && geParam < range.lowerBound())
        extended.setLower(geParam);
    else if (range.isBoundedAbove() && geParam > range.upperBound())
        extended.setUpper(geParam);
    else
        return Vstl::eInvalidInput;
    // The work is done on a copy, since beginGeometryEdit() destroys the cached original. If the
    // geometry will not take the longer interval, the entity has not been touched yet.
    auto curve = geCurve().copyCurve();
    if (!curve->setInterval(extended))
        return Vstl::eNotApplicable;
    const Vstl::ErrorStatus status = beginGeometryEdit();
    if (status != Vstl::eOk)
        return status;
    if (!setFromGeCurve(*curve))
        return Vstl::eNotApplicable;
    // Dropped a second time in case a curve was cached while the fields were being set.
    geometryChanged();
    return Vstl::eOk;
}

namespace {

// Strictly past the chosen end. An end without a bound cannot be passed, so it gives false.
bool beyondEnd(const PxGeInterval& range, bool atStart, double geParam) {
    return atStart ? range.isBoundedBelow() && geParam < range.lowerBound()
                   : range.isBoundedAbove() && geParam > range.upperBound();
}

// A NURBS curve has no extension of its own: it is carried on past the end (twice as far as
// the point lies along the end tangent, further while the closest point is the new end) and the
// parameter of its point closest to the given one taken. False when the point lies behind the
// end or the carried-on curve comes closest elsewhere.
bool lengthenedParamToward(const PxGeCurve3d& curve, bool atStart, const PxGePoint3d& point,
                           double& geParam) {
    const PxGeInterval range = curve.interval();
    if (curve.type() != PxGe::kNurbCurve3d || !range.isBounded())
        return false;
    const double end = atStart ? range.lowerBound() : range.upperBound();
    PxGeVector3dArray derivatives;
    const PxGePoint3d endPoint = curve.evalPoint(end, 1, derivatives);
    const double speed = derivatives[0].lengthSqrd();
    // Written as a negated test so that NaN is refused along with zero; the speed is a divisor
    // below.
    if (!(speed > 0.0))
        return false;
    // Dividing by the squared tangent length turns a distance into a parameter step. With end
    // parameter 1, derivative (2, 0, 0) and a point 3 units further along X, the step is 6 / 4 =
    // 1.5 and the first reach is 1 + 2 * 1.5 = 4.
    double step = (point - endPoint).dotProduct(derivatives[0]) / speed;
    // The step must lead outwards: negative at the start, positive at the end. Otherwise the point
    // lies behind the end.
    if (atStart ? !(step < 0.0) : !(step > 0.0))
        return false;
    constexpr int kTries = 8;
    for (int i = 0; i < kTries; ++i, step *= 2.0) {
        const double reach = end + 2.0 * step;
        auto longer = curve.copyCurve();
        if (!longer->setInterval(atStart ? PxGeInterval(reach, range.upperBound())
                                         : PxGeInterval(range.lowerBound(), reach)))
            return false;
        const double found = longer->closestParamTo(point);
        // A closest point at the reach itself only shows that the curve was still too short, so
        // the step doubles: after a reach of 4 from end 1 comes 7. The tolerance grows with the
        // size of the parameter.
        if (std::fabs(found - reach) > 1e-9 * std::max(1.0, std::fabs(reach))) {
            geParam = found;
            return beyondEnd(range, atStart, found);
        }
    }
    return false;
}

} // namespace

Vstl::ErrorStatus PxDbCurve::extend(bool extendStart, const PxGePoint3d& toPoint) {
    if (isClosed())
        return Vstl::eNotApplicable;
    const auto extended = makeExtendedGeCurve();
    double geParam = extended->closestParamTo(toPoint);
    const PxGeInterval range = geCurve().interval();
    // A curve extended to its full turn reaches back before its start a turn earlier.
    double period = 0.0;
    // An arc from 30 to 90 degrees is searched as 30 to 390. A point at 10 degrees is found at
    // 370, and taking off a turn gives 10, which lies before the start. When the end is extended,
    // 370 is already past 90 and stays.
    if (extendStart && extended->isPeriodic(period) && period > 0.0 && range.isBounded() &&
        geParam > range.upperBound())
        geParam -= period;
    // The NURBS search runs only if the first parameter does not lie past the chosen end, and it
    // replaces geParam when it finds a better one.
    if (!beyondEnd(range, extendStart, geParam) &&
        !lengthenedParamToward(geCurve(), extendStart, toPoint, geParam))
        return Vstl::eInvalidInput;
    return extend(fromGeParam(geParam));
}

Vstl::ErrorStatus PxDbCurve::getArea(double& area) const {
    const PxGeCurve3d& curve = geCurve();
    if (!curve.interval().isBounded())
        return Vstl::eNotApplicable;
    PxGePlane plane;
    PxDb::Planarity planarity = PxDb::kNonPlanar;
    if (getPlane(plane, planarity) != Vstl::eOk)
        return Vstl::eNotPlanar;
    double value = 0.0;
    // A straight curve, or one whose area cannot be computed, counts as 0 and not as an error. The
    // absolute value removes the sign that the direction of travel gives.
    area = planarity == PxDb::kLinear || !curve.area(value) ? 0.0 : std::fabs(value);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCurve::getGeomExtents(PxDbExtents& extents) const {
    if (!geCurve().interval().isBounded())
        return Vstl::eInvalidExtents;
    const PxGeBoundBlock3d box = geCurve().boundBlock();
    return extents.set(box.minPoint(), box.maxPoint());
}

bool PxDbCurve::canTransformBy(const PxGeMatrix3d&) const {
    return true;
}

// The copy is transformed before the edit begins, so a matrix that the geometry refuses leaves the
// entity unchanged. The fields are then set by the derived class through setFromGeCurve().
Vstl::ErrorStatus PxDbCurve::transformBy(const PxGeMatrix3d& transform) {
    if (!canTransformBy(transform))
        return Vstl::eCannotScaleNonUniformly;
    auto curve = geCurve().copyCurve();
    if (!curve->transformBy(transform))
        return Vstl::eCannotScaleNonUniformly;
    const Vstl::ErrorStatus status = beginGeometryEdit();
    if (status != Vstl::eOk)
        return status;
    if (!setFromGeCurve(*curve))
        return Vstl::eCannotScaleNonUniformly;
    geometryChanged();
    return Vstl::eOk;
}

void PxDbCurve::getEcs(PxGeMatrix3d& ecs) const {
    PxGePlane plane;
    PxDb::Planarity planarity = PxDb::kNonPlanar;
    // Straight curves get the identity as well, because their plane may be an arbitrary choice.
    if (getPlane(plane, planarity) == Vstl::eOk && planarity == PxDb::kPlanar)
        ecs.setToPlaneToWorld(plane.normal());
    else
        ecs.setToIdentity();
}

// A matrix that the entity can hold takes the ordinary way. For others the copy may be of another
// type than the source, since it is made from the transformed geometry.
Vstl::ErrorStatus PxDbCurve::getTransformedCopy(const PxGeMatrix3d& transform,
                                                PxDbEntity*& copy) const {
    copy = nullptr;
    if (canTransformBy(transform))
        return PxDbEntity::getTransformedCopy(transform, copy);
    std::unique_ptr<PxGeCurve3d> curve = geCurve().copyCurve();
    // Uneven scaling makes an ellipse of a circle, so the arc is first turned into an elliptical
    // one: radius 1 scaled by 2 along X has half axes 2 and 1.
    if (curve->type() == PxGe::kCircArc3d)
        curve = std::make_unique<PxGeEllipArc3d>(static_cast<const PxGeCircArc3d&>(*curve));
    // NURBS form is the second attempt, for geometry that cannot take the matrix in its own form.
    if (!curve->transformBy(transform)) {
        auto nurbs = curve->toNurbCurve();
        if (nurbs == nullptr || !nurbs->transformBy(transform))
            return Vstl::eCannotScaleNonUniformly;
        curve = std::move(nurbs);
    }
    PxDbCurve* made = createFromGeCurve(*curve);
    if (made == nullptr)
        return Vstl::eCannotScaleNonUniformly;
    made->setPropertiesFrom(this);
    copy = made;
    return Vstl::eOk;
}

namespace {

// The points of a conic the quadrant snap offers: the axis ends that lie on the curve.
void addQuadrants(const PxGeCurve3d& curve, PxGePoint3dArray& points) {
    if (curve.type() != PxGe::kCircArc3d && curve.type() != PxGe::kEllipArc3d)
        return;
    // A closed curve's end is its start again: it counts once.
    const PxGeInterval range = curve.interval();
    const bool closed = curve.isClosed();
    constexpr double kAngleTol = 1e-12;
    // The angles tried run from -360 to 720 degrees, because an arc's interval need not start at
    // 0. An arc from 350 to 370 gets its quadrant point at 360.
    for (int k = -4; k <= 8; ++k) {
        const double angle = k * M_PI / 2.0;
        const bool inside = angle >= range.lowerBound() - kAngleTol &&
                            (closed ? angle < range.upperBound() - kAngleTol
                                    : angle <= range.upperBound() + kAngleTol);
        if (inside)
            points.append(curve.evalPoint(angle));
    }
}

void addCenter(const PxGeCurve3d& curve, PxGePoint3dArray& points) {
    if (curve.type() == PxGe::kCircArc3d)
        points.append(static_cast<const PxGeCircArc3d&>(curve).center());
    else if (curve.type() == PxGe::kEllipArc3d)
        points.append(static_cast<const PxGeEllipArc3d&>(curve).center());
}

// Where lines from the point touch the circle (none from inside it).
void addTangents(const PxGeCurve3d& curve, const PxGePoint3d& from, PxGePoint3dArray& points) {
    if (curve.type() != PxGe::kCircArc3d)
        return;
    const auto& arc = static_cast<const PxGeCircArc3d&>(curve);
    const PxGeVector3d normal = arc.normal();
    PxGeVector3d toPoint = from - arc.center();
    // Removes the height above the circle's plane, so the tangents are drawn from the point's foot
    // in that plane.
    toPoint -= normal * toPoint.dotProduct(normal);
    const double d = toPoint.length();
    const double r = arc.radius();
    if (d <= r)
        return;
    // Centre, touch point and outside point form a right triangle with its right angle at the
    // touch point. With radius 1 and distance 2 the angle is acos(0.5), so the points lie 60
    // degrees to either side of the line to the centre.
    const double angle = std::acos(r / d);
    for (double sign : {1.0, -1.0}) {
        PxGeVector3d radial = toPoint;
        radial.normalize();
        radial.rotateBy(sign * angle, normal);
        const PxGePoint3d touch = arc.center() + radial * r;
        // An arc may not reach both touch points; those off it are left out.
        if (arc.isOn(touch))
            points.append(touch);
    }
}

} // namespace

// Adds its points to the array for the mode asked for. A curve with no such point still returns
// eOk and adds nothing.
Vstl::ErrorStatus PxDbCurve::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t,
                                            const PxGePoint3d& pickPoint,
                                            const PxGePoint3d& lastPoint, const PxGeMatrix3d&,
                                            PxGePoint3dArray& snapPoints, PxIntArray&) const {
    const PxGeCurve3d& curve = geCurve();
    const PxGeInterval range = curve.interval();
    switch (mode) {
    case PxDb::kOsModeEnd: {
        // A smooth closed curve (a circle, a whole ellipse) has no ends; a closed curve with
        // corners ends and starts at its first corner.
        if (isPeriodic())
            break;
        PxGePoint3d point;
        if (getStartPoint(point) == Vstl::eOk)
            snapPoints.append(point);
        if (!isClosed() && getEndPoint(point) == Vstl::eOk)
            snapPoints.append(point);
        break;
    }
    case PxDb::kOsModeMid:
        // The middle is taken by length along the curve, not by parameter; the two differ where
        // the speed varies.
        if (range.isBounded() && !isClosed())
            snapPoints.append(
                curve.evalPoint(curve.paramAtLength(range.lowerBound(), curve.length() / 2.0)));
        break;
    case PxDb::kOsModeCen:
        addCenter(curve, snapPoints);
        break;
    case PxDb::kOsModeQuad:
        addQuadrants(curve, snapPoints);
        break;
    case PxDb::kOsModeNear:
        snapPoints.append(curve.closestPointTo(pickPoint));
        break;
    case PxDb::kOsModePerp:
        // Measured from the last point to the extended curve, so the foot of the perpendicular may
        // lie beyond the curve's ends.
        snapPoints.append(makeExtendedGeCurve()->closestPointTo(lastPoint));
        break;
    case PxDb::kOsModeTan:
        addTangents(curve, lastPoint, snapPoints);
        break;
    case PxDb::kOsModeNode:
    case PxDb::kOsModeIns:
        break;
    }
    return Vstl::eOk;
}

// By default the stretch points are the grips, so moveStretchPointsAt() can hand its indices on
// unchanged. A class that overrides one has to keep the other in step.
Vstl::ErrorStatus PxDbCurve::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    PxIntArray modes;
    PxIntArray ids;
    return getGripPoints(stretchPoints, modes, ids);
}

Vstl::ErrorStatus PxDbCurve::moveStretchPointsAt(const PxIntArray& indices,
                                                 const PxGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

Vstl::ErrorStatus PxDbCurve::intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                           PxGePoint3dArray& points, std::intptr_t,
                                           std::intptr_t) const {
    if (other == nullptr)
        return Vstl::eNullEntityPointer;
    const PxDbCurve* otherCurve = PxDbCurve::cast(other);
    // The other entity does the work with the roles exchanged, so the extend type is exchanged
    // too: what was this curve is now the argument.
    if (otherCurve == nullptr)
        return other->intersectWith(this,
                                    type == PxDb::kExtendThis  ? PxDb::kExtendArg
                                    : type == PxDb::kExtendArg ? PxDb::kExtendThis
                                                               : type,
                                    points);
    const bool extendThis = type == PxDb::kExtendThis || type == PxDb::kExtendBoth;
    const bool extendArg = type == PxDb::kExtendArg || type == PxDb::kExtendBoth;
    const auto mine = extendThis ? makeExtendedGeCurve() : geCurve().copyCurve();
    const auto theirs =
        extendArg ? otherCurve->makeExtendedGeCurve() : otherCurve->geCurve().copyCurve();
    // Results are gathered apart and then appended, so points already in the caller's array stay.
    PxGePoint3dArray found;
    mine->intersectWith(*theirs, found);
    for (int i = 0; i < found.length(); ++i)
        points.append(found[i]);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbCurve::intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                           const PxGePlane& projectionPlane,
                                           PxGePoint3dArray& points, std::intptr_t,
                                           std::intptr_t) const {
    if (other == nullptr)
        return Vstl::eNullEntityPointer;
    const PxDbCurve* otherCurve = PxDbCurve::cast(other);
    if (otherCurve == nullptr)
        return Vstl::eNotApplicable;
    const bool extendThis = type == PxDb::kExtendThis || type == PxDb::kExtendBoth;
    const bool extendArg = type == PxDb::kExtendArg || type == PxDb::kExtendBoth;
    const auto mine = extendThis ? makeExtendedGeCurve() : geCurve().copyCurve();
    const auto theirs =
        extendArg ? otherCurve->makeExtendedGeCurve() : otherCurve->geCurve().copyCurve();
    // Both curves are flattened onto the plane before they are intersected, so the points found
    // lie in that plane and not necessarily on the curves. If either has no projection, the call
    // succeeds without points.
    const auto mineFlat = mine->orthoProject(projectionPlane);
    const auto theirsFlat = theirs->orthoProject(projectionPlane);
    if (mineFlat == nullptr || theirsFlat == nullptr)
        return Vstl::eOk;
    PxGePoint3dArray found;
    mineFlat->intersectWith(*theirsFlat, found);
    for (int i = 0; i < found.length(); ++i)
        points.append(found[i]);
    return Vstl::eOk;
}

bool PxDbCurve::worldDraw(PxGiWorldDraw* worldDraw) {
    if (worldDraw == nullptr)
        return true;
    const PxGeCurve3d& curve = geCurve();
    const PxGeInterval range = curve.interval();
    if (!range.isBounded())
        return true;
    PxGePoint3dArray points;
    PxGeDoubleArray params;
    // The allowed deviation follows the size of the curve: a length of 50 gives 0.005. The lower
    // limit keeps it above zero for a curve of almost no length.
    const double deviation = std::max(curve.length() * 1e-4, 1e-9);
    curve.getSamplePoints(range.lowerBound(), range.upperBound(), deviation, points, params);
    worldDraw->geometry().polyline(static_cast<std::uint32_t>(points.length()),
                                   points.asArrayPtr());
    return true;
}

void PxDbCurve::list() const {
    PxDbEntity::list();
    listFields();
}

Vstl::ErrorStatus PxDbCurve::dwgInFields(PxDbDwgFiler* filer) {
    // The cache goes before the fields are read. A derived class reads its own fields after this
    // call, so geCurve() must not be used until it has finished.
    geometryChanged();
    return PxDbEntity::dwgInFields(filer);
}

Vstl::ErrorStatus PxDbCurve::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbCurve");
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbCurve::dxfInFields(PxDbDxfFiler* filer) {
    geometryChanged();
    const Vstl::ErrorStatus status = PxDbEntity::dxfInFields(filer);
    if (status != Vstl::eOk)
        return status;
    // The entity data must be followed by this class's marker, the one dxfOutFields() writes;
    // otherwise the derived class would start reading at the wrong place.
    return filer->atSubclassData("PxDbCurve") ? Vstl::eOk : Vstl::eBadDxfSequence;
}
