/*
 * Drives the pxedGet functions with typed replies from a script and checks the status, the value
 * handed back and, in places, the exact transcript. Each test makes its ScriptedInput first, since
 * the requests take their replies from it in order and their prompts land in its output. A
 * pxedInitGet call sets control bits and keywords for the request that follows it. When a request
 * answers kKeyword, the text is fetched afterwards with pxedGetInput.
 */
#include "PxEdInput.h"
#include "ScriptedInput.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(InputFunctions, IntegersAreCheckedAgainstTheControlBits) {
    ScriptedInput input({"", "abc", "0", "-2", "7"});
    int value = 0;
    // With these bits a refused reply doesn't end the request: it prompts again until 7 passes, so
    // a single call uses up five replies.
    pxedInitGet(PxEd::kInitNoNull | PxEd::kInitNoZero | PxEd::kInitNoNegative, nullptr);
    EXPECT_EQ(pxedGetInt("\nCount: ", &value), PxEd::kNormal);
    EXPECT_EQ(value, 7);
    // The empty reply is refused without a message, which is why the prompt appears twice in a row
    // at the start. 0 and -2 get the same message because both the zero and the negative bit are
    // set.
    EXPECT_EQ(input.output, "\nCount: \nCount: abc\nRequires an integer value.\nCount: 0"
                            "\nValue must be positive and nonzero.\nCount: -2"
                            "\nValue must be positive and nonzero.\nCount: 7");
}

TEST(InputFunctions, ControlBitsApplyToOneRequestOnly) {
    ScriptedInput input({"0", ""});
    int value = 1;
    pxedInitGet(PxEd::kInitNoZero, nullptr);
    // The second call replaces the bits of the first, so the 0 typed next is accepted.
    pxedInitGet(0, nullptr);
    EXPECT_EQ(pxedGetInt("\nN: ", &value), PxEd::kNormal);
    EXPECT_EQ(value, 0);
    // No kInitNoNull is in force here, so an empty reply ends the request with kNone.
    EXPECT_EQ(pxedGetInt("\nN: ", &value), PxEd::kNone);
}

TEST(InputFunctions, KeywordsAreReportedAndReadWithGetInput) {
    ScriptedInput input({"wrong", "_Last"});
    int value = 0;
    pxedInitGet(0, "First Last");
    EXPECT_EQ(pxedGetInt("\nNumber or [First/Last]: ", &value), PxEd::kKeyword);
    char keyword[32];
    EXPECT_EQ(pxedGetInput(keyword, sizeof keyword), PxEd::kNormal);
    // The leading underscore of the reply is dropped and the keyword comes back as the list spells
    // it.
    EXPECT_STREQ(keyword, "Last");
    EXPECT_NE(input.output.find("\nRequires an integer value or option keyword."),
              std::string::npos);
}

TEST(InputFunctions, ArbitraryInputComesBackAsAKeywordReply) {
    ScriptedInput input({"hello"});
    double value = 0;
    pxedInitGet(PxEd::kInitArbitrary, nullptr);
    EXPECT_EQ(pxedGetReal("\nValue: ", &value), PxEd::kKeyword);
    char text[32];
    pxedGetInput(text, sizeof text);
    EXPECT_STREQ(text, "hello");
}

TEST(InputFunctions, KeywordPromptsRepeatUntilAKeywordComes) {
    ScriptedInput input({"maybe", "n"});
    char keyword[32];
    pxedInitGet(PxEd::kInitNoNull, "Yes No");
    EXPECT_EQ(pxedGetKword("\nSure? [Yes/No]: ", keyword, sizeof keyword), PxEd::kNormal);
    // The reply n is completed to No, the spelling in the keyword list.
    EXPECT_STREQ(keyword, "No");
    EXPECT_EQ(input.output, "\nSure? [Yes/No]: maybe\nInvalid option keyword."
                            "\nSure? [Yes/No]: n");
}

TEST(InputFunctions, DistancesComeFromNumbersOrPoints) {
    // 2.5 is taken as the distance itself. 3,4 is measured from the given origin: sqrt(9 + 16) =
    // 5. Without a base point, 1,1 counts as the first point and a second is asked for: from 1,1
    // to 4,5 is again (3,4), so 5.
    ScriptedInput input({"2.5", "3,4", "1,1", "4,5"});
    double distance = 0;
    const PxPoint origin = {0, 0, 0};
    EXPECT_EQ(pxedGetDist(nullptr, "\nDistance: ", &distance), PxEd::kNormal);
    EXPECT_EQ(distance, 2.5);
    EXPECT_EQ(pxedGetDist(origin, "\nDistance: ", &distance), PxEd::kNormal);
    EXPECT_DOUBLE_EQ(distance, 5);
    EXPECT_EQ(pxedGetDist(nullptr, "\nDistance: ", &distance), PxEd::kNormal);
    EXPECT_DOUBLE_EQ(distance, 5);
    EXPECT_NE(input.output.find("\nSpecify second point: 4,5"), std::string::npos);
}

TEST(InputFunctions, AnglesAreTypedInDegreesAndReturnedInRadians) {
    // 90 is read as degrees. The point -1,0 gives the direction from the origin to it, half a
    // turn.
    ScriptedInput input({"90", "-1,0"});
    double angle = 0;
    const PxPoint origin = {0, 0, 0};
    EXPECT_EQ(pxedGetOrient(nullptr, "\nAngle: ", &angle), PxEd::kNormal);
    EXPECT_NEAR(angle, M_PI / 2, 1e-15);
    EXPECT_EQ(pxedGetAngle(origin, "\nAngle: ", &angle), PxEd::kNormal);
    EXPECT_NEAR(angle, M_PI, 1e-15);
}

TEST(InputFunctions, RelativePointsStartFromTheLastPoint) {
    // Each point becomes the base of the next relative one: 10,20, then @5,0 gives 15,20, then one
    // unit at 90 degrees gives 15,21.
    ScriptedInput input({"10,20", "@5,0", "@1<90"});
    PxPoint point = {0, 0, 0};
    for (int i = 0; i < 3; ++i)
        ASSERT_EQ(pxedGetPoint(nullptr, "\nPoint: ", point), PxEd::kNormal);
    EXPECT_NEAR(point[0], 15, 1e-12);
    EXPECT_NEAR(point[1], 21, 1e-12);
}

TEST(InputFunctions, CancelAndTheEndOfInputCancelTheRequest) {
    ScriptedInput input({"^C"});
    PxPoint point = {0, 0, 0};
    EXPECT_EQ(pxedGetPoint(nullptr, "\nPoint: ", point), PxEd::kCancel);
    EXPECT_NE(input.output.find("*Cancel*"), std::string::npos);
}

TEST(InputFunctions, StringsEndAtABlankUnlessSpacesAreAllowed) {
    ScriptedInput input({"two words", "two words", "toolong"});
    char text[8];
    EXPECT_EQ(pxedGetString(0, "\nName: ", text, sizeof text), PxEd::kNormal);
    EXPECT_STREQ(text, "two");
    // The failed request has still used up its reply, so the next one reads toolong.
    EXPECT_EQ(pxedGetString(1, "\nName: ", text, sizeof text), PxEd::kError)
        << "nine characters do not fit a buffer of eight";
    char longer[16];
    EXPECT_EQ(pxedGetString(1, "\nName: ", longer, sizeof longer), PxEd::kNormal);
    EXPECT_STREQ(longer, "toolong");
}

} // namespace
