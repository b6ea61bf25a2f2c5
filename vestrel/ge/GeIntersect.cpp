#include "GeIntersect.h"

#include "GeConicRoots.h"
#include "GeNumeric.h"
#include "GeTolerance.h"
#include "PxGeCircArc3d.h"
#include "PxGeCompositeCurve3d.h"
#include "PxGeEllipArc3d.h"
#include "PxGeLine3d.h"
#include "PxGeLineSeg3d.h"
#include "PxGePlane.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

namespace GeIntersect {

namespace {

using Point = PxGeCurveCurveInt3d::Point;
using Overlap = PxGeCurveCurveInt3d::Overlap;
using Points = std::vector<Point>;
using Overlaps = std::vector<Overlap>;

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// An equation F(X) = 0 of a curve's carrier (or of a plane), with its gradient and Hessian.
struct Implicit {
    enum Kind { kLine, kCircle, kEllipse, kPlane } kind = kPlane;
    PxGePoint3d origin;
    PxGeVector3d axis1; // line: in-plane normal; ellipse: major axis; plane: normal
    PxGeVector3d axis2; // ellipse: minor axis
    double a = 1.0;     // circle: radius; ellipse: major radius
    double b = 1.0;     // ellipse: minor radius

    // Zero on the carrier, but only a line or plane gives a true distance. The circle and ellipse
    // forms ignore height above the curve's plane (the circle form is really a sphere), so they
    // are used only for curves already found to lie in that plane.
    double value(const PxGePoint3d& x) const {
        const PxGeVector3d d = x - origin;
        switch (kind) {
        case kLine:
        case kPlane:
            return d.dotProduct(axis1);
        case kCircle:
            return d.lengthSqrd() - a * a;
        case kEllipse:
            return GeNumeric::squared(d.dotProduct(axis1) / a) +
                   GeNumeric::squared(d.dotProduct(axis2) / b) - 1.0;
        }
        return 0.0;
    }
    PxGeVector3d gradient(const PxGePoint3d& x) const {
        const PxGeVector3d d = x - origin;
        switch (kind) {
        case kLine:
        case kPlane:
            return axis1;
        case kCircle:
            return d * 2.0;
        case kEllipse:
            return axis1 * (2.0 * d.dotProduct(axis1) / (a * a)) +
                   axis2 * (2.0 * d.dotProduct(axis2) / (b * b));
        }
        return {};
    }
    // The second-order part of F along a direction v. Lines and planes are linear in x and have
    // none; for the other kinds H is constant, so no point is needed.
    double curvatureTerm(const PxGeVector3d& v) const { // v . H v
        switch (kind) {
        case kLine:
        case kPlane:
            return 0.0;
        case kCircle:
            return 2.0 * v.lengthSqrd();
        case kEllipse:
            return 2.0 * (GeNumeric::squared(v.dotProduct(axis1) / a) +
                          GeNumeric::squared(v.dotProduct(axis2) / b));
        }
        return 0.0;
    }
};

// F along the curve: h(t) = F(C(t)) and its first two derivatives.
struct AlongCurve {
    const Implicit& f;
    const PxGeCurve3d& curve;

