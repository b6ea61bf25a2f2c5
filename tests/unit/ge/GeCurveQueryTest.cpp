/*
 * Runs the same queries over a fixed set of space curves: evaluation, length, closest point, area,
 * bounds, splitting, reversal and projection. Most tests build a fresh set and walk a table that
 * pairs a curve with its expected result, streaming the case name into failures. The shapes are
 * chosen so that the results follow from elementary geometry. Parameters matter throughout:
 * segments run from 0 to 1, arcs by angle, and composites add up the ranges of their pieces.
 */
#include "GeExpect.h"
#include "PxGeCircArc3d.h"
#include "PxGeCompositeCurve3d.h"
#include "PxGeEllipArc3d.h"
#include "PxGeLine3d.h"
#include "PxGeLineSeg3d.h"
#include "PxGeNurbCurve3d.h"
#include "PxGePlane.h"
#include "PxGeRay3d.h"

#include <cmath>
#include <functional>

namespace {

constexpr double kPi = PxGe::kPi;

// The control points give x = 2t, so the curve parameter t is half the abscissa and derivatives by
// t carry that factor.
PxGeNurbCurve3d parabola() {
    // Quadratic Bezier (0,0) (1,2) (2,0): the parabola y = 2x - x^2 over x in [0, 2].
    return PxGeNurbCurve3d(2, PxGeKnotVector({0, 0, 0, 1, 1, 1}),
                           {PxGePoint3d(0, 0, 0), PxGePoint3d(1, 2, 0), PxGePoint3d(2, 0, 0)});
}

// Each side adds a range of length 1, so side i covers parameters i to i + 1 and 2.5 is the middle
// of the top edge. The repeated first corner closes the loop.
PxGeCompositeCurve3d square() {
    PxGeCompositeCurve3d c;
    const PxGePoint3d corners[] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}};
    for (int i = 0; i < 4; ++i)
        c.appendCurve(PxGeLineSeg3d(corners[i], corners[i + 1]));
    return c;
}

// A slot: a bottom edge, a half circle turning left, a top edge back.
PxGeCompositeCurve3d slot() {
    PxGeCompositeCurve3d c;
    c.appendCurve(PxGeLineSeg3d(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0)));
    // Angles -pi/2 and pi/2 about (10,5) put the arc ends at (10,0) and (10,10), where the two
    // edges meet it. The arc adds pi to the range, so the whole slot runs from 0 to 2 + pi.
    c.appendCurve(PxGeCircArc3d(PxGePoint3d(10, 5, 0), PxGeVector3d::kZAxis, PxGeVector3d::kXAxis,
                                5.0, -kPi / 2, kPi / 2));
    c.appendCurve(PxGeLineSeg3d(PxGePoint3d(10, 10, 0), PxGePoint3d(0, 10, 0)));
    return c;
}

// Gives each test its own set of curves. The case tables hold references into it, so it has to be
// declared before them and outlive them.
struct Curves {
    PxGeLineSeg3d segment{PxGePoint3d(0, 0, 0), PxGePoint3d(3, 4, 0)};
    PxGeCircArc3d arc{
        PxGePoint3d(1, 1, 0), PxGeVector3d::kZAxis, PxGeVector3d::kXAxis, 2.0, 0.0, kPi};
    PxGeEllipArc3d ellipse{PxGePoint3d::kOrigin, PxGeVector3d::kXAxis, PxGeVector3d::kYAxis, 2.0,
                           1.0};
    // The three members below come from the builder functions above; their parameter ranges are
    // [0, 1], [0, 4] and [0, 2 + pi].
    PxGeNurbCurve3d nurb = parabola();
    PxGeCompositeCurve3d box = square();
    PxGeCompositeCurve3d track = slot();
};

