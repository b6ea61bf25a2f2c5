/*
 * Drives interactive selection with scripted input lines and checks what userSelect returns, the
 * mode string it builds from flags and arguments, and the ids left in the set. The drawing opened
 * before a test is closed again after it.
 */
#include "ScriptedInput.h"
#include "ap/VstlDocManager.h"
#include "util/KedvoSelSet.h"

#include <gtest/gtest.h>

namespace {

// Selections are made in the current drawing.
class SelSet : public ::testing::Test {
protected:
    void SetUp() override { vstlDocManager().appContextNewDocument(nullptr); }
    void TearDown() override { vstlDocManager().closeAll(); }
};

TEST_F(SelSet, TheModeStringFollowsTheFlags) {
    // Three empty lines, one bare Return for each of the three userSelect calls below.
    ScriptedInput input({"", "", ""});
    KedvoSelSet plain;
    plain.userSelect();
    EXPECT_STREQ(plain.modeString(), "_");
    // Passing the two arguments, even as null, adds ":$" to the plain "_" mode.
    plain.userSelect(nullptr, nullptr);
    EXPECT_STREQ(plain.modeString(), "_:$");
    KedvoSelSet single;
    single.setAllowSingleOnly(true);
    single.setAllowDuplicates(true);
    single.userSelect();
    EXPECT_STREQ(single.modeString(), "_+L+.:S:D");
}

TEST_F(SelSet, ReturnWithNothingPickedLeavesAnEmptySet) {
    ScriptedInput input({""});
    KedvoSelSet selection;
    EXPECT_EQ(selection.userSelect(), KedvoSelSet::kNone);
    PxArray<PxDbObjectId> ids;
    selection.asArray(ids);
    EXPECT_TRUE(ids.isEmpty());
    EXPECT_EQ(input.output.find("Invalid selection set"), std::string::npos);
}

TEST_F(SelSet, ACancelIsReported) {
    ScriptedInput input({"^C"});
    KedvoSelSet selection;
    EXPECT_EQ(selection.userSelect(), KedvoSelSet::kCanceled);
    EXPECT_EQ(selection.lastStatus(), KedvoSelSet::kCanceled);
}

} // namespace
