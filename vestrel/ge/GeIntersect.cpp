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
    double ddh(double t) const {
        PxGeVector3dArray d;
        const PxGePoint3d p = curve.evalPoint(t, 2, d);
        return f.curvatureTerm(d[0]) + f.gradient(p).dotProduct(d[1]);
    }
};

int rank(const PxGeCurve3d& c) {
    if (c.isKindOf(PxGe::kLinearEnt3d))
        return 0;
    if (c.isKindOf(PxGe::kCircArc3d))
        return 1;
    if (c.isKindOf(PxGe::kEllipArc3d))
        return 2;
    return 3;
}

double sizeOf(const PxGeCurve3d& c) {
    const PxGeBoundBlock3d box = c.boundBlock();
    return std::max(box.minPoint().distanceTo(box.maxPoint()), 1e-300);
}

void addPoint(Points& points, const PxGePoint3d& x, double p1, double p2,
              PxGe::IntersectKind kind) {
    points.push_back({x, p1, p2, kind});
}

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

bool onCurve(const PxGeCurve3d& curve, const PxGePoint3d& x, double& param, const PxGeTol& tol) {
    param = curve.closestParamTo(x, tol);
    return curve.evalPoint(param).isEqualTo(x, tol);
}

using Runs = std::vector<std::pair<double, double>>;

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

// Roots of F along c over [lo, hi] and the ranges where c lies on a; a is the curve that
// the equation describes (it filters points to its own bounds).
void rootsAlong(const Implicit& f, const PxGeCurve3d& a, const PxGeCurve3d& c, const PxGeTol& tol,
                Points& points, Overlaps& overlaps) {
    const AlongCurve along{f, c};
    const PxGeInterval range = c.interval();
    const std::vector<double> ts = sampleParams(c, range, 16);
    const size_t n = ts.size();
    std::vector<double> hs(n);
    std::vector<char> onA(n);
    double paramA = 0.0;
    // Only samples whose first-order distance |h| / |grad F| to the carrier is small can lie
    // on a; the exact test is left for those.
    const double nearCarrier =
        1e-6 * sizeOf(c) + GeTolerance::pointTol(tol, c.boundBlock().maxPoint());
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
        if (!onCurve(a, x, pa, tol))
            return;
        // A root where the curves share their tangent is a touching point, whichever way it
        // was found (rounding can make a touching point look like a close pair of crossings).
        const bool touching = kind == PxGe::kXTangent || tangentsParallel(a, pa, c, t);
        addPoint(points, x, pa, t, touching ? PxGe::kXTangent : PxGe::kXCross);
    };
    const auto h = [&](double t) { return along.h(t); };
    const auto dh = [&](double t) { return along.dh(t); };
    const auto ddh = [&](double t) { return along.ddh(t); };
    for (size_t i = 0; i < n; ++i) {
        if (hs[i] == 0.0) {
            accept(ts[i], PxGe::kXCross);
            continue;
        }
        if (i + 1 < n && hs[i + 1] != 0.0 && (hs[i] < 0.0) != (hs[i + 1] < 0.0))
            accept(GeNumeric::solveBracketed(h, dh, ts[i], ts[i + 1], 0.5 * (ts[i] + ts[i + 1])),
                   PxGe::kXCross);
    }
    // Touching points: local minima of |h| that do not cross zero.
    for (size_t i = 0; i < n; ++i) {
        const bool left = i == 0 || std::fabs(hs[i]) <= std::fabs(hs[i - 1]);
        const bool right = i + 1 == n || std::fabs(hs[i]) <= std::fabs(hs[i + 1]);
        if (!left || !right || hs[i] == 0.0)
            continue;
        const size_t lo = i == 0 ? 0 : i - 1;
        const size_t hi = i + 1 == n ? i : i + 1;
        if ((hs[lo] < 0.0) != (hs[i] < 0.0) || (hs[hi] < 0.0) != (hs[i] < 0.0))
            continue;
        double t = ts[i];
        const double dlo = dh(ts[lo]);
        const double dhi = dh(ts[hi]);
        if (lo != hi && (dlo < 0.0) != (dhi < 0.0))
            t = GeNumeric::solveBracketed(dh, ddh, ts[lo], ts[hi], ts[i]);
        const double ht = h(t);
        if (ht != 0.0 && (ht < 0.0) != (hs[i] < 0.0) && ts[lo] < t && t < ts[hi]) {
            // The curve dips across the carrier and back between two samples: two crossings
            // close together, one on either side of the dip.
            accept(GeNumeric::solveBracketed(h, dh, ts[lo], t, 0.5 * (ts[lo] + t)), PxGe::kXCross);
            accept(GeNumeric::solveBracketed(h, dh, t, ts[hi], 0.5 * (t + ts[hi])), PxGe::kXCross);
            continue;
        }
        accept(t, PxGe::kXCross);
    }
}

