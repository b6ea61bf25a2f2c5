/*
 * Records what entities and direct calls print through KedvoGiWorldDraw and the geometry, traits
 * and context objects it hands out, and compares the text exactly in nearly every test. The
 * fixture captures output with a ScriptedInput, clears it before each recording and returns what
 * was added. Four static switches decide which lines appear: one each for draw, geometry and
 * traits calls, and one for parameter values, which works independently of the others. Tests set
 * the switches before they record, and the base fixture restores them. Further tests cover kept
 * values, return values, the context and class registration.
 */
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxDbPolyline.h"
#include "PxDbText.h"
#include "PxGiEdgeData.h"
#include "PxGiGraphicsKernel.h"
#include "PxGiPolyline.h"
#include "PxGiTextStyle.h"
#include "PxRxClass.h"
#include "ScriptedInput.h"
#include "WorldDrawSwitches.h"
#include "instruments/KedvoGiContext.h"
#include "instruments/KedvoGiSubEntityTraits.h"
#include "instruments/KedvoGiWorldDraw.h"
#include "instruments/KedvoGiWorldGeometry.h"
#include "instruments/KedvoTestWorldDraw.h"
#include "util/KedvoTools.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <numbers>
#include <string>

namespace {

// The call line prefixes: group tags padded to 15 characters.
std::string geometryLine(const std::string& text) {
    // The newline comes at the front and a space at the end of each printed line, so an expected
    // text of several lines is built by plain concatenation.
    return "\nWorldGeometry   : " + text + " ";
}
std::string traitsLine(const std::string& text) {
    return "\nSubEntTraits    : " + text + " ";
}
std::string drawLine(const std::string& text) {
    return "\nWorldDraw       : " + text + " ";
}

// Shared by many expectations because lines, polyline descriptions, the world line and the point
// list all end up in this one call.
const std::string kPolylineCall =
    geometryLine("--> polyline(numPoints, ptArray, normal, baseSubEntMarker)");

class WorldDrawRecorder : public WorldDrawSwitches {
protected:
    // What drawing the entity through the recorder prints.
    std::string recorded(PxDbEntity& entity) {
        // Clearing first means the result holds this drawing's lines alone, whatever was printed
        // earlier in the test.
        output.output.clear();
        kedvoRecordWorldDraw(worldDraw, &entity);
        return output.output;
    }

    // What one call on the recorder prints.
    std::string printed(const std::function<void()>& call) {
        // The callable may contain expectations of its own, so a test can check return values and
        // printed lines in the same pass.
        output.output.clear();
        call();
        return output.output;
    }

    // The cast is unchecked and relies on the draw's raw geometry being a KedvoGiWorldGeometry.
    // The registration test at the end confirms that class through isA.
    KedvoGiWorldGeometry& geometry() { return static_cast<KedvoGiWorldGeometry&>(*rawGeometry); }

