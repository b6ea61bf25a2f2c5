// Random and awkward curves from a fixed seed, checked against answers computed here
// independently of the library: de Boor's algorithm for NURBS points, adaptive Simpson
// quadrature of the derivative spline's speed and of the ellipse's speed for lengths, dense
// sampling with golden-section refinement for closest points.
//
// Tolerances, per quantity (size = the largest coordinate magnitude involved, at least 1):
//   NURBS point                 1e-11 x size
//   length, length inverse      1e-8 relative (ellipses: or 1e-10, the library's own
//                               length tolerance, when that is more)
//   closest point distance      1e-9 x size beyond the reference
#include "GeExpect.h"
#include "GeReference.h"
#include "PxGeCircArc3d.h"
#include "PxGeEllipArc3d.h"
#include "PxGeNurbCurve3d.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using GeReference::deBoor;
using GeReference::Rng;
using GeReference::Spline;

constexpr double kPi = 3.14159265358979323846;

// Where a case sits: near the origin, at a few thousand units or at survey coordinates.
PxGeVector3d placement(Rng& rng) {
    static const double kReach[] = {0.0, 1e4, 5e5, 5e6};
    // A reach of 0 puts the case exactly at the origin, whatever the random direction.
    const double reach = kReach[rng.below(4)];
    return PxGeVector3d(rng.uniform(-1, 1), rng.uniform(-1, 1), rng.uniform(-1, 1)) * reach;
}

double magnitude(const PxGePoint3d& p) {
    // The floor of 1 keeps a tolerance scaled by this from vanishing near the origin: (0.001, 0,
    // 0) gives 1, while (5e5, 5e6, 0) gives 5e6.
    return std::max({1.0, std::fabs(p.x), std::fabs(p.y), std::fabs(p.z)});
}

// A right-handed frame of a random plane.
struct Frame {
    PxGePoint3d origin;
    PxGeVector3d u;
    PxGeVector3d v;
    PxGeVector3d n;
    PxGePoint3d at(double x, double y) const { return origin + u * x + v * y; }
};

Frame randomFrame(Rng& rng) {
    Frame f;
    f.origin = PxGePoint3d::kOrigin + placement(rng);
    f.n = rng.chance(0.3) ? PxGeVector3d::kZAxis : rng.unitVector();
    // Turning a perpendicular of n about n itself keeps it in the plane, so the frame gets a
    // random orientation without losing its right angle.
    f.u = f.n.perpVector().rotateBy(rng.uniform(0, 2 * kPi), f.n);
    f.u = f.u / f.u.length();
    // With n and u of unit length and at right angles, v is a unit vector too, and u, v, n are
    // right-handed.
    f.v = f.n.crossProduct(f.u);
    return f;
}

// Adaptive Simpson on [a, b] to a relative tolerance.
double simpson(const std::function<double(double)>& f, double a, double b, double tol) {
    struct Step {
        // The values at both ends and the middle are handed down, so each step evaluates f at just
        // two new points.
        static double run(const std::function<double(double)>& f, double a, double fa, double m,
                          double fm, double b, double fb, double whole, double tol, int depth) {
            const double lm = 0.5 * (a + m);
            const double rm = 0.5 * (m + b);
            const double flm = f(lm);
            const double frm = f(rm);
            const double left = (m - a) / 6.0 * (fa + 4.0 * flm + fm);
            const double right = (b - m) / 6.0 * (fm + 4.0 * frm + fb);
            // Halving the interval cuts Simpson's error about sixteenfold, so the change from
            // whole to left + right is about 15 times the error that remains. That gives both the
            // bound of 15 tol and the correction by a fifteenth. The depth limit ends a branch
            // whose estimate does not settle.
            if (depth > 40 || std::fabs(left + right - whole) <= 15.0 * tol)
                return left + right + (left + right - whole) / 15.0;
            // Each half gets half the tolerance, so the errors of all accepted pieces together
            // stay within tol. The tolerance is compared with the error as it stands, so callers
            // scale it by a length first.
            return run(f, a, fa, lm, flm, m, fm, left, 0.5 * tol, depth + 1) +
                   run(f, m, fm, rm, frm, b, fb, right, 0.5 * tol, depth + 1);
        }
    };
    const double m = 0.5 * (a + b);
    const double fa = f(a);
    const double fm = f(m);
    const double fb = f(b);
    const double whole = (b - a) / 6.0 * (fa + 4.0 * fm + fb);
    return Step::run(f, a, fa, m, fm, b, fb, whole, tol, 0);
}

