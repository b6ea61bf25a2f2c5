/*
 * Checks that a world draw turns geometry calls into the right primitives in a display list. A
 * test gives a drawable its drawing code as a function, a recorder runs it, and the list is
 * examined afterwards. While drawing, the recorder applies the pushed transforms and stores the
 * current traits with each primitive, so the order of calls inside a body decides the result. Most
 * tests go through the fixture's record helper; those that need settings, attributes or several
 * draws build a recorder of their own. Primitives are addressed by index, in the order they were
 * drawn.
 */
#include "GiTestDrawable.h"
#include "PxGe.h"
#include "PxGeLineSeg2d.h"
#include "PxGiContext.h"
#include "PxGiEdgeData.h"
#include "PxGiFaceData.h"
#include "PxGiImageBGRA32.h"
#include "PxGiPolyline.h"
#include "PxGiTextStyle.h"
#include "PxGiViewport.h"
#include "PxGiViewportGeometry.h"
#include "PxGiWorldGeometry.h"
#include "gi/VstlRecordingWorldDraw.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

constexpr double kPi = PxGe::kPi;

::testing::AssertionResult near(const PxGePoint3d& actual, const PxGePoint3d& expected) {
    // The tolerance is a distance, so it covers all three coordinates together.
    if (actual.distanceTo(expected) <= 1e-9)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// Ids the traits carry; they need no database, only distinct stubs.
PxDbObjectId fakeId(int& stub) {
    // The address of the caller's int is the whole id: two ints alive at once give two different
    // ids. It is only compared, so the int's value plays no part.
    return PxDbObjectId(reinterpret_cast<PxDbStub*>(&stub));
}

// Holds the drawable and the list for one test. The list outlives the recorder made in record, so
// primitives can be examined after drawing.
class RecordingWorldDraw : public ::testing::Test {
protected:
    // Draws the body as a drawable's world draw and answers the primitives recorded.
    const std::vector<VstlPrimitive>& record(std::function<void(PxGiWorldDraw*)> body) {
        // Captured by copy, since the drawable keeps this function after the parameter is gone.
        drawable.world = [body](PxGiWorldDraw* draw) {
            body(draw);
            return true;
        };
        VstlRecordingWorldDraw recorder(list);
        // An expectation instead of an assertion, because an assertion cannot leave a function
        // that returns a value.
        EXPECT_TRUE(recorder.draw(drawable));
        // A reference into the fixture's list, not a copy: it shows whatever is recorded or
        // cleared later.
        return list.primitives;
    }

    GiTestDrawable drawable;
    VstlDisplayList list;
};

TEST_F(RecordingWorldDraw, PushedTransformsApplyToEveryPrimitiveUntilPopped) {
    // Starts as true so that the false expected at the end can only come from the last pop.
    bool popAtBase = true;
    const auto& primitives = record([&](PxGiWorldDraw* draw) {
        PxGiWorldGeometry& geometry = draw->geometry();
        const PxGePoint3d line[2] = {{1, 0, 0}, {2, 0, 0}};
        geometry.pushModelTransform(PxGeMatrix3d::translation(PxGeVector3d(10, 0, 0)));
        geometry.pushModelTransform(PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kZAxis));
        // Rotated first, then moved: (1,0,0) -> (0,1,0) -> (10,1,0).
        geometry.polyline(2, line);
        // Removes the rotation and leaves the move, so (1,0,0) is recorded at (11,0,0).
        geometry.popModelTransform();
        geometry.polyline(2, line);
        geometry.popModelTransform();
        geometry.polyline(2, line);
        // A third pop after two pushes finds nothing to remove and must say so without harming the
        // drawing.
        popAtBase = geometry.popModelTransform();
    });
    ASSERT_EQ(primitives.size(), 3u);
    EXPECT_TRUE(near(primitives[0].points[0], {10, 1, 0}));
    EXPECT_TRUE(near(primitives[0].points[1], {10, 2, 0}));
    EXPECT_TRUE(near(primitives[1].points[0], {11, 0, 0}));
    EXPECT_TRUE(near(primitives[2].points[1], {2, 0, 0}));
    EXPECT_FALSE(popAtBase);
}

