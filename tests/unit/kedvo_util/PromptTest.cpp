/*
 * Checks the prompt classes for numbers, angles, distances, points, keywords and strings, and the
 * array that builds keyword lists. ScriptedInput hands out its answers in order, one for each
 * question asked, and collects the questions, echoed answers and messages in output. An empty
 * answer stands for RETURN and "^C" for a cancel. A prompt that rejects an answer asks again
 * within the same execute(), so a script needs an extra answer for each rejection.
 */
#include "ScriptedInput.h"
#include "util/KedvoKeywordArray.h"
#include "util/KedvoUiPrAngle.h"
#include "util/KedvoUiPrCorner.h"
#include "util/KedvoUiPrDist.h"
#include "util/KedvoUiPrInt.h"
#include "util/KedvoUiPrKeyWord.h"
#include "util/KedvoUiPrPoint.h"
#include "util/KedvoUiPrString.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using Result = KedvoUiPrBase::PromptResult;

TEST(Prompts, IntegerRangeIsCheckedAndTheQuestionRepeated) {
    // 11 lies outside 1 to 10, so execute() prints the range, asks again and takes 5.
    ScriptedInput input({"11", "5"});
    KedvoUiPrInt prompt("Count", KedvoUiPrInt::kRange);
    prompt.setRange(1, 10);
    EXPECT_EQ(prompt.execute(), Result::kOk);
    EXPECT_EQ(prompt.value(), 5);
    EXPECT_EQ(input.output, "\nCount: 11\nValue must be in range 1 to 10.\nCount: 5");
}

TEST(Prompts, AnIntegerDefaultIsTakenOnReturnEvenOutsideTheRange) {
    ScriptedInput input({""});
    KedvoUiPrIntDef prompt("Count", KedvoUiPrInt::kRange, 5);
    // The default 5 lies outside 1 to 3 and is still returned: RETURN takes it without a range
    // check.
    prompt.setRange(1, 3);
    EXPECT_EQ(prompt.execute(), Result::kOk);
    EXPECT_EQ(prompt.value(), 5);
    EXPECT_EQ(input.output, "\nCount<5>: ");
}

TEST(Prompts, NumericPromptsReportKeywords) {
    // The abbreviation "d" is reported as the full word "Done". The later comparison with the
    // picked word does respect case, so "done" does not match.
    ScriptedInput input({"d"});
    KedvoUiPrInt prompt("Count or [Done]", KedvoUiPrInt::kAny);
    prompt.setKeyWords("Done");
    EXPECT_EQ(prompt.execute(), Result::kKeyword);
    EXPECT_STREQ(prompt.keyWordPicked(), "Done");
    EXPECT_TRUE(prompt.isKeyWordPicked("Done"));
    EXPECT_FALSE(prompt.isKeyWordPicked("done"));
}

TEST(Prompts, ThePlainAngleTreatsReturnAsCancelTheDefaultOneTakesTheDefault) {
    ScriptedInput input({"", ""});
    KedvoUiPrAngle plain("Angle");
    // Even with none allowed, the plain angle prompt answers RETURN with kCancel, whereas the
    // point prompt further down gives kNone.
    plain.setAllowNone(true);
    EXPECT_EQ(plain.execute(), Result::kCancel);
    KedvoUiPrAngleDef withDefault("Angle", M_PI / 2);
    EXPECT_EQ(withDefault.execute(), Result::kOk);
    EXPECT_DOUBLE_EQ(withDefault.value(), M_PI / 2);
    // The default is held in radians and shown in degrees, so pi / 2 appears as 90.
    EXPECT_EQ(input.output, "\nAngle: \nAngle<90>: ");
}

TEST(Prompts, DistanceRangeUsesTheDrawingsUnits) {
    ScriptedInput input({"3", "1.5"});
    KedvoUiPrDist prompt("Radius", KedvoUiPrDist::kRange);
    prompt.setRange(1, 2);
    EXPECT_EQ(prompt.execute(), Result::kOk);
    EXPECT_DOUBLE_EQ(prompt.value(), 1.5);
    // The limits were given as 1 and 2 but appear with four decimals, as distances in the current
    // units; the typed answer is echoed as it was entered.
    EXPECT_EQ(input.output, "\nRadius: 3\nValue must be in range 1.0000 to 2.0000.\nRadius: 1.5");
}

TEST(Prompts, DistanceTypesSetTheHostsSignChecks) {
    // -1 and 0 are both turned down before 2 is accepted, all within one execute().
    ScriptedInput input({"-1", "0", "2"});
    KedvoUiPrDist prompt("Length", KedvoUiPrDist::kNoNegNoZero);
    EXPECT_EQ(prompt.execute(), Result::kOk);
    EXPECT_DOUBLE_EQ(prompt.value(), 2);
}

TEST(Prompts, APointPromptThatAllowsNoneReturnsNoneOnReturn) {
    ScriptedInput input({"", "1,2,3"});
    KedvoUiPrPoint prompt("Point");
    // The setting holds for later calls too: the same prompt first returns kNone for RETURN and
    // then takes a point.
    prompt.setAllowNone(true);
    EXPECT_EQ(prompt.execute(), Result::kNone);
    EXPECT_EQ(prompt.execute(), Result::kOk);
    EXPECT_EQ(prompt.value().x, 1);
    EXPECT_EQ(prompt.value().z, 3);
}