// The derivative of a non-rational spline: a spline of one degree less.
Spline derivative(const Spline& s) {
    Spline d;
    d.degree = s.degree - 1;
    // One point and one degree less need two knots less: a quadratic with 4 points has 7 knots,
    // its derivative 3 points and 5 knots.
    d.knots.assign(s.knots.begin() + 1, s.knots.end() - 1);
    for (size_t i = 0; i + 1 < s.points.size(); ++i) {
        const double span = s.knots[i + static_cast<size_t>(s.degree) + 1] - s.knots[i + 1];
        // Each new point is the degree times the step between neighbouring points over their knot
        // span: for degree 1, a step of 6 over a span of 2 gives 3. A zero span from repeated
        // knots gives the zero vector instead of a division by zero. Weights play no part, so a
        // rational spline must not be passed.
        const PxGeVector3d q =
            span > 0.0 ? (s.points[i + 1] - s.points[i]) * (s.degree / span) : PxGeVector3d();
        // Derivative vectors are stored as points measured from the origin, so that deBoor can
        // evaluate them; referenceLength turns the result back into a vector.
        d.points.push_back(PxGePoint3d::kOrigin + q);
    }
    return d;
}

// A clamped spline with repeated inner knots now and then, optionally rational.
Spline randomSpline(Rng& rng, bool rational) {
    Spline s;
    s.degree = 1 + rng.below(4);
    // A spline of this degree needs at least degree + 1 points; with exactly that many there are
    // no inner knots.
    const int n = s.degree + 1 + rng.below(6);
    const double scale = rng.decades(1e-3, 1e3);
    const PxGeVector3d offset = placement(rng);
    for (int i = 0; i < n; ++i)
        s.points.push_back(PxGePoint3d::kOrigin + offset +
                           PxGeVector3d(rng.uniform(-1, 1), rng.uniform(-1, 1),
                                        rng.chance(0.5) ? 0.0 : rng.uniform(-1, 1)) *
                               scale);
    for (int i = 0; i <= s.degree; ++i)
        s.knots.push_back(0.0);
    // Inner knots repeated up to the degree: the curve keeps its continuity down to C0.
    double knot = 0.0;
    int repeats = 0;
    // This adds n - degree - 1 inner knots, which with the two clamped ends makes n + degree + 1.
    // Degree 3 with 5 points has 4 + 1 + 4 = 9.
    for (int i = 1; i < n - s.degree; ++i) {
        // A knot value occurs repeats + 1 times, so the test stops at degree occurrences, and
        // degree 1 repeats none. Requiring knot > 0 keeps the first inner knot from joining the
        // clamped zeros at the start.
        if (knot > 0.0 && repeats + 1 < s.degree && rng.chance(0.25)) {
            ++repeats;
        } else {
            knot += rng.uniform(0.2, 2.0);
            repeats = 0;
        }
        s.knots.push_back(knot);
    }
    // Another step forward keeps the end knot apart from the last inner one, which would otherwise
    // occur too often.
    knot += rng.uniform(0.2, 2.0);
    for (int i = 0; i <= s.degree; ++i)
        s.knots.push_back(knot);
    if (rational)
        for (int i = 0; i < n; ++i)
            s.weights.push_back(rng.decades(0.05, 20.0));
    return s;
}

double splineSize(const Spline& s) {
    // A curve with positive weights stays within the hull of its control points, so their largest
    // coordinate also bounds those of the curve.
    double size = 1.0;
    for (const PxGePoint3d& p : s.points)
        size = std::max(size, magnitude(p));
    return size;
}

double polygonLength(const Spline& s) {
    double length = 0.0;
    for (size_t i = 0; i + 1 < s.points.size(); ++i)
        length += s.points[i].distanceTo(s.points[i + 1]);
    return length;
}