// Derivatives are taken by the curve's own parameter, not by arc length. On the square the first
// derivative is therefore a whole side, (0,10,0), and on the parabola y = 4t - 4t^2 gives a
// constant second derivative of -8.
TEST(GeCurveQueries, PointsAndDerivatives) {
    const Curves c;
    struct Case {
        const char* name;
        const PxGeCurve3d& curve;
        double param;
        PxGePoint3d point;
        PxGeVector3d first;
        PxGeVector3d second;
    };
    const Case cases[] = {
        {"segment", c.segment, 0.5, {1.5, 2, 0}, {3, 4, 0}, {0, 0, 0}},
        {"arc", c.arc, kPi / 2, {1, 3, 0}, {-2, 0, 0}, {0, -2, 0}},
        {"ellipse", c.ellipse, kPi / 2, {0, 1, 0}, {-2, 0, 0}, {0, -1, 0}},
        {"parabola", c.nurb, 0.5, {1, 1, 0}, {2, 0, 0}, {0, -8, 0}},
        {"square", c.box, 1.5, {10, 5, 0}, {0, 10, 0}, {0, 0, 0}},
        {"slot arc", c.track, 1.0 + kPi / 2, {15, 5, 0}, {0, 5, 0}, {-5, 0, 0}},
    };
    for (const Case& k : cases) {
        PxGeVector3dArray d;
        // The call returns the point and fills d with the derivatives alone, so d[0] is already
        // the first derivative.
        EXPECT_POINT_NEAR(k.curve.evalPoint(k.param, 2, d), k.point, 1e-14) << k.name;
        ASSERT_EQ(d.length(), 2);
        EXPECT_POINT_NEAR(d[0], k.first, 1e-13) << k.name;
        EXPECT_POINT_NEAR(d[1], k.second, 1e-13) << k.name;
    }
}