TEST_F(RecordingWorldDraw, TransformQueriesAndWorldLine) {
    PxGeMatrix3d toWorld;
    PxGeMatrix3d toModel;
    const auto& primitives = record([&](PxGiWorldDraw* draw) {
        PxGiWorldGeometry& geometry = draw->geometry();
        // Scaling by 2 about (1,1,0) doubles the distance from that point: (2,1,0) is 1 away and
        // goes to (3,1,0). The query the other way must bring it back.
        geometry.pushModelTransform(PxGeMatrix3d::scaling(2.0, PxGePoint3d(1, 1, 0)));
        geometry.getModelToWorldTransform(toWorld);
        geometry.getWorldToModelTransform(toModel);
        // Given in world coordinates: recorded unchanged whatever the model transform.
        const PxGePoint3d line[2] = {{3, 4, 0}, {5, 6, 0}};
        geometry.worldLine(line);
    });
    EXPECT_TRUE(near(toWorld * PxGePoint3d(2, 1, 0), {3, 1, 0}));
    EXPECT_TRUE(near(toModel * PxGePoint3d(3, 1, 0), {2, 1, 0}));
    ASSERT_EQ(primitives.size(), 1u);
    EXPECT_TRUE(near(primitives[0].points[0], {3, 4, 0}));
    EXPECT_TRUE(near(primitives[0].points[1], {5, 6, 0}));
}

TEST_F(RecordingWorldDraw, EachPrimitiveKeepsTheTraitsSetBeforeIt) {
    int layerStub = 0;
    int linetypeStub = 0;
    const PxDbObjectId layer = fakeId(layerStub);
    const PxDbObjectId linetype = fakeId(linetypeStub);
    const auto& primitives = record([&](PxGiWorldDraw* draw) {
        PxGiSubEntityTraits& traits = draw->subEntityTraits();
        const PxGePoint3d square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
        // Traits hold for all later primitives until they are set again; nothing resets them
        // between the two polygons.
        traits.setColor(1);
        traits.setLayer(layer);
        traits.setLineType(linetype);
        traits.setLineWeight(PxDb::kLnWt050);
        traits.setFillType(kPxGiFillAlways);
        traits.setThickness(2.0);
        traits.setSelectionMarker(7);
        draw->geometry().polygon(4, square);
        // Only colour and thickness change here, so the second polygon must still carry the layer
        // set above.
        traits.setTrueColor(PxCmEntityColor(10, 20, 30));
        traits.setThickness(0.0);
        draw->geometry().polygon(4, square);
    });
    ASSERT_EQ(primitives.size(), 2u);
    const VstlPrimitiveTraits& first = primitives[0].traits;
    // The index given to setColor is stored as an entity colour, the same type a true colour uses.
    EXPECT_EQ(first.color, PxCmEntityColor::fromColorIndex(1));
    EXPECT_EQ(first.layerId, layer);
    EXPECT_EQ(first.linetypeId, linetype);
    EXPECT_EQ(first.lineWeight, PxDb::kLnWt050);
    EXPECT_EQ(first.fillType, kPxGiFillAlways);
    EXPECT_EQ(first.selectionMarker, 7);
    // Thickness is stored as a vector along the polygon's normal, here 2 along Z; adding it to the
    // origin lets near compare it as a point.
    EXPECT_TRUE(near(PxGePoint3d::kOrigin + primitives[0].extrusion, {0, 0, 2}));
    EXPECT_EQ(primitives[1].traits.color, PxCmEntityColor(10, 20, 30));
    EXPECT_EQ(primitives[1].traits.layerId, layer);
    EXPECT_TRUE(primitives[1].extrusion.isZeroLength());
}