double referenceLength(const Spline& s, double from, double to) {
    const Spline d = derivative(s);
    // A curve is no longer than its control polygon, so this scales the tolerance to the curve
    // without knowing its length.
    const double tol = 1e-13 * polygonLength(s);
    double total = 0.0;
    // Span by span: the speed is smooth inside each.
    std::vector<double> breaks = {from};
    // The knots are in ascending order, so comparing with the last break drops repeated ones,
    // which would only add empty spans. Across a knot the speed may have a kink or a jump, which
    // would slow Simpson's convergence.
    for (double k : s.knots)
        if (k > from && k < to && k > breaks.back())
            breaks.push_back(k);
    breaks.push_back(to);
    for (size_t i = 0; i + 1 < breaks.size(); ++i)
        total += simpson([&](double t) { return deBoor(d, t).asVector().length(); }, breaks[i],
                         breaks[i + 1], tol);
    return total;
}

TEST(GeProperty, NurbsPointsMatchDeBoor) {
    Rng rng(20270102);
    for (int c = 0; c < 300; ++c) {
        const Spline s = randomSpline(rng, rng.chance(0.5));
        const PxGeNurbCurve3d curve = s.toCurve();
        const double tol = 1e-11 * splineSize(s);
        for (int k = 0; k <= 20; ++k) {
            const double t = s.start() + (s.end() - s.start()) * k / 20.0;
            EXPECT_POINT_NEAR(curve.evalPoint(t), deBoor(s, t), tol) << "case " << c << " t " << t;
        }
    }
}

TEST(GeProperty, NurbsLengthsMatchQuadratureAndInvert) {
    Rng rng(7);
    for (int c = 0; c < 150; ++c) {
        // Non-rational only, because the reference length rests on a derivative that ignores
        // weights.
        const Spline s = randomSpline(rng, false);
        const PxGeNurbCurve3d curve = s.toCurve();
        const double expected = referenceLength(s, s.start(), s.end());
        // The tiny floor keeps the tolerance above zero even for a curve of no length.
        const double tol = 1e-8 * std::max(expected, 1e-300);
        EXPECT_NEAR(curve.length(s.start(), s.end()), expected, tol) << "case " << c;
        const double part = rng.uniform(0.05, 0.95) * expected;
        const double param = curve.paramAtLength(s.start(), part);
        // The inverse is judged by the length it reaches, not by the parameter: where the curve
        // moves slowly, a visible parameter difference may mean hardly any length.
        EXPECT_NEAR(referenceLength(s, s.start(), param), part, tol) << "case " << c;
    }
}

// ---- ellipse arcs ----------------------------------------------------------------------------

TEST(GeProperty, EllipseArcLengthsMatchQuadrature) {
    Rng rng(11);
    for (int c = 0; c < 300; ++c) {
        const Frame f = randomFrame(rng);
        const double major = rng.decades(1e-4, 1e4);
        // Very flat ellipses are mixed in on purpose, since their speed nearly drops to zero at
        // the ends of the major axis.
        const double ratio = rng.chance(0.3) ? rng.decades(1e-7, 1e-3) : rng.uniform(0.05, 1.0);
        const double minor = major * ratio;
        const double start = rng.uniform(-kPi, kPi);
        const double end = start + rng.uniform(0.01, 2 * kPi);
        const PxGeEllipArc3d ellipse(f.origin, f.u, f.v, major, minor, start, end);
        // The length of the derivative of (major cos t, minor sin t).
        const auto speed = [&](double t) {
            return std::hypot(major * std::sin(t), minor * std::cos(t));
        };
        // Split where the speed turns sharply: at the ends of the axes.
        std::vector<double> breaks = {start};
        // k counts quarter turns from the first at or after start; one equal to start is skipped,
        // as it would open an empty piece. An arc from 1 to 4 is split at about 1.571 and 3.142.
        for (double k = std::ceil(start / (kPi / 2)); k * kPi / 2 < end; k += 1.0)
            if (k * kPi / 2 > start)
                breaks.push_back(k * kPi / 2);
        breaks.push_back(end);
        double expected = 0.0;
        for (size_t i = 0; i + 1 < breaks.size(); ++i)
            expected += simpson(speed, breaks[i], breaks[i + 1], 1e-14 * major);
        EXPECT_NEAR(ellipse.length(start, end), expected, std::max(1e-8 * expected, 1e-10))
            << "case " << c << " radii " << major << " " << minor;
    }
}

