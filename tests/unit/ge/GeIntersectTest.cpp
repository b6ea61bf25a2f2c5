/*
 * Intersects pairs of curves and compares the points, their order and whether the curves cross or
 * merely touch. Most cases go through one checking helper, which also evaluates both curves at the
 * reported parameters. Curves that share a stretch are tested separately, because they yield
 * overlap ranges instead of points. The shapes lead to small equations, so the expected
 * coordinates can be worked out by hand.
 */
#include "GeExpect.h"
#include "PxGeCircArc2d.h"
#include "PxGeCircArc3d.h"
#include "PxGeCompositeCurve3d.h"
#include "PxGeCurveCurveInt2d.h"
#include "PxGeCurveCurveInt3d.h"
#include "PxGeEllipArc3d.h"
#include "PxGeLine3d.h"
#include "PxGeLineSeg2d.h"
#include "PxGeLineSeg3d.h"
#include "PxGeNurbCurve3d.h"
#include "PxGeRay3d.h"

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = PxGe::kPi;

// One expected hit. Lists of these must follow the direction of the first curve, since the checker
// compares them by index.
struct Expected {
    PxGePoint3d point;
    PxGe::IntersectKind kind;
};

// Compares the points in order of the first curve's parameter, and checks that the reported
// parameters give the points on both curves.
void expectIntersections(const PxGeCurve3d& a, const PxGeCurve3d& b,
                         const std::vector<Expected>& expected, double tol, const char* name) {
    const PxGeCurveCurveInt3d result(a, b);
    // The loop indexes both lists, so a wrong count has to stop here. ASSERT leaves just this
    // helper; the calling test goes on with its next case.
    ASSERT_EQ(result.numIntPoints(), static_cast<int>(expected.size())) << name;
    for (int i = 0; i < result.numIntPoints(); ++i) {
        EXPECT_POINT_NEAR(result.intPoint(i), expected[i].point, tol) << name << " #" << i;
        EXPECT_EQ(result.intersectKind(i), expected[i].kind) << name << " #" << i;
        // The two parameters belong to the curves in constructor order. Evaluating a and b at them
        // catches a swapped or shifted parameter that the point alone would not reveal.
        double p1 = 0.0;
        double p2 = 0.0;
        result.getIntParams(i, p1, p2);
        EXPECT_POINT_NEAR(a.evalPoint(p1), expected[i].point, tol) << name << " #" << i;
        EXPECT_POINT_NEAR(b.evalPoint(p2), expected[i].point, tol) << name << " #" << i;
    }
}

PxGeLineSeg3d seg(double x1, double y1, double x2, double y2) {
    return PxGeLineSeg3d(PxGePoint3d(x1, y1, 0), PxGePoint3d(x2, y2, 0));
}

PxGeCircArc3d circle(double x, double y, double r) {
    return PxGeCircArc3d(PxGePoint3d(x, y, 0), PxGeVector3d::kZAxis, r);
}

// Cases with an empty list pass a tolerance of 0, which goes unused because there is nothing to
// compare.
TEST(GeIntersect, LineWithLine) {
    const auto cross = PxGe::kXCross;
    expectIntersections(seg(0, 0, 4, 4), seg(0, 4, 4, 0), {{{2, 2, 0}, cross}}, 1e-14, "crossing");
    expectIntersections(seg(0, 0, 4, 0), seg(0, 1, 4, 1), {}, 0, "parallel");
    // The carrier lines meet at (1.5, 1.5), beyond the end of both segments, so nothing may be
    // reported.
    expectIntersections(seg(0, 0, 1, 1), seg(3, 0, 2, 1), {}, 0, "would cross when extended");
    // Collinear segments that share an end point give one point marked as a tangency, not an
    // overlap of zero length.
    expectIntersections(seg(0, 0, 4, 0), seg(4, 0, 8, 0), {{{4, 0, 0}, PxGe::kXTangent}}, 1e-14,
                        "end to end");
    const PxGeLine3d line(PxGePoint3d(0, 0, 0), PxGeVector3d(1, 1, 0));
    const PxGeRay3d ray(PxGePoint3d(5, 0, 0), PxGeVector3d(-1, 0, 0));
    expectIntersections(line, ray, {{{0, 0, 0}, cross}}, 1e-14, "line and ray");
    // Skew lines in space do not meet.
    const PxGeLineSeg3d high(PxGePoint3d(0, 4, 1), PxGePoint3d(4, 0, 1));
    expectIntersections(seg(0, 0, 4, 4), high, {}, 0, "skew");
}

