/*
 * Checks two text functions on fixed strings, without opening a dialog. vstlFindItemName turns the
 * name a user gives for a row into the row's index, or -1 when no row or no single row fits.
 * vstlDialogChanges compares two listings of a dialog and returns only what differs, or the whole
 * new listing when little is left in common.
 */
#include "ui/VstlDialogSystem.h"
#include "ui/VstlItemNames.h"

#include <gtest/gtest.h>

namespace {

TEST(ItemNames, IndexesHandlesAndLooseTexts) {
    // The rows differ in ways a user would not type exactly: padding inside the angle brackets, a
    // tab between columns, and a last row that only begins like "Layer Table".
    const std::vector<std::string> rows = {"<PxDbCircle           1E  >",
                                           "<PxDbLine             1F  >", "Layer Table",
                                           "Name\tValue", "layer table x"};
    struct Case {
        const char* name;
        int expected;
    };
    // "#" takes an index from 0, so "#4" is the last row and "#5" is none. "=" takes a handle in
    // either case. Other texts match with case and spacing ignored, so "LayerTable" finds row 2
    // but not the longer row 4, and "Name" finds row 3 by its first column.
    const Case cases[] = {
        {"#0", 0},          {"#4", 4},
        {"#5", -1},         {"#x", -1},
        {"=1F", 1},         {"=1e", 0},
        {"=20", -1},        {"<PxDbLine 1F>", 1},
        {"Layer Table", 2}, {"layer table", 2},
        {"Name", 3},        {"Name\tValue", 3},
        {"LayerTable", 2},  {"nothing like", -1},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vstlFindItemName(rows, c.name), c.expected) << c.name;
}

TEST(ItemNames, ALooseTextThatFitsSeveralItemsFitsNone) {
    // No row is exactly "on" and all three fit loosely, so none is chosen rather than the first. A
    // handle that two rows share is refused in the same way.
    EXPECT_EQ(vstlFindItemName({"On", "ON", "on "}, "on"), -1);
    EXPECT_EQ(vstlFindItemName({"On", "ON"}, "ON"), 1) << "the exact text still names one";
    EXPECT_EQ(vstlFindItemName({"<A 1F>", "<B 1F>"}, "=1F"), -1);
}

TEST(DialogChanges, OnlyTheChangedLinesUnderTheirControl) {
    const std::string before = "Dialog \"D\" (template 1)\n"
                               "  10 tree\n"
                               "    A (selected)\n"
                               "    B\n"
                               "  11 check box \"On\" unchecked\n"
                               "  12 list\n"
                               "    row 1\n"
                               "    row 2\n";
    const std::string after = "Dialog \"D\" (template 1)\n"
                              "  10 tree\n"
                              "    A\n"
                              "    B (selected)\n"
                              "  11 check box \"On\" unchecked\n"
                              "  12 list\n"
                              "    row 1\n";
    // Both tree rows changed their selection mark, so they appear under the tree's own line,
    // repeated as a heading although it is unchanged. The check box and row 1 are the same and
    // left out; row 2 exists only before and is marked as gone. The result has no final line
    // break.
    EXPECT_EQ(vstlDialogChanges(before, after), "  10 tree\n"
                                                "    A\n"
                                                "    B (selected)\n"
                                                "  12 list\n"
                                                "    (gone) row 2");
    EXPECT_EQ(vstlDialogChanges(before, before), "");
    // Only the title line is shared with the listing before, so the full new text is expected,
    // again without its last line break.
    const std::string otherPage = "Dialog \"D\" (template 1)\n"
                                  "  9 tabs A | [B]\n"
                                  "  13 edit \"x\"\n";
    EXPECT_EQ(vstlDialogChanges(before, otherPage), otherPage.substr(0, otherPage.size() - 1))
        << "most lines changed: the whole dialog";
}

} // namespace
