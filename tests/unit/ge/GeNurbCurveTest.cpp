/*
 * Builds NURBS curves from control points, fit points and other curves, edits them, and checks the
 * result against values worked out from the basis functions or against the curve before the edit.
 * Two small fixtures, a one-span parabola and a two-span cubic, serve most tests and are returned
 * by value, so an edit in one test cannot reach another. Shape-preserving edits go through
 * expectSameShape, which compares points at equal parameters. Arcs, ellipses and fitted curves are
 * checked by distance or equation instead, because their parameterization need not match the
 * source.
 */
#include "GeExpect.h"
#include "PxGeCircArc3d.h"
#include "PxGeCompositeCurve3d.h"
#include "PxGeEllipArc3d.h"
#include "PxGeLineSeg3d.h"
#include "PxGeNurbCurve3d.h"

#include <cmath>

namespace {

constexpr double kPi = PxGe::kPi;

PxGeNurbCurve3d parabola() {
    // The knot count must be control points + degree + 1, here 3 + 2 + 1 = 6. The repeated end
    // knots make the curve start and end on its first and last points.
    return PxGeNurbCurve3d(2, PxGeKnotVector({0, 0, 0, 1, 1, 1}),
                           {PxGePoint3d(0, 0, 0), PxGePoint3d(1, 2, 0), PxGePoint3d(2, 0, 0)});
}

// A cubic with an interior knot: two Bezier pieces meeting with continuous curvature.
PxGeNurbCurve3d twoSpanCubic() {
    // Five points and degree 3 need nine knots. The single knot at 1 separates the spans 0..1 and
    // 1..2.
    return PxGeNurbCurve3d(3, PxGeKnotVector({0, 0, 0, 0, 1, 2, 2, 2, 2}),
                           {PxGePoint3d(0, 0, 0), PxGePoint3d(1, 3, 0), PxGePoint3d(3, 3, 1),
                            PxGePoint3d(5, -1, 0), PxGePoint3d(6, 0, 2)});
}

// Samples 21 equally spaced parameters over the range of a and evaluates both curves there, so a
// changed parameterization fails as well as a changed shape. The order of arguments matters: b has
// to cover the range of a, and parts of b outside it are not compared.
void expectSameShape(const PxGeCurve3d& a, const PxGeCurve3d& b, double tol) {
    const PxGeInterval range = a.interval();
    for (int i = 0; i <= 20; ++i) {
        const double t = range.lowerBound() + range.length() * i / 20.0;
        EXPECT_POINT_NEAR(a.evalPoint(t), b.evalPoint(t), tol) << "t = " << t;
    }
}

TEST(GeNurbCurve, EvaluatesByDeBoor) {
    // The cubic at t = 0.5 by the Cox-de Boor recursion over knots 0 0 0 0 1 2 2 2 2: the
    // basis is (1/8, 19/32, 1/4, 1/32, 0), so the point is (48, 80, 8) / 32.
    const PxGeNurbCurve3d cubic = twoSpanCubic();
    // (48, 80, 8) / 32. For x the sum is 19 * 1 + 8 * 3 + 1 * 5 = 48, with the basis over 32.
    const PxGePoint3d expected(1.5, 2.5, 0.25);
    EXPECT_POINT_NEAR(cubic.evalPoint(0.5), expected, 1e-14);
    EXPECT_POINT_NEAR(cubic.startPoint(), PxGePoint3d(0, 0, 0), 0.0);
    EXPECT_POINT_NEAR(cubic.endPoint(), PxGePoint3d(6, 0, 2), 1e-15);
    // Clamped ends: the first derivative is degree / span times the first leg.
    EXPECT_POINT_NEAR(cubic.firstDeriv(0.0), PxGeVector3d(3, 9, 0), 1e-14);
    EXPECT_EQ(cubic.degree(), 3);
    // Order is degree + 1, which makes the knot count 5 points + order 4 = 9.
    EXPECT_EQ(cubic.order(), 4);
    EXPECT_FALSE(cubic.isRational());
    EXPECT_EQ(cubic.numKnots(), 9);
}

// A bad definition gives no exception but an invalid curve that can still be evaluated, and stays
// at its first control point.
TEST(GeNurbCurve, DefinitionsThatDoNotFitMakeAPoint) {
    const PxGePoint3dArray points = {PxGePoint3d(1, 2, 3), PxGePoint3d(4, 5, 6),
                                     PxGePoint3d(7, 8, 9)};
    // Each row breaks a rule for three points: degree 2 needs six knots that never decrease,
    // degree 3 needs at least four points, weights must match the points in number, and none may
    // be negative.
    const struct {
        const char* name;
        PxGeNurbCurve3d curve;
    } cases[] = {
        {"too few knots", PxGeNurbCurve3d(2, PxGeKnotVector({0, 0, 1, 1}), points)},
        {"decreasing knots", PxGeNurbCurve3d(2, PxGeKnotVector({0, 0, 1, 0, 1, 1}), points)},
        {"degree above the points", PxGeNurbCurve3d(3, PxGeKnotVector({0, 0, 0, 1, 1, 1}), points)},
        {"weights missing", PxGeNurbCurve3d(2, PxGeKnotVector({0, 0, 0, 1, 1, 1}), points, {1, 1})},
        {"negative weight",
         PxGeNurbCurve3d(2, PxGeKnotVector({0, 0, 0, 1, 1, 1}), points, {1, -1, 1})},
    };
    for (const auto& c : cases) {
        EXPECT_FALSE(c.curve.isValid()) << c.name;
        EXPECT_POINT_NEAR(c.curve.evalPoint(0.5), PxGePoint3d(1, 2, 3), 0.0) << c.name;
    }
    // The same points with a proper knot vector are accepted, so the refusals above come from the
    // definitions and not from the points.
    EXPECT_TRUE(PxGeNurbCurve3d(2, PxGeKnotVector({0, 0, 0, 1, 1, 1}), points).isValid());
}

TEST(GeNurbCurve, RationalArcsAreExact) {
    // The sweep of 270 degrees is more than one quadratic piece with positive weights can cover,
    // so the joints between pieces are tested too.
    const PxGeCircArc3d arc(PxGePoint3d(1, 2, 3), PxGeVector3d(0, 0, 1), PxGeVector3d(1, 0, 0), 2.0,
                            0.25, 0.25 + 1.5 * kPi);
    const PxGeNurbCurve3d nurb(arc);
    EXPECT_TRUE(nurb.isRational());
    EXPECT_EQ(nurb.degree(), 2);
    EXPECT_POINT_NEAR(nurb.startPoint(), arc.startPoint(), 1e-14);
    EXPECT_POINT_NEAR(nurb.endPoint(), arc.endPoint(), 1e-14);
    const PxGeInterval range = nurb.interval();
    for (int i = 0; i <= 50; ++i) {
        const double t = range.lowerBound() + range.length() * i / 50.0;
        // Measures the distance to the centre instead of comparing points at equal parameters: the
        // rational form runs along the circle at its own pace. A polynomial curve could only
        // approximate the radius.
        EXPECT_NEAR(nurb.evalPoint(t).distanceTo(arc.center()), 2.0, 1e-14);
    }
    // Radius times sweep, 2 * 1.5 pi.
    EXPECT_NEAR(nurb.length(), 2.0 * 1.5 * kPi, 1e-9);
    const PxGeEllipArc3d ellipse(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis, PxGeVector3d::kYAxis,
                                 2.0, 1.0);
    const PxGeNurbCurve3d nurbEllipse(ellipse);
    // The perimeter of an ellipse with semi-axes 2 and 1, which has no elementary formula and is
    // therefore given as a number.
    EXPECT_NEAR(nurbEllipse.length(), 9.688448220547675, 1e-9);
    for (int i = 0; i <= 40; ++i) {
        const PxGePoint3d p = nurbEllipse.evalPoint(2 * kPi * i / 40.0);
        // The ellipse equation with semi-axes 2 and 1: x squared over 4 plus y squared is 1.
        EXPECT_NEAR(p.x * p.x / 4 + p.y * p.y, 1.0, 1e-14);
    }
    // The rational curve's derivatives follow the quotient rule: at the middle of a quarter
    // circle the tangent is perpendicular to the radius.
    const PxGeNurbCurve3d quarter(PxGeCircArc3d(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis,
                                                PxGeVector3d::kXAxis, 1.0, 0.0, kPi / 2));
    const double mid = 0.5 * (quarter.startParam() + quarter.endParam());
    // The circle is centred on the origin, so the point taken as a vector is the radius.
    EXPECT_NEAR(quarter.firstDeriv(mid).dotProduct(quarter.evalPoint(mid).asVector()), 0.0, 1e-14);
}

TEST(GeNurbCurve, KnotInsertionKeepsTheShape) {
    const PxGeNurbCurve3d original = twoSpanCubic();
    // Insertion works in place, so the original is kept for the comparison.
    PxGeNurbCurve3d refined = original;
    EXPECT_TRUE(refined.insertKnot(0.3));
    // Knot 1 is already there once; two more bring it to three, the degree. With the knot at 0.3
    // that makes three insertions and three new control points.
    EXPECT_TRUE(refined.insertKnot(1.0, 2));
    EXPECT_EQ(refined.numControlPoints(), original.numControlPoints() + 3);
    EXPECT_EQ(refined.knots().multiplicityOf(1.0), 3);
    expectSameShape(original, refined, 1e-13);
    // A knot may not occur more often than the degree, so a fourth 1.0 is refused; 5.0 lies
    // outside the range 0..2.
    EXPECT_FALSE(refined.insertKnot(1.0));
    EXPECT_FALSE(refined.insertKnot(5.0));
    // With knot 1 at full multiplicity (knots 0 0 0 0 .3 1 1 1 2 2 2 2) the curve passes
    // through the control point before the first of them: P4.
    EXPECT_POINT_NEAR(refined.evalPoint(1.0), refined.controlPointAt(4), 1e-13);
    // C(1) of the original: basis (0, 1/4, 1/2, 1/4, 0).
    EXPECT_POINT_NEAR(refined.evalPoint(1.0), PxGePoint3d(3, 2, 0.5), 1e-13);
}

TEST(GeNurbCurve, TrimSplitAndElevate) {
    PxGeNurbCurve3d trimmed = parabola();
    ASSERT_TRUE(trimmed.hardTrimByParams(0.25, 0.75));
    // Trimming keeps the old parameter values and does not restart the range at 0, which is what
    // allows the comparison at equal parameters below.
    EXPECT_NEAR(trimmed.startParam(), 0.25, 0.0);
    EXPECT_NEAR(trimmed.endParam(), 0.75, 0.0);
    // C(0.25) = 9/16 P0 + 6/16 P1 + 1/16 P2.
    EXPECT_POINT_NEAR(trimmed.startPoint(), PxGePoint3d(0.5, 0.75, 0), 1e-15);
    // The trimmed curve goes first, so that sampling stays within 0.25..0.75.
    expectSameShape(trimmed, parabola(), 1e-14);
    // The cut-off ends are gone: 0.0 now lies before the start, and a trim cannot bring it back.
    EXPECT_FALSE(trimmed.hardTrimByParams(0.0, 0.5));

    const PxGeNurbCurve3d cubic = twoSpanCubic();
    PxGeNurbCurve3d raised = cubic;
    // The argument is the number of degrees to add, not the degree to reach: 3 + 2 = 5.
    raised.elevateDegree(2);
    EXPECT_EQ(raised.degree(), 5);
    expectSameShape(cubic, raised, 1e-13);
    // A full circle is rational, so the weights have to be raised together with the points for the
    // shape to hold.
    PxGeNurbCurve3d arc(PxGeCircArc3d(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis, 3.0));
    const PxGeNurbCurve3d arcBefore = arc;
    arc.elevateDegree(1);
    expectSameShape(arcBefore, arc, 1e-13);
}

TEST(GeNurbCurve, InterpolatesFitPointsWithEndTangents) {
    const PxGePoint3dArray fit = {PxGePoint3d(0, 0, 0), PxGePoint3d(1, 1, 0), PxGePoint3d(2, 0, 0),
                                  PxGePoint3d(3, 1, 0), PxGePoint3d(5, 1, 0)};
    // The end tangent has length 2 on purpose; the checks below normalize the derivatives, so just
    // the directions are required to match.
    const PxGeNurbCurve3d curve(fit, PxGeVector3d(1, 0, 0), PxGeVector3d(0, 2, 0));
    for (const PxGePoint3d& p : fit)
        EXPECT_NEAR(curve.distanceTo(p), 0.0, 1e-10);
    EXPECT_POINT_NEAR(curve.startPoint(), fit.first(), 1e-12);
    EXPECT_POINT_NEAR(curve.endPoint(), fit.last(), 1e-12);
    EXPECT_POINT_NEAR(curve.firstDeriv(curve.startParam()).normal(), PxGeVector3d(1, 0, 0), 1e-12);
    EXPECT_POINT_NEAR(curve.firstDeriv(curve.endParam()).normal(), PxGeVector3d(0, 1, 0), 1e-12);
    EXPECT_TRUE(curve.hasFitData());
    PxGePoint3dArray points;
    // The outputs start with values other than the expected ones, so that the checks on tangents
    // and knotParam show they were really written. Chord spacing is what a curve gets when none is
    // named.
    double tolerance = -1.0;
    bool tangents = false;
    PxGeVector3d start;
    PxGeVector3d end;
    PxGe::KnotParameterization knotParam = PxGe::kUniform;
    ASSERT_TRUE(curve.getFitData(points, tolerance, tangents, start, end, knotParam));
    EXPECT_EQ(points.length(), 5);
    EXPECT_TRUE(tangents);
    EXPECT_EQ(knotParam, PxGe::kChord);
    // Without tangents, and with the other spacings, the points are still passed through.
    for (const auto spacing : {PxGe::kChord, PxGe::kSqrtChord, PxGe::kUniform}) {
        const PxGeNurbCurve3d free(fit, 3, spacing);
        for (const PxGePoint3d& p : fit)
            EXPECT_NEAR(free.distanceTo(p), 0.0, 1e-10) << spacing;
    }
    // Two points make a straight cubic.
    const PxGeNurbCurve3d line(PxGePoint3dArray{PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0)});
    // Length equal to the distance between the ends shows that the curve neither bows nor doubles
    // back.
    EXPECT_NEAR(line.length(), 4.0, 1e-12);
    // A repeated point is passed through once; a single point stays a point.
    const PxGeNurbCurve3d repeated(PxGePoint3dArray{PxGePoint3d(0, 0, 0), PxGePoint3d(1, 1, 0),
                                                    PxGePoint3d(1, 1, 0), PxGePoint3d(2, 0, 0)});
    // A repeated point is a chord of length zero and would give two fit points the same parameter,
    // which interpolation cannot solve.
    EXPECT_NEAR(repeated.distanceTo(PxGePoint3d(1, 1, 0)), 0.0, 1e-10);
    EXPECT_POINT_NEAR(repeated.endPoint(), PxGePoint3d(2, 0, 0), 1e-12);
    const PxGeNurbCurve3d single(PxGePoint3dArray{PxGePoint3d(3, 3, 3), PxGePoint3d(3, 3, 3)});
    EXPECT_POINT_NEAR(single.startPoint(), PxGePoint3d(3, 3, 3), 0.0);
    EXPECT_POINT_NEAR(single.endPoint(), PxGePoint3d(3, 3, 3), 0.0);
    PxGeNurbCurve3d edited = curve;
    // Once a control point moves, the curve no longer has to pass through its fit points, so the
    // stored fit data is dropped.
    edited.setControlPointAt(2, PxGePoint3d(9, 9, 9));
    EXPECT_FALSE(edited.hasFitData());
}