TEST(GeIntersect, CoincidentLinesOverlap) {
    // The segments run in opposite directions and share x from 2 to 4. On the first that is 0.5 to
    // 1. On the second, x = 6 - 4t gives 0.5 at x = 4 and 1 at x = 2, so both ranges are reported
    // in rising order.
    const PxGeCurveCurveInt3d result(seg(0, 0, 4, 0), seg(6, 0, 2, 0));
    EXPECT_EQ(result.numIntPoints(), 0);
    ASSERT_EQ(result.overlapCount(), 1);
    PxGeInterval r1;
    PxGeInterval r2;
    result.getOverlapRanges(0, r1, r2);
    EXPECT_NEAR(r1.lowerBound(), 0.5, 1e-15);
    EXPECT_NEAR(r1.upperBound(), 1.0, 1e-15);
    EXPECT_NEAR(r2.lowerBound(), 0.5, 1e-15);
    EXPECT_NEAR(r2.upperBound(), 1.0, 1e-15);
}

TEST(GeIntersect, LineWithCircle) {
    const PxGeCircArc3d c = circle(0, 0, 5);
    // At height 3 a circle of radius 5 has x = -4 and x = 4, from 3^2 + 4^2 = 5^2. The segment
    // runs to the right, so -4 comes first.
    expectIntersections(seg(-10, 3, 10, 3), c,
                        {{{-4, 3, 0}, PxGe::kXCross}, {{4, 3, 0}, PxGe::kXCross}}, 1e-13,
                        "crossing");
    expectIntersections(seg(-10, 5, 10, 5), c, {{{0, 5, 0}, PxGe::kXTangent}}, 1e-13, "tangent");
    expectIntersections(seg(-10, 6, 10, 6), c, {}, 0, "missing");
    expectIntersections(seg(-10, 3, 0, 3), c, {{{-4, 3, 0}, PxGe::kXCross}}, 1e-13,
                        "segment ends inside");
    // Only the upper half of the circle: the lower crossing is not on the arc.
    const PxGeCircArc3d upper(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis, PxGeVector3d::kXAxis, 5.0,
                              0.0, kPi);
    expectIntersections(seg(4, -10, 4, 10), upper, {{{4, 3, 0}, PxGe::kXCross}}, 1e-13,
                        "half circle");
    // A line through the circle's plane meets it in at most one point.
    const PxGeLineSeg3d through(PxGePoint3d(3, 4, -1), PxGePoint3d(3, 4, 1));
    expectIntersections(through, c, {{{3, 4, 0}, PxGe::kXCross}}, 1e-13, "through the plane");
    int count = 0;
    PxGePoint3d p1;
    PxGePoint3d p2;
    EXPECT_TRUE(c.intersectWith(seg(-10, 3, 10, 3), count, p1, p2));
    EXPECT_EQ(count, 2);
    // Here the circle asks, so the order follows its angle: (4,3) comes before (-4,3), the reverse
    // of the order along the segment.
    EXPECT_POINT_NEAR(p1, PxGePoint3d(4, 3, 0), 1e-13);
}

TEST(GeIntersect, CircleWithCircle) {
    const PxGeCircArc3d c = circle(0, 0, 5);
    // Centres 8 apart with equal radii meet at x = 4, y = 3 and -3. Going round from angle 0, the
    // upper point comes first.
    expectIntersections(c, circle(8, 0, 5),
                        {{{4, 3, 0}, PxGe::kXCross}, {{4, -3, 0}, PxGe::kXCross}}, 1e-13,
                        "crossing");
    expectIntersections(c, circle(10, 0, 5), {{{5, 0, 0}, PxGe::kXTangent}}, 1e-13,
                        "outside tangent");
    // The centre distance 3 equals the difference of the radii, 5 - 2, so the small circle touches
    // from inside.
    expectIntersections(c, circle(3, 0, 2), {{{5, 0, 0}, PxGe::kXTangent}}, 1e-13,
                        "inside tangent");
    expectIntersections(c, circle(20, 0, 5), {}, 0, "apart");
    expectIntersections(c, circle(0, 0, 3), {}, 0, "concentric");
    // The quarter arc lies on the full circle, so the result is one shared range from 0 to pi/2
    // and no points.
    const PxGeCurveCurveInt3d same(c, PxGeCircArc3d(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis,
                                                    PxGeVector3d::kXAxis, 5.0, 0.0, kPi / 2));
    EXPECT_EQ(same.numIntPoints(), 0);
    ASSERT_EQ(same.overlapCount(), 1);
    PxGeInterval r1;
    PxGeInterval r2;
    same.getOverlapRanges(0, r1, r2);
    EXPECT_NEAR(r1.lowerBound(), 0.0, 1e-9);
    EXPECT_NEAR(r1.upperBound(), kPi / 2, 1e-9);
}

