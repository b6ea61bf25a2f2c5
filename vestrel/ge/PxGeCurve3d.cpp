/*
 * Gives parametric curves their default geometry, computed from what a concrete curve supplies:
 * points with derivatives, an interval and span parameters. Closest point, length, area, box and
 * sampling first cut the range at the span parameters, then sample, integrate or solve within each
 * span, so that breaks in smoothness fall on span ends. Unbounded sides are replaced by a finite
 * reach wherever a search needs limits. Planarity and straightness are judged from sample points,
 * and offsets and NURBS forms are fitted. A class with exact formulas, such as PxGeCircArc3d,
 * overrides these defaults.
 */
#include "PxGeCurve3d.h"

#include "GeNumeric.h"
#include "GePlaneFit.h"
#include "GeTolerance.h"
#include "PxGeCurveCurveInt3d.h"
#include "PxGeLine3d.h"
#include "PxGeNurbCurve3d.h"
#include "PxGePlane.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// Unbounded sides of a curve are searched this far out.
constexpr double kSearchReach = 1e8;

// Removes the component along the unit direction (none for a null direction).
PxGeVector3d flatten(const PxGeVector3d& v, const PxGeVector3d* unitDirection) {
    return unitDirection ? v - *unitDirection * v.dotProduct(*unitDirection) : v;
}

// Measures how far the curve is from the point at a parameter. With a direction set, distances are
// taken as seen along it, so depth along that direction does not count.
struct ClosestSearch {
    const PxGeCurve3d& curve;
    PxGePoint3d point;
    const PxGeVector3d* direction;

    double distanceSqrd(double t) const {
        return flatten(curve.evalPoint(t) - point, direction).lengthSqrd();
    }
    // Derivative of half the squared distance and its own derivative.
    void slope(double t, double& f, double& df) const {
        PxGeVector3dArray d;
        const PxGePoint3d p = curve.evalPoint(t, 2, d);
        const PxGeVector3d offset = flatten(p - point, direction);
        const PxGeVector3d d1 = flatten(d[0], direction);
        const PxGeVector3d d2 = flatten(d[1], direction);
        // The slope is the offset dotted with the first derivative; it is zero where the offset is
        // perpendicular to the curve. Flattening the derivatives separately is valid because
        // flatten is linear.
        f = offset.dotProduct(d1);
        df = d1.dotProduct(d1) + offset.dotProduct(d2);
    }
    // Newton on the slope inside [lo, hi], falling back to bisection.
    double refine(double lo, double hi, double t) const {
        // A positive slope means the distance is growing, so the minimum lies to the left and t
        // becomes hi; a negative one raises lo. Newton is used only where df is positive, since
        // elsewhere it would head for a maximum. A step that leaves the bracket is replaced by its
        // midpoint: from lo 0, hi 1, t 0.5 with f 2 and df 1, Newton gives -1.5, so hi becomes 0.5
        // and the next t is 0.25.
        for (int i = 0; i < 60; ++i) {
            double f = 0.0;
            double df = 0.0;
            slope(t, f, df);
            double next = df > 0.0 ? t - f / df : t - (f > 0.0 ? 0.5 : -0.5) * (hi - lo);
            if (f > 0.0)
                hi = t;
            else if (f < 0.0)
                lo = t;
            else
                return t;
            if (next <= lo || next >= hi)
                next = 0.5 * (lo + hi);
            if (std::fabs(next - t) <= 1e-15 * (1.0 + std::fabs(t)))
                return next;
            t = next;
        }
        return t;
    }
};