// Length is positive whichever way the limits run: from 1.0 back to 0.2 covers 0.8 of a segment of
// length 5, which gives 4. On the square, 0.5 to 3.25 is 2.75 sides of 10, which gives 27.5.
TEST(GeCurveQueries, Lengths) {
    const Curves c;
    struct Case {
        const char* name;
        const PxGeCurve3d& curve;
        double from, to, length;
    };
    const Case cases[] = {
        {"segment", c.segment, 0.0, 1.0, 5.0},
        {"segment reversed", c.segment, 1.0, 0.2, 4.0},
        {"arc", c.arc, 0.0, kPi, 2 * kPi},
        // Perimeter of the ellipse with radii 2 and 1.
        {"ellipse", c.ellipse, 0.0, 2 * kPi, 9.688448220547675},
        // Integral of sqrt(1 + u^2) over [0, 2]: sqrt(5) + asinh(2) / 2.
        {"parabola", c.nurb, 0.0, 1.0, std::sqrt(5.0) + 0.5 * std::asinh(2.0)},
        {"square", c.box, 0.5, 3.25, 27.5},
        {"slot", c.track, 0.0, 2.0 + kPi, 20.0 + 5 * kPi},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(k.curve.length(k.from, k.to), k.length, 1e-9) << k.name;
}

// The inverse of the length query: walks a given distance from the datum and returns the parameter
// reached. The distance stays positive and the flag picks the direction, so 1 backwards from the
// end of the segment of length 5 gives 1 - 1/5 = 0.8. In the slot, 10 uses up the bottom edge and
// 5 * pi/2 is a quarter turn of the arc.
TEST(GeCurveQueries, ParamAtLength) {
    const Curves c;
    struct Case {
        const char* name;
        const PxGeCurve3d& curve;
        double datum, length;
        bool forward;
        double param;
    };
    const Case cases[] = {
        {"segment", c.segment, 0.0, 2.5, true, 0.5},
        {"segment backwards", c.segment, 1.0, 1.0, false, 0.8},
        {"arc", c.arc, 0.0, kPi, true, kPi / 2},
        {"ellipse quarter", c.ellipse, 0.0, 9.688448220547675 / 4, true, kPi / 2},
        {"square", c.box, 0.0, 25.0, true, 2.5},
        {"square backwards", c.box, 4.0, 5.0, false, 3.5},
        {"slot", c.track, 0.0, 10.0 + 5 * kPi / 2, true, 1.0 + kPi / 2},
    };
    for (const Case& k : cases)
        EXPECT_NEAR(k.curve.paramAtLength(k.datum, k.length, k.forward), k.param, 1e-9) << k.name;
}

// Covers the foot of a perpendicular as well as the cases where the answer falls on an end or a
// corner. For (3,0) on the segment to (3,4) the foot is at 9/25 = 0.36, which gives (1.08, 1.44).
// The point (2,-5) faces the missing half of the circle, so the nearer arc end (3,1) wins.
TEST(GeCurveQueries, ClosestPoints) {
    const Curves c;
    struct Case {
        const char* name;
        const PxGeCurve3d& curve;
        PxGePoint3d given;
        PxGePoint3d closest;
    };
    const Case cases[] = {
        {"segment inside", c.segment, {3, 0, 0}, {1.08, 1.44, 0}},
        {"segment past the end", c.segment, {10, 10, 0}, {3, 4, 0}},
        {"arc", c.arc, {5, 1, 0}, {3, 1, 0}},
        {"arc outside its sweep", c.arc, {2, -5, 0}, {3, 1, 0}},
        {"arc off its plane", c.arc, {1, 5, 7}, {1, 3, 0}},
        {"ellipse minor", c.ellipse, {0, 5, 0}, {0, 1, 0}},
        {"ellipse major", c.ellipse, {5, 0, 0}, {2, 0, 0}},
        {"parabola", c.nurb, {1, 3, 0}, {1, 1, 0}},
        {"square", c.box, {5, -3, 0}, {5, 0, 0}},
        {"square corner", c.box, {12, 12, 0}, {10, 10, 0}},
        {"slot arc", c.track, {20, 5, 0}, {15, 5, 0}},
    };
    for (const Case& k : cases)
        EXPECT_POINT_NEAR(k.curve.closestPointTo(k.given), k.closest, 1e-9) << k.name;
    // The foot is at 20/25 = 0.8, the point (2.4, 3.2), and its distance from (0,5) is sqrt(5.76 +
    // 3.24) = 3.
    EXPECT_NEAR(c.segment.distanceTo(PxGePoint3d(0, 5, 0)), 3.0, 1e-15);
    double param = 0.0;
    // This overload also reports the parameter: (5,0) is halfway along the first side, hence 0.5.
    c.box.closestPointTo(PxGePoint3d(5, -3, 0), param);
    EXPECT_NEAR(param, 0.5, 1e-15);
}

TEST(GeCurveQueries, ClosestPointsSeenAlongADirection) {
    // Seen from above, the point (5, 1, 9) lies on the arc of radius 2 about (1, 1).
    const Curves c;
    // The distance is measured as seen along the given direction, so the height of 9 does not
    // count, and the result still lies on the curve itself.
    EXPECT_POINT_NEAR(c.arc.closestPointTo(PxGePoint3d(5, 1, 9), PxGeVector3d::kZAxis),
                      PxGePoint3d(3, 1, 0), 1e-9);
    // Along (1, 0, 1) the point (0, 2, 1) is seen at (-1, 2, 0), which lies on the segment.
    const PxGeLineSeg3d segment(PxGePoint3d(-3, 0, 0), PxGePoint3d(2, 5, 0));
    EXPECT_POINT_NEAR(segment.closestPointTo(PxGePoint3d(0, 2, 1), PxGeVector3d(1, 0, 1)),
                      PxGePoint3d(-1, 2, 0), 1e-12);
    // Seen from above, the point stands at (1,4), straight over the apex (1,1).
    EXPECT_POINT_NEAR(c.nurb.closestPointTo(PxGePoint3d(1, 4, 5), PxGeVector3d::kZAxis),
                      PxGePoint3d(1, 1, 0), 1e-9);
}

// Asks about planarity, closure, period and straightness. Several of these queries return a bool
// and hand the details back through a reference, so plane and line are reused from one call to the
// next.
TEST(GeCurveQueries, ShapeQueries) {
    const Curves c;
    PxGePlane plane;
    EXPECT_TRUE(c.arc.isPlanar(plane));
    // Compares for parallelism rather than equality, because a plane's normal may point either
    // way.
    EXPECT_TRUE(plane.normal().isParallelTo(PxGeVector3d::kZAxis));
    EXPECT_TRUE(c.nurb.isPlanar(plane));
    EXPECT_TRUE(c.track.isPlanar(plane));
    EXPECT_FALSE(c.arc.isClosed());
    EXPECT_TRUE(c.ellipse.isClosed());
    EXPECT_TRUE(c.box.isClosed());
    double period = 0.0;
    EXPECT_TRUE(c.ellipse.isPeriodic(period));
    EXPECT_NEAR(period, 2 * kPi, 0.0);
    PxGeLine3d line;
    EXPECT_TRUE(c.segment.isLinear(line));
    EXPECT_FALSE(c.nurb.isLinear(line));
    // The four control points do not share a plane: the first three lie in z = 0 and the last at z
    // = 1.
    const PxGeNurbCurve3d twisted(
        3, PxGeKnotVector({0, 0, 0, 0, 1, 1, 1, 1}),
        {PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0), PxGePoint3d(1, 1, 0), PxGePoint3d(1, 1, 1)});
    EXPECT_FALSE(twisted.isPlanar(plane));
}

