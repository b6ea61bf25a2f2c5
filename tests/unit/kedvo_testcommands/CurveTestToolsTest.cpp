/*
 * Exercises the helpers that the curve tests share: choosing markers, adding entities to the
 * drawing, asking for parameters and points, and formatting results. Pure functions are tested
 * without a drawing, the rest within a fixture that opens a new document for each test. Replies
 * are fed in order through ScriptedInput, where an empty string is RETURN and "^C" a cancel.
 * Entities that a helper adds are read back by walking the current space.
 */
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxDbRay.h"
#include "ScriptedInput.h"
#include "ap/VstlDocManager.h"
#include "testcommands/KedvoCurveTestTools.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace KedvoCurveTest;

// The curve tests add their markers and new curves to the working drawing.
class CurveTestTools : public ::testing::Test {
protected:
    void SetUp() override {
        vstlDocManager().appContextNewDocument(nullptr);
        database = pxdbHostApplicationServices()->workingDatabase();
    }
    void TearDown() override { vstlDocManager().closeAll(); }

    // The entities of the current space, each opened for read in turn.
    template <typename Visit> void forEachInSpace(Visit visit) {
        PxDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(pxdbOpenObject(space, database->currentSpaceId(), PxDb::kForRead), Vstl::eOk);
        // The caller receives the iterator and must delete it, which is done before the space it
        // walks is closed.
        PxDbBlockTableRecordIterator* iterator = nullptr;
        space->newIterator(iterator);
        for (; !iterator->done(); iterator->step()) {
            PxDbEntity* entity = nullptr;
            ASSERT_EQ(iterator->getEntity(entity, PxDb::kForRead), Vstl::eOk);
            // The pointer is good only during the visit, as the entity is closed right after it; a
            // visitor has to copy what it wants to keep.
            visit(entity);
            entity->close();
        }
        delete iterator;
        space->close();
    }

    // Colours come back in the order of the walk, which the tests compare with the order in which
    // the entities were added.
    std::vector<int> spaceColors() {
        std::vector<int> colors;
        forEachInSpace([&](PxDbEntity* entity) { colors.push_back(entity->colorIndex()); });
        return colors;
    }

    PxDbDatabase* database = nullptr;
};

TEST(CurveEndMarkers, OneGreenMarkerWhereTheEndsMeetElseOnePerEndRead) {
    const PxGePoint3d a(1, 2, 0);
    const PxGePoint3d b(4, 6, 0);
    // The start point is a in all cases, so only the end and the two flags vary.
    struct Case {
        const char* name;
        bool hasStart;
        PxGePoint3d end;
        bool hasEnd;
        std::vector<int> colors;
        std::vector<PxGePoint3d> points;
    };
    // Colour 3 stands for both ends in one place, 1 for a start and 2 for an end. Equal points
    // merge only if both were read: in "end equal but start unread" the end lies on a, yet the
    // marker keeps colour 2.
    const Case cases[] = {
        {"closed", true, a, true, {3}, {a}},
        {"open", true, b, true, {1, 2}, {a, b}},
        {"start only", true, b, false, {1}, {a}},
        {"end only", false, b, true, {2}, {b}},
        {"end equal but start unread", false, a, true, {2}, {a}},
        {"neither", false, b, false, {}, {}},
    };
    for (const Case& c : cases) {
        PxArray<PointMarker> markers = endPointMarkers(c.hasStart, a, c.hasEnd, c.end);
        ASSERT_EQ(markers.length(), static_cast<int>(c.colors.size())) << c.name;
        for (int i = 0; i < markers.length(); ++i) {
            EXPECT_EQ(markers[i].colorIndex, c.colors[static_cast<size_t>(i)]) << c.name;
            EXPECT_EQ(markers[i].point, c.points[static_cast<size_t>(i)]) << c.name;
        }
    }
}

TEST(CurvePlanarity, NamesTheThreeKindsAndFlagsOthers) {
    EXPECT_STREQ(planarityText(PxDb::kNonPlanar), "Non Planar");
    EXPECT_STREQ(planarityText(PxDb::kPlanar), "Planar");
    EXPECT_STREQ(planarityText(PxDb::kLinear), "Linear");
    // Values on either side of the known kinds must give the fallback text.
    EXPECT_STREQ(planarityText(3), "*UNKNOWN*");
    EXPECT_STREQ(planarityText(-1), "*UNKNOWN*");
}

TEST_F(CurveTestTools, DirectionMarkerIsAUnitRayAndZeroVectorsAreSkipped) {
    ScriptedInput input({});
    // A zero vector has no direction to draw, so a message naming the colour is expected and the
    // space must stay empty. The ray count below relies on that too.
    markDirection(PxGePoint3d(1, 1, 0), PxGeVector3d(0, 0, 0), 2);
    EXPECT_EQ(input.output, "\nSkipping zero length vector (color = 2)");
    EXPECT_TRUE(spaceColors().empty());

    markDirection(PxGePoint3d(1, 1, 0), PxGeVector3d(3, 4, 0), 5);
    int rays = 0;
    forEachInSpace([&](PxDbEntity* entity) {
        auto* ray = PxDbRay::cast(entity);
        ASSERT_NE(ray, nullptr);
        ++rays;
        EXPECT_EQ(ray->colorIndex(), 5);
        EXPECT_EQ(ray->basePoint(), PxGePoint3d(1, 1, 0));
        // The vector (3, 4, 0) has length 5, so the ray's unit direction is (0.6, 0.8, 0).
        EXPECT_TRUE(ray->unitDir().isEqualTo(PxGeVector3d(0.6, 0.8, 0)));
    });
    EXPECT_EQ(rays, 1);
}