TEST(GeNurbCurve, PeriodicCurvesCloseSmoothly) {
    // A periodic cubic on the four corners of a square: one period of knots 0..4.
    const PxGeNurbCurve3d closed(
        3, PxGeKnotVector({0, 1, 2, 3, 4}),
        {PxGePoint3d(1, 0, 0), PxGePoint3d(0, 1, 0), PxGePoint3d(-1, 0, 0), PxGePoint3d(0, -1, 0)},
        true);
    double period = 0.0;
    EXPECT_TRUE(closed.isPeriodic(period));
    // The period is the length of the knot range, 4 - 0.
    EXPECT_NEAR(period, 4.0, 0.0);
    EXPECT_TRUE(closed.isClosed());
    EXPECT_POINT_NEAR(closed.firstDeriv(0.0), closed.firstDeriv(4.0), 1e-14);
    // Simple knots leave a cubic continuous up to the second derivative, and the seam has to be as
    // smooth as any other knot.
    EXPECT_POINT_NEAR(closed.secondDeriv(0.0), closed.secondDeriv(4.0), 1e-14);
    // Uniform cubic: at a knot the point is (P[i-1] + 4 P[i] + P[i+1]) / 6.
    EXPECT_POINT_NEAR(closed.evalPoint(0.0), PxGePoint3d(0, 2.0 / 3.0, 0), 1e-14);
    // One knot further the middle point is the next one: ((0,1) + 4 * (-1,0) + (0,-1)) / 6 =
    // (-2/3, 0).
    EXPECT_POINT_NEAR(closed.evalPoint(1.0), PxGePoint3d(-2.0 / 3.0, 0, 0), 1e-14);
}