// Finds the global minimum by sampling each span at eight steps and refining around every sample
// that is no farther than its neighbours, since a curve can have several local minima. On a tie
// the earlier candidate stays.
double closestParam(const PxGeCurve3d& curve, const PxGeInterval& range, const PxGePoint3d& point,
                    const PxGeVector3d* direction) {
    const ClosestSearch search{curve, point, direction};
    std::vector<double> spans;
    curve.getSpanParams(range.lowerBound(), range.upperBound(), spans);
    std::vector<double> ts;
    constexpr int kPerSpan = 8;
    for (size_t s = 0; s + 1 < spans.size(); ++s)
        for (int k = 0; k < kPerSpan; ++k)
            ts.push_back(spans[s] + (spans[s + 1] - spans[s]) * k / kPerSpan);
    ts.push_back(spans.back());
    std::vector<double> dist(ts.size());
    for (size_t i = 0; i < ts.size(); ++i)
        dist[i] = search.distanceSqrd(ts[i]);
    double bestT = ts[0];
    double bestD = dist[0];
    for (size_t i = 0; i < ts.size(); ++i) {
        // An end of the range has one neighbour and can qualify, so a minimum at a curve end is
        // found too. The comparison admits equal samples, or a minimum midway between two of them
        // would be missed.
        const bool leftOk = i == 0 || dist[i] <= dist[i - 1];
        const bool rightOk = i + 1 == ts.size() || dist[i] <= dist[i + 1];
        if (!leftOk || !rightOk)
            continue;
        const double lo = ts[i == 0 ? 0 : i - 1];
        const double hi = ts[i + 1 == ts.size() ? i : i + 1];
        // The bracket is empty when the range has no length; the sample itself is then the answer.
        const double t = lo < hi ? search.refine(lo, hi, ts[i]) : ts[i];
        const double d = search.distanceSqrd(t);
        if (d < bestD) {
            bestD = d;
            bestT = t;
        }
        // Keeps the raw sample if refining ended somewhere farther away.
        if (dist[i] < bestD) {
            bestD = dist[i];
            bestT = ts[i];
        }
    }
    return bestT;
}

void sampleSpan(const PxGeCurve3d& curve, double a, const PxGePoint3d& pa, double b,
                const PxGePoint3d& pb, double eps, int depth, PxGePoint3dArray& points,
                PxGeDoubleArray& params) {
    const double mid = 0.5 * (a + b);
    const PxGePoint3d pm = curve.evalPoint(mid);
    const PxGeVector3d chord = pb - pa;
    const double chordLength = chord.length();
    const PxGeVector3d toMid = pm - pa;
    const double deviation =
        chordLength > 0.0 ? toMid.crossProduct(chord).length() / chordLength : toMid.length();
    // Halves the piece until its midpoint lies within eps of the chord. The first split is forced,
    // because an S-shaped span can have its midpoint on the chord and look straight. The depth
    // limit bounds one span at 2^16 = 65536 chords. Where both ends coincide there is no chord
    // line, so the distance to that point is used.
    if (depth < 16 && (deviation > eps || depth < 1)) {
        sampleSpan(curve, a, pa, mid, pm, eps, depth + 1, points, params);
        sampleSpan(curve, mid, pm, b, pb, eps, depth + 1, points, params);
        return;
    }
    // Only the far end is appended, so the halves do not repeat their shared point; the caller
    // must add the very first one.
    points.append(pb);
    params.append(b);
}

// Points spread evenly over every smooth span: enough to decide planarity and straightness of
// the low-degree pieces curves are made of.
PxGePoint3dArray spanSamples(const PxGeCurve3d& curve) {
    const PxGeInterval range = curve.interval();
    const double lo = range.isBoundedBelow() ? range.lowerBound() : -kSearchReach;
    const double hi = range.isBoundedAbove() ? range.upperBound() : kSearchReach;
    std::vector<double> spans;
    curve.getSpanParams(lo, hi, spans);
    PxGePoint3dArray points;
    constexpr int kPerSpan = 16;
    // Each span leaves out its end, which the next one starts with, and the last is added after
    // the loop: eight spans give 8 * 16 + 1 = 129 points.
    for (size_t s = 0; s + 1 < spans.size(); ++s)
        for (int k = 0; k < kPerSpan; ++k)
            points.append(curve.evalPoint(spans[s] + (spans[s + 1] - spans[s]) * k / kPerSpan));
    points.append(curve.evalPoint(spans.back()));
    return points;
}

} // namespace

bool PxGeCurve3d::isKindOf(PxGe::EntityId kind) const {
    return kind == PxGe::kCurve3d || PxGeEntity3d::isKindOf(kind);
}

bool PxGeCurve3d::isOn(const PxGePoint3d& point, const PxGeTol& tol) const {
    double param = 0.0;
    return isOn(point, param, tol);
}

