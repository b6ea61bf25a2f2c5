/*
 * Offsets lines, arcs, polylines and ellipses sideways and checks side, size and corners of the
 * result. A positive distance goes to the right of travel as seen against the plane normal, a
 * negative one to the left, so a counter-clockwise outline grows with positive distances. Most
 * cases run through offsetOf, which expects exactly one result and hands it over; refused input
 * calls getOffsetCurves directly to see the error code. Lines and arcs keep their kind, while
 * curves without an exact offset come back as fitted NURBS.
 */
#include "GeExpect.h"
#include "PxGeCircArc2d.h"
#include "PxGeCircArc3d.h"
#include "PxGeCompositeCurve3d.h"
#include "PxGeEllipArc3d.h"
#include "PxGeLineSeg3d.h"
#include "PxGeNurbCurve3d.h"

#include <cmath>

namespace {

constexpr double kPi = PxGe::kPi;
const PxGeVector3d kUp = PxGeVector3d::kZAxis;

// Joins n points with n - 1 segments; fewer than two points give an empty chain. Equal neighbours
// are not filtered out, which the repeated-vertex case relies on.
PxGeCompositeCurve3d polyline(std::initializer_list<PxGePoint3d> points) {
    PxGeCompositeCurve3d c;
    const PxGePoint3d* previous = nullptr;
    for (const PxGePoint3d& p : points) {
        if (previous)
            c.appendCurve(PxGeLineSeg3d(*previous, p));
        previous = &p;
    }
    return c;
}

// Uses EXPECT because the fatal ASSERT forms work only in functions returning void. On failure the
// result may be null, so callers assert it before use.
std::unique_ptr<PxGeCurve3d> offsetOf(const PxGeCurve3d& curve, double distance) {
    PxGeCurve3dPtrArray offsets;
    EXPECT_EQ(curve.getOffsetCurves(distance, kUp, offsets), Vstl::eOk);
    EXPECT_EQ(offsets.size(), 1u);
    return offsets.empty() ? nullptr : std::move(offsets.front());
}

TEST(GeOffset, LinesMoveToTheRightOfTravel) {
    auto right = offsetOf(PxGeLineSeg3d(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0)), 2.0);
    ASSERT_TRUE(right);
    // Right is travel direction x normal: X x Z = -Y, so a distance of 2 lowers the line to y =
    // -2.
    EXPECT_POINT_NEAR(right->startPoint(), PxGePoint3d(0, -2, 0), 1e-15);
    EXPECT_POINT_NEAR(right->endPoint(), PxGePoint3d(10, -2, 0), 1e-15);
    auto left = offsetOf(PxGeLineSeg3d(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0)), -2.0);
    ASSERT_TRUE(left);
    EXPECT_POINT_NEAR(left->startPoint(), PxGePoint3d(0, 2, 0), 1e-15);
    PxGeCurve3dPtrArray none;
    // A segment parallel to the normal has no sideways direction in the plane.
    EXPECT_EQ(
        PxGeLineSeg3d(PxGePoint3d(0, 0, 0), PxGePoint3d(0, 0, 1)).getOffsetCurves(1, kUp, none),
        Vstl::eInvalidInput);
}

TEST(GeOffset, ArcsChangeTheirRadius) {
    const PxGeCircArc3d arc(PxGePoint3d(1, 1, 0), kUp, PxGeVector3d::kXAxis, 5.0, 0.0, kPi);
    struct Case {
        double distance;
        double radius;
    };
    // A counter-clockwise arc has its outside on the right.
    for (const Case& c : {Case{2.0, 7.0}, Case{-2.0, 3.0}}) {
        auto offset = offsetOf(arc, c.distance);
        // The kind is checked before the static_cast below, which would not notice a wrong type.
        ASSERT_TRUE(offset && offset->isKindOf(PxGe::kCircArc3d));
        EXPECT_NEAR(static_cast<const PxGeCircArc3d&>(*offset).radius(), c.radius, 1e-15);
        EXPECT_POINT_NEAR(offset->startPoint(), PxGePoint3d(1 + c.radius, 1, 0), 1e-14);
    }
    PxGeCurve3dPtrArray none;
    // Radius 5 - 6 would be negative. A distance of zero is refused as well, and the X normal does
    // not fit an arc lying in the XY plane. None of these may leave a curve in the array.
    EXPECT_EQ(arc.getOffsetCurves(-6.0, kUp, none), Vstl::eInvalidOffset);
    EXPECT_EQ(arc.getOffsetCurves(0.0, kUp, none), Vstl::eInvalidOffset);
    EXPECT_EQ(arc.getOffsetCurves(1.0, PxGeVector3d::kXAxis, none), Vstl::eNonCoplanarGeometry);
    EXPECT_TRUE(none.empty());
}

TEST(GeOffset, ClosedPolylinesGrowAndShrinkWithMiteredCorners) {
    const PxGeCompositeCurve3d square =
        polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}});
    auto outside = offsetOf(square, 1.0);
    ASSERT_TRUE(outside);
    // Each side grows by 1 at both ends: 4 * 12 = 48. Rounded corners would be shorter.
    EXPECT_NEAR(outside->length(), 48.0, 1e-12);
    EXPECT_TRUE(outside->isClosed());
    const PxGeBoundBlock3d box = outside->boundBlock();
    EXPECT_POINT_NEAR(box.minPoint(), PxGePoint3d(-1, -1, 0), 1e-12);
    EXPECT_POINT_NEAR(box.maxPoint(), PxGePoint3d(11, 11, 0), 1e-12);
    auto inside = offsetOf(square, -1.0);
    ASSERT_TRUE(inside);
    // Sides of 10 - 2 = 8 give the length 32 and, below, the area 64.
    EXPECT_NEAR(inside->length(), 32.0, 1e-12);
    EXPECT_POINT_NEAR(inside->startPoint(), PxGePoint3d(1, 1, 0), 1e-12);
    double area = 0.0;
    ASSERT_TRUE(inside->area(area));
    EXPECT_NEAR(area, 64.0, 1e-9);
    // A repeated vertex (a piece of no length) does not stop the offset.
    auto repeated = offsetOf(
        polyline({{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}, {0, 0, 0}}), 1.0);
    ASSERT_TRUE(repeated);
    EXPECT_NEAR(repeated->length(), 48.0, 1e-12);
}

