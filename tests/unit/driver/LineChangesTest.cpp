// The count the transcript update mode prints for each rewritten transcript.
#include "LineChanges.h"

#include <gtest/gtest.h>

namespace {

using Lines = std::vector<std::string>;

// One before and after pair with the counts expected; what is printed when either count is wrong.
struct Case {
    const char* what;
    Lines before;
    Lines after;
    size_t removed;
    size_t added;
};

TEST(LineChanges, CountsTheFewestLinesRemovedAndAdded) {
    // The counts must be minimal: for a, b, c against a, x, c the shared lines are a and c, so one
    // line goes and one comes. Empty lists on either side count the whole other side.
    const std::vector<Case> cases = {
        {"identical", {"a", "b", "c"}, {"a", "b", "c"}, 0, 0},
        {"both empty", {}, {}, 0, 0},
        {"one line replaced", {"a", "b", "c"}, {"a", "x", "c"}, 1, 1},
        {"line inserted in the middle", {"a", "c"}, {"a", "b", "c"}, 0, 1},
        {"lines removed at both ends", {"x", "a", "b", "y"}, {"a", "b"}, 2, 0},
        {"everything new", {}, {"a", "b"}, 0, 2},
        {"everything gone", {"a", "b"}, {}, 2, 0},
        // A moved line is one removal and one addition, not a rewrite of all between.
        {"line moved", {"a", "b", "c", "d"}, {"b", "c", "d", "a"}, 1, 1},
        {"repeated lines", {"a", "a", "a"}, {"a", "a"}, 1, 0},
    };
    for (const Case& c : cases) {
        const LineChanges changes = countLineChanges(c.before, c.after);
        EXPECT_EQ(changes.removed, c.removed) << c.what;
        EXPECT_EQ(changes.added, c.added) << c.what;
    }
}

// Comparing each line with each other would take about 40 billion steps at this size, so the count
// has to profit from the long equal stretches.
TEST(LineChanges, StaysCheapForALongTranscriptWithAFewChanges) {
    Lines before;
    for (int i = 0; i < 200000; ++i)
        before.push_back("line " + std::to_string(i));
    Lines after = before;
    // The replaced line counts once as removed and once as added, and the erased line once more as
    // removed, hence 2 and 1.
    after[1000] = "changed";
    after.erase(after.begin() + 150000);
    const LineChanges changes = countLineChanges(before, after);
    EXPECT_EQ(changes.removed, 2u);
    EXPECT_EQ(changes.added, 1u);
}

TEST(LineChanges, DescribesTheCount) {
    EXPECT_EQ(describeLineChanges({0, 0}), "unchanged");
    // The noun follows the removed count only: "line" for 1, "lines" for 3.
    EXPECT_EQ(describeLineChanges({1, 0}), "1 line removed, 0 added");
    EXPECT_EQ(describeLineChanges({3, 2}), "3 lines removed, 2 added");
}

} // namespace