TEST_F(RecordingWorldDraw, CirclesAndArcsStayExactCurves) {
    const auto& primitives = record([&](PxGiWorldDraw* draw) {
        PxGiWorldGeometry& geometry = draw->geometry();
        // Three points on the unit circle, from which the centre (0,0,0) and radius 1 must be
        // found.
        geometry.circle(PxGePoint3d(1, 0, 0), PxGePoint3d(0, 1, 0), PxGePoint3d(-1, 0, 0));
        // A negative sweep runs clockwise about the normal.
        geometry.circularArc(PxGePoint3d(0, 0, 0), 2.0, PxGeVector3d::kZAxis, PxGeVector3d(1, 0, 0),
                             -kPi / 2);
        // The middle point decides the side: through (0,2) the arc is the upper half.
        geometry.circularArc(PxGePoint3d(2, 0, 0), PxGePoint3d(0, 2, 0), PxGePoint3d(-2, 0, 0),
                             kPxGiArcChord);
        // A circle under a non-uniform scaling becomes an ellipse.
        geometry.pushModelTransform(PxGeMatrix3d::scaling(PxGeScale3d(3, 1, 1)));
        geometry.circle(PxGePoint3d::kOrigin, 1.0, PxGeVector3d::kZAxis);
    });
    ASSERT_EQ(primitives.size(), 4u);
    const VstlArcCurve& circle = primitives[0].arc;
    EXPECT_TRUE(near(circle.center, PxGePoint3d::kOrigin));
    EXPECT_NEAR(circle.majorAxis.length(), 1.0, 1e-12);
    EXPECT_TRUE(circle.isClosedCurve());
    // Clockwise from (2,0) by a quarter turn ends at (0,-2).
    const VstlArcCurve& clockwise = primitives[1].arc;
    EXPECT_TRUE(near(clockwise.pointAt(clockwise.startAngle), {2, 0, 0}));
    // pointAt takes an angle on the curve and not a fraction, so the end is the start angle plus
    // the sweep.
    EXPECT_TRUE(near(clockwise.pointAt(clockwise.startAngle + clockwise.sweepAngle), {0, -2, 0}));
    // The three-point arc runs through (0,2) from (2,0) to (-2,0); its tessellation is
    // closed by the chord.
    const VstlArcCurve& halfTurn = primitives[2].arc;
    EXPECT_NEAR(halfTurn.sweepAngle, kPi, 1e-12);
    EXPECT_TRUE(near(halfTurn.pointAt(halfTurn.startAngle + kPi / 2), {0, 2, 0}));
    // The last point repeats the arc's start (2,0), which is how the chord closes the outline.
    EXPECT_TRUE(near(primitives[2].points.back(), {2, 0, 0}));
    // The ellipse goes into a list of its own, as the extents of the full list would take in the
    // other arcs too. Stretching the unit circle by 3 in x gives 3 by 1.
    VstlDisplayList ellipseOnly;
    ellipseOnly.primitives = {primitives[3]};
    const PxGeBoundBlock3d ellipse = ellipseOnly.extents();
    EXPECT_TRUE(near(ellipse.minPoint(), {-3, -1, 0}));
    EXPECT_TRUE(near(ellipse.maxPoint(), {3, 1, 0}));
}

TEST_F(RecordingWorldDraw, PolylineFormsAndPointLists) {
    const PxGePoint3d points[3] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}};
    const auto& primitives = record([&](PxGiWorldDraw* draw) {
        PxGiWorldGeometry& geometry = draw->geometry();
        // One description carries a marker base and the other none, which is recorded as -1.
        const PxGiPolyline descriptions[2] = {PxGiPolyline(3, points, nullptr, 20),
                                              PxGiPolyline(2, points)};
        geometry.polylines(2, descriptions);
        const std::intptr_t markers[2] = {5, 6};
        // Each point becomes a primitive of its own with the marker at the same index, 5 for the
        // first and 6 for the second.
        geometry.pointList(2, points, nullptr, markers);
        // Three dots 2 apart in x: (0,5,0), (2,5,0) and (4,5,0).
        geometry.rowOfDots(3, PxGePoint3d(0, 5, 0), PxGeVector3d(2, 0, 0));
    });
    // Two polylines, two points and three dots make seven.
    ASSERT_EQ(primitives.size(), 7u);
    EXPECT_EQ(primitives[0].points.size(), 3u);
    EXPECT_EQ(primitives[0].segmentMarkerBase, 20);
    EXPECT_EQ(primitives[1].segmentMarkerBase, -1);
    EXPECT_EQ(primitives[3].segmentMarkerBase, 6);
    EXPECT_TRUE(near(primitives[3].points[0], {1, 0, 0}));
    EXPECT_TRUE(near(primitives[6].points[0], {4, 5, 0}));
}