// An open curve is measured as if its chord closed it. The half circle of radius 2 gives pi * 4 /
// 2 = 2 pi. The slot is closed by its left side, a 10 by 10 square plus a half circle of radius 5,
// 100 + 12.5 pi.
TEST(GeCurveQueries, Areas) {
    const Curves c;
    struct Case {
        const char* name;
        const PxGeCurve3d& curve;
        double area;
    };
    const PxGeEllipArc3d quarter(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis, PxGeVector3d::kYAxis,
                                 2.0, 1.0, 0.0, kPi / 2);
    const Case cases[] = {
        {"half circle", c.arc, 2 * kPi},
        {"ellipse", c.ellipse, 2 * kPi},
        // Quarter ellipse less the triangle under its chord: ab/2 (pi/2 - 1).
        {"quarter ellipse", quarter, kPi / 2 - 1},
        // The parabola's segment: integral of 2x - x^2 over [0, 2].
        {"parabola", c.nurb, 4.0 / 3.0},
        {"square", c.box, 100.0},
        {"slot", c.track, 100.0 + 12.5 * kPi},
    };
    for (const Case& k : cases) {
        double area = 0.0;
        ASSERT_TRUE(k.curve.area(area)) << k.name;
        EXPECT_NEAR(area, k.area, 1e-9) << k.name;
    }
    double area = 0.0;
    // A straight segment encloses nothing, and the query reports this by returning false.
    EXPECT_FALSE(c.segment.area(area));
}

// The boxes have to fit the curve tightly. The parabola's box stops at its apex, y = 1, although
// the middle control point is at y = 2, and the slot reaches x = 10 + 5 = 15 through the bulge of
// its arc.
TEST(GeCurveQueries, BoundBlocks) {
    const Curves c;
    struct Case {
        const char* name;
        const PxGeCurve3d& curve;
        PxGePoint3d min, max;
    };
    const Case cases[] = {
        {"arc", c.arc, {-1, 1, 0}, {3, 3, 0}},
        {"ellipse", c.ellipse, {-2, -1, 0}, {2, 1, 0}},
        {"parabola", c.nurb, {0, 0, 0}, {2, 1, 0}},
        {"slot", c.track, {0, 0, 0}, {15, 10, 0}},
    };
    for (const Case& k : cases) {
        const PxGeBoundBlock3d box = k.curve.boundBlock();
        EXPECT_POINT_NEAR(box.minPoint(), k.min, 1e-12) << k.name;
        EXPECT_POINT_NEAR(box.maxPoint(), k.max, 1e-12) << k.name;
    }
}

// Both pieces keep the parameters of the whole curve, so a parameter found before the split still
// names the same point afterwards. The last case cuts the slot at 1.0, exactly where the bottom
// edge meets the arc.
TEST(GeCurveQueries, SplitPiecesKeepTheirParameters) {
    const Curves c;
    const struct {
        const char* name;
        const PxGeCurve3d& curve;
        double param;
    } cases[] = {
        {"segment", c.segment, 0.25}, {"arc", c.arc, 1.0},    {"ellipse", c.ellipse, 2.0},
        {"parabola", c.nurb, 0.3},    {"square", c.box, 2.5}, {"slot on a joint", c.track, 1.0},
    };
    for (const auto& k : cases) {
        std::unique_ptr<PxGeCurve3d> first;
        std::unique_ptr<PxGeCurve3d> second;
        k.curve.getSplitCurves(k.param, first, second);
        ASSERT_TRUE(first && second) << k.name;
        const PxGeInterval whole = k.curve.interval();
        EXPECT_NEAR(first->interval().lowerBound(), whole.lowerBound(), 1e-12) << k.name;
        EXPECT_NEAR(first->interval().upperBound(), k.param, 1e-12) << k.name;
        EXPECT_NEAR(second->interval().lowerBound(), k.param, 1e-12) << k.name;
        EXPECT_POINT_NEAR(first->endPoint(), k.curve.evalPoint(k.param), 1e-12) << k.name;
        EXPECT_POINT_NEAR(second->startPoint(), k.curve.evalPoint(k.param), 1e-12) << k.name;
        // Halfway between the cut and the end, the second piece and the whole curve have to agree
        // at the same parameter; matching end points alone would not show that.
        EXPECT_POINT_NEAR(second->evalPoint(0.5 * (k.param + whole.upperBound())),
                          k.curve.evalPoint(0.5 * (k.param + whole.upperBound())), 1e-12)
            << k.name;
        EXPECT_NEAR(first->length() + second->length(), k.curve.length(), 1e-9) << k.name;
    }
    std::unique_ptr<PxGeCurve3d> first;
    std::unique_ptr<PxGeCurve3d> second;
    // A cut at the very start leaves nothing before it: the first pointer comes back null and the
    // second piece begins where the segment does.
    c.segment.getSplitCurves(0.0, first, second);
    EXPECT_FALSE(first);
    ASSERT_TRUE(second);
    EXPECT_POINT_NEAR(second->startPoint(), c.segment.startPoint(), 0.0);
}