TEST(GeNurbCurve, AnIntervalPastTheEndsLengthensTheCurve) {
    // The parabola x = 2t, y = 4t(1 - t) goes on as itself.
    PxGeNurbCurve3d arch = parabola();
    // Asserted, since the points evaluated below lie outside the old range 0..1.
    ASSERT_TRUE(arch.setInterval(PxGeInterval(-0.5, 1.5)));
    EXPECT_NEAR(arch.interval().lowerBound(), -0.5, 1e-15);
    EXPECT_NEAR(arch.interval().upperBound(), 1.5, 1e-15);
    // x = 2 * 1.5 = 3 and y = 4 * 1.5 * (1 - 1.5) = -3.
    EXPECT_POINT_NEAR(arch.evalPoint(1.5), PxGePoint3d(3, -3, 0), 1e-12);
    EXPECT_POINT_NEAR(arch.evalPoint(-0.5), PxGePoint3d(-1, -3, 0), 1e-12);
    EXPECT_POINT_NEAR(arch.evalPoint(0.5), PxGePoint3d(1, 1, 0), 1e-12);
    // y = 4t - 4t² has the constant second derivative -8, here tested in the added part.
    EXPECT_POINT_NEAR(arch.secondDeriv(1.25), PxGeVector3d(0, -8, 0), 1e-9);

    // The cubic keeps its two spans and carries the last one's polynomial on: every
    // derivative at the old end is the same from both sides.
    const PxGeNurbCurve3d cubic = twoSpanCubic();
    PxGeNurbCurve3d longer = cubic;
    ASSERT_TRUE(longer.setInterval(PxGeInterval(0.0, 3.0)));
    // The shorter curve goes first, so the samples stay in 0..2, where both are defined.
    expectSameShape(cubic, longer, 1e-12);
    PxGeVector3dArray before;
    PxGeVector3dArray after;
    // Fills the array with the derivatives from the first to the third, so index 0 is the first
    // derivative. A cubic has no further ones that differ from zero, so three are enough to pin
    // down its polynomial.
    cubic.evalPoint(2.0, 3, before);
    longer.evalPoint(2.0, 3, after);
    for (int i = 0; i < 3; ++i)
        EXPECT_POINT_NEAR(after[i], before[i], 1e-9) << "derivative " << i + 1;

    // A periodic curve has no ends to go past.
    PxGeNurbCurve3d closed(
        3, PxGeKnotVector({0, 1, 2, 3, 4}),
        {PxGePoint3d(1, 0, 0), PxGePoint3d(0, 1, 0), PxGePoint3d(-1, 0, 0), PxGePoint3d(0, -1, 0)},
        true);
    EXPECT_FALSE(closed.setInterval(PxGeInterval(0, 5)));
}