TEST_F(RecordingWorldDraw, TextIsPlacedInItsPlaneWithItsBox) {
    const auto& primitives = record([&](PxGiWorldDraw* draw) {
        // Height 2 with characters 0.6 of the height wide gives the 1.2 used below.
        PxGiTextStyle style("monospace", 2.0);
        // The degree code counts as one character: "45°" is three characters 1.2 wide.
        draw->geometry().text(PxGePoint3d(1, 2, 0), PxGeVector3d::kZAxis, PxGeVector3d(0, 1, 0),
                              "45%%d", -1, false, style);
        draw->geometry().text(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, PxGeVector3d(1, 0, 0),
                              1.0, 6.0, 0.0, "AB");
    });
    ASSERT_EQ(primitives.size(), 2u);
    const VstlPrimitive& turned = primitives[0];
    // The control code is replaced by the degree sign in UTF-8, which takes two bytes but is one
    // character wide.
    EXPECT_EQ(turned.text.text, "45\xC2\xB0");
    // Reading upwards: the baseline runs along +Y and the characters stand towards -X.
    EXPECT_TRUE(near(turned.points[0], {1, 2, 0}));
    // Three characters of 1.2 are 3.6, so the baseline ends at y = 2 + 3.6 = 5.6.
    EXPECT_TRUE(near(turned.points[1], {1, 5.6, 0}));
    // The corner above the baseline's end is one text height of 2 towards -X: 1 - 2 = -1.
    EXPECT_TRUE(near(turned.points[2], {-1, 5.6, 0}));
    // Fitted to a width of 6: two characters of 0.6 stretched by 5.
    EXPECT_DOUBLE_EQ(primitives[1].text.widthFactor, 5.0);
    // This corner shows both measures of the fitted text: 6 wide and 1 high.
    EXPECT_TRUE(near(primitives[1].points[2], {6, 1, 0}));
}

TEST_F(RecordingWorldDraw, MeshAndShellGiveFacesAndVisibleEdgesOnce) {
    const PxGePoint3d square[4] = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // Two triangles sharing the diagonal 0-2; the second triangle's last edge is hidden.
    const std::int32_t faces[8] = {3, 0, 1, 2, 3, 0, 2, 3};
    // One flag for each edge in the order the faces list them. The shared diagonal has two flags,
    // one in each face, which is why there are six for five distinct edges.
    const std::uint8_t visibility[6] = {1, 1, 1, 1, 1, kPxGiInvisible};
    const std::uint16_t faceColors[2] = {1, 5};
    PxGiEdgeData edges;
    edges.setVisibility(visibility);
    PxGiFaceData faceData;
    faceData.setColors(faceColors);
    // Index 9 is beyond the four vertices, so this shell must be refused as a whole.
    const std::int32_t badFaces[4] = {3, 0, 1, 9};
    const auto& primitives = record([&](PxGiWorldDraw* draw) {
        draw->geometry().shell(4, square, 8, faces, &edges, &faceData);
        draw->geometry().shell(4, square, 4, badFaces);
        // 2 by 2 vertices: one face and four edges.
        draw->geometry().mesh(2, 2, square);
    });
    // The shell gives two faces and four edges, the bad shell nothing, and the mesh one face and
    // four edges.
    ASSERT_EQ(primitives.size(), 2u + 4u + 1u + 4u);
    EXPECT_EQ(primitives[0].kind, VstlPrimitiveKind::kPolygon);
    // The edges follow as separate primitives; an outline on the face would draw them twice and
    // bring back the hidden one.
    EXPECT_FALSE(primitives[0].outlined);
    // Face colours go by face order, so the second triangle has index 5.
    EXPECT_EQ(primitives[1].traits.color, PxCmEntityColor::fromColorIndex(5));
    // Edges 0-1, 1-2, 2-0 of the first face, then 2-3 (3-0 is hidden, 0-2 drawn already).
    EXPECT_TRUE(near(primitives[5].points[0], {1, 1, 0}));
    EXPECT_TRUE(near(primitives[5].points[1], {0, 1, 0}));
    // The mesh's face comes directly after the shell's six primitives, so the bad shell left
    // nothing between them.
    EXPECT_EQ(primitives[6].kind, VstlPrimitiveKind::kPolygon);
}

