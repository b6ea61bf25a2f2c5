/*
 * Checks the two questions a display list answers about its geometry: how far it reaches and what
 * lies under a pick box. Each test records a small scene through a world draw, lets the recorder
 * go, and queries the list that remains. Expected boxes and hits are worked out from the shapes.
 * Picking is tested with a square box in the plane seen along the view direction, both from above
 * and from the front.
 */
#include "GiTestDrawable.h"
#include "PxGe.h"
#include "PxGiWorldGeometry.h"
#include "gi/VstlHitTest.h"
#include "gi/VstlRecordingWorldDraw.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kPi = PxGe::kPi;

// Records what the body draws into a fresh list.
VstlDisplayList recorded(const std::function<void(PxGiWorldDraw*)>& body) {
    // The drawable and the recorder live only during this call; the list is returned by value and
    // needs neither.
    GiTestDrawable drawable;
    drawable.world = [&](PxGiWorldDraw* draw) {
        body(draw);
        return true;
    };
    VstlDisplayList list;
    VstlRecordingWorldDraw(list).draw(drawable);
    return list;
}

// The emptiness check must come first and stop the helper, as the corners of an empty box mean
// nothing.
void expectBox(const PxGeBoundBlock3d& box, const PxGePoint3d& low, const PxGePoint3d& high) {
    ASSERT_FALSE(box.isEmpty());
    EXPECT_LE(box.minPoint().distanceTo(low), 1e-9)
        << box.minPoint().x << " " << box.minPoint().y << " " << box.minPoint().z;
    EXPECT_LE(box.maxPoint().distanceTo(high), 1e-9)
        << box.maxPoint().x << " " << box.maxPoint().y << " " << box.maxPoint().z;
}

TEST(DisplayListExtents, ArcsAreBoundedExactly) {
    struct Case {
        const char* name;
        double startAngle;
        double sweep;
        PxGiArcType type;
        PxGePoint3d low;
        PxGePoint3d high;
    };
    // Radius 2 about (1,1).
    const Case cases[] = {
        {"quarter from 45 degrees passes the top",
         kPi / 4,
         kPi / 2,
         kPxGiArcSimple,
         {1 - std::sqrt(2.0), 1 + std::sqrt(2.0), 0},
         {1 + std::sqrt(2.0), 3, 0}},
        {"sector includes the centre", 0, kPi / 2, kPxGiArcSector, {1, 1, 0}, {3, 3, 0}},
        {"three quarters from the top",
         kPi / 2,
         3 * kPi / 2,
         kPxGiArcSimple,
         {-1, -1, 0},
         {3, 3, 0}},
    };
    // Radius 2 puts the top at y = 3. The quarter from 45 degrees ends at y = 1 + sqrt 2, about
    // 2.41, on both sides, so a box made from its end points alone would miss the top. The
    // sector's low corner is the centre (1,1), which the bare arc would also reach only through
    // its ends.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const VstlDisplayList list = recorded([&](PxGiWorldDraw* draw) {
            draw->geometry().circularArc(
                PxGePoint3d(1, 1, 0), 2.0, PxGeVector3d::kZAxis,
                PxGeVector3d(std::cos(c.startAngle), std::sin(c.startAngle), 0), c.sweep, c.type);
        });
        expectBox(list.extents(), c.low, c.high);
    }
}

TEST(DisplayListExtents, ThicknessAndDeclaredExtentsCountRaysDoNot) {
    const VstlDisplayList list = recorded([](PxGiWorldDraw* draw) {
        const PxGePoint3d line[2] = {{0, 0, 0}, {4, 0, 0}};
        // Thickness 3 raises the line from z = 0 to z = 3, which gives the box its height.
        draw->subEntityTraits().setThickness(3.0);
        draw->geometry().polyline(2, line);
        // Traits stay set until changed, so the thickness is taken back before the next
        // primitives.
        draw->subEntityTraits().setThickness(0.0);
        // A ray and an xline have no end; counting them would stretch the box without limit, here
        // towards negative x and along y.
        draw->geometry().ray(PxGePoint3d(0, 0, 0), PxGePoint3d(-1, -1, 0));
        draw->geometry().xline(PxGePoint3d(0, 0, 0), PxGePoint3d(0, 1, 0));
        // Nothing is drawn in this range, yet it takes the low corner down to y = -2.
        const PxGePoint3d declared[2] = {{1, -2, 0}, {2, -1, 0}};
        draw->geometry().setExtents(declared);
    });
    expectBox(list.extents(), {0, -2, 0}, {4, 0, 3});
    EXPECT_TRUE(VstlDisplayList().extents().isEmpty());
}