bool PxGeCurve3d::isOn(const PxGePoint3d& point, double& param, const PxGeTol& tol) const {
    const double t = closestParamTo(point, tol);
    if (!evalPoint(t).isEqualTo(point, tol))
        return false;
    // Written only on success, so the caller's value survives when the point is off the curve.
    param = t;
    return true;
}

std::unique_ptr<PxGeCurve3d> PxGeCurve3d::copyCurve() const {
    // copy returns the entity base type; the cast down holds because the copy of a curve is a
    // curve, and release passes ownership to the new pointer.
    return std::unique_ptr<PxGeCurve3d>(static_cast<PxGeCurve3d*>(copy().release()));
}

PxGeInterval PxGeCurve3d::interval() const {
    PxGeInterval range;
    getInterval(range);
    return range;
}

void PxGeCurve3d::getInterval(PxGeInterval& range, PxGePoint3d& start, PxGePoint3d& end) const {
    getInterval(range);
    start = startPoint();
    end = endPoint();
}

bool PxGeCurve3d::hasStartPoint(PxGePoint3d& point) const {
    if (!interval().isBoundedBelow())
        return false;
    point = startPoint();
    return true;
}

bool PxGeCurve3d::hasEndPoint(PxGePoint3d& point) const {
    if (!interval().isBoundedAbove())
        return false;
    point = endPoint();
    return true;
}

PxGePoint3d PxGeCurve3d::startPoint() const {
    return evalPoint(interval().lowerBound());
}

PxGePoint3d PxGeCurve3d::endPoint() const {
    return evalPoint(interval().upperBound());
}

PxGePoint3d PxGeCurve3d::evalPoint(double param) const {
    PxGeVector3dArray none;
    return evalPoint(param, 0, none);
}

PxGeVector3d PxGeCurve3d::firstDeriv(double param) const {
    PxGeVector3dArray d;
    evalPoint(param, 1, d);
    // The array holds derivatives only, so entry 0 is the first derivative, not the point.
    return d[0];
}

PxGeVector3d PxGeCurve3d::secondDeriv(double param) const {
    PxGeVector3dArray d;
    evalPoint(param, 2, d);
    return d[1];
}

double PxGeCurve3d::paramOf(const PxGePoint3d& point, const PxGeTol& tol) const {
    // The point is not checked to lie on the curve; isOn does that.
    return closestParamTo(point, tol);
}

double PxGeCurve3d::closestParamTo(const PxGePoint3d& point, const PxGeTol&) const {
    return closestParam(*this, searchInterval(), point, nullptr);
}

double PxGeCurve3d::closestParamTo(const PxGePoint3d& point, const PxGeVector3d& projectDirection,
                                   const PxGeTol& tol) const {
    if (projectDirection.isZeroLength(tol))
        return closestParamTo(point, tol);
    // flatten removes the whole component only for a unit vector, so the direction is normalised
    // first.
    const PxGeVector3d unit = projectDirection.normal();
    return closestParam(*this, searchInterval(), point, &unit);
}

PxGePoint3d PxGeCurve3d::closestPointTo(const PxGePoint3d& point, const PxGeTol& tol) const {
    return evalPoint(closestParamTo(point, tol));
}

PxGePoint3d PxGeCurve3d::closestPointTo(const PxGePoint3d& point, double& param,
                                        const PxGeTol& tol) const {
    param = closestParamTo(point, tol);
    return evalPoint(param);
}

PxGePoint3d PxGeCurve3d::closestPointTo(const PxGePoint3d& point,
                                        const PxGeVector3d& projectDirection,
                                        const PxGeTol& tol) const {
    return evalPoint(closestParamTo(point, projectDirection, tol));
}

double PxGeCurve3d::distanceTo(const PxGePoint3d& point, const PxGeTol& tol) const {
    return closestPointTo(point, tol).distanceTo(point);
}