bool liesIn(const PxGeCurve3d& c, const PxGePlane& plane, const PxGeTol& tol) {
    PxGePlane own;
    PxGeLine3d line;
    if (c.isLinear(line, tol))
        return plane.isOn(line.pointOnLine(), tol) &&
               line.direction().isPerpendicularTo(plane.normal(), tol);
    return c.isPlanar(own, tol) && own.isCoplanarTo(plane, tol);
}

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
        if (liesIn(a, planeC, tol)) {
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
            onCurve(a, x, pa, tol) && onCurve(c, x, pc, tol))
            addPoint(points, x, pa, pc, PxGe::kXCross);
        return;
    }
    PxGePlane planeA;
    a.isPlanar(planeA, tol);
    if (!liesIn(c, planeA, tol)) {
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
        if (onCurve(a, root.point, pa, tol) && onCurve(b, root.point, pb, tol))
            addPoint(points, root.point, pa, pb, root.touching ? PxGe::kXTangent : PxGe::kXCross);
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
    if (!liesIn(other, plane, tol))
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
    const double eps = 1e-3 * std::min(sizeOf(a), sizeOf(b));
    PxGePoint3dArray pa;
    PxGePoint3dArray pb;
    PxGeDoubleArray ta;
    PxGeDoubleArray tb;
    a.getSamplePoints(ra.lowerBound(), ra.upperBound(), eps, pa, ta);
    b.getSamplePoints(rb.lowerBound(), rb.upperBound(), eps, pb, tb);
    const double reach = 4.0 * eps + tol.equalPoint();
    for (int i = 0; i + 1 < pa.length(); ++i) {
        PxGeBoundBlock3d boxA(pa[i], pa[i + 1]);
        boxA.swell(reach);
        for (int j = 0; j + 1 < pb.length(); ++j) {
            if (boxA.isDisjoint(PxGeBoundBlock3d(pb[j], pb[j + 1])))
                continue;
            // Closest points of the two chords seed the iteration.
            const PxGeLineSeg3d sa(pa[i], pa[i + 1]);
            const PxGeLineSeg3d sb(pb[j], pb[j + 1]);
            double u = 0.5;
            double v = 0.5;
            for (int k = 0; k < 8; ++k) {
                u = sa.closestParamTo(sb.evalPoint(v));
                v = sb.closestParamTo(sa.evalPoint(u));
            }
            if (sa.evalPoint(u).distanceTo(sb.evalPoint(v)) > reach)
                continue;
            newtonPair(a, ra, b, rb, ta[i] + (ta[i + 1] - ta[i]) * u,
                       tb[j] + (tb[j + 1] - tb[j]) * v, tol, found);
        }
    }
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
        boxesB.push_back(pb.interval().isBounded() ? pb.boundBlock().swell(tol.equalPoint())
                                                   : PxGeBoundBlock3d());
    }
    for (int i = 0; i < na; ++i) {
        const PxGeCurve3d& pa = ca ? ca->curveAt(i) : a;
        const bool boundedA = pa.interval().isBounded();
        const PxGeBoundBlock3d boxA = boundedA ? pa.boundBlock() : PxGeBoundBlock3d();
        for (int j = 0; j < nb; ++j) {
            const PxGeCurve3d& pb = cb ? cb->curveAt(j) : b;
            if (boundedA && !boxesB[static_cast<size_t>(j)].isEmpty() &&
                boxA.isDisjoint(boxesB[static_cast<size_t>(j)], tol))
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
void tidy(Points& points, const Overlaps& overlaps, const PxGeTol& tol) {
    std::sort(points.begin(), points.end(),
              [](const Point& x, const Point& y) { return x.param1 < y.param1; });
    Points kept;
    const double merge = std::max(tol.equalPoint() * 100.0, 1e-9);
    const auto mergeAt = [merge](const PxGePoint3d& p) {
        return merge * std::max(1.0, GeTolerance::magnitude(p));
    };
    // Touching points found by iteration are only good to about the square root of the
    // precision, so two of them that close are one contact.
    const double mergeTouching = 1e-6;
    for (const Point& p : points) {
        const bool inOverlap = std::any_of(overlaps.begin(), overlaps.end(), [&](const Overlap& o) {
            return PxGeInterval(o.range1).setTolerance(1e-9).contains(p.param1);
        });
        if (inOverlap)
            continue;
        auto same = std::find_if(kept.begin(), kept.end(), [&](const Point& k) {
            const double d = k.point.distanceTo(p.point);
            const bool touching = k.kind == PxGe::kXTangent || p.kind == PxGe::kXTangent;
            return d <= mergeAt(p.point) ||
                   (touching && d <= mergeTouching * (1.0 + p.point.asVector().length()));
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
    tidy(points, overlaps, tol);
}

} // namespace GeIntersect