    double h(double t) const { return f.value(curve.evalPoint(t)); }
    double dh(double t) const {
        PxGeVector3dArray d;
        const PxGePoint3d p = curve.evalPoint(t, 1, d);
        return f.gradient(p).dotProduct(d[0]);
    }
    // Chain rule: h'' = C' . H C' + grad F . C''. The derivative array starts at the first
    // derivative, so d[0] is C' and d[1] is C''.
    double ddh(double t) const {
        PxGeVector3dArray d;
        const PxGePoint3d p = curve.evalPoint(t, 2, d);
        return f.curvatureTerm(d[0]) + f.gradient(p).dotProduct(d[1]);
    }
};

// Orders curves by how simple their implicit equation is. The lower rank of a pair supplies the
// equation and the other is walked by parameter; 3 means there is no equation here.
int rank(const PxGeCurve3d& c) {
    if (c.isKindOf(PxGe::kLinearEnt3d))
        return 0;
    if (c.isKindOf(PxGe::kCircArc3d))
        return 1;
    if (c.isKindOf(PxGe::kEllipArc3d))
        return 2;
    return 3;
}

// The diagonal of the extents, kept above zero so that a curve shrunk to a point still gives a
// usable scale for tolerances.
double sizeOf(const PxGeCurve3d& c) {
    const PxGeBoundBlock3d box = c.boundBlock();
    return std::max(box.minPoint().distanceTo(box.maxPoint()), 1e-300);
}

void addPoint(Points& points, const PxGePoint3d& x, double p1, double p2,
              PxGe::IntersectKind kind) {
    points.push_back({x, p1, p2, kind});
}

// The cross product of unit tangents is the sine of their angle, so opposite directions count as
// parallel too. The limit is about 1e-7 radians.
bool tangentsParallel(const PxGeCurve3d& a, double s, const PxGeCurve3d& b, double t) {
    const PxGeVector3d ta = a.firstDeriv(s).normal();
    const PxGeVector3d tb = b.firstDeriv(t).normal();
    return ta.crossProduct(tb).length() <= 1e-7;
}

// ---- two linear entities -------------------------------------------------------------

double carrierParam(const PxGeLinearEnt3d& line, const PxGePoint3d& x) {
    return (x - line.pointOnLine()).dotProduct(line.direction()) / line.direction().lengthSqrd();
}

void linearLinear(const PxGeLinearEnt3d& a, const PxGeLinearEnt3d& b, const PxGeTol& tol,
                  Points& points, Overlaps& overlaps) {
    if (!a.isParallelTo(b, tol)) {
        PxGePoint3d x;
        if (a.intersectWith(b, x, tol))
            addPoint(points, x, a.interval().clamp(carrierParam(a, x)),
                     b.interval().clamp(carrierParam(b, x)), PxGe::kXCross);
        return;
    }
    if (!a.isColinearTo(b, tol))
        return;
    // b's extent in a's parameter, cut to a's interval.
    const PxGeInterval rb = b.interval();
    const bool sameSense = a.direction().dotProduct(b.direction()) > 0.0;
    double lo = -kInfinity;
    double hi = kInfinity;
    if (rb.isBoundedBelow())
        (sameSense ? lo : hi) = carrierParam(a, b.evalPoint(rb.lowerBound()));
    if (rb.isBoundedAbove())
        (sameSense ? hi : lo) = carrierParam(a, b.evalPoint(rb.upperBound()));
    const PxGeInterval ra = a.interval();
    if (ra.isBoundedBelow())
        lo = std::max(lo, ra.lowerBound());
    if (ra.isBoundedAbove())
        hi = std::min(hi, ra.upperBound());
    const double eps =
        GeTolerance::pointTol(tol, a.pointOnLine(), b.pointOnLine()) / a.direction().length();
    if (hi < lo - eps)
        return;
    if (hi - lo <= eps) {
        const PxGePoint3d x = a.evalPoint(0.5 * (lo + hi));
        addPoint(points, x, 0.5 * (lo + hi), carrierParam(b, x), PxGe::kXTangent);
        return;
    }
    Overlap overlap;
    overlap.range1 = PxGeInterval();
    if (lo > -kInfinity)
        overlap.range1.setLower(lo);
    if (hi < kInfinity)
        overlap.range1.setUpper(hi);
    const auto onB = [&](double t) { return carrierParam(b, a.evalPoint(t)); };
    if (lo > -kInfinity)
        (sameSense ? overlap.range2.setLower(onB(lo)) : overlap.range2.setUpper(onB(lo)));
    if (hi < kInfinity)
        (sameSense ? overlap.range2.setUpper(onB(hi)) : overlap.range2.setLower(onB(hi)));
    overlaps.push_back(overlap);
}

// ---- an implicit carrier against a parametric curve -----------------------------------

// How far the points of a circle or ellipse can stray by rounding: they are computed from the
// centre and the radii, so a very flat arc (a huge radius, its centre far away) holds its
// points only to the rounding of those. Zero for other curves.
double roundingOf(const PxGeCurve3d& curve) {
    if (curve.isKindOf(PxGe::kCircArc3d)) {
        const auto& arc = static_cast<const PxGeCircArc3d&>(curve);
        return GeTolerance::roundingAt(GeTolerance::magnitude(arc.center()) + arc.radius());
    }
    if (curve.isKindOf(PxGe::kEllipArc3d)) {
        const auto& ellipse = static_cast<const PxGeEllipArc3d&>(curve);
        return GeTolerance::roundingAt(GeTolerance::magnitude(ellipse.center()) +
                                       ellipse.majorRadius());
    }
    return 0.0;
}

// Whether x lies on the curve within the point tolerance of its coordinates, or the rounding
// of the curve's own points, or the slack (the rounding of the other curve, where x was
// computed from both), whichever is most.
bool onCurve(const PxGeCurve3d& curve, const PxGePoint3d& x, double& param, const PxGeTol& tol,
             double slack = 0.0) {
    const double reach = std::max({GeTolerance::pointTol(tol, x), roundingOf(curve), slack});
    // On an ellipse the parameter of a point is its angle where the ellipse is the unit
    // circle: exact even at the tips of a very flat one, where the search for the closest
    // point converges poorly.
    if (curve.isKindOf(PxGe::kEllipArc3d)) {
        const auto& ellipse = static_cast<const PxGeEllipArc3d&>(curve);
        const PxGeVector3d w = x - ellipse.center();
        const double angle = std::atan2(w.dotProduct(ellipse.minorAxis()) / ellipse.minorRadius(),
                                        w.dotProduct(ellipse.majorAxis()) / ellipse.majorRadius());
        const PxGeInterval range = curve.interval();
        double t = angle;
        while (t < range.lowerBound())
            t += PxGe::kTwoPi;
        while (t - PxGe::kTwoPi >= range.lowerBound())
            t -= PxGe::kTwoPi;
        if (t <= range.upperBound() && curve.evalPoint(t).distanceTo(x) <= reach) {
            param = t;
            return true;
        }
    }
    param = curve.closestParamTo(x, tol);
    return curve.evalPoint(param).distanceTo(x) <= reach;
}

using Runs = std::vector<std::pair<double, double>>;

// The small slack lets a root found right at the end of a run count as part of it.
bool inRuns(const Runs& runs, double t) {
    return std::any_of(runs.begin(), runs.end(), [t](const auto& r) {
        return t >= r.first - 1e-12 && t <= r.second + 1e-12;
    });
}

// Where c runs along a: runs of consecutive samples of c lying on a (with the midpoints
// between them), their ends found by bisection. Each is reported as an overlap.
Runs coincidentRuns(const PxGeCurve3d& a, const PxGeCurve3d& c, const std::vector<double>& ts,
                    const std::vector<char>& onA, const PxGeTol& tol, Overlaps& overlaps) {
    const size_t n = ts.size();
    double paramA = 0.0;
    Runs runs;
    double extent = 0.0; // of the samples of c
    for (double t : ts)
        extent = std::max(extent, c.evalPoint(ts.front()).distanceTo(c.evalPoint(t)));
    for (size_t i = 0; i < n;) {
        size_t j = i;
        while (j + 1 < n && onA[i] && onA[j + 1] &&
               onCurve(a, c.evalPoint(0.5 * (ts[j] + ts[j + 1])), paramA, tol))
            ++j;
        if (j > i) {
            const auto on = [&](double t) { return onCurve(a, c.evalPoint(t), paramA, tol); };
            const auto edge = [&](double inside, double outside) {
                for (int k = 0; k < 60; ++k) {
                    const double mid = 0.5 * (inside + outside);
                    (on(mid) ? inside : outside) = mid;
                }
                return inside;
            };
            const double from = i > 0 ? edge(ts[i], ts[i - 1]) : ts[i];
            const double to = j + 1 < n ? edge(ts[j], ts[j + 1]) : ts[j];
            // Touching curves stay within the point tolerance of each other over a stretch of
            // about the square root of the tolerance times their size (longer where they touch
            // flat): a stretch that short, or under a thousandth of the curve, is a touching
            // point, not an overlap.
            const PxGePoint3d start = c.evalPoint(from);
            const double touching = std::max(
                32.0 * std::sqrt(GeTolerance::pointTol(tol, start) * extent), 1e-3 * extent);
            if (start.distanceTo(c.evalPoint(to)) <= touching) {
                i = j + 1;
                continue;
            }
            runs.emplace_back(from, to);
            double a1 = 0.0;
            double a2 = 0.0;
            onCurve(a, c.evalPoint(from), a1, tol);
            onCurve(a, c.evalPoint(to), a2, tol);
            overlaps.push_back(
                {PxGeInterval(std::min(a1, a2), std::max(a1, a2)), PxGeInterval(from, to)});
        }
        i = j + 1;
    }
    return runs;
}

// Parameters spread evenly over the smooth spans of c.
std::vector<double> sampleParams(const PxGeCurve3d& c, const PxGeInterval& range, int perSpan) {
    std::vector<double> spans;
    c.getSpanParams(range.lowerBound(), range.upperBound(), spans);
    std::vector<double> ts;
    for (size_t s = 0; s + 1 < spans.size(); ++s)
        for (int k = 0; k < perSpan; ++k)
            ts.push_back(spans[s] + (spans[s + 1] - spans[s]) * k / perSpan);
    ts.push_back(spans.back());
    return ts;
}

// The samples, with eight more in every interval where h comes nearer zero than it changes
// across the interval (twice over): a touch and a crossing, or two turns of h, close together
// then fall into intervals of their own. Intervals lying on the carrier (an overlap) are left.
std::vector<double> refinedNearZero(const Implicit& f, const PxGeCurve3d& c, const PxGeTol& tol,
                                    std::vector<double> ts) {
    constexpr int kSplit = 8;
    for (int level = 0; level < 2; ++level) {
        std::vector<double> hs(ts.size());
        std::vector<char> on(ts.size());
        for (size_t i = 0; i < ts.size(); ++i) {
            const PxGePoint3d x = c.evalPoint(ts[i]);
            hs[i] = f.value(x);
            on[i] = std::fabs(hs[i]) <= GeTolerance::pointTol(tol, x) * f.gradient(x).length();
        }
        std::vector<double> refined;
        for (size_t i = 0; i + 1 < ts.size(); ++i) {
            refined.push_back(ts[i]);
            if ((on[i] && on[i + 1]) ||
                std::min(std::fabs(hs[i]), std::fabs(hs[i + 1])) > std::fabs(hs[i + 1] - hs[i]))
                continue;
            for (int k = 1; k < kSplit; ++k)
                refined.push_back(ts[i] + (ts[i + 1] - ts[i]) * k / kSplit);
        }
        refined.push_back(ts.back());
        ts = std::move(refined);
    }
    return ts;
}

// Roots of F along c over [lo, hi] and the ranges where c lies on a; a is the curve that
// the equation describes (it filters points to its own bounds).
void rootsAlong(const Implicit& f, const PxGeCurve3d& a, const PxGeCurve3d& c, const PxGeTol& tol,
                Points& points, Overlaps& overlaps) {
    const AlongCurve along{f, c};
    const PxGeInterval range = c.interval();
    const std::vector<double> ts = refinedNearZero(f, c, tol, sampleParams(c, range, 16));
    const size_t n = ts.size();
    std::vector<double> hs(n);
    std::vector<char> onA(n);
    double paramA = 0.0;
    // Only samples whose first-order distance |h| / |grad F| to the carrier is small can lie
    // on a; the exact test is left for those.
    const PxGeBoundBlock3d box = c.boundBlock();
    const double nearCarrier = 1e-6 * box.minPoint().distanceTo(box.maxPoint()) +
                               GeTolerance::pointTol(tol, box.maxPoint());
    for (size_t i = 0; i < n; ++i) {
        const PxGePoint3d x = c.evalPoint(ts[i]);
        hs[i] = f.value(x);
        const double slope = f.gradient(x).length();
        const bool near = std::fabs(hs[i]) <= nearCarrier * std::max(slope, 1e-300);
        onA[i] = near && onCurve(a, x, paramA, tol) ? 1 : 0;
    }
    const Runs runs = coincidentRuns(a, c, ts, onA, tol, overlaps);
    const auto accept = [&](double t, PxGe::IntersectKind kind) {
        if (inRuns(runs, t))
            return;
        const PxGePoint3d x = c.evalPoint(t);
        double pa = 0.0;
        if (!onCurve(a, x, pa, tol, roundingOf(c)))
            return;
        // A root where the curves share their tangent is a touching point, whichever way it
        // was found (rounding can make a touching point look like a close pair of crossings).
        const bool touching = kind == PxGe::kXTangent || tangentsParallel(a, pa, c, t);
        addPoint(points, x, pa, t, touching ? PxGe::kXTangent : PxGe::kXCross);
    };
    const auto h = [&](double t) { return along.h(t); };
    const auto dh = [&](double t) { return along.dh(t); };
    const auto ddh = [&](double t) { return along.ddh(t); };
    // Whether c(t) lies within the point tolerance of the carrier, to first order: a dip that
    // shallow is one touching point, not two crossings, however the rounding falls.
    const double rounding = roundingOf(a) + roundingOf(c);
    const auto touches = [&](double t) {
        const PxGePoint3d x = c.evalPoint(t);
        return std::fabs(f.value(x)) <=
               std::max(GeTolerance::pointTol(tol, x), rounding) * f.gradient(x).length();
    };
    for (size_t i = 0; i < n; ++i) {
        if (hs[i] == 0.0) {
            accept(ts[i], PxGe::kXCross);
            continue;
        }
        if (i + 1 < n && hs[i + 1] != 0.0 && (hs[i] < 0.0) != (hs[i + 1] < 0.0))
            accept(GeNumeric::solveBracketed(h, dh, ts[i], ts[i + 1], 0.5 * (ts[i] + ts[i + 1])),
                   PxGe::kXCross);
    }
    // Every turn of h (a root of its derivative) within the tolerance of the carrier is a
    // touching point: the crossings that rounding may have put close beside it are merged into
    // it afterwards. A turn across the carrier between two samples on one side is a dip across
    // and back: two crossings, one on either side of it.
    std::vector<double> dhs(n);
    for (size_t i = 0; i < n; ++i)
        dhs[i] = dh(ts[i]);
    for (size_t i = 0; i + 1 < n; ++i) {
        if (dhs[i] == 0.0 && i > 0)
            continue; // the turn is the previous interval's end
        if (dhs[i] != 0.0 && (dhs[i] < 0.0) == (dhs[i + 1] < 0.0))
            continue;
        const double t = dhs[i] == 0.0 ? ts[i]
                                       : GeNumeric::solveBracketed(dh, ddh, ts[i], ts[i + 1],
                                                                   0.5 * (ts[i] + ts[i + 1]));
        if (touches(t)) {
            accept(t, PxGe::kXTangent);
            continue;
        }
        const double ht = h(t);
        const bool sameSides =
            hs[i] != 0.0 && hs[i + 1] != 0.0 && (hs[i] < 0.0) == (hs[i + 1] < 0.0);
        if (sameSides && ht != 0.0 && (ht < 0.0) != (hs[i] < 0.0) && ts[i] < t && t < ts[i + 1]) {
            accept(GeNumeric::solveBracketed(h, dh, ts[i], t, 0.5 * (ts[i] + t)), PxGe::kXCross);
            accept(GeNumeric::solveBracketed(h, dh, t, ts[i + 1], 0.5 * (t + ts[i + 1])),
                   PxGe::kXCross);
        }
    }
    // A curve that ends on the carrier without crossing it.
    for (size_t i : {size_t{0}, n - 1})
        if (hs[i] != 0.0 && touches(ts[i]))
            accept(ts[i], PxGe::kXCross);
}

PxGeInterval boundedRange(const PxGeCurve3d& c, const PxGeCurve3d& other);

// Whether c lies in the plane of the other curve: it is straight or planar, and points spread
// over it (over the stretch that passes the other curve, for an unbounded line) are on the
// plane within the point tolerance of their coordinates. Comparing directions would not do:
// the normal of a small curve far from the origin is only good to the rounding of its
// coordinates over its size.
bool liesIn(const PxGeCurve3d& c, const PxGePlane& plane, const PxGeCurve3d& other,
            const PxGeTol& tol) {
    PxGePlane own;
    PxGeLine3d line;
    if (!c.isLinear(line, tol) && !c.isPlanar(own, tol))
        return false;
    const std::vector<double> ts = sampleParams(c, boundedRange(c, other), 4);
    return std::all_of(ts.begin(), ts.end(), [&](double t) {
        const PxGePoint3d x = c.evalPoint(t);
        return plane.distanceTo(x) <= std::max(GeTolerance::pointTol(tol, x, plane.pointOnPlane()),
                                               roundingOf(c) + roundingOf(other));
    });
}

// Declared ahead because implicitVsCurve falls back to it for a line against a curve that is not
// planar.
void generic(const PxGeCurve3d& a, const PxGeCurve3d& b, const PxGeTol& tol, Points& points,
             Overlaps& overlaps);

// a is a line, circle or ellipse; c any bounded curve.
void implicitVsCurve(const PxGeCurve3d& a, const PxGeCurve3d& c, const PxGeTol& tol, Points& points,
                     Overlaps& overlaps) {
    Implicit f;
    PxGePlane planeC;
    const bool cPlanar = c.isPlanar(planeC, tol);
    if (a.isKindOf(PxGe::kLinearEnt3d)) {
        const auto& line = static_cast<const PxGeLinearEnt3d&>(a);
        if (!cPlanar) {
            generic(a, c, tol, points, overlaps);
            return;
        }
        if (liesIn(a, planeC, c, tol)) {
            f.kind = Implicit::kLine;
            f.origin = line.pointOnLine();
            f.axis1 = line.direction().crossProduct(planeC.normal()).normal();
            rootsAlong(f, a, c, tol, points, overlaps);
            return;
        }
        PxGePoint3d x;
        double pa = 0.0;
        double pc = 0.0;
        if (planeC.intersectWith(PxGeLine3d(line.pointOnLine(), line.direction()), x, tol) &&
            onCurve(a, x, pa, tol, roundingOf(c)) && onCurve(c, x, pc, tol, roundingOf(a)))
            addPoint(points, x, pa, pc, PxGe::kXCross);
        return;
    }
    PxGePlane planeA;
    a.isPlanar(planeA, tol);
    if (!liesIn(c, planeA, a, tol)) {
        f.kind = Implicit::kPlane;
        f.origin = planeA.pointOnPlane();
        f.axis1 = planeA.normal();
        Overlaps ignored;
        rootsAlong(f, a, c, tol, points, ignored);
        return;
    }
    if (a.isKindOf(PxGe::kCircArc3d)) {
        const auto& arc = static_cast<const PxGeCircArc3d&>(a);
        f.kind = Implicit::kCircle;
        f.origin = arc.center();
        f.a = arc.radius();
    } else {
        const auto& ellipse = static_cast<const PxGeEllipArc3d&>(a);
        f.kind = Implicit::kEllipse;
        f.origin = ellipse.center();
        f.axis1 = ellipse.majorAxis();
        f.axis2 = ellipse.minorAxis();
        f.a = ellipse.majorRadius();
        f.b = ellipse.minorRadius();
    }
    rootsAlong(f, a, c, tol, points, overlaps);
}

// ---- lines and circles, circles and circles, lines and ellipses in one plane ------------

struct ConicData {
    bool ellipse = false;
    PxGePoint3d center;
    PxGeVector3d normal;
    PxGeVector3d majorAxis;
    PxGeVector3d minorAxis;
    double majorRadius = 0.0;
    double minorRadius = 0.0;
};

ConicData conicData(const PxGeCurve3d& c) {
    ConicData d;
    if (c.isKindOf(PxGe::kCircArc3d)) {
        const auto& arc = static_cast<const PxGeCircArc3d&>(c);
        d.center = arc.center();
        d.normal = arc.normal();
        d.majorRadius = d.minorRadius = arc.radius();
        return d;
    }
    const auto& ellipse = static_cast<const PxGeEllipArc3d&>(c);
    d.ellipse = true;
    d.center = ellipse.center();
    d.normal = ellipse.normal();
    d.majorAxis = ellipse.majorAxis();
    d.minorAxis = ellipse.minorAxis();
    d.majorRadius = ellipse.majorRadius();
    d.minorRadius = ellipse.minorRadius();
    return d;
}

// The roots of the carriers that lie on both bounded curves.
void keepOnBoth(const std::vector<GeConicRoots::Root>& roots, const PxGeCurve3d& a,
                const PxGeCurve3d& b, const PxGeTol& tol, Points& points) {
    for (const GeConicRoots::Root& root : roots) {
        double pa = 0.0;
        double pb = 0.0;
        if (!onCurve(a, root.point, pa, tol, roundingOf(b)) ||
            !onCurve(b, root.point, pb, tol, roundingOf(a)))
            continue;
        // On the curve that holds its points the more exactly.
        const PxGePoint3d x = roundingOf(a) <= roundingOf(b) ? a.evalPoint(pa) : b.evalPoint(pb);
        addPoint(points, x, pa, pb, root.touching ? PxGe::kXTangent : PxGe::kXCross);
    }
}

// A line, circle or ellipse against a circle (or a line against an ellipse) in one plane, in
// closed form. False when the pair is not of that kind or the curves coincide.
bool closedForm(const PxGeCurve3d& a, const PxGeCurve3d& b, const PxGeTol& tol, Points& points) {
    const int ra = rank(a);
    const int rb = rank(b);
    if (ra > 2 || rb > 2 || (ra == 0 && rb == 0) || (ra == 2 && rb == 2) || ra + rb == 3)
        return false;
    PxGePlane plane;
    const PxGeCurve3d& conic = ra >= rb ? a : b;
    const PxGeCurve3d& other = ra >= rb ? b : a;
    conic.isPlanar(plane, tol);
    if (!liesIn(other, plane, conic, tol))
        return false;
    const ConicData c = conicData(conic);
    std::vector<GeConicRoots::Root> roots;
    if (rank(other) == 0) {
        const auto& line = static_cast<const PxGeLinearEnt3d&>(other);
        roots = c.ellipse ? GeConicRoots::lineEllipse(line.pointOnLine(), line.direction(),
                                                      c.center, c.majorAxis, c.minorAxis,
                                                      c.majorRadius, c.minorRadius, tol)
                          : GeConicRoots::lineCircle(line.pointOnLine(), line.direction(), c.center,
                                                     c.majorRadius, tol);
    } else {
        const ConicData d = conicData(other);
        if (!GeConicRoots::circleCircle(c.center, c.majorRadius, d.center, d.majorRadius, c.normal,
                                        tol, roots))
            return false;
    }
    keepOnBoth(roots, a, b, tol, points);
    return true;
}

// ---- two free-form curves ---------------------------------------------------------------

PxGeInterval boundedRange(const PxGeCurve3d& c, const PxGeCurve3d& other) {
    const PxGeInterval range = c.interval();
    if (range.isBounded())
        return range;
    // A line or ray is only searched where it passes the other curve's extents.
    const auto& line = static_cast<const PxGeLinearEnt3d&>(c);
    const PxGeBoundBlock3d box = other.boundBlock();
    double lo = kInfinity;
    double hi = -kInfinity;
    // Projects all eight corners of the other curve's extents onto the line; the span they cover
    // holds every possible meeting point. The margin keeps meetings at the rim inside, and the
    // clamp keeps a ray from being searched behind its start.
    for (int corner = 0; corner < 8; ++corner) {
        const PxGePoint3d p((corner & 1) ? box.maxPoint().x : box.minPoint().x,
                            (corner & 2) ? box.maxPoint().y : box.minPoint().y,
                            (corner & 4) ? box.maxPoint().z : box.minPoint().z);
        const double t = carrierParam(line, p);
        lo = std::min(lo, t);
        hi = std::max(hi, t);
    }
    const double margin = 0.01 * (hi - lo) + 1.0;
    return PxGeInterval(range.clamp(lo - margin), range.clamp(hi + margin));
}

void newtonPair(const PxGeCurve3d& a, const PxGeInterval& ra, const PxGeCurve3d& b,
                const PxGeInterval& rb, double s, double t, const PxGeTol& tol, Points& points) {
    for (int i = 0; i < 100; ++i) {
        PxGeVector3dArray da;
        PxGeVector3dArray db;
        const PxGeVector3d d = a.evalPoint(s, 1, da) - b.evalPoint(t, 1, db);
        const PxGeVector3d ja = da[0];
        const PxGeVector3d jb = -db[0];
        // Levenberg-Marquardt step on |d|^2: (J^T J + mu I) delta = -J^T d.
        const double mu = 1e-12 * (ja.lengthSqrd() + jb.lengthSqrd());
        const double m11 = ja.lengthSqrd() + mu;
        const double m12 = ja.dotProduct(jb);
        const double m22 = jb.lengthSqrd() + mu;
        const double r1 = -ja.dotProduct(d);
        const double r2 = -jb.dotProduct(d);
        const double det = m11 * m22 - m12 * m12;
        if (det == 0.0)
            break;
        const double ds = (r1 * m22 - r2 * m12) / det;
        const double dt = (m11 * r2 - m12 * r1) / det;
        s = ra.clamp(s + ds);
        t = rb.clamp(t + dt);
        if (std::fabs(ds) <= 1e-15 * (1.0 + std::fabs(s)) &&
            std::fabs(dt) <= 1e-15 * (1.0 + std::fabs(t)))
            break;
    }
    const PxGePoint3d pa = a.evalPoint(s);
    if (!pa.isEqualTo(b.evalPoint(t), tol))
        return;
    addPoint(points, pa, s, t, tangentsParallel(a, s, b, t) ? PxGe::kXTangent : PxGe::kXCross);
}

// A stretch of a curve with a box that holds it: the box of points spread over it, swollen
// by the most a chord between them can stray from the curve (an eighth of the squared spacing
// times the largest second derivative found, with a margin).
struct Stretch {
    double lo = 0.0;
    double hi = 0.0;
    PxGeBoundBlock3d box;
    double size = 0.0;
    double sag = 0.0; // how far the curve may stray from the chords of the samples
    PxGePoint3d from;
    PxGePoint3d to;
};

Stretch stretchOf(const PxGeCurve3d& c, double lo, double hi) {
    constexpr int kSamples = 4;
    Stretch s;
    s.lo = lo;
    s.hi = hi;
    double bend = 0.0;
    for (int k = 0; k <= kSamples; ++k) {
        PxGeVector3dArray d;
        const PxGePoint3d p = c.evalPoint(lo + (hi - lo) * k / kSamples, 2, d);
        if (k == 0)
            s.box = PxGeBoundBlock3d(p, p);
        else
            s.box.extend(p);
        bend = std::max(bend, d[1].length());
    }
    const double step = (hi - lo) / kSamples;
    s.sag = 2.0 * bend * step * step / 8.0;
    s.box.swell(s.sag);
    s.size = s.box.minPoint().distanceTo(s.box.maxPoint());
    s.from = c.evalPoint(lo);
    s.to = c.evalPoint(hi);
    return s;
}

// A stretch that strays from its chord by little of its length.
bool isFlat(const Stretch& s) {
    return s.sag <= 1e-3 * s.size;
}

// The parameters of the closest points of the chords of two stretches, when the chords cross
// at a clear angle.
bool chordsCross(const Stretch& sa, const Stretch& sb, double& s, double& t) {
    const PxGeVector3d da = sa.to - sa.from;
    const PxGeVector3d db = sb.to - sb.from;
    const PxGeVector3d w = sa.from - sb.from;
    const double aa = da.lengthSqrd();
    const double bb = db.lengthSqrd();
    const double ab = da.dotProduct(db);
    const double det = aa * bb - ab * ab;
    if (!(det > 0.04 * aa * bb)) // under about 11 degrees apart
        return false;
    const double u = (ab * db.dotProduct(w) - bb * da.dotProduct(w)) / det;
    const double v = (aa * db.dotProduct(w) - ab * da.dotProduct(w)) / det;
    s = sa.lo + (sa.hi - sa.lo) * std::clamp(u, 0.0, 1.0);
    t = sb.lo + (sb.hi - sb.lo) * std::clamp(v, 0.0, 1.0);
    return true;
}

// The smooth spans of c over the range, each a stretch.
std::vector<Stretch> smoothStretches(const PxGeCurve3d& c, const PxGeInterval& range) {
    std::vector<double> spans;
    c.getSpanParams(range.lowerBound(), range.upperBound(), spans);
    std::vector<Stretch> stretches;
    for (size_t i = 0; i + 1 < spans.size(); ++i)
        if (spans[i + 1] > spans[i])
            stretches.push_back(stretchOf(c, spans[i], spans[i + 1]));
    return stretches;
}

// Halves the larger of two stretches whose boxes meet until both are flat and cross at a
// clear angle, or both are below the leaf size; the pairs left are the seeds.
// The stretches of one curve met so far: subdivision asks for the same halves again and again.
class Stretches {
public:
    explicit Stretches(const PxGeCurve3d& curve) : curve_(curve) {}
    const Stretch& of(double lo, double hi) {
        auto [at, fresh] = known_.try_emplace({lo, hi});
        if (fresh)
            at->second = stretchOf(curve_, lo, hi);
        return at->second;
    }

private:
    const PxGeCurve3d& curve_;
    std::map<std::pair<double, double>, Stretch> known_;
};

struct Seed {
    double s = 0.0;
    double t = 0.0;
    double apart = 0.0; // of the stretches' middles, for seeds of leaves
    bool leaf = false;
    double lo = 0.0; // the leaf of a
    double hi = 0.0;
};

void subdivide(Stretches& a, const Stretch& sa, Stretches& b, const Stretch& sb, double leaf,
               double reach, const Runs& runs, int depth, std::vector<Seed>& seeds) {
    PxGeBoundBlock3d boxA = sa.box;
    boxA.swell(reach);
    if (boxA.isDisjoint(sb.box, PxGeTol(0.0, 0.0)))
        return;
    // Where b runs along a the overlap says it all.
    if (std::any_of(runs.begin(), runs.end(),
                    [&](const auto& r) { return r.first <= sb.lo && sb.hi <= r.second; }))
        return;
    constexpr int kMaxDepth = 60;
    const bool smallA = sa.size <= leaf;
    const bool smallB = sb.size <= leaf;
    double s = 0.0;
    double t = 0.0;
    if (isFlat(sa) && isFlat(sb) && chordsCross(sa, sb, s, t)) {
        seeds.push_back({s, t, 0.0, false, sa.lo, sa.hi});
        return;
    }
    if ((smallA && smallB) || depth >= kMaxDepth) {
        const double apart =
            (sa.from + (sa.to - sa.from) * 0.5).distanceTo(sb.from + (sb.to - sb.from) * 0.5);
        seeds.push_back({0.5 * (sa.lo + sa.hi), 0.5 * (sb.lo + sb.hi), apart, true, sa.lo, sa.hi});
        return;
    }
    if (!smallA && (smallB || sa.size >= sb.size)) {
        const double mid = 0.5 * (sa.lo + sa.hi);
        subdivide(a, a.of(sa.lo, mid), b, sb, leaf, reach, runs, depth + 1, seeds);
        subdivide(a, a.of(mid, sa.hi), b, sb, leaf, reach, runs, depth + 1, seeds);
        return;
    }
    const double mid = 0.5 * (sb.lo + sb.hi);
    subdivide(a, sa, b, b.of(sb.lo, mid), leaf, reach, runs, depth + 1, seeds);
    subdivide(a, sa, b, b.of(mid, sb.hi), leaf, reach, runs, depth + 1, seeds);
}

// ---- curves side by side in one plane ----------------------------------------------------

// The foot of x on c from t: Newton steps on (c(t) - x) . c'(t) = 0 within the range.
double footOn(const PxGeCurve3d& c, const PxGeInterval& range, const PxGePoint3d& x, double t) {
    for (int i = 0; i < 40; ++i) {
        PxGeVector3dArray d;
        const PxGeVector3d w = c.evalPoint(t, 2, d) - x;
        const double g = w.dotProduct(d[0]);
        const double dg = d[0].lengthSqrd() + w.dotProduct(d[1]);
        if (!(dg > 0.0))
            break;
        const double next = range.clamp(t - g / dg);
        const bool done = std::fabs(next - t) <= 1e-15 * (1.0 + std::fabs(t));
        t = next;
        if (done)
            break;
    }
    return t;
}

// The signed distance of a(s) from b in their plane, positive on the left of b; the foot on
// b is followed from the given parameter.
struct SideOf {
    const PxGeCurve3d& a;
    const PxGeCurve3d& b;
    PxGeInterval rangeB;
    PxGeVector3d normal;