double PxGeCurve3d::length(double fromParam, double toParam, double tol) const {
    const double lo = std::min(fromParam, toParam);
    const double hi = std::max(fromParam, toParam);
    std::vector<double> spans;
    getSpanParams(lo, hi, spans);
    const auto speed = [this](double t) { return firstDeriv(t).length(); };
    // Shares the tolerance among the spans so that their errors together stay within it. The list
    // has one entry more than there are spans, so eight spans each get a ninth, slightly stricter
    // than needed.
    const double perSpan = std::max(tol, 1e-13) / static_cast<double>(spans.size());
    double total = 0.0;
    for (size_t i = 0; i + 1 < spans.size(); ++i)
        total += GeNumeric::integrate(speed, spans[i], spans[i + 1], perSpan);
    return total;
}

double PxGeCurve3d::length() const {
    const PxGeInterval range = interval();
    return length(range.lowerBound(), range.upperBound());
}

double PxGeCurve3d::paramAtLength(double datumParam, double length, bool posParamDir,
                                  double tol) const {
    // A negative length means walking the other way.
    if (length < 0.0) {
        length = -length;
        posParamDir = !posParamDir;
    }
    const PxGeInterval range = searchInterval();
    std::vector<double> spans;
    if (posParamDir) {
        // A datum already past the end gives a range of no length instead of a reversed one, and
        // the walk then stays at the datum.
        getSpanParams(datumParam, std::max(datumParam, range.upperBound()), spans);
    } else {
        getSpanParams(std::min(datumParam, range.lowerBound()), datumParam, spans);
        std::reverse(spans.begin(), spans.end());
    }
    double reached = 0.0;
    for (size_t i = 0; i + 1 < spans.size(); ++i) {
        const double a = spans[i];
        const double b = spans[i + 1];
        const double spanLength = this->length(a, b, tol);
        if (reached + spanLength < length) {
            reached += spanLength;
            continue;
        }
        // The target lies in this span. With spans of length 3 and 4 and a length of 5, the first
        // is passed over, rest is 2, and the search starts halfway along the second.
        const double rest = length - reached;
        // Walking backwards, a is the upper end and the length from a grows as t falls, so the
        // derivative must be negative to match g.
        const double sign = b > a ? 1.0 : -1.0;
        const auto g = [&](double t) { return this->length(a, t, tol) - rest; };
        const auto dg = [&](double t) { return sign * firstDeriv(t).length(); };
        const double guess = a + (b - a) * (spanLength > 0.0 ? rest / spanLength : 0.0);
        return GeNumeric::solveBracketed(g, dg, std::min(a, b), std::max(a, b), guess);
    }
    // The curve is shorter than the length asked for, so the result stops at its end.
    return spans.back();
}

bool PxGeCurve3d::isClosed(const PxGeTol& tol) const {
    const PxGeInterval range = interval();
    // Boundedness is tested first, since an unbounded side has no end point to evaluate.
    return range.isBounded() && startPoint().isEqualTo(endPoint(), tol);
}

bool PxGeCurve3d::isPeriodic(double& period) const {
    period = 0.0;
    return false;
}

bool PxGeCurve3d::isPlanar(PxGePlane& plane, const PxGeTol& tol) const {
    PxGeLine3d line;
    // A straight curve also counts as planar, with just one of the many planes through it. Callers
    // that need a definite plane, as area does, must test isLinear first.
    return GePlaneFit::fit(spanSamples(*this), tol, plane, line) != GePlaneFit::Flatness::kNeither;
}

bool PxGeCurve3d::isLinear(PxGeLine3d& line, const PxGeTol& tol) const {
    PxGePlane plane;
    return GePlaneFit::fit(spanSamples(*this), tol, plane, line) == GePlaneFit::Flatness::kLinear;
}

bool PxGeCurve3d::area(double& value, const PxGeTol& tol) const {
    PxGePlane plane;
    PxGeLine3d line;
    if (!interval().isBounded() || isLinear(line, tol) || !isPlanar(plane, tol))
        return false;
    // Measuring from the start makes the integrand vanish along the closing chord, where position
    // and direction are parallel. An open curve therefore needs no extra term and yields the area
    // between itself and its chord.
    const PxGePoint3d origin = startPoint();
    PxGeVector3d u = (plane.normal().perpVector());
    const PxGeVector3d v = plane.normal().crossProduct(u);
    // Green's theorem in the plane's axes: A = 1/2 closed integral of (x dy - y dx).
    const auto integrand = [&](double t) {
        PxGeVector3dArray d;
        const PxGeVector3d p = evalPoint(t, 1, d) - origin;
        return 0.5 * (p.dotProduct(u) * d[0].dotProduct(v) - p.dotProduct(v) * d[0].dotProduct(u));
    };
    const PxGeInterval range = interval();
    std::vector<double> spans;
    getSpanParams(range.lowerBound(), range.upperBound(), spans);
    double sum = 0.0;
    for (size_t i = 0; i + 1 < spans.size(); ++i)
        sum += GeNumeric::integrate(integrand, spans[i], spans[i + 1], 1e-14);
    // The closing chord runs from the end back to the start, which is the origin here.
    value = std::fabs(sum);
    return true;
}