TEST(GeCurveQueries, ReversedCurvesRunBackwards) {
    const Curves c;
    const PxGeCurve3d* curves[] = {&c.segment, &c.arc, &c.ellipse, &c.nurb, &c.box, &c.track};
    for (const PxGeCurve3d* curve : curves) {
        // reverseParam changes the object in place, so a copy is reversed and the original remains
        // for comparison.
        auto reversed = curve->copyCurve();
        reversed->reverseParam();
        EXPECT_POINT_NEAR(reversed->startPoint(), curve->endPoint(), 1e-12);
        EXPECT_POINT_NEAR(reversed->endPoint(), curve->startPoint(), 1e-12);
        EXPECT_NEAR(reversed->length(), curve->length(), 1e-9);
        const PxGeInterval range = reversed->interval();
        const double quarter = range.lowerBound() + 0.25 * range.length();
        const PxGePoint3d p = reversed->evalPoint(quarter);
        // Ties the two directions together at an inner point p: the length from the reversed start
        // to p must equal the length from p to the original end. Going through paramOf avoids
        // assuming how the reversed curve numbers its parameters.
        EXPECT_NEAR(reversed->length(range.lowerBound(), quarter),
                    curve->length(curve->paramOf(p), curve->interval().upperBound()), 1e-8);
    }
}

// Projection can change the kind of curve, so the result is a new object whose kind is tested
// before it is cast. A null result means that the projection yields no curve.
TEST(GeCurveQueries, ProjectionsOntoPlanes) {
    // A circle in the XZ plane seen along Y on the XY plane flattens to a segment.
    const PxGeCircArc3d upright(PxGePoint3d(0, 0, 5), PxGeVector3d::kYAxis, 2.0);
    auto flat = upright.orthoProject(PxGePlane::kXYPlane);
    ASSERT_TRUE(flat);
    ASSERT_TRUE(flat->isKindOf(PxGe::kLineSeg3d));
    EXPECT_NEAR(flat->length(), 4.0, 1e-12);
    // A circle in a tilted plane projects to an ellipse with the radius and r cos(tilt).
    const PxGeCircArc3d tilted(PxGePoint3d::kOrigin, PxGeVector3d(0, 1, 1), 2.0);
    auto ellipse = tilted.orthoProject(PxGePlane::kXYPlane);
    ASSERT_TRUE(ellipse && ellipse->isKindOf(PxGe::kEllipArc3d));
    const auto& e = static_cast<const PxGeEllipArc3d&>(*ellipse);
    EXPECT_NEAR(e.majorRadius(), 2.0, 1e-12);
    EXPECT_NEAR(e.minorRadius(), std::sqrt(2.0), 1e-12);
    // The ellipse must begin at the image of the circle's start point, not merely have the right
    // shape.
    EXPECT_POINT_NEAR(e.startPoint(), tilted.startPoint().orthoProject(PxGePlane::kXYPlane), 1e-12);
    // A circle parallel to the plane stays a circle; a segment along the direction vanishes.
    auto circle = PxGeCircArc3d(PxGePoint3d(0, 0, 3), PxGeVector3d::kZAxis, 1.0)
                      .project(PxGePlane::kXYPlane, PxGeVector3d(1, 0, 1));
    ASSERT_TRUE(circle && circle->isKindOf(PxGe::kCircArc3d));
    // Moving the centre (0,0,3) back along (1,0,1) until z = 0 takes three steps and lands on
    // (-3,0,0).
    EXPECT_POINT_NEAR(static_cast<const PxGeCircArc3d&>(*circle).center(), PxGePoint3d(-3, 0, 0),
                      1e-12);
    EXPECT_FALSE(PxGeLineSeg3d(PxGePoint3d(0, 0, 0), PxGePoint3d(0, 0, 1))
                     .orthoProject(PxGePlane::kXYPlane));
    // The X direction runs parallel to the XY plane, so moving along it never reaches the plane
    // and there is no projection.
    EXPECT_FALSE(upright.project(PxGePlane::kXYPlane, PxGeVector3d::kXAxis));
    // The target plane lies at z = 4, which shows that the image lands on the given plane rather
    // than on z = 0. The planes are parallel, so the length is unchanged.
    auto flatSlot = slot().orthoProject(PxGePlane(PxGePoint3d(0, 0, 4), PxGeVector3d::kZAxis));
    ASSERT_TRUE(flatSlot);
    EXPECT_NEAR(flatSlot->length(), 20.0 + 5 * kPi, 1e-9);
    EXPECT_NEAR(flatSlot->startPoint().z, 4.0, 1e-15);
}