TEST_F(RecordingWorldDraw, NestedDrawablesInheritTransformAndByBlockTraits) {
    GiTestDrawable inner;
    PxGiDrawable* innerParent = nullptr;
    inner.attributes = [](PxGiDrawableTraits* traits) {
        // Index 0 means by block: the colour is taken from the drawable around this one.
        traits->setColor(0);
        return PxGiDrawable::kDrawableNone;
    };
    inner.world = [&](PxGiWorldDraw* draw) {
        // The parent can be asked for only while drawing, so it is kept for the check after the
        // draw.
        innerParent = draw->parentDrawable();
        const PxGePoint3d dot(1, 1, 0);
        draw->geometry().polyline(1, &dot);
        return true;
    };
    drawable.attributes = [](PxGiDrawableTraits* traits) {
        traits->setColor(3);
        return PxGiDrawable::kDrawableNone;
    };
    drawable.world = [&](PxGiWorldDraw* draw) {
        draw->geometry().pushModelTransform(PxGeMatrix3d::translation(PxGeVector3d(5, 0, 0)));
        // Runs the inner drawable's attributes and world draw inside this one, with the move by 5
        // still pushed.
        draw->geometry().draw(&inner);
        draw->geometry().popModelTransform();
        // Back in the outer drawable, which was drawn directly and so has no parent.
        EXPECT_EQ(draw->parentDrawable(), nullptr);
        // The nested draw leaves the traits as they were.
        EXPECT_EQ(draw->subEntityTraits().color(), 3);
        return true;
    };
    VstlRecordingWorldDraw recorder(list);
    ASSERT_TRUE(recorder.draw(drawable));
    ASSERT_EQ(list.primitives.size(), 1u);
    // The inner dot (1,1,0) is moved by 5 in x through the outer drawable's transform.
    EXPECT_TRUE(near(list.primitives[0].points[0], {6, 1, 0}));
    // The inner colour was by block, so the outer drawable's colour 3 is what gets recorded.
    EXPECT_EQ(list.primitives[0].traits.color, PxCmEntityColor::fromColorIndex(3));
    EXPECT_EQ(innerParent, &drawable);

    // Drawn at the top level, by block stays by block.
    list.clear();
    // The same recorder is used again after the clear; nothing of the first draw, such as colour
    // 3, may carry over.
    ASSERT_TRUE(recorder.draw(inner));
    EXPECT_TRUE(list.primitives[0].traits.color.isByBlock());
}

TEST_F(RecordingWorldDraw, AWorldDrawThatAnswersFalseGetsAViewportDraw) {
    PxGeVector3d viewDirection;
    // Answering false says that the drawable looks different in each view, which makes the
    // recorder call the viewport draw.
    drawable.world = [](PxGiWorldDraw*) { return false; };
    drawable.viewport = [&](PxGiViewportDraw* draw) {
        viewDirection = draw->viewport().viewDir();
        const PxGePoint3d eye[2] = {{1, 1, 0}, {2, 1, 0}};
        // Eye coordinates count from the target, so (1,1,0) is recorded at (101,1,0).
        draw->geometry().polylineEye(2, eye);
        // The middle of a 600 by 400 view over 10 units is the target; 40 pixels are 1 unit.
        const PxGePoint3d pixels[2] = {{300, 200, 0}, {340, 200, 0}};
        draw->geometry().polylineDc(2, pixels);
    };
    VstlDrawSettings settings;
    // A target away from the origin shows whether the eye and pixel coordinates are really taken
    // back to world coordinates.
    settings.target = PxGePoint3d(100, 0, 0);
    settings.viewDirection = PxGeVector3d(0, 0, 5);
    VstlRecordingWorldDraw recorder(list, settings);
    ASSERT_TRUE(recorder.draw(drawable));
    // The direction was set with length 5 but the viewport answers a unit vector.
    EXPECT_TRUE(near(PxGePoint3d::kOrigin + viewDirection, {0, 0, 1}));
    ASSERT_EQ(list.primitives.size(), 2u);
    EXPECT_TRUE(near(list.primitives[0].points[0], {101, 1, 0}));
    EXPECT_TRUE(near(list.primitives[1].points[0], {100, 0, 0}));
    EXPECT_TRUE(near(list.primitives[1].points[1], {101, 0, 0}));
}

