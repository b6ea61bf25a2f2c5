/*
 * Records a small scene with a clip boundary around part of it and checks the resulting display
 * list: the region each primitive refers to, the extents and hits, and the SVG written from it.
 * The fixture draws the scene in SetUp, before each test, so the tests only read the list and the
 * two flags caught while drawing. A nested drawable tampers with the boundaries, to show that its
 * changes do not reach the drawable around it.
 */
#include "GiTestDrawable.h"
#include "PxGiClipBoundary.h"
#include "PxGiContext.h"
#include "PxGiWorldGeometry.h"
#include "gi/VstlHitTest.h"
#include "gi/VstlRecordingWorldDraw.h"
#include "gi/VstlSvgWriter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// A 2 by 2 square boundary at the model origin, pushed under a move by (10, 0): a line across
// it is cut to x 10 to 12; what is drawn after the pop is not.
class ClipBoundary : public ::testing::Test {
protected:
    void SetUp() override {
        boundary.points = {{0, 0}, {2, 0}, {2, 2}, {0, 2}};
        inner.world = [](PxGiWorldDraw* draw) {
            // Cannot pop the boundary it is drawn inside, and leaves its own one pushed.
            draw->geometry().popClipBoundary();
            const PxGePoint3d dot(1, 1.5, 0);
            draw->geometry().polyline(1, &dot);
            // Pushed after the dot, so no primitive lies in it, yet it is still recorded as a
            // region nested in the outer one.
            PxGiClipBoundary own;
            own.points = {{0, 0}, {1, 0}, {0, 1}};
            draw->geometry().pushClipBoundary(&own);
            return true;
        };
        drawable.world = [this](PxGiWorldDraw* draw) {
            PxGiWorldGeometry& geometry = draw->geometry();
            geometry.pushModelTransform(PxGeMatrix3d::translation(PxGeVector3d(10, 0, 0)));
            PxGiClipBoundary line;
            // Two points enclose no area, so this push has to be refused and must leave no region
            // in the list.
            line.points = {{0, 0}, {1, 1}};
            refusedDegenerate = !geometry.pushClipBoundary(&line);
            geometry.pushClipBoundary(&boundary);
            clippingWhilePushed = draw->context()->isBoundaryClipping();
            // The move by 10 takes this line to x 5 to 15. It is drawn before and after the nested
            // drawable, so a boundary lost or left behind there would show on the second line.
            const PxGePoint3d across[2] = {{-5, 1, 0}, {5, 1, 0}};
            geometry.polyline(2, across);
            geometry.draw(&inner);
            geometry.polyline(2, across);
            geometry.popClipBoundary();
            const PxGePoint3d dot(10, 5, 0);
            geometry.polyline(1, &dot);
            return true;
        };
        VstlRecordingWorldDraw(list).draw(drawable);
    }

    PxGiClipBoundary boundary;
    GiTestDrawable inner;
    GiTestDrawable drawable;
    VstlDisplayList list;
    bool refusedDegenerate = false;
    bool clippingWhilePushed = false;
};

TEST_F(ClipBoundary, PrimitivesRememberTheBoundaryTheyWereDrawnIn) {
    EXPECT_TRUE(refusedDegenerate);
    EXPECT_TRUE(clippingWhilePushed);
    ASSERT_EQ(list.clipRegions.size(), 2u);
    ASSERT_EQ(list.primitives.size(), 4u);
    EXPECT_EQ(list.primitives[0].clip, 0);
    EXPECT_EQ(list.primitives[1].clip, 0);
    EXPECT_EQ(list.primitives[2].clip, 0);
    EXPECT_EQ(list.primitives[3].clip, -1);
    EXPECT_EQ(list.clipRegions[1].parent, 0);
}

TEST_F(ClipBoundary, ExtentsAndPickingKeepToTheBoundary) {
    // The lines count only from x 10 to 12, and the last dot, at (20, 5) after the move, counts in
    // full. Unclipped, the lines would pull the least x down to 5.
    const PxGeBoundBlock3d box = list.extents();
    EXPECT_TRUE(box.minPoint().isEqualTo(PxGePoint3d(10, 1, 0)));
    EXPECT_TRUE(box.maxPoint().isEqualTo(PxGePoint3d(20, 5, 0)));
    EXPECT_TRUE(vstlHitTest(list, PxGePoint3d(11, 1, 0), 0.1).hit);
    // x 14 is on the recorded line but outside the boundary, so it must not be hit.
    EXPECT_FALSE(vstlHitTest(list, PxGePoint3d(14, 1, 0), 0.1).hit);
}

TEST_F(ClipBoundary, TheSvgClipsToTheBoundary) {
    std::ostringstream out;
    ASSERT_EQ(vstlWriteSvg({list}, VstlSvgOptions(), out), Vstl::eOk);
    const std::string svg = out.str();
    EXPECT_NE(svg.find("<clipPath id=\"clip0_0\"><path d=\"M10 0 L12 0 L12 -2 L10 -2 Z\"/>"
                       "</clipPath>\n"),
              std::string::npos)
        << svg;
    // The path keeps its full length from 5 to 15, with y negated for SVG, and the cut is left to
    // the clip-path reference.
    EXPECT_NE(svg.find("<path d=\"M5 -1 L15 -1\" stroke=\"#000000\" stroke-width=\"0.01375\" "
                       "clip-path=\"url(#clip0_0)\"/>"),
              std::string::npos)
        << svg;
    EXPECT_NE(svg.find("<clipPath id=\"clip0_1\" clip-path=\"url(#clip0_0)\">"), std::string::npos)
        << svg;
}

} // namespace