    // No replies are queued, since nothing here asks for input; the object serves to capture what
    // is printed.
    ScriptedInput output{{}};
    KedvoGiWorldDraw worldDraw;
    // Initialised from worldDraw and so declared after it: members are built in the order of their
    // declaration.
    PxGiGeometry* rawGeometry = worldDraw.rawGeometry();
};

// Draws nothing and asks for a viewport draw.
class ViewDependentEntity : public PxDbEntity {
public:
    bool worldDraw(PxGiWorldDraw* draw) override {
        // One traits call is made before the false answer, so a test can see that calls already
        // printed stay in front of the viewport message.
        draw->subEntityTraits().setColor(3);
        return false;
    }
};

// Each entity is recorded twice, with parameter values off and then on. The call lines must be the
// same both times, and the second text adds the values directly after the call they belong to.
TEST_F(WorldDrawRecorder, EntitiesShowTheirCallsAndOnlyWithParametersTheirValues) {
    PxDbLine line(PxGePoint3d(1, 2, 0), PxGePoint3d(4, 6, 0));
    PxDbCircle circle(PxGePoint3d(1, 2, 0), PxGeVector3d::kZAxis, 3.0);
    PxDbText text(PxGePoint3d(2, 3, 0), "Door", PxDbObjectId::kNull, 2.5);
    PxDbPolyline polyline;
    polyline.addVertexAt(0, PxGePoint2d(0, 0));
    polyline.addVertexAt(1, PxGePoint2d(5, 0));
    polyline.addVertexAt(2, PxGePoint2d(5, 5));

    // The three text pieces are kept apart because the values are printed between the text call
    // and the pop, not at the end. The push shows no matrix even when values are on.
    const std::string textPush = geometryLine("--> pushModelTransform(const PxGeMatrix3d)");
    const std::string textCall =
        geometryLine("--> text(position, normal, msg, len, raw, textStyle)");
    const std::string textPop = geometryLine("--> popModelTransform()");
    const std::string circleCall = geometryLine("--> circle(center, radius, normal)");
    const std::string plineCall = geometryLine("--> pline(PxDbPolyline&, fromIndex, numSegs)");

    struct Case {
        const char* name;
        PxDbEntity* entity;
        std::string withoutValues;
        std::string withValues;
    };
    // Numbers appear with four decimals for coordinates and radii, so 3.0 reads 3.0000, while
    // counts and indices are plain integers. The text's length of -1 is printed as it was passed,
    // not replaced by the 4 characters of Door.
    const Case cases[] = {
        // A line gives its two points and no normal.
        {"line", &line, kPolylineCall,
         kPolylineCall + "\n  NUM PTS       : 2 " +
             "\n  PT [0]        : (1.0000, 2.0000, 0.0000) " +
             "\n  PT [1]        : (4.0000, 6.0000, 0.0000) "},
        {"circle", &circle, circleCall,
         circleCall + "\n  CENTER PT     : (1.0000, 2.0000, 0.0000) " +
             "\n  RADIUS        : 3.0000 " + "\n  NORMAL        : (0.0000, 0.0000, 1.0000) "},
        // A text is drawn at the origin of its own coordinate system, pushed around it.
        {"text", &text, textPush + textCall + textPop,
         textPush + textCall + "\n  POSITION      : (0.0000, 0.0000, 0.0000) " +
             "\n  NORMAL        : (0.0000, 0.0000, 1.0000) " +
             "\n  DIRECTION     : (1.0000, 0.0000, 0.0000) " + "\n  MSG           : Door " +
             "\n  LENGTH        : -1 " + "\n  RAW           : False " + textPop},
        // The whole lightweight polyline: from vertex 0, every segment.
        {"lightweight polyline", &polyline, plineCall,
         plineCall + "\n  FROM INDEX    : 0 " + "\n  NUM SEGS      : 0 "},
    };
    for (const Case& c : cases) {
        // The switches are set again in every round because the round before it ended with
        // parameter values on.
        setSwitches(false, true, true, false);
        EXPECT_EQ(recorded(*c.entity), c.withoutValues) << c.name;
        setSwitches(false, true, true, true);
        EXPECT_EQ(recorded(*c.entity), c.withValues) << c.name;
    }
}

TEST_F(WorldDrawRecorder, ABlockReferenceStopsAtTheFirstNestedDraw) {
    auto database = std::make_unique<PxDbDatabase>(true, true);
    PxDbBlockTableRecord* block = nullptr;
    PxDbObjectId blockId;
    // defineBlock fills in both the open record and its id. The record is needed to append
    // entities and must be closed afterwards; the id is what the reference uses.
    ASSERT_EQ(KedvoTools::defineBlock("KEDVO_PAIR", block, blockId, database.get()), Vstl::eOk);
    // The casts give both elements the same pointer type, without which the braced list has no
    // single element type to loop over.
    for (PxDbEntity* entity :
         {static_cast<PxDbEntity*>(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0))),
          static_cast<PxDbEntity*>(
              new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, 1.0))}) {
        // The entity belongs to the block once it is appended, so it is closed here and not
        // deleted.
        ASSERT_EQ(block->appendPxDbEntity(entity), Vstl::eOk);
        entity->close();
    }
    block->close();
    PxDbBlockReference reference(PxGePoint3d(10, 0, 0), blockId);

    // The nested draw answers true: the rest of the block and the attributes are not drawn.
    setSwitches(true, true, true, true);
    // The block holds a line and a circle, but a single draw() line appears, because the first
    // nested draw's true answer ends the loop over the block. The pop is still printed, so the
    // pushed transform is taken off again even after an early stop.
    EXPECT_EQ(recorded(reference), drawLine("--> geometry()") +
                                       geometryLine("--> pushModelTransform(const PxGeMatrix3d)") +
                                       geometryLine("--> draw()") +
                                       geometryLine("--> popModelTransform()"));
}

TEST_F(WorldDrawRecorder, ParameterLinesShowWithoutTheirCallLines) {
    PxDbLine line(PxGePoint3d(0, 0, 0), PxGePoint3d(0, 1.5, 0));
    // With geometry calls off and parameters on, the point lines are printed without the polyline
    // line that would normally introduce them. Only when both are off, as in the second half, does
    // the line entity leave no text.
    setSwitches(false, false, true, true);
    EXPECT_EQ(recorded(line), std::string("\n  NUM PTS       : 2 ") +
                                  "\n  PT [0]        : (0.0000, 0.0000, 0.0000) " +
                                  "\n  PT [1]        : (0.0000, 1.5000, 0.0000) ");
    setSwitches(false, false, true, false);
    EXPECT_EQ(recorded(line), "");
}