TEST_F(RecordingWorldDraw, InvisibleOrAbortedDrawingRecordsNothing) {
    // The world draw set next would record a circle, so an empty list shows that it was skipped or
    // its output dropped.
    drawable.attributes = [](PxGiDrawableTraits*) { return PxGiDrawable::kDrawableIsInvisible; };
    drawable.world = [](PxGiWorldDraw* draw) {
        draw->geometry().circle(PxGePoint3d::kOrigin, 1.0, PxGeVector3d::kZAxis);
        return true;
    };
    VstlRecordingWorldDraw recorder(list);
    // Being invisible is no failure: the draw still answers true, unlike an aborted one.
    EXPECT_TRUE(recorder.draw(drawable));
    EXPECT_TRUE(list.isEmpty());

    // Without the function the drawable reports no flags and is visible again, so the second empty
    // list is due to the abort alone.
    drawable.attributes = nullptr;
    recorder.setRegenAbort(true);
    EXPECT_FALSE(recorder.draw(drawable));
    EXPECT_TRUE(list.isEmpty());
}

TEST_F(RecordingWorldDraw, PolyPolygonsPlaceEachPolygonWithItsColours) {
    // A triangle at two positions, then a square once.
    const PxGePoint3d points[7] = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 0},
                                   {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    // The polygons lie one after the other in points: the first three belong to the triangle, the
    // next four to the square.
    const std::uint32_t pointCounts[2] = {3, 4};
    // The positions are shared out the same way: the first two place the triangle, the third the
    // square.
    const std::uint32_t positionCounts[2] = {2, 1};
    const PxGePoint3d positions[3] = {{10, 0, 0}, {20, 0, 0}, {0, 30, 0}};
    const PxCmEntityColor fills[2] = {PxCmEntityColor::fromColorIndex(1),
                                      PxCmEntityColor::fromColorIndex(2)};
    const double opacities[2] = {1.0, 0.5};
    const auto& primitives = record([&](PxGiWorldDraw* draw) {
        draw->geometry().polyPolygon(2, positionCounts, positions, pointCounts, points, nullptr,
                                     nullptr, fills, opacities);
    });
    // A fill and an outline for each of the three placements.
    ASSERT_EQ(primitives.size(), 6u);
    // Each placement gives its fill and then its outline, so index 2 is the fill of the second
    // triangle: (1,0,0) moved by (20,0,0).
    EXPECT_TRUE(near(primitives[2].points[1], {21, 0, 0}));
    EXPECT_EQ(primitives[2].traits.fillType, kPxGiFillAlways);
    EXPECT_FALSE(primitives[2].outlined);
    EXPECT_EQ(primitives[3].traits.fillType, kPxGiFillNever);
    // Index 5 is the outline of the square, whose corner (2,2,0) is moved up by 30.
    EXPECT_TRUE(near(primitives[5].points[2], {2, 32, 0}));
    EXPECT_EQ(primitives[4].traits.color, fills[1]);
    // Half of 255 is 127.5, which is rounded up to 128.
    EXPECT_EQ(primitives[4].traits.alpha, 128);
}