TEST(DisplayListHitTest, PickBoxAgainstEachKindOfPrimitive) {
    const VstlDisplayList list = recorded([](PxGiWorldDraw* draw) {
        PxGiWorldGeometry& geometry = draw->geometry();
        const PxGePoint3d chain[3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}};
        // With a marker base of 100 the segments answer 100 and 101.
        geometry.polyline(3, chain, nullptr, 100);
        draw->subEntityTraits().setSelectionMarker(2);
        geometry.circle(PxGePoint3d(20, 0, 0), 2.0, PxGeVector3d::kZAxis);
        draw->subEntityTraits().setSelectionMarker(3);
        const PxGePoint3d outline[3] = {{30, 0, 0}, {34, 0, 0}, {30, 4, 0}};
        geometry.polygon(3, outline);
        // Set only now, so the circle and the first polygon stay unfilled and can be hit only on
        // their outlines.
        draw->subEntityTraits().setFillType(kPxGiFillAlways);
        draw->subEntityTraits().setSelectionMarker(4);
        const PxGePoint3d filled[3] = {{40, 0, 0}, {44, 0, 0}, {40, 4, 0}};
        geometry.polygon(3, filled);
        draw->subEntityTraits().setSelectionMarker(5);
        geometry.ray(PxGePoint3d(0, 20, 0), PxGePoint3d(1, 20, 0));
    });
    struct Case {
        const char* name;
        PxGePoint3d point;
        bool hit;
        std::intptr_t marker;
    };
    const Case cases[] = {
        {"on the first segment", {5, 0.4, 0}, true, 100},
        {"on the second segment", {10.4, 5, 0}, true, 101},
        {"just outside the box", {5, 0.6, 0}, false, 0},
        // 0.64 from the end of the chain, but the square box reaches it.
        {"box corner past the chain's end", {10.45, 10.45, 0}, true, 101},
        {"on the circle", {22.3, 0, 0}, true, 2},
        {"inside the unfilled circle", {20, 0, 0}, false, 0},
        {"inside the unfilled polygon", {31, 1, 0}, false, 0},
        {"on the polygon's closing edge", {29.7, 2, 0}, true, 3},
        {"inside the filled polygon", {41, 1, 0}, true, 4},
        {"on the ray", {500, 20.2, 0}, true, 5},
        {"behind the ray's start", {-3, 20, 0}, false, 0},
    };
    for (const Case& c : cases) {
        // 0.5 is half the side of the box: 0.4 from the segment hits, 0.6 misses. The circle is
        // hit at 22.3 because its edge is at 22, and the closing edge at x = 30 is hit from 29.7.
        const VstlPick pick = vstlHitTest(list, c.point, 0.5);
        EXPECT_EQ(pick.hit, c.hit) << c.name;
        // The marker is compared only for a hit, as a miss names no primitive.
        if (c.hit) {
            EXPECT_EQ(pick.marker, c.marker) << c.name;
        }
    }
}

TEST(DisplayListHitTest, TheViewDirectionDecidesWhatIsNear) {
    const VstlDisplayList list = recorded([](PxGiWorldDraw* draw) {
        const PxGePoint3d line[2] = {{0, 0, 5}, {0, 0, 10}};
        draw->geometry().polyline(2, line);
    });
    // From above the vertical line is a dot at the origin; from the front it is a line.
    EXPECT_TRUE(vstlHitTest(list, PxGePoint3d(0.1, 0.1, 0), 0.2).hit);
    // Seen along Y only x and z count. The line starts at z = 5, so z = 0 is too far away while z
    // = 7 lies on it.
    EXPECT_FALSE(vstlHitTest(list, PxGePoint3d(0, 0, 0), 0.2, PxGeVector3d(0, -1, 0)).hit);
    EXPECT_TRUE(vstlHitTest(list, PxGePoint3d(0, 0, 7), 0.2, PxGeVector3d(0, -1, 0)).hit);
}

} // namespace