void PxGeCurve3d::getSplitCurves(double param, std::unique_ptr<PxGeCurve3d>& piece1,
                                 std::unique_ptr<PxGeCurve3d>& piece2) const {
    piece1.reset();
    piece2.reset();
    const PxGeInterval range = interval();
    // A parameter within this margin of an end, or beyond it, yields no sliver: that side stays
    // null and the other piece is a full copy. On 0 to 10, splitting at 4 gives 0 to 4 and 4 to
    // 10, while 0 gives only piece2.
    const double eps = 1e-12 * (1.0 + std::fabs(param));
    const bool beforeStart = range.isBoundedBelow() && param <= range.lowerBound() + eps;
    const bool afterEnd = range.isBoundedAbove() && param >= range.upperBound() - eps;
    if (!beforeStart) {
        piece1 = copyCurve();
        if (!afterEnd) {
            PxGeInterval lower = range;
            if (!piece1->setInterval(lower.setUpper(param)))
                piece1.reset();
        }
    }
    if (!afterEnd) {
        piece2 = copyCurve();
        if (!beforeStart) {
            PxGeInterval upper = range;
            if (!piece2->setInterval(upper.setLower(param)))
                piece2.reset();
        }
    }
}

PxGeBoundBlock3d PxGeCurve3d::boundBlock() const {
    return boundBlock(searchInterval());
}

PxGeBoundBlock3d PxGeCurve3d::boundBlock(const PxGeInterval& range) const {
    // The ends and, per axis, every parameter where that coordinate has a turning point.
    PxGeBoundBlock3d block(evalPoint(range.lowerBound()), evalPoint(range.upperBound()));
    std::vector<double> spans;
    getSpanParams(range.lowerBound(), range.upperBound(), spans);
    constexpr int kPerSpan = 16;
    for (int axis = 0; axis < 3; ++axis) {
        const auto f = [this, axis](double t) { return firstDeriv(t)[axis]; };
        const auto df = [this, axis](double t) { return secondDeriv(t)[axis]; };
        for (size_t s = 0; s + 1 < spans.size(); ++s) {
            double a = spans[s];
            double fa = f(a);
            for (int k = 1; k <= kPerSpan; ++k) {
                const double b = spans[s] + (spans[s + 1] - spans[s]) * k / kPerSpan;
                const double fb = f(b);
                // A sign change of the derivative brackets a turning point. For a coordinate sin t
                // on 0 to pi both ends give 0; the derivative changes sign around pi/2, and the
                // point there extends the box to 1.
                if ((fa < 0.0) != (fb < 0.0))
                    block.extend(evalPoint(GeNumeric::solveBracketed(f, df, a, b, 0.5 * (a + b))));
                a = b;
                fa = fb;
            }
        }
    }
    return block;
}

std::unique_ptr<PxGeCurve3d> PxGeCurve3d::orthoProject(const PxGePlane& plane,
                                                       const PxGeTol& tol) const {
    return project(plane, plane.normal(), tol);
}

std::unique_ptr<PxGeCurve3d> PxGeCurve3d::project(const PxGePlane& plane,
                                                  const PxGeVector3d& direction,
                                                  const PxGeTol& tol) const {
    // A direction lying in the plane would never reach it, so no projection exists.
    if (!plane.isValid() || direction.isZeroLength(tol) ||
        direction.isPerpendicularTo(plane.normal(), tol))
        return nullptr;
    auto result = copyCurve();
    // Fails when the curve's own type cannot hold the flattened shape, as with a circle seen
    // obliquely; PxGeCircArc3d overrides project to build an elliptical image instead.
    if (!result->transformBy(PxGeMatrix3d::projection(plane, direction)))
        return nullptr;
    return result;
}