TEST_F(RecordingWorldDraw, EllipsesImagesEdgesAndScaleTransforms) {
    // The bytes are in the order blue, green, red, alpha, so the red of the second pixel is 6.
    const PxGiPixelBGRA32 pixels[2] = {{1, 2, 3, 255}, {4, 5, 6, 255}};
    PxGeCurve2dPtrArray edge;
    // The three segments run head to tail and end where they began, which makes one closed
    // triangle. The array owns them.
    edge.push_back(std::make_unique<PxGeLineSeg2d>(PxGePoint2d(0, 0), PxGePoint2d(4, 0)));
    edge.push_back(std::make_unique<PxGeLineSeg2d>(PxGePoint2d(4, 0), PxGePoint2d(0, 3)));
    edge.push_back(std::make_unique<PxGeLineSeg2d>(PxGePoint2d(0, 3), PxGePoint2d(0, 0)));
    const auto& primitives = record([&](PxGiWorldDraw* draw) {
        PxGiWorldGeometry& geometry = draw->geometry();
        geometry.ellipticalArc(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis, 3.0, 1.0, 0.0, kPi, 0.0);
        geometry.image(PxGiImageBGRA32(2, 1, pixels), PxGePoint3d(1, 1, 0), PxGeVector3d(2, 0, 0),
                       PxGeVector3d(0, 1, 0));
        geometry.edge(edge);
        // Pushed after the other shapes so that only the dot is scaled: x by 2, y by 3, and z not
        // at all.
        geometry.pushScaleTransform(kPxGiWorldScale, PxGePoint2d(2, 3));
        const PxGePoint3d dot(1, 1, 1);
        geometry.polyline(1, &dot);
    });
    ASSERT_EQ(primitives.size(), 4u);
    // A separate list measures the half ellipse alone. From 0 to pi it covers x from -3 to 3 but
    // only the upper half in y, 0 to 1.
    VstlDisplayList ellipse;
    ellipse.primitives = {primitives[0]};
    EXPECT_TRUE(near(ellipse.extents().minPoint(), {-3, 0, 0}));
    EXPECT_TRUE(near(ellipse.extents().maxPoint(), {3, 1, 0}));
    // The image is recorded by its corners; the one opposite the origin is (1,1,0) + (2,0,0) +
    // (0,1,0) = (3,2,0).
    EXPECT_TRUE(near(primitives[1].points[2], {3, 2, 0}));
    ASSERT_EQ(primitives[1].image.pixels.size(), 2u);
    EXPECT_EQ(primitives[1].image.pixels[1].red, 6);
    // One closed loop through the three corners (the curves' samples may add points on it).
    const std::vector<PxGePoint3d>& loop = primitives[2].points;
    // A single contour size equal to the number of points means that the three curves were joined
    // into one loop.
    EXPECT_EQ(primitives[2].contourSizes, std::vector<std::uint32_t>{std::uint32_t(loop.size())});
    // The closing edge is implied, so the first point must not be repeated at the end.
    EXPECT_NE(loop.front(), loop.back());
    for (const PxGePoint3d& corner :
         {PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(0, 3, 0)})
        EXPECT_NE(std::find(loop.begin(), loop.end(), corner), loop.end());
    EXPECT_TRUE(near(primitives[3].points[0], {2, 3, 1}));
}

TEST_F(RecordingWorldDraw, DrawQueriesAnswerTheSettings) {
    VstlDrawSettings settings;
    settings.regenType = kPxGiSaveWorldDrawForProxy;
    settings.deviation = 0.25;
    settings.isolines = 12;
    settings.dragging = true;
    // Settings are handed over when the recorder is made, and the queries can be asked without
    // drawing anything.
    VstlRecordingWorldDraw recorder(list, settings);
    EXPECT_EQ(recorder.regenType(), kPxGiSaveWorldDrawForProxy);
    // The deviation is the one from the settings; the point at the origin is only there to fill
    // the argument.
    EXPECT_EQ(recorder.deviation(kPxGiMaxDevForFacet, PxGePoint3d::kOrigin), 0.25);
    EXPECT_EQ(recorder.numberOfIsolines(), 12u);
    EXPECT_TRUE(recorder.isDragging());
    // Both calls must lead to the same geometry object, so that drawing through either ends up in
    // one list.
    EXPECT_EQ(recorder.rawGeometry(), &recorder.geometry());
    // The recorder works without a database, so code that draws must expect null here.
    EXPECT_EQ(recorder.context()->database(), nullptr);
    EXPECT_TRUE(recorder.context()->byBlockColor().isByBlock());
}

} // namespace