TEST_F(WorldDrawRecorder, TheEntitysLayerColourAndLinetypeAreSetSilently) {
    auto database = std::make_unique<PxDbDatabase>(true, true);
    auto* line = new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 1, 0));
    // The defaults go in first so that the explicit colour and linetype set after them are the
    // values that hold.
    line->setDatabaseDefaults(database.get());
    ASSERT_EQ(line->setColorIndex(5), Vstl::eOk);
    ASSERT_EQ(line->setLinetype(database->continuousLinetype()), Vstl::eOk);
    PxDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(pxdbOpenObject(space, database->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    ASSERT_EQ(space->appendPxDbEntity(line), Vstl::eOk);
    space->close();

    // The traits switch is on at this point, yet no traits line appears: the recorder sets the
    // entity's layer, colour and linetype with the switch held off. That they were set at all is
    // visible only in the values read back from the traits.
    EXPECT_EQ(recorded(*line), kPolylineCall);
    const KedvoGiSubEntityTraits& traits = worldDraw.traits();
    EXPECT_EQ(traits.layerId(), database->layerZero());
    EXPECT_EQ(traits.color(), 5);
    EXPECT_EQ(traits.lineTypeId(), database->continuousLinetype());
    EXPECT_TRUE(KedvoGiWorldDraw::showSubEntityTraitsCalls) << "the switch is restored";
    // The database owns the line since the append, so the line is closed and not deleted, and this
    // happens before the database is destroyed at the end of the scope.
    line->close();
}

TEST_F(WorldDrawRecorder, AnEntityThatNeedsAViewportDrawSaysSo) {
    ViewDependentEntity entity;
    // The message about the viewport draw comes after the entity's own calls. Unlike the call
    // lines it has no group tag and no space at the end.
    EXPECT_EQ(recorded(entity), traitsLine("--> setColor() = 3") + "\nDo viewportDraw()...");
    // With the traits switch off the colour line goes, but the message stays.
    setSwitches(false, true, false, false);
    EXPECT_EQ(recorded(entity), "\nDo viewportDraw()...");
}

TEST_F(WorldDrawRecorder, TraitsSettersPrintTheirValueAndKeepIt) {
    auto database = std::make_unique<PxDbDatabase>(true, true);
    // The same traits object takes every call in the table, so the checks after the loop see the
    // last value given to each setter. Reordering the cases changes what those checks must expect.
    KedvoGiSubEntityTraits& traits = worldDraw.traits();
    struct Case {
        const char* name;
        std::function<void()> call;
        const char* text;
    };
    // The large marker is 1 shifted left by 40, or 1099511627776, which does not fit in 32 bits;
    // it shows that markers are printed at their full width. A fill type of 9 matches no known
    // name and falls back to UNKNOWN. Symbol ids are shown by name, so layer zero prints as 0, and
    // a null id prints as the constant's name.
    const Case cases[] = {
        {"colour", [&] { traits.setColor(1); }, "--> setColor() = 1"},
        {"true colour", [&] { traits.setTrueColor(PxCmEntityColor(10, 20, 30)); },
         "--> setTrueColor"},
        {"layer", [&] { traits.setLayer(database->layerZero()); }, "--> setLayer() = 0"},
        {"null layer", [&] { traits.setLayer(PxDbObjectId::kNull); },
         "--> setLayer() = PxDbObjectId::kNull"},
        {"linetype", [&] { traits.setLineType(database->continuousLinetype()); },
         "--> setLineType() = Continuous"},
        {"marker", [&] { traits.setSelectionMarker(-7); }, "--> setSelectionMarker() = -7"},
        {"large marker", [&] { traits.setSelectionMarker(std::intptr_t{1} << 40); },
         "--> setSelectionMarker() = 1099511627776"},
        {"fill never", [&] { traits.setFillType(kPxGiFillNever); },
         "--> setFillType() = kPxGiFillNever"},
        {"fill other", [&] { traits.setFillType(static_cast<PxGiFillType>(9)); },
         "--> setFillType() = UNKNOWN"},
        {"fill always", [&] { traits.setFillType(kPxGiFillAlways); },
         "--> setFillType() = kPxGiFillAlways"},
        {"line weight", [&] { traits.setLineWeight(PxDb::kLnWt025); },
         "--> setLineWeight() = 0.25 mm"},
        {"line weight by block", [&] { traits.setLineWeight(PxDb::kLnWtByBlock); },
         "--> setLineWeight() = ByBlock"},
        {"linetype scale", [&] { traits.setLineTypeScale(2.5); },
         "--> setLineTypeScale() = 2.5000"},
        {"thickness", [&] { traits.setThickness(0.125); }, "--> setThickness() = 0.1250"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(printed(c.call), traitsLine(c.text)) << c.name;

    // Setting the true colour afterwards did not disturb the colour index: the two are kept as
    // separate values.
    EXPECT_EQ(traits.color(), 1);
    EXPECT_EQ(traits.trueColor(), PxCmEntityColor(10, 20, 30));
    // Layer zero was set first and the null id second, so a null is stored like any other value
    // and replaces the earlier layer.
    EXPECT_TRUE(traits.layerId().isNull());
    EXPECT_EQ(traits.lineTypeId(), database->continuousLinetype());
    EXPECT_EQ(traits.fillType(), kPxGiFillAlways);
    EXPECT_EQ(traits.lineWeight(), PxDb::kLnWtByBlock);
    EXPECT_EQ(traits.lineTypeScale(), 2.5);
    EXPECT_EQ(traits.thickness(), 0.125);

    // Switched off, the values are still kept.
    setSwitches(false, true, false, true);
    // The call prints nothing although parameter values are on, because a traits value is part of
    // the call line and follows the traits switch.
    EXPECT_EQ(printed([&] { traits.setThickness(3.0); }), "");
    EXPECT_EQ(traits.thickness(), 3.0);
}

TEST_F(WorldDrawRecorder, ALayerThatIsNoSymbolShowsAnEmptyName) {
    auto database = std::make_unique<PxDbDatabase>(true, true);
    // The named objects dictionary is no symbol table record.
    const PxDbObjectId dictionary = database->namedObjectsDictionaryId();
    // The output has two parts: an error report from the failed name lookup, then the usual traits
    // line with nothing after the equals sign.
    const std::string line = printed([&] { worldDraw.traits().setLayer(dictionary); });
    // The first 13 characters are the newline, the 11 of the error prefix and the e that begins
    // the status name. The rest of the report is left unchecked.
    EXPECT_EQ(line.substr(0, 13), "\nZEV ERROR: e");
    const std::string emptyName = traitsLine("--> setLayer() = ");
    // This must hold before the subtraction below: the sizes are unsigned, so a shorter line would
    // wrap round to a huge start position and substr would throw.
    ASSERT_GT(line.size(), emptyName.size());
    EXPECT_EQ(line.substr(line.size() - emptyName.size()), emptyName);
    EXPECT_EQ(worldDraw.traits().layerId(), dictionary);

    // The lookup is made, and reported, even while the traits calls are not shown.
    setSwitches(false, true, false, false);
    // One character fewer than above, so the comparison covers just the newline and the prefix.
    EXPECT_EQ(printed([&] { worldDraw.traits().setLayer(dictionary); }).substr(0, 12),
              "\nZEV ERROR: ");
}

TEST_F(WorldDrawRecorder, TheOtherTraitsAreIgnored) {
    KedvoGiSubEntityTraits& traits = worldDraw.traits();
    // Material, transparency and draw flags are accepted without a line, although the fixture has
    // the traits switch on.
    EXPECT_EQ(printed([&] {
                  traits.setMaterial(PxDbObjectId::kNull);
                  EXPECT_TRUE(traits.setTransparency(100));
                  EXPECT_TRUE(traits.setDrawFlags(PxGiSubEntityTraits::kDrawBackfaces));
              }),
              "");
    // The setter answered true for 100, but the getter still gives 0: a true answer here does not
    // mean that the value was kept.
    EXPECT_EQ(traits.transparency(), 0);
    EXPECT_EQ(traits.drawFlags(), 0u);
    EXPECT_TRUE(traits.materialId().isNull());
    EXPECT_TRUE(traits.plotStyleNameId().isNull());
}

// One row of the primitives table: the call to make, the value it must return and the exact text
// it must print.
struct GeometryCase {
    const char* name;
    std::function<bool(KedvoGiWorldGeometry&)> call;
    bool answer;
    std::string lines;
};

TEST_F(WorldDrawRecorder, PrimitivesPrintTheirValuesInOrderAndDrawNothing) {
    setSwitches(false, true, true, true);
    // These are static so that the lambdas in the table can use them without capturing anything.
    static const PxGePoint3d square[] = {PxGePoint3d(0, 0, 0), PxGePoint3d(2, 0, 0),
                                         PxGePoint3d(2, 2, 0)};
    static const PxGeVector3d up(0, 0, 1);
    // The shell case prints these three entries one by one as plain numbers, under indices 0 to 2.
    static const std::int32_t faces[] = {3, 0, 1};
    static const PxGiEdgeData edges;
    // The point lines match the first three points of the square in order. They can be reused only
    // where a point is printed under its own index; cases that start elsewhere in the array spell
    // out their lines.
    const std::string pt0 = "\n  PT [0]        : (0.0000, 0.0000, 0.0000) ";
    const std::string pt1 = "\n  PT [1]        : (2.0000, 0.0000, 0.0000) ";
    const std::string pt2 = "\n  PT [2]        : (2.0000, 2.0000, 0.0000) ";
    const std::string normal = "\n  NORMAL        : (0.0000, 0.0000, 1.0000) ";
    // False is the usual answer of the drawing primitives. The nested draw, the clip boundary, the
    // pushed vector and the rectangle are the rows that expect true.
    const GeometryCase cases[] = {
        {"circle by three points",
         [](KedvoGiWorldGeometry& g) { return g.circle(square[0], square[1], square[2]); }, false,
         geometryLine("--> circle(pt1, pt2, pt3)") +
             "\n  PT 1          : (0.0000, 0.0000, 0.0000) " +
             "\n  PT 2          : (2.0000, 0.0000, 0.0000) " +
             "\n  PT 3          : (2.0000, 2.0000, 0.0000) "},
        {"arc by three points",
         [](KedvoGiWorldGeometry& g) {
             // The three points are labelled PT 1 to PT 3 in this form, unlike the bracketed
             // indices from 0 used for point arrays, and the arc type is printed by its constant's
             // name.
             return g.circularArc(square[0], square[1], square[2], kPxGiArcChord);
         },
         false,
         geometryLine("--> circularArc(pt1, pt2, pt3, arcType)") +
             "\n  PT 1          : (0.0000, 0.0000, 0.0000) " +
             "\n  PT 2          : (2.0000, 0.0000, 0.0000) " +
             "\n  PT 3          : (2.0000, 2.0000, 0.0000) " +
             "\n  ARC TYPE      : kPxGiArcChord "},
        // A quarter turn is 90 degrees; an arc type out of range is unknown.
        {"arc by centre",
         [](KedvoGiWorldGeometry& g) {
             return g.circularArc(square[1], 0.5, up, PxGeVector3d::kXAxis, std::numbers::pi / 2,
                                  static_cast<PxGiArcType>(5));
         },
         false,
         geometryLine("--> circularArc(center, radius, normal, startVec, sweepAngle, arcType)") +
             "\n  CENTER        : (2.0000, 0.0000, 0.0000) " + "\n  RADIUS        : 0.5000 " +
             normal + "\n  START VEC     : (1.0000, 0.0000, 0.0000) " + "\n  SWEEP ANG     : 90 " +
             "\n  ARC TYPE      : UNKNOWN "},
        {"polyline with a normal",
         [](KedvoGiWorldGeometry& g) { return g.polyline(2, square, &up, 4); }, false,
         kPolylineCall + "\n  NUM PTS       : 2 " + pt0 + pt1 + normal},
        // Each description goes through the description operation, then the point one.
        {"several polylines",
         [](KedvoGiWorldGeometry& g) {
             // The second description starts at the third point of the square, so (2, 2, 0) is
             // printed as PT [0]: the index counts from the start of each polyline. A false answer
             // from the first polyline lets the second one follow.
             const PxGiPolyline lines[] = {PxGiPolyline(1, square), PxGiPolyline(1, square + 2)};
             return g.polylines(2, lines);
         },
         false,
         geometryLine("--> polylines(nbPolylines, pPolylines)") +
             geometryLine("--> polyline(polyline)") + kPolylineCall + "\n  NUM PTS       : 1 " +
             pt0 + geometryLine("--> polyline(polyline)") + kPolylineCall +
             "\n  NUM PTS       : 1 " + "\n  PT [0]        : (2.0000, 2.0000, 0.0000) "},
        {"polygon", [](KedvoGiWorldGeometry& g) { return g.polygon(3, square); }, false,
         geometryLine("--> polygon(numPoints, ptArray)") + "\n  NUM PTS       : 3 " + pt0 + pt1 +
             pt2},
        // One row of three vertices.
        {"mesh",
         [](KedvoGiWorldGeometry& g) { return g.mesh(1, 3, square, &edges, nullptr, nullptr); },
         false,
         geometryLine("--> mesh(rows, cols, pts, edges, faces, vertexData)") +
             "\n  ROWS          : 1 " + "\n  COLUMNS       : 3 " + "\n  NUM PTS       : 3 " + pt0 +
             pt1 + pt2 + "\n  EDGE DATA     : Not NULL " + "\n  FACE DATA     : NULL " +
             "\n  VERT DATA     : NULL "},
        {"shell",
         [](KedvoGiWorldGeometry& g) { return g.shell(2, square, 3, faces, nullptr, nullptr); },
         false,
         geometryLine(
             "--> shell(nbVertex, pts, faceListSize, faceList, edges, faces, vertexData, resbuf)") +
             "\n  NUM PTS       : 2 " + pt0 + pt1 + "\n  FACE LIST SIZE : 3 " +
             "\n  FACE LIST [0] : 3 " + "\n  FACE LIST [1] : 0 " + "\n  FACE LIST [2] : 1 " +
             "\n  EDGE DATA     : NULL " + "\n  FACE DATA     : NULL " +
             "\n  VERT DATA     : NULL "},
        {"raw text with a length",
         [](KedvoGiWorldGeometry& g) {
             // The code %%d is printed as it was passed, with its length of 3 and the raw flag on
             // their own lines. The text style is named in the call line but gets no value line.
             return g.text(square[1], up, PxGeVector3d::kYAxis, "%%d", 3, true, PxGiTextStyle());
         },
         false,
         geometryLine("--> text(position, normal, msg, len, raw, textStyle)") +
             "\n  POSITION      : (2.0000, 0.0000, 0.0000) " + normal +
             "\n  DIRECTION     : (0.0000, 1.0000, 0.0000) " + "\n  MSG           : %%d " +
             "\n  LENGTH        : 3 " + "\n  RAW           : True "},
        {"text by size",
         [](KedvoGiWorldGeometry& g) {
             // The oblique angle is given in radians and printed in degrees: pi / 12 is 180 / 12,
             // or 15. Height and width are lengths and so keep four decimals.
             return g.text(square[0], up, PxGeVector3d::kXAxis, 2.0, 1.5, std::numbers::pi / 12,
                           "A");
         },
         false,
         geometryLine("--> text(position, normal, dir, ht, wd, obliq, msg)") +
             "\n  POSITION      : (0.0000, 0.0000, 0.0000) " + normal +
             "\n  DIRECTION     : (1.0000, 0.0000, 0.0000) " + "\n  HEIGHT        : 2.0000 " +
             "\n  WDITH         : 1.5000 " + "\n  OBLIQUE       : 15 " + "\n  MSG           : A "},
        {"construction line", [](KedvoGiWorldGeometry& g) { return g.xline(square[0], square[1]); },
         false,
         geometryLine("--> xline(pt1, pt2)") + "\n  PT1           : (0.0000, 0.0000, 0.0000) " +
             "\n  PT2           : (2.0000, 0.0000, 0.0000) "},
        {"ray", [](KedvoGiWorldGeometry& g) { return g.ray(square[1], square[2]); }, false,
         geometryLine("--> ray(start, otherPt)") + "\n  START PT      : (2.0000, 0.0000, 0.0000) " +
             "\n  OTHER PT      : (2.0000, 2.0000, 0.0000) "},
        {"extents",
         [](KedvoGiWorldGeometry& g) {
             // setExtents returns nothing, so the lambda supplies false itself to fit the table.
             // The argument is read as two points, the minimum and then the maximum, here (0, 0,
             // 0) and (2, 0, 0).
             g.setExtents(square);
             return false;
         },
         false,
         geometryLine("--> setExtents(pNewExtents)") +
             "\n  EXTMIN        : (0.0000, 0.0000, 0.0000) " +
             "\n  EXTMAX        : (2.0000, 0.0000, 0.0000) "},
        // The host's world line: the model transform is asked for, the points stay as given.
        {"world line", [](KedvoGiWorldGeometry& g) { return g.worldLine(square + 1); }, false,
         geometryLine("--> getWorldToModelTransform()") + kPolylineCall + "\n  NUM PTS       : 2 " +
             "\n  PT [0]        : (2.0000, 0.0000, 0.0000) " +
             "\n  PT [1]        : (2.0000, 2.0000, 0.0000) "},
        // The host's point list: one two-point polyline per point, with its normal.
        {"point list",
         [](KedvoGiWorldGeometry& g) {
             // The normals differ so that the output shows which one went with which point: (0, 0,
             // 0) is printed twice with the Z axis, then (2, 0, 0) twice with the X axis.
             static const PxGeVector3d normals[] = {PxGeVector3d::kZAxis, PxGeVector3d::kXAxis};
             return g.pointList(2, square, normals);
         },
         false,
         kPolylineCall + "\n  NUM PTS       : 2 " + pt0 +
             "\n  PT [1]        : (0.0000, 0.0000, 0.0000) " + normal + kPolylineCall +
             "\n  NUM PTS       : 2 " + "\n  PT [0]        : (2.0000, 0.0000, 0.0000) " + pt1 +
             "\n  NORMAL        : (1.0000, 0.0000, 0.0000) "},
        {"nested draw", [](KedvoGiWorldGeometry& g) { return g.draw(nullptr); }, true,
         geometryLine("--> draw()")},
        {"clip boundary", [](KedvoGiWorldGeometry& g) { return g.pushClipBoundary(nullptr); }, true,
         geometryLine("--> pushClipBoundary()")},
        {"rectangle",
         [](KedvoGiWorldGeometry& g) {
             // The rectangle answers true without printing a line, so this row expects an empty
             // text even with geometry calls and values on.
             return g.rectangle(square[0], PxGeVector3d::kXAxis, PxGeVector3d::kYAxis,
                                kPxGiFillAlways);
         },
         true, ""},
        {"row of dots",
         [](KedvoGiWorldGeometry& g) { return g.rowOfDots(3, square[0], PxGeVector3d::kXAxis); },
         false, geometryLine("--> rowOfDots(count,start,step)")},
        {"push vector", [](KedvoGiWorldGeometry& g) { return g.pushModelTransform(up); }, true,
         geometryLine("--> pushModelTransform(const PxGeVector3d)")},
    };
    for (const GeometryCase& c : cases) {
        // The variable starts as the opposite of the expected answer, so the second check fails if
        // the call never assigned it.
        bool answer = !c.answer;
        EXPECT_EQ(printed([&] { answer = c.call(geometry()); }), c.lines) << c.name;
        EXPECT_EQ(answer, c.answer) << c.name;
    }
}

TEST_F(WorldDrawRecorder, SeveralPolylinesStopAtTheFirstStop) {
    // A geometry whose point polylines ask to stop.
    class Stopping : public KedvoGiWorldGeometry {
    public:
        // Only the overload that takes points is replaced. The using declaration below keeps the
        // description overload visible, which this override would otherwise hide.
        bool polyline(std::uint32_t numPoints, const PxGePoint3d* points, const PxGeVector3d* n,
                      std::intptr_t marker) override {
            // The base version is called for its printed lines and its return value is dropped, so
            // the true that follows is the only difference from the normal recorder.
            KedvoGiWorldGeometry::polyline(numPoints, points, n, marker);
            return true;
        }
        using KedvoGiWorldGeometry::polyline;
    } stopping;
    const PxGePoint3d point(1, 1, 1);
    const PxGiPolyline lines[] = {PxGiPolyline(1, &point), PxGiPolyline(1, &point)};
    // The true answer travels from the point overload through the description overload to
    // polylines, which returns it and skips the second description. Both descriptions are alike,
    // so it is the number of printed lines that shows the stop.
    EXPECT_EQ(printed([&] { EXPECT_TRUE(stopping.polylines(2, lines)); }),
              geometryLine("--> polylines(nbPolylines, pPolylines)") +
                  geometryLine("--> polyline(polyline)") + kPolylineCall);
}

TEST_F(WorldDrawRecorder, TransformsAreAnsweredWithoutChange) {
    // The matrix starts as a translation by (1, 2, 3), not as the identity, so that an overwrite
    // with the identity would be noticed.
    PxGeMatrix3d matrix = PxGeMatrix3d::translation(PxGeVector3d(1, 2, 3));
    const PxGeMatrix3d before = matrix;
    EXPECT_EQ(printed([&] {
                  geometry().getModelToWorldTransform(matrix);
                  // The offset, the extents and the behaviour have no influence on the result:
                  // each of the three pushes answers the identity, and its line names the
                  // arguments without their values.
                  EXPECT_EQ(
                      geometry().pushPositionTransform(kPxGiScreenPosition, PxGePoint2d(5, 5)),
                      PxGeMatrix3d::kIdentity);
                  EXPECT_EQ(geometry().pushScaleTransform(kPxGiViewportScale, PxGePoint3d(2, 2, 2)),
                            PxGeMatrix3d::kIdentity);
                  EXPECT_EQ(geometry().pushOrientationTransform(kPxGiZAxisOrientation),
                            PxGeMatrix3d::kIdentity);
                  EXPECT_TRUE(geometry().popModelTransform());
              }),
              geometryLine("--> getModelToWorldTransform()") +
                  geometryLine("--> pushPositionTransform(behavior,offset)") +
                  geometryLine("--> pushScaleTransform(behavior,extents)") +
                  geometryLine("--> pushOrientationTransform(behavior)") +
                  geometryLine("--> popModelTransform()"));
    EXPECT_EQ(matrix, before);
}

TEST_F(WorldDrawRecorder, TheDrawAnswersItsSettingsAndPrintsItsCallsWhenAsked) {
    // The starting settings are read with the draw switch off, so the getters answer without
    // printing.
    EXPECT_EQ(printed([&] {
                  EXPECT_EQ(worldDraw.regenType(), kPxGiStandardDisplay);
                  EXPECT_EQ(worldDraw.numberOfIsolines(), 16u);
                  EXPECT_FALSE(worldDraw.isDragging());
              }),
              "");

    // Parameter values are switched on together with the draw calls, which makes the deviation
    // calls print their arguments as well.
    setSwitches(true, false, false, true);
    worldDraw.setRegenType(kPxGiSaveWorldDrawForProxy);
    worldDraw.setDeviation(2.0);
    worldDraw.setIsDragging(true);
    EXPECT_EQ(
        printed([&] {
            // The expected text below follows the order of these statements. Neither traits() nor
            // parentDrawable() adds a line, so the comparison of the two traits references yields
            // one line, from subEntityTraits().
            EXPECT_EQ(worldDraw.regenType(), kPxGiSaveWorldDrawForProxy);
            EXPECT_FALSE(worldDraw.regenAbort());
            EXPECT_TRUE(worldDraw.isDragging());
            EXPECT_EQ(&worldDraw.subEntityTraits(), &worldDraw.traits());
            // The one deviation that was set is returned whatever the type and the sample point.
            // The next call passes 9, which is printed as UNKNOWN and still gives 2.0.
            EXPECT_EQ(worldDraw.deviation(kPxGiMaxDevForFacet, PxGePoint3d(1, 0, 0)), 2.0);
            EXPECT_EQ(worldDraw.deviation(static_cast<PxGiDeviationType>(9), PxGePoint3d::kOrigin),
                      2.0);
            EXPECT_EQ(worldDraw.parentDrawable(), nullptr);
        }),
        drawLine("--> regenType()") + drawLine("--> regenAbort()") + drawLine("--> isDragging()") +
            drawLine("--> subEntityTraits()") + drawLine("--> deviation(devType, samplePt)") +
            "\n  DEV TYPE      : kPxGiMaxDevForFacet " +
            "\n  SAMPLE PT     : (1.0000, 0.0000, 0.0000) " +
            drawLine("--> deviation(devType, samplePt)") + "\n  DEV TYPE      : UNKNOWN " +
            "\n  SAMPLE PT     : (0.0000, 0.0000, 0.0000) ");

    // Parameter lines follow their own switch, not the world draw's.
    setSwitches(false, false, false, true);
    EXPECT_EQ(printed([&] { worldDraw.deviation(kPxGiMaxDevForCircle, PxGePoint3d::kOrigin); }),
              "\n  DEV TYPE      : kPxGiMaxDevForCircle \n  SAMPLE PT     : "
              "(0.0000, 0.0000, 0.0000) ");
}

TEST_F(WorldDrawRecorder, TheContextAnswersTheWorkingDatabaseAndOneKernel) {
    auto database = std::make_unique<PxDbDatabase>(true, true);
    // The working database belongs to the host and outlives this test, so the previous one is
    // remembered here and put back at the end, before the local database is destroyed.
    PxDbDatabase* working = pxdbHostApplicationServices()->workingDatabase();
    pxdbHostApplicationServices()->setWorkingDatabase(database.get());
    setSwitches(true, true, true, true);
    PxGiContext* context = nullptr;
    // Fetching the context counts as a call on the draw and prints a line. The queries on the
    // context itself print nothing, even with the four switches on.
    EXPECT_EQ(printed([&] { context = worldDraw.context(); }), drawLine("--> context()"));
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(printed([&] {
                  EXPECT_EQ(context->database(), database.get());
                  // A second, temporary context gives the same kernel address, so the kernel is
                  // shared between contexts and not created for each.
                  EXPECT_EQ(&context->graphicsKernel(), &KedvoGiContext().graphicsKernel());
                  EXPECT_FALSE(context->isPsOut());
                  EXPECT_FALSE(context->isBoundaryClipping());
                  EXPECT_EQ(context->byBlockColor(), PxCmEntityColor());
                  EXPECT_TRUE(context->byBlockLinetype().isNull());
                  EXPECT_EQ(context->textCharacterAt(PxGiTextStyle(), "abc", -1, false,
                                                     PxGePoint3d::kOrigin, PxGeVector3d::kZAxis,
                                                     PxGeVector3d::kXAxis, PxGePoint3d(0.1, 0.1, 0),
                                                     0.0, 0, -1, true, nullptr, nullptr, nullptr),
                            -1);
              }),
              "");
    // Text measurement stays the host's: three characters of 0.6 advance each.
    PxGePoint3d low;
    PxGePoint3d high;
    ASSERT_EQ(context->textExtentsBox(PxGiTextStyle(), "abc", -1, false, low, high), Vstl::eOk);
    // The tolerance allows for rounding when the advances are added up in floating point.
    EXPECT_NEAR(high.x - low.x, 1.8, 1e-9);
    pxdbHostApplicationServices()->setWorkingDatabase(working);
}

TEST_F(WorldDrawRecorder, TheFourClassesRegisterUnderTheirHostBases) {
    struct Case {
        // Registration is done by static functions, so the table holds pointers to them and one
        // loop can treat the four classes alike.
        void (*init)();
        void (*uninit)();
        PxRxClass* (*desc)();
        PxRxClass* parent;
        const PxRxObject* instance;
    };
    // The geometry, traits and context instances in the table are obtained from this draw, so it
    // has to live as long as the table is used.
    KedvoGiWorldDraw draw;
    const Case cases[] = {
        {KedvoGiWorldDraw::rxInit, KedvoGiWorldDraw::rxUninit, KedvoGiWorldDraw::desc,
         PxGiWorldDraw::desc(), &draw},
        {KedvoGiWorldGeometry::rxInit, KedvoGiWorldGeometry::rxUninit, KedvoGiWorldGeometry::desc,
         PxGiWorldGeometry::desc(), draw.rawGeometry()},
        {KedvoGiSubEntityTraits::rxInit, KedvoGiSubEntityTraits::rxUninit,
         KedvoGiSubEntityTraits::desc, PxGiSubEntityTraits::desc(), &draw.traits()},
        {KedvoGiContext::rxInit, KedvoGiContext::rxUninit, KedvoGiContext::desc,
         PxGiContext::desc(), draw.context()},
    };
    for (const Case& c : cases) {
        // Each class is registered before its descriptor is examined and unregistered after the
        // descriptor's last use in the round.
        c.init();
        ASSERT_NE(c.desc(), nullptr);
        EXPECT_EQ(c.desc()->myParent(), c.parent) << c.desc()->name();
        // isA must give the recorder's own class here and not the host base that the previous line
        // finds as its parent.
        EXPECT_EQ(c.instance->isA(), c.desc()) << c.desc()->name();
        EXPECT_EQ(c.desc()->create(), nullptr) << "no constructor for " << c.desc()->name();
        c.uninit();
    }
}

} // namespace