TEST(GeIntersect, CircleWithEllipse) {
    const PxGeEllipArc3d e(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis, PxGeVector3d::kYAxis, 2.0,
                           1.0);
    // x^2 + y^2 = 2.25 and x^2/4 + y^2 = 1: x^2 = 5/3, y^2 = 7/12.
    const double x = std::sqrt(5.0 / 3.0);
    const double y = std::sqrt(7.0 / 12.0);
    // The four points follow the circle counter-clockwise, quadrant by quadrant.
    expectIntersections(circle(0, 0, 1.5), e,
                        {{{x, y, 0}, PxGe::kXCross},
                         {{-x, y, 0}, PxGe::kXCross},
                         {{-x, -y, 0}, PxGe::kXCross},
                         {{x, -y, 0}, PxGe::kXCross}},
                        1e-12, "crossing");
    // Radius 1 equals the minor radius and radius 2 the major one, so these circles touch the
    // ellipse at the ends of one axis without crossing it.
    expectIntersections(circle(0, 0, 1), e,
                        {{{0, 1, 0}, PxGe::kXTangent}, {{0, -1, 0}, PxGe::kXTangent}}, 1e-12,
                        "tangent inside");
    expectIntersections(circle(0, 0, 2), e,
                        {{{2, 0, 0}, PxGe::kXTangent}, {{-2, 0, 0}, PxGe::kXTangent}}, 1e-12,
                        "tangent outside");
    expectIntersections(circle(0, 0, 0.5), e, {}, 0, "inside");
    expectIntersections(seg(-3, 1, 3, 1), e, {{{0, 1, 0}, PxGe::kXTangent}}, 1e-12, "line tangent");
}

PxGeCompositeCurve3d square() {
    PxGeCompositeCurve3d c;
    const PxGePoint3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i)
        c.appendCurve(PxGeLineSeg3d(corners[i], corners[i + 1]));
    return c;
}

// Three control points and clamped knots make a parabola with parameter 0 to 1 that starts at a
// and ends at c; b only pulls the curve towards itself.
PxGeNurbCurve3d bezier(const PxGePoint3d& a, const PxGePoint3d& b, const PxGePoint3d& c) {
    return PxGeNurbCurve3d(2, PxGeKnotVector({0, 0, 0, 1, 1, 1}), {a, b, c});
}

TEST(GeIntersect, CompositeWithNurbs) {
    const PxGeCompositeCurve3d box = square();
    // y(t) = -2 + 20 t - 20 t^2 and x(t) = 2 + 6 t: crosses y = 0 at t = 1/2 -+ sqrt(240)/40.
    const double t1 = 0.5 - std::sqrt(240.0) / 40.0;
    const double t2 = 0.5 + std::sqrt(240.0) / 40.0;
    expectIntersections(box, bezier({2, -2, 0}, {5, 8, 0}, {8, -2, 0}),
                        {{{2 + 6 * t1, 0, 0}, PxGe::kXCross}, {{2 + 6 * t2, 0, 0}, PxGe::kXCross}},
                        1e-12, "crossing");
    // y(t) = 40 t (1 - t): its top touches the upper edge at (5, 10); its ends lie on the
    // lower edge.
    const PxGeNurbCurve3d touching = bezier({2, 0, 0}, {5, 20, 0}, {8, 0, 0});
    // The order follows the square's sides: both points on the lower edge come first, then the
    // touch on the third side. The curve's ends count as crossings because it leaves the edge at
    // an angle.
    expectIntersections(
        box, touching,
        {{{2, 0, 0}, PxGe::kXCross}, {{8, 0, 0}, PxGe::kXCross}, {{5, 10, 0}, PxGe::kXTangent}},
        1e-12, "tangent");
    const PxGeNurbCurve3d below(1, PxGeKnotVector({0, 0, 1, 1}),
                                {PxGePoint3d(0, -1, 0), PxGePoint3d(10, -1, 0)});
    expectIntersections(box, below, {}, 0, "parallel");
    const PxGeCurveCurveInt3d result(box, touching);
    double p1 = 0.0;
    double p2 = 0.0;
    // Index 2 is the tangency at (5,10). The third side runs from (10,10) to (0,10), so its middle
    // has parameter 2.5.
    result.getIntParams(2, p1, p2);
    EXPECT_NEAR(p1, 2.5, 1e-12); // the middle of the third side
    EXPECT_NEAR(p2, 0.5, 1e-12);
}