// ---- closest points --------------------------------------------------------------------------

// The least distance from the point to c over [a, b]: dense samples, then golden-section
// refinement around each of the best few.
double referenceDistance(const PxGeCurve3d& c, double a, double b, const PxGePoint3d& point) {
    constexpr int kSamples = 4000;
    std::vector<double> d(kSamples + 1);
    const auto at = [&](double t) { return c.evalPoint(t).distanceTo(point); };
    for (int i = 0; i <= kSamples; ++i)
        d[static_cast<size_t>(i)] = at(a + (b - a) * i / kSamples);
    double best = *std::min_element(d.begin(), d.end());
    for (int i = 0; i <= kSamples; ++i) {
        // A sample no higher than its neighbours marks a possible minimum, and an end sample is
        // compared with its single neighbour. All such dips are refined, since the lowest sample
        // need not lie beside the true minimum.
        const bool low =
            (i == 0 || d[static_cast<size_t>(i)] <= d[static_cast<size_t>(i - 1)]) &&
            (i == kSamples || d[static_cast<size_t>(i)] <= d[static_cast<size_t>(i + 1)]);
        if (!low)
            continue;
        // The bracket reaches to the samples on both sides and is cut off at the ends of the
        // range.
        double lo = a + (b - a) * std::max(i - 1, 0) / kSamples;
        double hi = a + (b - a) * std::min(i + 1, kSamples) / kSamples;
        const double g = 0.5 * (std::sqrt(5.0) - 1.0);
        for (int k = 0; k < 100; ++k) {
            // When x1 is nearer than x2 the minimum lies before x2, so hi moves there; otherwise
            // lo moves to x1. Each round keeps about 0.618 of the bracket, so 100 rounds shrink it
            // to rounding size.
            const double x1 = hi - g * (hi - lo);
            const double x2 = lo + g * (hi - lo);
            (at(x1) < at(x2) ? hi : lo) = at(x1) < at(x2) ? x2 : x1;
        }
        best = std::min(best, at(0.5 * (lo + hi)));
    }
    return best;
}

TEST(GeProperty, ClosestPointsAreNoFartherThanSampledOnes) {
    Rng rng(13);
    for (int c = 0; c < 120; ++c) {
        const Frame f = randomFrame(rng);
        const double size = rng.decades(1e-3, 1e3);
        std::unique_ptr<PxGeCurve3d> curve;
        switch (c % 3) {
        case 0:
            curve = std::make_unique<PxGeCircArc3d>(f.origin, f.n, f.u, size, 0.0,
                                                    rng.uniform(0.1, 2 * kPi));
            break;
        case 1:
            curve = std::make_unique<PxGeEllipArc3d>(f.origin, f.u, f.v, size,
                                                     size * rng.decades(1e-4, 1.0), 0.0,
                                                     rng.uniform(0.1, 2 * kPi));
            break;
        default: {
            Spline s = randomSpline(rng, rng.chance(0.5));
            curve = std::make_unique<PxGeNurbCurve3d>(s.toCurve());
            break;
        }
        }
        const PxGeInterval range = curve->interval();
        const PxGePoint3d mid = curve->evalPoint(range.element());
        // Takes the larger of the size and the box diagonal, so the test points spread in
        // proportion to the curve, from on it to well away from it.
        const double reach = std::max(
            size, curve->boundBlock().minPoint().distanceTo(curve->boundBlock().maxPoint()));
        const PxGePoint3d point = mid + rng.unitVector() * (reach * rng.uniform(0.0, 1.5));
        const double expected =
            referenceDistance(*curve, range.lowerBound(), range.upperBound(), point);
        const PxGePoint3d found = curve->closestPointTo(point);
        // The reference is the distance to an actual curve point, so it can only be too large. The
        // check is therefore one-sided: the library may come nearer but not stay farther.
        EXPECT_LE(found.distanceTo(point), expected + 1e-9 * magnitude(point)) << "case " << c;
        EXPECT_TRUE(curve->isOn(found)) << "case " << c;
    }
}

} // namespace