    double at(double s, double& t) const {
        const PxGePoint3d x = a.evalPoint(s);
        t = footOn(b, rangeB, x, t);
        PxGeVector3dArray d;
        const PxGePoint3d foot = b.evalPoint(t, 1, d);
        return (x - foot).dotProduct(normal.crossProduct(d[0]).normal());
    }
};

void acceptSideBySide(const SideOf& side, double s, double t, const PxGeTol& tol, bool touching,
                      Points& found) {
    const PxGePoint3d x = side.a.evalPoint(s);
    side.at(s, t);
    if (!x.isEqualTo(side.b.evalPoint(t), tol))
        return;
    const bool parallel = touching || tangentsParallel(side.a, s, side.b, t);
    addPoint(found, x, s, t, parallel ? PxGe::kXTangent : PxGe::kXCross);
}

// Where the side changes between s0 and s1 (t following).
void crossingBetween(const SideOf& side, double s0, double f0, double s1, double t,
                     const PxGeTol& tol, Points& found) {
    for (int i = 0; i < 100 && s1 - s0 > 1e-15 * (1.0 + std::fabs(s0)); ++i) {
        const double mid = 0.5 * (s0 + s1);
        const double f = side.at(mid, t);
        if (f == 0.0) {
            s0 = s1 = mid;
            break;
        }
        if ((f < 0.0) == (f0 < 0.0)) {
            s0 = mid;
            f0 = f;
        } else {
            s1 = mid;
        }
    }
    acceptSideBySide(side, 0.5 * (s0 + s1), t, tol, false, found);
}

// The parameter in [lo, hi] where sign * side is least, by golden sections (t following).
double deepest(const SideOf& side, double sign, double lo, double hi, double& t) {
    const double g = 0.5 * (std::sqrt(5.0) - 1.0);
    double x1 = hi - g * (hi - lo);
    double x2 = lo + g * (hi - lo);
    double f1 = sign * side.at(x1, t);
    double f2 = sign * side.at(x2, t);
    for (int k = 0; k < 100 && hi - lo > 1e-15 * (1.0 + std::fabs(lo)); ++k) {
        if (f1 < f2) {
            hi = x2;
            x2 = x1;
            f2 = f1;
            x1 = hi - g * (hi - lo);
            f1 = sign * side.at(x1, t);
        } else {
            lo = x1;
            x1 = x2;
            f1 = f2;
            x2 = lo + g * (hi - lo);
            f2 = sign * side.at(x2, t);
        }
    }
    return f1 <= f2 ? x1 : x2;
}

// The leaves of a, each with its seed on b, in runs of neighbours: a change of side between
// two is a crossing. Where the distance turns (a leaf nearer b than both neighbours, or alone
// on the other side of b) the turn is refined: within the point tolerance of b it is a
// touching point, beyond it on the other side a dip across and back (two crossings).
void alongside(const SideOf& side, std::vector<Seed> leaves, const PxGeTol& tol, Points& found) {
    std::sort(leaves.begin(), leaves.end(), [](const Seed& x, const Seed& y) { return x.s < y.s; });
    const double rounding = roundingOf(side.a) + roundingOf(side.b);
    const auto reachAt = [&](double s) {
        return std::max(GeTolerance::pointTol(tol, side.a.evalPoint(s)), rounding);
    };
    size_t first = 0;
    while (first < leaves.size()) {
        size_t last = first;
        while (last + 1 < leaves.size() && leaves[last + 1].lo <= leaves[last].hi)
            ++last;
        std::vector<double> ss;
        std::vector<double> ts;
        std::vector<double> fs;
        for (size_t i = first; i <= last; ++i) {
            double t = leaves[i].t;
            fs.push_back(side.at(leaves[i].s, t));
            ss.push_back(leaves[i].s);
            ts.push_back(t);
        }
        const size_t n = ss.size();
        const auto other = [&](size_t i, size_t j) { return (fs[i] < 0.0) != (fs[j] < 0.0); };
        std::vector<char> skip(n, 0); // sign changes from leaf i to i + 1 already explained
        for (size_t i = 0; i < n; ++i) {
            if (fs[i] == 0.0) {
                acceptSideBySide(side, ss[i], ts[i], tol, false, found);
                continue;
            }
            const size_t lo = i == 0 ? 0 : i - 1;
            const size_t hi = i + 1 == n ? i : i + 1;
            const bool alone = lo != i && hi != i && other(lo, i) && other(hi, i);
            const bool low = std::fabs(fs[i]) <= std::fabs(fs[lo]) &&
                             std::fabs(fs[i]) <= std::fabs(fs[hi]) && !other(lo, i) &&
                             !other(hi, i);
            if (!alone && !low)
                continue;
            const double from = lo == i ? leaves[first + i].lo : ss[lo];
            const double to = hi == i ? leaves[first + i].hi : ss[hi];
            // The deepest point on the far side for a leaf alone there, the nearest approach
            // for a low.
            const double sign = (fs[i] < 0.0) == alone ? 1.0 : -1.0;
            double t = ts[i];
            const double turn = deepest(side, sign, from, to, t);
            const double f = side.at(turn, t);
            if (std::fabs(f) <= reachAt(turn)) {
                if (alone)
                    skip[lo] = skip[i] = 1;
                acceptSideBySide(side, turn, t, tol, true, found);
                continue;
            }
            if (low && (f < 0.0) != (fs[i] < 0.0)) {
                // Across and back between two leaves.
                double tl = ts[i];
                crossingBetween(side, from, side.at(from, tl), turn, tl, tol, found);
                crossingBetween(side, turn, f, to, t, tol, found);
            }
        }
        for (size_t i = 0; i + 1 < n; ++i)
            if (!skip[i] && fs[i] != 0.0 && fs[i + 1] != 0.0 && other(i, i + 1))
                crossingBetween(side, ss[i], fs[i], ss[i + 1], ts[i], tol, found);
        first = last + 1;
    }
}

// Where the curves run side by side (near a touching point or a near-tangent pair of
// crossings) a leaf of a meets several of b: one seed per leaf of a, from the nearest, is
// enough, as the leaves are far smaller than the gap between such a pair.
void keepNearestLeaves(std::vector<Seed>& seeds) {
    std::stable_sort(seeds.begin(), seeds.end(), [](const Seed& x, const Seed& y) {
        return x.leaf != y.leaf ? x.leaf < y.leaf : x.leaf && x.s < y.s;
    });
    std::vector<Seed> kept;
    for (const Seed& seed : seeds) {
        if (seed.leaf && !kept.empty() && kept.back().leaf && kept.back().s == seed.s) {
            if (seed.apart < kept.back().apart)
                kept.back() = seed;
            continue;
        }
        kept.push_back(seed);
    }
    seeds = std::move(kept);
}

void generic(const PxGeCurve3d& a, const PxGeCurve3d& b, const PxGeTol& tol, Points& points,
             Overlaps& overlaps) {
    const PxGeInterval ra = boundedRange(a, b);
    const PxGeInterval rb = boundedRange(b, a);
    // Stretches where the curves coincide first; crossings are looked for elsewhere.
    const std::vector<double> ts = sampleParams(b, rb, 16);
    std::vector<char> onA(ts.size());
    double paramA = 0.0;
    for (size_t i = 0; i < ts.size(); ++i)
        onA[i] = onCurve(a, b.evalPoint(ts[i]), paramA, tol) ? 1 : 0;
    const Runs runs = coincidentRuns(a, b, ts, onA, tol, overlaps);
    Points found;
    // Pairs of small stretches whose boxes meet seed the iteration on both parameters. The
    // stretches end well below the size at which a near-tangent pair of crossings separates,
    // so each of the pair has seeds of its own.
    const std::vector<Stretch> stretchesA = smoothStretches(a, ra);
    const std::vector<Stretch> stretchesB = smoothStretches(b, rb);
    const auto extent = [](const std::vector<Stretch>& stretches) {
        PxGeBoundBlock3d box;
        for (const Stretch& s : stretches)
            box.extend(s.box);
        return box;
    };
    const PxGeBoundBlock3d boxA = extent(stretchesA);
    const PxGeBoundBlock3d boxB = extent(stretchesB);
    const double leaf = 1e-4 * std::min(boxA.minPoint().distanceTo(boxA.maxPoint()),
                                        boxB.minPoint().distanceTo(boxB.maxPoint()));
    const double reach = std::max(GeTolerance::pointTol(tol, boxA.maxPoint(), boxB.maxPoint()),
                                  roundingOf(a) + roundingOf(b));
    std::vector<Seed> seeds;
    Stretches knownA(a);
    Stretches knownB(b);
    for (const Stretch& sa : stretchesA)
        for (const Stretch& sb : stretchesB)
            subdivide(knownA, sa, knownB, sb, leaf, reach, runs, 0, seeds);
    keepNearestLeaves(seeds);
    // Where the curves run side by side in one plane, the side of b that a is on tells
    // crossings from touching points; elsewhere, and off a common plane, each seed is
    // iterated on.
    PxGePlane plane;
    const bool coplanar = a.isPlanar(plane, tol) && liesIn(b, plane, a, tol);
    std::vector<Seed> sideBySide;
    for (const Seed& seed : seeds) {
        if (inRuns(runs, seed.t))
            continue;
        if (seed.leaf && coplanar)
            sideBySide.push_back(seed);
        else
            newtonPair(a, ra, b, rb, seed.s, seed.t, tol, found);
    }
    if (!sideBySide.empty())
        alongside(SideOf{a, b, rb, plane.normal()}, sideBySide, tol, found);
    for (const Point& p : found)
        if (!inRuns(runs, p.param2))
            points.push_back(p);
}

// ---- pieces of composites ------------------------------------------------------------

void mapParams(Points& points, Overlaps& overlaps, const PxGeCompositeCurve3d* ca, int ia,
               const PxGeCompositeCurve3d* cb, int ib) {
    const auto mapRange = [](PxGeInterval& r, const PxGeCompositeCurve3d* c, int i) {
        if (!c)
            return;
        // Copied first, because r is reset before its sides are set again; a side that was open is
        // left unset.
        const PxGeInterval local = r;
        r = PxGeInterval();
        if (local.isBoundedBelow())
            r.setLower(c->localToGlobalParam(local.lowerBound(), i));
        if (local.isBoundedAbove())
            r.setUpper(c->localToGlobalParam(local.upperBound(), i));
    };
    for (Point& p : points) {
        if (ca)
            p.param1 = ca->localToGlobalParam(p.param1, ia);
        if (cb)
            p.param2 = cb->localToGlobalParam(p.param2, ib);
    }
    for (Overlap& o : overlaps) {
        mapRange(o.range1, ca, ia);
        mapRange(o.range2, cb, ib);
    }
}

// Declared ahead because it and intersectComposite call each other. That recursion also handles a
// composite inside a composite, with parameters mapped one level on each return.
void intersectPieces(const PxGeCurve3d& a, const PxGeCurve3d& b, const PxGeTol& tol, Points& points,
                     Overlaps& overlaps);

void intersectComposite(const PxGeCurve3d& a, const PxGeCurve3d& b, const PxGeTol& tol,
                        Points& points, Overlaps& overlaps) {
    const auto* ca =
        a.isKindOf(PxGe::kCompositeCrv3d) ? static_cast<const PxGeCompositeCurve3d*>(&a) : nullptr;
    const auto* cb =
        b.isKindOf(PxGe::kCompositeCrv3d) ? static_cast<const PxGeCompositeCurve3d*>(&b) : nullptr;
    const int na = ca ? ca->numCurves() : 1;
    const int nb = cb ? cb->numCurves() : 1;
    std::vector<PxGeBoundBlock3d> boxesB;
    for (int j = 0; j < nb; ++j) {
        const PxGeCurve3d& pb = cb ? cb->curveAt(j) : b;
        // Swollen by the point tolerance of their coordinates: pieces that only share a
        // vertex far from the origin must not be told apart by the rounding of their boxes.
        PxGeBoundBlock3d box;
        if (pb.interval().isBounded()) {
            box = pb.boundBlock();
            box.swell(GeTolerance::pointTol(tol, box.minPoint(), box.maxPoint()) + roundingOf(pb));
        }
        boxesB.push_back(box);
    }
    for (int i = 0; i < na; ++i) {
        const PxGeCurve3d& pa = ca ? ca->curveAt(i) : a;
        const bool boundedA = pa.interval().isBounded();
        PxGeBoundBlock3d boxA = boundedA ? pa.boundBlock() : PxGeBoundBlock3d();
        if (boundedA)
            boxA.swell(roundingOf(pa));
        for (int j = 0; j < nb; ++j) {
            const PxGeCurve3d& pb = cb ? cb->curveAt(j) : b;
            if (boundedA && !boxesB[static_cast<size_t>(j)].isEmpty() &&
                boxA.isDisjoint(boxesB[static_cast<size_t>(j)], PxGeTol(0.0, 0.0)))
                continue;
            Points piecePoints;
            Overlaps pieceOverlaps;
            intersectPieces(pa, pb, tol, piecePoints, pieceOverlaps);
            mapParams(piecePoints, pieceOverlaps, ca, i, cb, j);
            points.insert(points.end(), piecePoints.begin(), piecePoints.end());
            overlaps.insert(overlaps.end(), pieceOverlaps.begin(), pieceOverlaps.end());
        }
    }
}

void swapSides(Points& points, Overlaps& overlaps) {
    for (Point& p : points)
        std::swap(p.param1, p.param2);
    for (Overlap& o : overlaps)
        std::swap(o.range1, o.range2);
}

void intersectPieces(const PxGeCurve3d& a, const PxGeCurve3d& b, const PxGeTol& tol, Points& points,
                     Overlaps& overlaps) {
    if (a.isKindOf(PxGe::kCompositeCrv3d) || b.isKindOf(PxGe::kCompositeCrv3d)) {
        intersectComposite(a, b, tol, points, overlaps);
        return;
    }
    const int ra = rank(a);
    const int rb = rank(b);
    if (ra == 0 && rb == 0) {
        linearLinear(static_cast<const PxGeLinearEnt3d&>(a), static_cast<const PxGeLinearEnt3d&>(b),
                     tol, points, overlaps);
        return;
    }
    if (std::min(ra, rb) > 2) {
        generic(a, b, tol, points, overlaps);
        return;
    }
    if (closedForm(a, b, tol, points))
        return;
    // Between two conics the larger one gives the equation: sampled along the smaller one,
    // its sign changes cannot slip between two samples.
    const bool conics = ra >= 1 && ra <= 2 && rb >= 1 && rb <= 2;
    const bool aGivesEquation = conics ? sizeOf(a) >= sizeOf(b) : ra <= rb;
    if (aGivesEquation) {
        implicitVsCurve(a, b, tol, points, overlaps);
        return;
    }
    Points swapped;
    Overlaps swappedOverlaps;
    implicitVsCurve(b, a, tol, swapped, swappedOverlaps);
    swapSides(swapped, swappedOverlaps);
    points.insert(points.end(), swapped.begin(), swapped.end());
    overlaps.insert(overlaps.end(), swappedOverlaps.begin(), swappedOverlaps.end());
}

// Sorted by the first parameter, without repeats (a composite's joint is found from both
// pieces; a tangency can show as a close pair of roots) and without points inside overlaps.
void tidy(Points& points, const Overlaps& overlaps, const PxGeTol& tol, double size) {
    std::sort(points.begin(), points.end(),
              [](const Point& x, const Point& y) { return x.param1 < y.param1; });
    Points kept;
    const double merge = std::max(tol.equalPoint() * 100.0, 1e-9);
    const auto mergeAt = [merge](const PxGePoint3d& p) {
        return merge * std::max(1.0, GeTolerance::magnitude(p));
    };
    // A touching point is only good, along the curves, to where they part by the point
    // tolerance: about the square root of the tolerance times their size. Two of them that
    // close are one contact.
    const auto mergeTouchingAt = [&](const PxGePoint3d& p) {
        return 4.0 * std::sqrt(GeTolerance::pointTol(tol, p) * size);
    };
    for (const Point& p : points) {
        const bool inOverlap = std::any_of(overlaps.begin(), overlaps.end(), [&](const Overlap& o) {
            return PxGeInterval(o.range1).setTolerance(1e-9).contains(p.param1);
        });
        if (inOverlap)
            continue;
        auto same = std::find_if(kept.begin(), kept.end(), [&](const Point& k) {
            const double d = k.point.distanceTo(p.point);
            const bool touching = k.kind == PxGe::kXTangent || p.kind == PxGe::kXTangent;
            return d <= mergeAt(p.point) || (touching && d <= mergeTouchingAt(p.point));
        });
        if (same == kept.end())
            kept.push_back(p);
        else if (p.kind == PxGe::kXTangent && same->kind != PxGe::kXTangent)
            *same = p;
    }
    points = kept;
}

} // namespace

void intersect(const PxGeCurve3d& a, const PxGeCurve3d& b, const PxGeTol& tol, Points& points,
               Overlaps& overlaps) {
    intersectPieces(a, b, tol, points, overlaps);
    // The size of the smaller curve (of the bounded one, against an unbounded line).
    double size = 1.0;
    if (a.interval().isBounded() && b.interval().isBounded())
        size = std::min(sizeOf(a), sizeOf(b));
    else if (a.interval().isBounded() || b.interval().isBounded())
        size = sizeOf(a.interval().isBounded() ? a : b);
    tidy(points, overlaps, tol, size);
}

} // namespace GeIntersect