TEST(GeIntersect, NurbsWithNurbs) {
    // y = 2x - x^2 (x in [0, 2]) and its mirror image y = x^2 - 2x + 1.5: 2x^2 - 4x + 1.5 = 0.
    const PxGeNurbCurve3d up = bezier({0, 0, 0}, {1, 2, 0}, {2, 0, 0});
    const PxGeNurbCurve3d down = bezier({0, 1.5, 0}, {1, -0.5, 0}, {2, 1.5, 0});
    expectIntersections(up, down,
                        {{{0.5, 0.75, 0}, PxGe::kXCross}, {{1.5, 0.75, 0}, PxGe::kXCross}}, 1e-12,
                        "crossing");
    // Touching apexes: y = 2x - x^2 and y = x^2 - 2x + 2 meet only at (1, 1).
    const PxGeNurbCurve3d touch = bezier({0, 2, 0}, {1, 0, 0}, {2, 2, 0});
    // The tolerance is wider because a tangency is poorly determined: the gap between the curves
    // is 2(x - 1)^2, so an offset of 1e-7 opens it by just 2e-14.
    expectIntersections(up, touch, {{{1, 1, 0}, PxGe::kXTangent}}, 1e-7, "tangent");
    // A piece of the curve lies on the whole of it: an overlap, not a cloud of points.
    PxGeNurbCurve3d middle = up;
    // Trimming keeps the original parameters, so the overlap is expected at 0.25 to 0.75 on both
    // curves, not at 0 to 1 on the piece.
    ASSERT_TRUE(middle.hardTrimByParams(0.25, 0.75));
    const PxGeCurveCurveInt3d coincident(up, middle);
    EXPECT_EQ(coincident.numIntPoints(), 0);
    ASSERT_EQ(coincident.overlapCount(), 1);
    PxGeInterval r1;
    PxGeInterval r2;
    coincident.getOverlapRanges(0, r1, r2);
    EXPECT_NEAR(r1.lowerBound(), 0.25, 1e-9);
    EXPECT_NEAR(r1.upperBound(), 0.75, 1e-9);
    EXPECT_NEAR(r2.lowerBound(), 0.25, 1e-9);
    EXPECT_NEAR(r2.upperBound(), 0.75, 1e-9);
}

TEST(GeIntersect, InTwoDimensions) {
    const PxGeCircArc2d c(PxGePoint2d(0, 0), 5.0);
    const PxGeLineSeg2d line(PxGePoint2d(-10, 3), PxGePoint2d(10, 3));
    const PxGeCurveCurveInt2d result(line, c);
    ASSERT_EQ(result.numIntPoints(), 2);
    EXPECT_POINT2D_NEAR(result.intPoint(0), PxGePoint2d(-4, 3), 1e-13);
    EXPECT_POINT2D_NEAR(result.intPoint(1), PxGePoint2d(4, 3), 1e-13);
    double p1 = 0.0;
    double p2 = 0.0;
    result.getIntParams(0, p1, p2);
    // Along the line x = -10 + 20p, so x = -4 is reached at p = 0.3. On the circle the same point
    // lies at pi less the angle of (4,3).
    EXPECT_NEAR(p1, 0.3, 1e-14);
    EXPECT_NEAR(p2, kPi - std::atan2(3.0, 4.0), 1e-13);
    int count = 0;
    PxGePoint2d a;
    PxGePoint2d b;
    // The centre distance 10 equals the sum of the radii, so the circles touch once and just the
    // first output point is checked.
    EXPECT_TRUE(c.intersectWith(PxGeCircArc2d(PxGePoint2d(10, 0), 5.0), count, a, b));
    EXPECT_EQ(count, 1);
    EXPECT_POINT2D_NEAR(a, PxGePoint2d(5, 0), 1e-13);
}

} // namespace