void PxGeCurve3d::getSamplePoints(int numSample, PxGePoint3dArray& points) const {
    const PxGeInterval range = searchInterval();
    // At least two points are needed, or the division by n - 1 would be by zero. Five samples on 0
    // to 8 fall at 0, 2, 4, 6 and 8.
    const int n = std::max(numSample, 2);
    for (int i = 0; i < n; ++i)
        points.append(evalPoint(range.lowerBound() + range.length() * i / (n - 1)));
}

void PxGeCurve3d::getSamplePoints(double fromParam, double toParam, double approxEps,
                                  PxGePoint3dArray& points, PxGeDoubleArray& params) const {
    std::vector<double> spans;
    // Samples run in increasing parameter order even when fromParam is the larger.
    getSpanParams(std::min(fromParam, toParam), std::max(fromParam, toParam), spans);
    PxGePoint3d previous = evalPoint(spans[0]);
    points.append(previous);
    params.append(spans[0]);
    for (size_t i = 0; i + 1 < spans.size(); ++i) {
        const PxGePoint3d next = evalPoint(spans[i + 1]);
        sampleSpan(*this, spans[i], previous, spans[i + 1], next, approxEps, 0, points, params);
        previous = next;
    }
}

bool PxGeCurve3d::intersectWith(const PxGeCurve3d& other, PxGePoint3dArray& points,
                                const PxGeTol& tol) const {
    const PxGeCurveCurveInt3d intersection(*this, other, tol);
    // Points are appended, so entries already in the array stay.
    for (int i = 0; i < intersection.numIntPoints(); ++i)
        points.append(intersection.intPoint(i));
    return intersection.numIntPoints() > 0;
}

Vstl::ErrorStatus PxGeCurve3d::getOffsetCurves(double distance, const PxGeVector3d& planeNormal,
                                               PxGeCurve3dPtrArray& offsetCurves,
                                               const PxGeTol& tol) const {
    return fitOffsetCurve(distance, planeNormal, offsetCurves, tol);
}

std::unique_ptr<PxGeNurbCurve3d> PxGeCurve3d::toNurbCurve(const PxGeTol& tol) const {
    return PxGeNurbCurve3d::fitTo(*this, searchInterval(), tol);
}

void PxGeCurve3d::getSpanParams(double from, double to, std::vector<double>& params) const {
    // Eight equal pieces, assuming nothing about the shape; a curve with knots or corners should
    // override this and put them on span ends. Callers rely on the list starting at from, ending
    // at to and never being empty. When from equals to it holds nine equal values.
    constexpr int kSpans = 8;
    params.clear();
    for (int i = 0; i <= kSpans; ++i)
        params.push_back(from + (to - from) * i / kSpans);
}

PxGeInterval PxGeCurve3d::searchInterval() const {
    const PxGeInterval range = interval();
    const double lo = range.isBoundedBelow() ? range.lowerBound() : -kSearchReach;
    const double hi = range.isBoundedAbove() ? range.upperBound() : kSearchReach;
    return PxGeInterval(lo, hi);
}

Vstl::ErrorStatus PxGeCurve3d::fitOffsetCurve(double distance, const PxGeVector3d& planeNormal,
                                              PxGeCurve3dPtrArray& offsetCurves,
                                              const PxGeTol& tol) const {
    PxGePlane plane;
    PxGeVector3d normal = planeNormal;
    // The curve is tested for planarity only when the caller gives no normal; a given one is used
    // without checking that the curve lies square to it.
    if (normal.isZeroLength(tol)) {
        if (!isPlanar(plane, tol))
            return Vstl::eNonPlanarEntity;
        normal = plane.normal();
    }
    if (distance == 0.0)
        return Vstl::eInvalidOffset;
    auto offset =
        PxGeNurbCurve3d::fitOffset(*this, searchInterval(), distance, normal.normal(), tol);
    if (!offset)
        return Vstl::eInvalidOffset;
    offsetCurves.push_back(std::move(offset));
    return Vstl::eOk;
}