// Two ways of sampling: by a chord tolerance, which also returns the parameters, and by a fixed
// number of points.
TEST(GeCurveQueries, SamplePointsStayWithinTheChordTolerance) {
    const Curves c;
    PxGePoint3dArray points;
    PxGeDoubleArray params;
    c.arc.getSamplePoints(0.0, kPi, 0.01, points, params);
    ASSERT_EQ(points.length(), params.length());
    for (int i = 0; i + 1 < points.length(); ++i) {
        // The sagitta of each chord on a circle of radius 2.
        const double half = 0.5 * points[i].distanceTo(points[i + 1]);
        // With radius 2 and half chord h, the arc rises 2 - sqrt(4 - h^2) above its chord, and
        // that height must not exceed the requested 0.01.
        EXPECT_LE(2.0 - std::sqrt(4.0 - half * half), 0.01);
    }
    EXPECT_POINT_NEAR(points.last(), PxGePoint3d(-1, 1, 0), 1e-15);
    PxGePoint3dArray even;
    c.segment.getSamplePoints(5, even);
    ASSERT_EQ(even.length(), 5);
    // Five points make four equal steps, so the second one lies a quarter of the way along: (0.75,
    // 1).
    EXPECT_POINT_NEAR(even[1], PxGePoint3d(0.75, 1, 0), 1e-15);
}

// The same far point separates the two kinds: the line follows it back to x = -50, while the ray
// stops at its start (1,1).
TEST(GeCurveQueries, UnboundedLinesAndRays) {
    const PxGeLine3d line(PxGePoint3d(1, 1, 0), PxGeVector3d(1, 0, 0));
    EXPECT_POINT_NEAR(line.closestPointTo(PxGePoint3d(-50, 3, 0)), PxGePoint3d(-50, 1, 0), 1e-12);
    const PxGeRay3d ray(PxGePoint3d(1, 1, 0), PxGeVector3d(1, 0, 0));
    EXPECT_POINT_NEAR(ray.closestPointTo(PxGePoint3d(-50, 3, 0)), PxGePoint3d(1, 1, 0), 1e-12);
    PxGePoint3d end;
    EXPECT_TRUE(ray.hasStartPoint(end));
    EXPECT_FALSE(ray.hasEndPoint(end));
    std::unique_ptr<PxGeCurve3d> first;
    std::unique_ptr<PxGeCurve3d> second;
    // Cutting a ray gives a bounded segment and another ray. Parameter 2 along the direction
    // (1,0,0) puts the cut at (3,1,0).
    ray.getSplitCurves(2.0, first, second);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->type(), PxGe::kLineSeg3d);
    EXPECT_EQ(second->type(), PxGe::kRay3d);
    EXPECT_POINT_NEAR(second->startPoint(), PxGePoint3d(3, 1, 0), 0.0);
    // A line has no ends, so it refuses to be limited to an interval.
    EXPECT_FALSE(PxGeLine3d().setInterval(PxGeInterval(0, 1)));
}