TEST_F(CurveTestTools, SplitSegmentsAreNumberedInOrderSkippingNullEntries) {
    // The array holds raw pointers to new lines. The test deletes none of them, since
    // appendSegments() moves them into the drawing and leaves the array empty.
    PxDbVoidPtrArray segments;
    segments.append(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0)));
    segments.append(nullptr);
    segments.append(new PxDbLine(PxGePoint3d(1, 0, 0), PxGePoint3d(2, 0, 0)));
    segments.append(new PxDbLine(PxGePoint3d(2, 0, 0), PxGePoint3d(3, 0, 0)));
    appendSegments(segments);
    EXPECT_TRUE(segments.isEmpty());
    // The null entry uses up no number: the lines at indexes 0, 2 and 3 get colours 1, 2 and 3.
    EXPECT_EQ(spaceColors(), (std::vector<int>{1, 2, 3}));
}

TEST_F(CurveTestTools, NewCurvesAreAddedInRed) {
    PxDbVoidPtrArray offsets;
    offsets.append(new PxDbLine(PxGePoint3d(0, 1, 0), PxGePoint3d(1, 1, 0)));
    offsets.append(new PxDbLine(PxGePoint3d(0, -1, 0), PxGePoint3d(1, -1, 0)));
    appendNewCurves(offsets);
    // Unlike split segments, which count upwards, new curves all get colour 1.
    EXPECT_EQ(spaceColors(), (std::vector<int>{1, 1}));
}

TEST_F(CurveTestTools, ParamIntervalAsNumbersAndAngles) {
    // A line's parameter runs from 0 to its length, so a line of length pi shows the same interval
    // as 0 to 3.1416 and as 0 to 180 degrees.
    PxDbLine line(PxGePoint3d(0, 0, 0), PxGePoint3d(3.14159265358979, 0, 0));
    ScriptedInput input({});
    printParamInterval(&line);
    EXPECT_EQ(input.output, "\nParam Interval: (0.0000 --> 3.1416) (DOUBLE)"
                            "\nParam Interval: (0 --> 180) (ANGLE)");
}

TEST_F(CurveTestTools, ParamListEndsAtReturnAndFailsOnCancel) {
    // The first reply answers the question whether parameters are angles, where RETURN accepts the
    // default Yes; the replies after it are the values.
    struct Case {
        std::vector<std::string> lines;
        bool answered;
        std::vector<double> params;
    };
    // In the third case 90 is read as degrees and stored as pi/2, about 1.5708. A cancel makes the
    // call fail, but values read before it stay in the list, as 2.5 does in the fourth case.
    const Case cases[] = {
        {{"", ""}, true, {}},                      // RETURN at the first value: an empty list
        {{"No", "2.5", "7", ""}, true, {2.5, 7}},  // as numbers
        {{"", "90", ""}, true, {1.5707963267949}}, // as angles, in degrees
        {{"No", "2.5", "^C"}, false, {2.5}},
        {{"^C"}, false, {}},
    };
    for (const Case& c : cases) {
        ScriptedInput input(c.lines);
        PxGeDoubleArray params;
        EXPECT_EQ(askParams(params), c.answered) << input.output;
        ASSERT_EQ(params.length(), static_cast<int>(c.params.size())) << input.output;
        for (int i = 0; i < params.length(); ++i)
            EXPECT_NEAR(params[i], c.params[static_cast<size_t>(i)], 1e-9) << input.output;
    }
}

TEST_F(CurveTestTools, SingleParamAsksAngleOrNumber) {
    // The three calls share one script. The first two take two replies each, and the third meets
    // the cancel at its angle question.
    ScriptedInput input({"No", "4.25", "Yes", "45", "^C"});
    double param = 0;
    ASSERT_TRUE(askParam(param));
    EXPECT_DOUBLE_EQ(param, 4.25);
    ASSERT_TRUE(askParam(param));
    // 45 degrees are returned as pi/4 radians, about 0.7854.
    EXPECT_NEAR(param, 0.785398163397448, 1e-12);
    EXPECT_FALSE(askParam(param));
    EXPECT_NE(input.output.find("\nInput param as angle [Yes/No] <Y>"), std::string::npos);
    EXPECT_NE(input.output.find("\nParam of curve: "), std::string::npos);
}

TEST_F(CurveTestTools, PointListEndsAtReturn) {
    // A point typed with two coordinates gets z = 0, and the empty reply ends the list with
    // success.
    ScriptedInput input({"1,2", "3,4,5", ""});
    PxGePoint3dArray points;
    ASSERT_TRUE(askPoints(points));
    ASSERT_EQ(points.length(), 2);
    EXPECT_EQ(points[0], PxGePoint3d(1, 2, 0));
    EXPECT_EQ(points[1], PxGePoint3d(3, 4, 5));
}

TEST_F(CurveTestTools, ResultLinesPadTheLabel) {
    ScriptedInput input({});
    printResult("DIST", "2.0000");
    // One call prints two lines, the plain number and the same value in degrees.
    printParamResults("PARAM", 3.14159265358979);
    printVectorResult("FIRST DERIV", Vstl::eOk, PxGeVector3d(1, 0, 0));
    // With a failing status the status text replaces the vector, even though a vector is passed.
    // Labels are padded to 20 characters before " : ", so "SECOND DERIV" gets 8 spaces.
    printVectorResult("SECOND DERIV", Vstl::eInvalidInput, PxGeVector3d(1, 0, 0));
    EXPECT_EQ(input.output, "\nDIST                 : 2.0000"
                            "\nPARAM (DOUBLE)       : 3.1416"
                            "\nPARAM (ANGLE)        : 180"
                            "\nFIRST DERIV          : (1.0000, 0.0000, 0.0000)"
                            "\nSECOND DERIV         : " +
                                std::string(vstlErrorStatusText(Vstl::eInvalidInput)));
}

} // namespace
