/*
 * Runs whole curve test commands against a new drawing and checks the entities they leave behind.
 * Each test adds its curves, scripts the picks and answers, calls a command, then reads the
 * current space or reopens the curve. The replies must match the command's questions in number and
 * order, and allRead() tells whether the command used them up. The curves have to be closed before
 * a command runs, unless a test holds one open on purpose.
 */
#include "PxDbBlockTableRecord.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxDbPoint.h"
#include "ScriptedInput.h"
#include "ap/VstlDocManager.h"
#include "testcommands/KedvoCurveTests.h"
#include "util/KedvoTools.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

namespace {

// The tests pick curves of the working drawing through scripted replies.
class CurveTests : public ::testing::Test {
protected:
    void SetUp() override {
        vstlDocManager().appContextNewDocument(nullptr);
        database = pxdbHostApplicationServices()->workingDatabase();
    }
    void TearDown() override { vstlDocManager().closeAll(); }

    // The id is taken before the close, because the pointer must not be used afterwards. From then
    // on the drawing owns the entity, and tests reopen it by id.
    PxDbObjectId add(PxDbEntity* entity) {
        EXPECT_EQ(KedvoTools::addToCurrentSpace(entity, database), Vstl::eOk);
        PxDbObjectId id = entity->objectId();
        entity->close();
        return id;
    }

    // The point markers of the current space: where they are and their colour.
    std::vector<std::pair<PxGePoint3d, int>> markers() {
        std::vector<std::pair<PxGePoint3d, int>> found;
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, database->currentSpaceId(), PxDb::kForRead), Vstl::eOk);
        PxDbBlockTableRecordIterator* iterator = nullptr;
        space->newIterator(iterator);
        for (; !iterator->done(); iterator->step()) {
            PxDbEntity* entity = nullptr;
            iterator->getEntity(entity, PxDb::kForRead);
            // The cast gives null for anything but a point, so the picked curves in the same space
            // are passed over.
            if (auto* point = PxDbPoint::cast(entity))
                found.emplace_back(point->position(), point->colorIndex());
            entity->close();
        }
        delete iterator;
        space->close();
        return found;
    }

    // Counts entities of every kind, so the curves a test added itself are part of the number.
    int entityCount() {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, database->currentSpaceId(), PxDb::kForRead), Vstl::eOk);
        PxDbBlockTableRecordIterator* iterator = nullptr;
        space->newIterator(iterator);
        int count = 0;
        for (; !iterator->done(); iterator->step())
            ++count;
        delete iterator;
        space->close();
        return count;
    }

    PxDbDatabase* database = nullptr;
};

TEST_F(CurveTests, EndsOfAClosedCurveGetOneGreenMarkerAndOfAnOpenOneTwo) {
    add(new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, 2));
    add(new PxDbLine(PxGePoint3d(10, 0, 0), PxGePoint3d(20, 0, 0)));
    // "0,2" picks the circle at its top and "15,0" the line at its middle; the empty reply ends
    // the picking.
    ScriptedInput input({"0,2", "15,0", ""});
    KedvoCurveTests::testStartEndPoint();
    EXPECT_TRUE(input.allRead());
    // The circle of radius 2 starts and ends at (2, 0, 0), giving one marker of colour 3. The
    // line's ends differ and get colours 1 and 2.
    std::vector<std::pair<PxGePoint3d, int>> expected = {
        {PxGePoint3d(2, 0, 0), 3}, {PxGePoint3d(10, 0, 0), 1}, {PxGePoint3d(20, 0, 0), 2}};
    EXPECT_EQ(markers(), expected);
}

TEST_F(CurveTests, ExtendOfACurveOpenElsewhereIsRefusedAndThePicksGoOn) {
    PxDbObjectId lineId = add(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0)));
    PxDbLine* held = nullptr;
    // Kept open for read so that the command cannot open the same line for write.
    ASSERT_EQ(pxdbOpenObject(held, lineId, PxDb::kForRead), Vstl::eOk);
    // Each pick is followed by No, for a plain number, and the parameter. All replies being read
    // shows that the refused first pick did not end the command.
    ScriptedInput input({"5,0", "No", "12", "5,0", "No", "14", ""});
    KedvoCurveTests::testExtendToParam();
    EXPECT_TRUE(input.allRead()) << input.output;
    size_t first = input.output.find("\nERROR: couldn't open curve for write!");
    ASSERT_NE(first, std::string::npos) << input.output;
    // Searching from one past the first hit finds a second message, one for each refused pick.
    EXPECT_NE(input.output.find("\nERROR: couldn't open curve for write!", first + 1),
              std::string::npos);
    EXPECT_EQ(held->endPoint(), PxGePoint3d(10, 0, 0));
    // Must be closed before the second run, which expects to get the line for write.
    held->close();

    ScriptedInput again({"5,0", "No", "12", ""});
    KedvoCurveTests::testExtendToParam();
    PxDbLine* line = nullptr;
    ASSERT_EQ(pxdbOpenObject(line, lineId, PxDb::kForRead), Vstl::eOk);
    // The line starts at the origin and its parameter is the distance along it, so 12 moves the
    // end from x = 10 to x = 12.
    EXPECT_EQ(line->endPoint(), PxGePoint3d(12, 0, 0));
    line->close();
}

TEST_F(CurveTests, ACancelledInputEndsTheTestWithTheCurveClosed) {
    PxDbObjectId lineId = add(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0)));
    // The last "5,0" is a pick that must stay unread, as the cancel ends the whole command and not
    // just the current curve.
    ScriptedInput input({"5,0", "No", "^C", "5,0"});
    KedvoCurveTests::testPointAtParam();
    EXPECT_FALSE(input.allRead()) << "no pick after the cancel";
    PxDbLine* line = nullptr;
    // Opening for write succeeds only if the command closed the curve on its way out.
    EXPECT_EQ(pxdbOpenObject(line, lineId, PxDb::kForWrite), Vstl::eOk);
    if (line != nullptr)
        line->close();
    EXPECT_EQ(entityCount(), 1) << "no marker for an unanswered parameter";
}

TEST_F(CurveTests, SplittingAddsThePiecesAndLeavesTheCurve) {
    PxDbObjectId lineId = add(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0)));
    // After the pick come two split points. The first empty reply ends the point list, the second
    // ends the picking.
    ScriptedInput input({"5,0", "3,0", "6,0", "", ""});
    KedvoCurveTests::testSplitAtPoints();
    EXPECT_TRUE(input.allRead()) << input.output;
    // Splitting at 3 and 6 gives pieces from 0 to 3, 3 to 6 and 6 to 10; with the untouched line
    // that makes 4 entities.
    EXPECT_EQ(entityCount(), 4) << "the line and its three pieces";
    PxDbLine* line = nullptr;
    ASSERT_EQ(pxdbOpenObject(line, lineId, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(line->startPoint(), PxGePoint3d(0, 0, 0));
    EXPECT_EQ(line->endPoint(), PxGePoint3d(10, 0, 0));
    line->close();
}

} // namespace
