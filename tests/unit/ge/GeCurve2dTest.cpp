/*
 * Exercises the planar curve classes with shapes whose results can be worked out by hand. The
 * tests go from single arcs and type queries to closest points, crossings and boxes, and end with
 * curves joined into a composite and cut apart again. Each test builds its own curves, and the
 * tolerances stay near rounding error because the expected values are exact.
 */
#include "GeExpect.h"
#include "PxGeCircArc2d.h"
#include "PxGeCompositeCurve2d.h"
#include "PxGeEllipArc2d.h"
#include "PxGeLine2d.h"
#include "PxGeLineSeg2d.h"
#include "PxGeNurbCurve2d.h"
#include "PxGeRay2d.h"

#include <cmath>

namespace {

constexpr double kPi = PxGe::kPi;

TEST(GeCurve2d, ClockwiseArcsRunTheOtherWay) {
    const PxGeCircArc2d ccw(PxGePoint2d(0, 0), 1.0, 0.0, kPi / 2);
    // The same angles are measured clockwise from the reference vector here, so a quarter turn
    // from (1,0) ends at (0,-1).
    const PxGeCircArc2d cw(PxGePoint2d(0, 0), 1.0, 0.0, kPi / 2, PxGeVector2d::kXAxis, true);
    EXPECT_POINT2D_NEAR(ccw.endPoint(), PxGePoint2d(0, 1), 1e-15);
    EXPECT_POINT2D_NEAR(cw.endPoint(), PxGePoint2d(0, -1), 1e-15);
    EXPECT_FALSE(ccw.isClockWise());
    EXPECT_TRUE(cw.isClockWise());
    // Mirroring reverses the sense of rotation, so the copy has to become clockwise to keep
    // running from (1,0), now to (0,-1).
    PxGeCircArc2d mirrored = ccw;
    EXPECT_TRUE(mirrored.mirror(PxGeLine2d::kXAxis));
    EXPECT_TRUE(mirrored.isClockWise());
    EXPECT_POINT2D_NEAR(mirrored.endPoint(), PxGePoint2d(0, -1), 1e-15);
    EXPECT_TRUE(PxGeCircArc2d(PxGePoint2d(3, 4), 2.0).isClosed());
    EXPECT_NEAR(ccw.length(), kPi / 2, 1e-15);
}

TEST(GeCurve2d, KindsForEdgeListings) {
    const PxGeLineSeg2d segment(PxGePoint2d(0, 0), PxGePoint2d(3, 4));
    const PxGeEllipArc2d ellipse(PxGePoint2d(1, 1), PxGeVector2d(1, 0), PxGeVector2d(0, 1), 3.0,
                                 1.0, 0.0, kPi);
    // The constructor takes the degree, while order() reports degree + 1. Four control points and
    // order 4 need 4 + 4 = 8 knots.
    const PxGeNurbCurve2d spline(
        3, PxGeKnotVector({0, 0, 0, 0, 1, 1, 1, 1}),
        {PxGePoint2d(0, 0), PxGePoint2d(1, 1), PxGePoint2d(2, 1), PxGePoint2d(3, 0)});
    EXPECT_TRUE(segment.isKindOf(PxGe::kLineSeg2d));
    EXPECT_TRUE(segment.isKindOf(PxGe::kLinearEnt2d));
    EXPECT_TRUE(segment.isKindOf(PxGe::kCurve2d));
    EXPECT_TRUE(segment.isKindOf(PxGe::kEntity2d));
    EXPECT_FALSE(segment.isKindOf(PxGe::kCircArc2d));
    EXPECT_FALSE(segment.isKindOf(PxGe::kLineSeg3d));
    EXPECT_TRUE(ellipse.isKindOf(PxGe::kEllipArc2d));
    EXPECT_TRUE(spline.isKindOf(PxGe::kSplineEnt2d));
    EXPECT_EQ(spline.type(), PxGe::kNurbCurve2d);
    EXPECT_EQ(spline.order(), 4);
    EXPECT_EQ(spline.numKnots(), 8);
    EXPECT_POINT2D_NEAR(spline.controlPointAt(2), PxGePoint2d(2, 1), 0.0);
    EXPECT_FALSE(spline.hasFitData());
    // The centre is (1,1) and the radii are 3 and 1: angle pi gives (1 - 3, 1), and pi/2 gives (1,
    // 1 + 1).
    EXPECT_POINT2D_NEAR(ellipse.endPoint(), PxGePoint2d(-2, 1), 1e-15);
    EXPECT_POINT2D_NEAR(ellipse.evalPoint(kPi / 2), PxGePoint2d(1, 2), 1e-15);
    EXPECT_NEAR(segment.length(), 5.0, 1e-15);
}

TEST(GeCurve2d, QueriesAndTransforms) {
    const PxGeLine2d line(PxGePoint2d(0, 1), PxGeVector2d(1, 0));
    EXPECT_POINT2D_NEAR(line.closestPointTo(PxGePoint2d(5, 7)), PxGePoint2d(5, 1), 1e-15);
    PxGeLineSeg2d segment(PxGePoint2d(0, 0), PxGePoint2d(2, 0));
    // The quarter turn stands the segment on the Y axis from (0,0) to (0,2); the crossing at (0,1)
    // below depends on it.
    EXPECT_TRUE(segment.transformBy(PxGeMatrix2d::rotation(kPi / 2, PxGePoint2d(0, 0))));
    EXPECT_POINT2D_NEAR(segment.endPoint(), PxGePoint2d(0, 2), 1e-15);
    PxGePoint2d crossing;
    EXPECT_TRUE(
        segment.intersectWith(PxGeLineSeg2d(PxGePoint2d(-1, 1), PxGePoint2d(1, 1)), crossing));
    EXPECT_POINT2D_NEAR(crossing, PxGePoint2d(0, 1), 1e-15);
    const PxGeRay2d ray(PxGePoint2d(0, 0), PxGeVector2d(1, 1));
    // The point lies behind the ray, since (-3,-1) . (1,1) = -4, so the answer is clamped to the
    // start point.
    EXPECT_POINT2D_NEAR(ray.closestPointTo(PxGePoint2d(-3, -1)), PxGePoint2d(0, 0), 0.0);
    // The box fits the quarter arc from (3,1) to (1,3), not the whole circle, whose box would
    // begin at (-1,-1).
    const PxGeBoundBlock2d box = PxGeCircArc2d(PxGePoint2d(1, 1), 2.0, 0.0, kPi / 2).boundBlock();
    EXPECT_POINT2D_NEAR(box.minPoint(), PxGePoint2d(1, 1), 1e-15);
    EXPECT_POINT2D_NEAR(box.maxPoint(), PxGePoint2d(3, 3), 1e-15);
}

TEST(GeCurve2d, CompositesAndSplits) {
    PxGeCompositeCurve2d path;
    EXPECT_TRUE(path.appendCurve(PxGeLineSeg2d(PxGePoint2d(0, 0), PxGePoint2d(4, 0))));
    EXPECT_TRUE(path.appendCurve(PxGeCircArc2d(PxGePoint2d(4, 2), 2.0, -kPi / 2, kPi / 2)));
    // A curve has to start where the path ends, here (4,4). The refused segment leaves the count
    // at 2.
    EXPECT_FALSE(path.appendCurve(PxGeLineSeg2d(PxGePoint2d(9, 9), PxGePoint2d(10, 10))));
    EXPECT_EQ(path.numCurves(), 2);
    EXPECT_NEAR(path.length(), 4.0 + 2 * kPi, 1e-12);
    // The segment takes parameters 0 to 1 and the arc follows from 1, so 1 + pi/2 is arc angle
    // -pi/2 + pi/2 = 0, the point (6,2).
    EXPECT_POINT2D_NEAR(path.evalPoint(1.0 + kPi / 2), PxGePoint2d(6, 2), 1e-14);
    auto arc = path.curveAt(1);
    ASSERT_TRUE(arc);
    EXPECT_EQ(arc->type(), PxGe::kCircArc2d);
    std::unique_ptr<PxGeCurve2d> first;
    std::unique_ptr<PxGeCurve2d> second;
    // Parameter 0.5 cuts the segment at (2,0). The first piece remains a composite although it
    // holds a single segment.
    path.getSplitCurves(0.5, first, second);
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->type(), PxGe::kCompositeCrv2d);
    EXPECT_POINT2D_NEAR(first->endPoint(), PxGePoint2d(2, 0), 1e-15);
    EXPECT_NEAR(second->length(), 2.0 + 2 * kPi, 1e-12);
    double area = 0.0;
    ASSERT_TRUE(PxGeCircArc2d(PxGePoint2d(0, 0), 1.0).area(area));
    EXPECT_NEAR(area, kPi, 1e-14);
}

} // namespace