TEST(Prompts, ACornerIsAPointFromTheBasePoint) {
    // The "@" makes the second answer relative to the base point: (1, 1) plus (2, 3) gives (3, 4).
    // The base comes from the corner prompt's constructor and not from the first prompt.
    ScriptedInput input({"1,1", "@2,3"});
    KedvoUiPrPoint first("First corner");
    KedvoUiPrCorner corner("Other corner", PxGePoint3d(1, 1, 0));
    ASSERT_EQ(first.execute(), Result::kOk);
    EXPECT_EQ(corner.execute(), Result::kOk);
    EXPECT_EQ(corner.value().x, 3);
    EXPECT_EQ(corner.value().y, 4);
}

TEST(Prompts, KeywordDefaultsExpandToTheFirstMatchingWord) {
    ScriptedInput input({"", "y"});
    // The default "N" is shown as written but returned as "No", the first keyword it abbreviates.
    // A typed "y" becomes "Yes" in the same way.
    KedvoUiPrKeyWordDef prompt("Continue? [Yes/No]", "Yes No _ Yes No", "N");
    EXPECT_EQ(prompt.execute(), Result::kOk);
    EXPECT_STREQ(prompt.keyWordPicked(), "No");
    EXPECT_EQ(prompt.execute(), Result::kOk);
    EXPECT_STREQ(prompt.keyWordPicked(), "Yes");
    EXPECT_EQ(input.output, "\nContinue? [Yes/No]<N>: \nContinue? [Yes/No]<N>: y");
}

TEST(Prompts, AKeywordPromptWithoutDefaultReturnsNoneOnReturnOnlyWhenAllowed) {
    ScriptedInput input({"", "Nested"});
    KedvoUiPrKeyWord prompt("Pick [ENtities/Nested]", "ENtities Nested _ ENtities Nested");
    prompt.setAllowNone(true);
    EXPECT_EQ(prompt.execute(), Result::kNone);
    // With none no longer allowed, the second call returns the typed word as kOk. A keyword prompt
    // reports its words this way, while numeric prompts use kKeyword.
    prompt.setAllowNone(false);
    EXPECT_EQ(prompt.execute(), Result::kOk);
    EXPECT_STREQ(prompt.keyWordPicked(), "Nested");
}

TEST(Prompts, StringsTakeNoKeywordsAndDefaultsOnReturn) {
    ScriptedInput input({"", "two words", ""});
    KedvoUiPrString plain("Name", true);
    // A string prompt does not accept keywords: the call returns 2 and the list stays empty.
    EXPECT_EQ(plain.setKeyWords("A B"), 2);
    EXPECT_STREQ(plain.keyWords(), "");
    // RETURN without a default is a valid empty string here, so the result is kOk and not kNone.
    EXPECT_EQ(plain.execute(), Result::kOk);
    EXPECT_STREQ(plain.value(), "");
    EXPECT_EQ(plain.execute(), Result::kOk);
    EXPECT_STREQ(plain.value(), "two words");
    KedvoUiPrStringDef withDefault("Name", false, "Standard");
    EXPECT_EQ(withDefault.execute(), Result::kOk);
    EXPECT_STREQ(withDefault.value(), "Standard");
}

TEST(Prompts, CancelEndsEveryPrompt) {
    // One cancel for each of the three prompts; none of them asks again after it.
    ScriptedInput input({"^C", "^C", "^C"});
    KedvoUiPrInt integer("N", KedvoUiPrInt::kAny);
    KedvoUiPrPoint point("P");
    KedvoUiPrString text("S", false);
    EXPECT_EQ(integer.execute(), Result::kCancel);
    EXPECT_EQ(point.execute(), Result::kCancel);
    EXPECT_EQ(text.execute(), Result::kCancel);
}

TEST(KeywordArray, BuildsTheKeywordListAndTheOptionsDisplay) {
    KedvoKeywordArray keywords(nullptr);
    keywords.addKeyword("ENtities", "ENtities");
    // The optional third argument replaces the word in the display only; the keyword list still
    // uses "Nested".
    keywords.addKeyword("Nested", "Nested", "Nested entities");
    CString list;
    CString display;
    EXPECT_STREQ(keywords.keywordList(list), "ENtities Nested _ ENtities Nested");
    EXPECT_STREQ(keywords.optionsDisplay(display), "[ENtities/Nested entities]");
    int index = -1;
    EXPECT_TRUE(keywords.findKeyword("Nested", index));
    EXPECT_EQ(index, 1);
    EXPECT_FALSE(keywords.findKeyword("nested", index));
}

TEST(KeywordArray, HiddenAndDisabledEntriesStayOutOfTheDisplay) {
    KedvoKeywordArray keywords(nullptr);
    keywords.addKeyword("Yes", "Yes");
    keywords.addKeyword("No", "No");
    keywords.addKeyword("Maybe", "Maybe");
    // A hidden entry can still be typed, so it stays in the keyword list and is missing only from
    // the display. A disabled one drops out of both.
    keywords.at(1)->isHidden = true;
    keywords.at(2)->isEnabled = false;
    CString list;
    CString display;
    EXPECT_STREQ(keywords.keywordList(list), "Yes No _ Yes No");
    EXPECT_STREQ(keywords.optionsDisplay(display), "[Yes]");
    keywords.deleteAll();
    // With no entries the display is empty, without a bare pair of brackets.
    EXPECT_STREQ(keywords.optionsDisplay(display), "");
}

} // namespace
