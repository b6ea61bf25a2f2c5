/*
 * Runs pxedSSGet in its modes over a small drawing and checks which entities come back and in what
 * order. The first half passes points and modes directly; the second plays the user's dialogue
 * through ScriptedInput and compares the transcript. Sets are handles that the caller frees, so
 * ids are copied out through idsOf first. Keyword callbacks and context reactors are registered
 * outside the fixture, and the tests that use them take them out again.
 */
#include "EditorFixture.h"

#include "PxEdInput.h"
#include "PxEdInputContext.h"
#include "PxResBuf.h"
#include "ScriptedInput.h"

#include <string>

namespace {

using Ids = std::vector<PxDbObjectId>;

// Points as a chain of 3D-point result buffers.
PxResBuf* pointChain(std::initializer_list<std::array<double, 2>> points) {
    // An empty list gives a null chain. Otherwise the caller owns the chain and frees it with
    // pxutRelRb.
    PxResBuf* head = nullptr;
    for (const auto& p : points) {
        PxResBuf* node = pxutNewRb(PxRb::kPoint3d);
        node->resval.point[0] = p[0];
        node->resval.point[1] = p[1];
        if (head == nullptr)
            head = node;
        else
            pxutRbLast(head)->next = node;
    }
    return head;
}

class SelectionModes : public EditorTest {
protected:
    // A horizontal line across (0,0)-(4,0), a small circle at (10,10) and a long diagonal.
    void SetUp() override {
        EditorTest::SetUp();
        // The order of creation matters: results of windows and ALL come in this order, and the
        // diagonal, made last, wins where entities overlap.
        shortLine = line(0, 0, 4, 0);
        smallCircle = circle(10, 10, 1);
        diagonal = line(-5, -5, 20, 20);
    }
    // Gives an empty list for every status but kNormal, so tests that must tell an error from a
    // rejection call pxedSSGet themselves.
    Ids select(const char* mode, const void* p1, const void* p2, const PxResBuf* filter = nullptr) {
        PxName set = {0, 0};
        int reply = pxedSSGet(mode, p1, p2, filter, set);
        if (reply != PxEd::kNormal)
            return {};
        // Copied before the set is freed, because its name is of no use afterwards.
        Ids ids = idsOf(set);
        pxedSSFree(set);
        return ids;
    }
    PxDbObjectId shortLine, smallCircle, diagonal;
};

TEST_F(SelectionModes, WindowsTakeWhatIsInsideAndCrossingsWhatTheyTouch) {
    // The diagonal runs from (-5,-5) to (20,20) and so sticks out at both corners.
    PxPoint low = {-1, -1, 0};
    PxPoint high = {12, 12, 0};
    // The diagonal leaves the rectangle; the line and circle lie inside it.
    EXPECT_EQ(select("_W", low, high), (Ids{shortLine, smallCircle}));
    EXPECT_EQ(select("_C", low, high), (Ids{shortLine, smallCircle, diagonal}));
    // A box drawn right to left is a crossing, left to right a window.
    EXPECT_EQ(select("_B", high, low), (Ids{shortLine, smallCircle, diagonal}));
    EXPECT_EQ(select("_B", low, high), (Ids{shortLine, smallCircle}));
    // A crossing window that only touches the circle's rim.
    PxPoint rimLow = {10.5, 5, 0};
    // The rim point (11,10) lies inside this rectangle. The diagonal passes above it: at x = 10.5
    // it is at y = 10.5, over the top edge at 10.2.
    PxPoint rimHigh = {12, 10.2, 0};
    EXPECT_EQ(select("_C", rimLow, rimHigh), (Ids{smallCircle}));
}

TEST_F(SelectionModes, PolygonsAndFencesFollowTheirPoints) {
    // A triangle around the short line only.
    PxResBuf* triangle = pointChain({{-1, -1}, {6, -1}, {2, 3}});
    // At y = 0 the triangle reaches from x = -0.25 to x = 5, so the line from 0 to 4 fits inside.
    EXPECT_EQ(select("_WP", triangle, nullptr), (Ids{shortLine}));
    // The diagonal passes through (0,0) and (1,1): the triangle's edges cut it.
    EXPECT_EQ(select("_CP", triangle, nullptr), (Ids{shortLine, diagonal}));
    pxutRelRb(triangle);
    // A fence up through the circle and right to the diagonal's end.
    PxResBuf* fence = pointChain({{9.5, 8}, {9.5, 12}, {12, 12}});
    // The first leg at x = 9.5 cuts the circle near y = 9.13 and 10.87 and the diagonal at 9.5.
    // The short line lies far below.
    EXPECT_EQ(select("_F", fence, nullptr), (Ids{smallCircle, diagonal}));
    pxutRelRb(fence);
    // A single point makes no fence, and the call is rejected before it selects anything.
    PxResBuf* tooShort = pointChain({{0, 0}});
    PxName set = {0, 0};
    EXPECT_EQ(pxedSSGet("_F", tooShort, nullptr, nullptr, set), PxEd::kRejected);
    pxutRelRb(tooShort);
}

TEST_F(SelectionModes, LastAllPreviousAndPickFirst) {
    // L gives the entity added last.
    EXPECT_EQ(select("_L", nullptr, nullptr), (Ids{diagonal}));
    EXPECT_EQ(select("_A", nullptr, nullptr), (Ids{shortLine, smallCircle, diagonal}));
    EXPECT_EQ(select("_X", nullptr, nullptr), (Ids{shortLine, smallCircle, diagonal}));
    // Previous is the last selection made, here _X.
    PxPoint low = {-1, -1, 0};
    PxPoint high = {5, 1, 0};
    EXPECT_EQ(select("_W", low, high), (Ids{shortLine}));
    EXPECT_EQ(select("_P", nullptr, nullptr), (Ids{shortLine}));
    PxName set = {0, 0};
    // The pick-first set is empty so far, which is an error and not a rejection.
    EXPECT_EQ(pxedSSGet("_I", nullptr, nullptr, nullptr, set), PxEd::kError);
    // The set is kept for each database, so it is filled here for the one under test.
    vstlSelectionSets().pickFirst(db) = {smallCircle};
    EXPECT_EQ(select("_I", nullptr, nullptr), (Ids{smallCircle}));
}

TEST_F(SelectionModes, APointPicksTheEntityDrawnLastUnderThePickBox) {
    // (2,2) lies on the diagonal only; (0,0) on both lines, where the diagonal wins.
    PxPoint onDiagonal = {2, 2, 0};
    EXPECT_EQ(select("_", onDiagonal, nullptr), (Ids{diagonal}));
    PxPoint crossing = {0, 0, 0};
    EXPECT_EQ(select("_", crossing, nullptr), (Ids{diagonal}));
    // With E the point takes everything under the pick box, the entity drawn last first.
    EXPECT_EQ(select("_:E", crossing, nullptr), (Ids{diagonal, shortLine}));
    PxPoint empty = {30, 0, 0};
    PxName set = {0, 0};
    // A point without a mode is a plain pick. Finding nothing there is an error, and no dialogue
    // is started.
    EXPECT_EQ(pxedSSGet(nullptr, empty, nullptr, nullptr, set), PxEd::kError);
}

TEST_F(SelectionModes, BadModesAndFiltersAreRejected) {
    PxName set = {0, 0};
    // Q is no known mode, and the W after it lacks its two corners. Both are rejections, unlike a
    // valid search that finds nothing.
    EXPECT_EQ(pxedSSGet("_Q", nullptr, nullptr, nullptr, set), PxEd::kRejected);
    EXPECT_EQ(pxedSSGet("_W", nullptr, nullptr, nullptr, set), PxEd::kRejected);
    // The group opened by <OR is never closed, so the filter can't be evaluated.
    PxResBuf* open = pxutBuildList(-4, "<OR", 8, "0", 0);
    EXPECT_EQ(pxedSSGet("_A", nullptr, nullptr, open, set), PxEd::kRejected);
    pxutRelRb(open);
}

TEST_F(SelectionModes, SetsAreMadeExtendedAndFreed) {
    PxName set = {0, 0};
    // Two null arguments make a new, empty set.
    ASSERT_EQ(pxedSSAdd(nullptr, nullptr, set), PxEd::kNormal);
    // Starts at -1 so that the 0 below must have come from the call.
    long length = -1;
    EXPECT_EQ(pxedSSLength(set, &length), PxEd::kNormal);
    EXPECT_EQ(length, 0);
    PxName entity = {0, 0};
    ASSERT_EQ(pxdbGetVezName(entity, smallCircle), Vstl::eOk);
    PxName same = {0, 0};
    EXPECT_EQ(pxedSSAdd(entity, set, same), PxEd::kNormal);
    // Adding the same entity again succeeds but changes nothing: the set holds it once.
    EXPECT_EQ(pxedSSAdd(entity, set, same), PxEd::kNormal);
    EXPECT_EQ(idsOf(set), (Ids{smallCircle}));
    PxName outside = {0, 0};
    // With one entity the only index is 0, so 1 is out of range.
    EXPECT_EQ(pxedSSName(set, 1, outside), PxEd::kError);
    EXPECT_EQ(pxedSSDel(entity, set), PxEd::kNormal);
    EXPECT_EQ(pxedSSFree(set), PxEd::kNormal);
    // Once freed, the name no longer stands for a set, so a second free and a length request both
    // fail.
    EXPECT_EQ(pxedSSFree(set), PxEd::kError);
    EXPECT_EQ(pxedSSLength(set, &length), PxEd::kError);
}

// The user's dialogue: points, options, Remove and RETURN, and what it says.
TEST_F(SelectionModes, TheDialogueAddsAndRemoves) {
    // The point takes the diagonal, the window adds the short line and ALL adds the circle while
    // counting the other two as duplicates. After R the point 0.5,0 removes the short line, and
    // RETURN ends the dialogue.
    ScriptedInput input({"2,2", "W", "-1,-1", "5,1", "ALL", "R", "0.5,0", "", ""});
    PxName set = {0, 0};
    ASSERT_EQ(pxedSSGet(nullptr, nullptr, nullptr, nullptr, set), PxEd::kNormal);
    // The set keeps the order in which entities were added, so the diagonal stands before the
    // circle.
    EXPECT_EQ(idsOf(set), (Ids{diagonal, smallCircle}));
    pxedSSFree(set);
    EXPECT_EQ(input.output,
              "\nSelect objects: 2,2\n1 found"
              "\nSelect objects: W\nSpecify first corner: -1,-1"
              "\nSpecify opposite corner: 5,1\n1 found, 2 total"
              "\nSelect objects: ALL\n3 found (2 duplicate), 3 total"
              "\nSelect objects: R\nRemove objects: 0.5,0\n1 found, 1 removed, 2 total"
              "\nRemove objects: ");
}

// With duplicates allowed an entity may be held twice; a removal takes one place of it (the
// earliest) and Undo brings back what the step changed.
TEST_F(SelectionModes, DuplicatesAreHeldAndRemovedOnePlaceAtATime) {
    // The short line goes in by the point and again by ALL, which makes 4. A removal leaves 3 and
    // U brings back 4. Two more removals take both places of the line and leave 2; the third still
    // finds the line under the point but has nothing left to remove.
    ScriptedInput input({"2,0", "ALL", "R", "2,0", "U", "2,0", "2,0", "2,0", ""});
    PxName set = {0, 0};
    ASSERT_EQ(pxedSSGet("_:D", nullptr, nullptr, nullptr, set), PxEd::kNormal);
    EXPECT_EQ(idsOf(set), (Ids{smallCircle, diagonal}));
    pxedSSFree(set);
    EXPECT_EQ(input.output, "\nSelect objects: 2,0\n1 found"
                            "\nSelect objects: ALL\n3 found (1 duplicate), 4 total"
                            "\nSelect objects: R\nRemove objects: 2,0\n1 found, 1 removed, 3 total"
                            "\nRemove objects: U\n4 total"
                            "\nRemove objects: 2,0\n1 found, 1 removed, 3 total"
                            "\nRemove objects: 2,0\n1 found, 1 removed, 2 total"
                            "\nRemove objects: 2,0\n1 found, 0 removed, 2 total"
                            "\nRemove objects: ");
}

TEST_F(SelectionModes, AnEmptyPickStartsABoxAndNothingSelectedIsAnError) {
    // The first request uses the two corners and RETURN, the second the wrong word and the cancel.
    ScriptedInput input({"30,30", "-10,-10", "", "oops", "^C"});
    PxName set = {0, 0};
    // Right to left from an empty point: a crossing box over everything.
    ASSERT_EQ(pxedSSGet(nullptr, nullptr, nullptr, nullptr, set), PxEd::kNormal);
    EXPECT_EQ(idsOf(set).size(), 3u);
    pxedSSFree(set);
    EXPECT_EQ(pxedSSGet(nullptr, nullptr, nullptr, nullptr, set), PxEd::kCancel);
    EXPECT_NE(input.output.find("\n*Invalid selection*\nExpects a point or Window/Last/"),
              std::string::npos);
}

TEST_F(SelectionModes, SingleSelectionEndsAfterTheFirstFind) {
    // Nothing lies at 40,40, so the prompt repeats. The point 10,11 is the top of the circle, and
    // finding it ends the request without a RETURN.
    ScriptedInput input({"40,40", "10,11"});
    PxName set = {0, 0};
    // Points only: an empty pick finds nothing and asks again.
    ASSERT_EQ(pxedSSGet("_+.:S", nullptr, nullptr, nullptr, set), PxEd::kNormal);
    EXPECT_EQ(idsOf(set), (Ids{smallCircle}));
    EXPECT_TRUE(input.allRead());
    pxedSSFree(set);
}

TEST_F(SelectionModes, PromptsAndKeywordCallbacks) {
    // The callback is a plain function pointer, so its lambda can't capture and reads the id from
    // a static. The id is assigned separately because a static initializer would run only once.
    static PxDbObjectId given;
    given = smallCircle;
    pxedSSSetKwordCallbackPtr([](const char* keyword) -> PxResBuf* {
        // The callback gets the full keyword, although the user typed only ci. Null stands for no
        // entities.
        if (std::string(keyword) != "Circles")
            return nullptr;
        PxResBuf* node = pxutNewRb(PxRb::kEntityName);
        PxName name = {0, 0};
        pxdbGetVezName(name, given);
        node->resval.name[0] = name[0];
        node->resval.name[1] = name[1];
        return node;
    });
    ScriptedInput input({"ci", ""});
    // In this mode the two pointer arguments carry the prompts and the keyword list instead of
    // points.
    const char* prompts[2] = {"\nPick shapes: ", nullptr};
    PxName set = {0, 0};
    ASSERT_EQ(pxedSSGet("_:$:K", prompts, "Circles Lines", nullptr, set), PxEd::kNormal);
    EXPECT_EQ(idsOf(set), (Ids{smallCircle}));
    EXPECT_EQ(input.output, "\nPick shapes: ci\n1 found\nPick shapes: ");
    pxedSSFree(set);
    // The callback would otherwise stay in place for later tests.
    pxedSSSetKwordCallbackPtr(nullptr);
}

class SsGetRecorder : public PxEdInputContextReactor {
public:
    void beginSSGet(const char*, int, const char*, const char* mode,
                    const PxArray<PxGePoint3d>& points, const PxResBuf*) override {
        // The mode is null when the user is to select, and building a string from null is
        // undefined, so a fixed word stands in.
        log += "begin " + std::string(mode == nullptr ? "(user)" : mode) + " " +
               std::to_string(points.length()) + ";";
    }
    void endSSGet(int status, const PxArray<PxDbObjectId>& selected) override {
        log += "end " + std::to_string(status) + " " + std::to_string(selected.length()) + ";";
    }
    std::string log;
};

TEST_F(SelectionModes, TheInputContextHearsBeginAndEnd) {
    SsGetRecorder recorder;
    // The recorder lives on the stack and doesn't register itself, so it must be taken out before
    // the test returns.
    pxedCurrentInputContext()->addInputContextReactor(&recorder);
    PxPoint low = {-1, -1, 0};
    PxPoint high = {12, 12, 0};
    select("_W", low, high);
    {
        // The empty reply ends the dialogue at once, with nothing selected.
        ScriptedInput input({""});
        select(nullptr, nullptr, nullptr);
    }
    pxedCurrentInputContext()->removeInputContextReactor(&recorder);
    // The window reports its two corners as points and the two entities it found. The dialogue
    // starts without points and ends with -5001 and none.
    EXPECT_EQ(recorder.log, "begin _W 2;end 5100 2;begin (user) 0;end -5001 0;");
}

} // namespace