// A curve answers to its own kind and to its base kinds, but not to a sibling. A circular arc is
// therefore not an elliptical one, although a circle is a special ellipse in mathematics.
TEST(GeCurveQueries, KindTests) {
    const Curves c;
    EXPECT_TRUE(c.segment.isKindOf(PxGe::kLinearEnt3d));
    EXPECT_TRUE(c.segment.isKindOf(PxGe::kCurve3d));
    EXPECT_TRUE(c.segment.isKindOf(PxGe::kEntity3d));
    EXPECT_FALSE(c.segment.isKindOf(PxGe::kLine3d));
    EXPECT_TRUE(c.nurb.isKindOf(PxGe::kSplineEnt3d));
    EXPECT_FALSE(c.arc.isKindOf(PxGe::kEllipArc3d));
    EXPECT_TRUE(PxGePlane::kXYPlane.isKindOf(PxGe::kPlanarEnt));
    EXPECT_EQ(c.box.type(), PxGe::kCompositeCrv3d);
    auto copy = c.track.copy();
    EXPECT_TRUE(copy->isEqualTo(c.track));
    EXPECT_FALSE(copy->isEqualTo(c.box));
}

TEST(GeCurveQueries, TransformationsThatKeepOrChangeTheKind) {
    PxGeCircArc3d arc(PxGePoint3d(1, 0, 0), PxGeVector3d::kZAxis, 1.0);
    EXPECT_TRUE(arc.transformBy(PxGeMatrix3d::scaling(2.0)));
    EXPECT_POINT_NEAR(arc.center(), PxGePoint3d(2, 0, 0), 1e-15);
    EXPECT_NEAR(arc.radius(), 2.0, 1e-15);
    EXPECT_TRUE(arc.mirror(PxGePlane::kYZPlane));
    // A reflection reverses the sense of rotation, which shows up here as a flipped normal.
    EXPECT_POINT_NEAR(arc.normal(), PxGeVector3d(0, 0, -1), 1e-15);
    // Stretching one axis would turn the circle into an ellipse, which this class cannot hold, so
    // the call returns false.
    EXPECT_FALSE(arc.transformBy(PxGeMatrix3d::scaling(PxGeScale3d(1, 2, 1))));
    // An ellipse takes any affine map: stretching a unit circle by 3 along Y gives radii 3, 1.
    PxGeEllipArc3d ellipse;
    EXPECT_TRUE(ellipse.transformBy(PxGeMatrix3d::scaling(PxGeScale3d(1, 3, 1))));
    EXPECT_NEAR(ellipse.majorRadius(), 3.0, 1e-14);
    EXPECT_NEAR(ellipse.minorRadius(), 1.0, 1e-14);
    // After the stretch the major axis lies along Y, yet the curve still has to start at (1,0,0),
    // now an end of the minor axis.
    EXPECT_POINT_NEAR(ellipse.evalPoint(ellipse.startAng()), PxGePoint3d(1, 0, 0), 1e-14);
    PxGeCompositeCurve3d box = square();
    EXPECT_TRUE(box.transformBy(PxGeMatrix3d::translation(PxGeVector3d(0, 0, 2))));
    EXPECT_POINT_NEAR(box.evalPoint(2.0), PxGePoint3d(10, 10, 2), 1e-15);
    PxGeCompositeCurve3d round = slot();
    // The slot contains a circular arc, so the uneven scaling is refused for the composite as a
    // whole.
    EXPECT_FALSE(round.transformBy(PxGeMatrix3d::scaling(PxGeScale3d(2, 1, 1))));
    EXPECT_POINT_NEAR(round.endPoint(), PxGePoint3d(0, 10, 0), 1e-15);
}

// The arc runs from the first point through the second to the third. The middle point decides
// which half of the circle is meant.
TEST(GeCurveQueries, ThreePointArc) {
    const PxGeCircArc3d arc(PxGePoint3d(1, 0, 0), PxGePoint3d(0, 1, 0), PxGePoint3d(-1, 0, 0));
    EXPECT_POINT_NEAR(arc.center(), PxGePoint3d::kOrigin, 1e-15);
    EXPECT_NEAR(arc.radius(), 1.0, 1e-15);
    EXPECT_NEAR(arc.endAng() - arc.startAng(), kPi, 1e-15);
    EXPECT_TRUE(arc.isOn(PxGePoint3d(0, 1, 0)));
    // Through a point below: the same circle the other way round.
    const PxGeCircArc3d below(PxGePoint3d(1, 0, 0), PxGePoint3d(0, -1, 0), PxGePoint3d(-1, 0, 0));
    EXPECT_TRUE(below.isOn(PxGePoint3d(0, -1, 0)));
    EXPECT_FALSE(below.isOn(PxGePoint3d(0, 1, 0)));
}

} // namespace