TEST(GeOffset, OpenPolylineCornersAndArcs) {
    // An L turning left: offset to the right the corner opens and is extended to (11, -1).
    auto outer = offsetOf(polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), 1.0);
    ASSERT_TRUE(outer);
    // Both legs of 10 are lengthened by 1 up to the corner.
    EXPECT_NEAR(outer->length(), 22.0, 1e-12);
    EXPECT_TRUE(outer->isOn(PxGePoint3d(11, -1, 0)));
    // Offset to the left the corner closes and both pieces are cut at (9, 1).
    auto inner = offsetOf(polyline({{0, 0, 0}, {10, 0, 0}, {10, 10, 0}}), -1.0);
    ASSERT_TRUE(inner);
    // Both legs are shortened by 1: 9 + 9.
    EXPECT_NEAR(inner->length(), 18.0, 1e-12);
    EXPECT_TRUE(inner->isOn(PxGePoint3d(9, 1, 0)));
    // A segment followed by an arc: the corner between them is rounded about the vertex.
    PxGeCompositeCurve3d hook = polyline({{0, 0, 0}, {10, 0, 0}});
    // An arc through three points. It leaves the vertex at a slant to the left instead of along X,
    // so on the right the two offsets do not meet.
    hook.appendCurve(PxGeCircArc3d(PxGePoint3d(10, 0, 0),
                                   PxGePoint3d(10 + 5 * std::sqrt(0.5), 5 * std::sqrt(0.5), 0),
                                   PxGePoint3d(10, 10, 0)));
    auto rounded = offsetOf(hook, 1.0);
    ASSERT_TRUE(rounded);
    const auto& chain = static_cast<const PxGeCompositeCurve3d&>(*rounded);
    // Line, joining arc and offset arc. The middle one has radius 1, the offset distance, about
    // the old vertex (10,0).
    ASSERT_EQ(chain.numCurves(), 3);
    EXPECT_TRUE(chain.curveAt(1).isKindOf(PxGe::kCircArc3d));
    EXPECT_NEAR(chain.curveAt(1).distanceTo(PxGePoint3d(10, 0, 0)), 1.0, 1e-12);
    // Pieces that meet tangentially are joined as they are.
    PxGeCompositeCurve3d smooth = polyline({{0, 0, 0}, {10, 0, 0}});
    // This arc starts at (10,0) heading along X, just as the segment ends, so no joining piece is
    // needed and the count stays at two.
    smooth.appendCurve(
        PxGeCircArc3d(PxGePoint3d(10, 5, 0), kUp, PxGeVector3d::kXAxis, 5.0, -kPi / 2, kPi / 2));
    auto tangent = offsetOf(smooth, -1.0);
    ASSERT_TRUE(tangent);
    EXPECT_EQ(static_cast<const PxGeCompositeCurve3d&>(*tangent).numCurves(), 2);
    // The left is the inside of the arc: radius 5 - 1 = 4, half a circle is 4 pi.
    EXPECT_NEAR(tangent->length(), 10.0 + 4 * kPi, 1e-12);
}

TEST(GeOffset, CurvesWithoutClosedFormOffsetsAreFitted) {
    const PxGeEllipArc3d ellipse(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis, PxGeVector3d::kYAxis,
                                 4.0, 2.0, 0.0, kPi);
    auto offset = offsetOf(ellipse, 0.5);
    ASSERT_TRUE(offset && offset->isKindOf(PxGe::kNurbCurve3d));
    const PxGeInterval range = offset->interval();
    for (int i = 0; i <= 40; ++i) {
        const PxGePoint3d p = offset->evalPoint(range.lowerBound() + range.length() * i / 40.0);
        // Measured back to the ellipse, since the fitted curve has its own parameters. The
        // tolerance is far wider than for lines and arcs because the fit is approximate.
        EXPECT_NEAR(ellipse.distanceTo(p), 0.5, 1e-7);
    }
    // The ellipse starts at (4,0) going counter-clockwise, so the offset to the right lies
    // outside, at 4 + 0.5.
    EXPECT_POINT_NEAR(offset->startPoint(), PxGePoint3d(4.5, 0, 0), 1e-9);
}

TEST(GeOffset, InTwoDimensions) {
    const PxGeCircArc2d clockwise(PxGePoint2d(0, 0), 2.0, 0.0, kPi, PxGeVector2d::kXAxis, true);
    PxGeCurve2dPtrArray offsets;
    // No normal is passed here: in the plane the direction of travel alone decides the side.
    ASSERT_EQ(clockwise.getOffsetCurves(1.0, offsets), Vstl::eOk);
    ASSERT_EQ(offsets.size(), 1u);
    // Travelling clockwise the right side is the inside.
    EXPECT_TRUE(offsets.front()->isKindOf(PxGe::kCircArc2d));
    // The inside is nearer the centre, so the radius is 2 - 1 = 1.
    EXPECT_NEAR(static_cast<const PxGeCircArc2d&>(*offsets.front()).radius(), 1.0, 1e-15);
}

} // namespace