TEST(GeNurbCurve, ConversionsFromOtherCurves) {
    const PxGeLineSeg3d segment(PxGePoint3d(1, 1, 1), PxGePoint3d(4, 5, 1));
    auto line = segment.toNurbCurve();
    ASSERT_TRUE(line);
    expectSameShape(segment, *line, 1e-15);
    // A line, a half circle and a line back, appended in travel order so that each piece starts
    // where the one before ends.
    PxGeCompositeCurve3d slot;
    slot.appendCurve(PxGeLineSeg3d(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0)));
    slot.appendCurve(PxGeCircArc3d(PxGePoint3d(10, 5, 0), PxGeVector3d::kZAxis,
                                   PxGeVector3d::kXAxis, 5.0, -kPi / 2, kPi / 2));
    slot.appendCurve(PxGeLineSeg3d(PxGePoint3d(10, 10, 0), PxGePoint3d(0, 10, 0)));
    auto joined = slot.toNurbCurve();
    ASSERT_TRUE(joined);
    // One curve has one degree, so the straight pieces are carried at the arc's degree 2.
    EXPECT_EQ(joined->degree(), 2);
    // Two sides of 10 and half a circle of radius 5.
    EXPECT_NEAR(joined->length(), 20.0 + 5 * kPi, 1e-9);
    EXPECT_POINT_NEAR(joined->endPoint(), PxGePoint3d(0, 10, 0), 1e-13);
    // The far point of the arc and, below, the middle of the last side: both pieces after the
    // first are really in the result.
    EXPECT_NEAR(joined->distanceTo(PxGePoint3d(15, 5, 0)), 0.0, 1e-12);
    EXPECT_NEAR(joined->distanceTo(PxGePoint3d(5, 10, 0)), 0.0, 1e-12);
}

} // namespace
