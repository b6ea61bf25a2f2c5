/*
 * Checks the keyword list and the parsers for points, numbers and angles directly on text, without
 * any prompting. A reply that does not fit gives an empty optional, which the tests check for
 * refusals. Most cases sit in tables or lists, and the failing text is added to the message so
 * that a broken entry can be found.
 */
#include "ed/VstlInputParse.h"
#include "ed/VstlKeywordList.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(KeywordList, MatchesAbbreviationsFromTheLeadingCapitals) {
    VstlKeywordList list("ENtities Nested EDitor Database Services Registry");
    struct Case {
        const char* reply;
        const char* expected; // null: no match
    };
    // A reply must cover at least the leading capitals and may go on through the keyword, but not
    // past its end. So "E" is too short for both ENtities and EDitor, while "edi" is enough for
    // EDitor. After an underscore the global name has to be complete, hence "_data" fails.
    const Case cases[] = {
        {"en", "ENtities"},
        {"ENTITIES", "ENtities"},
        {"E", nullptr},
        {"N", "Nested"},
        {"nest", "Nested"},
        {"Nestedx", nullptr},
        {"ed", "EDitor"},
        {"edi", "EDitor"},
        {"d", "Database"},
        {"R", "Registry"},
        {"_Database", "Database"},
        {"_data", nullptr},
        {"x", nullptr},
        {"", nullptr},
    };
    for (const Case& c : cases) {
        std::optional<std::string> match = list.match(c.reply);
        if (c.expected == nullptr)
            EXPECT_FALSE(match) << "'" << c.reply << "' matched " << match.value_or("");
        else
            EXPECT_EQ(match.value_or("(none)"), c.expected) << "'" << c.reply << "'";
    }
}

TEST(KeywordList, LocalNamesStandForTheGlobalNamesInTheSamePlace) {
    // The lone underscore separates local names from global ones, paired by position: Ja gives Yes
    // and Nein gives No.
    VstlKeywordList list("Ja Nein _ Yes No");
    EXPECT_EQ(list.match("j").value_or(""), "Yes");
    EXPECT_EQ(list.match("nein").value_or(""), "No");
    EXPECT_EQ(list.match("_No").value_or(""), "No");
    EXPECT_FALSE(list.match("_Nein"));
    EXPECT_FALSE(list.match("Yes")) << "global names need the underscore";
}

TEST(KeywordList, CapitalsInsideAKeywordAreItsAbbreviation) {
    // "x" matches the capital alone and "ex" matches the start of the word up to the capital, but
    // "e" stops short of it.
    VstlKeywordList list("eXit Undo");
    EXPECT_EQ(list.match("x").value_or(""), "eXit");
    EXPECT_EQ(list.match("ex").value_or(""), "eXit");
    EXPECT_FALSE(list.match("e"));
    EXPECT_EQ(list.match("u").value_or(""), "Undo");
}

TEST(KeywordList, AnAllLowerCaseKeywordMustBeTypedInFull) {
    VstlKeywordList list("done");
    EXPECT_FALSE(list.match("do"));
    EXPECT_EQ(list.match("DONE").value_or(""), "done");
}

TEST(PointInput, ReadsAbsoluteRelativeAndPolarPoints) {
    // The height of 2 tells the cases apart: "3,4" gets z 0, while "@2,0" keeps z 2 from the last
    // point. "@5<90" adds 5 to y, giving 1,6,2.
    const VstlPoint3 last = {1, 1, 2};
    struct Case {
        const char* text;
        VstlPoint3 expected;
    };
    const Case cases[] = {
        {"3,4", {3, 4, 0}},  {"3,4,1", {3, 4, 1}},  {"-1.5,2e1", {-1.5, 20, 0}},
        {"@2,0", {3, 1, 2}}, {"@2,0,1", {3, 1, 3}}, {"@5<90", {1, 6, 2}},
        {"5<0", {5, 0, 0}},  {"2<180", {-2, 0, 0}}, {"@", {1, 1, 2}},
    };
    for (const Case& c : cases) {
        std::optional<VstlPoint3> point = vstlParsePoint(c.text, last);
        ASSERT_TRUE(point) << c.text;
        for (size_t i = 0; i < 3; ++i)
            EXPECT_NEAR((*point)[i], c.expected[i], 1e-12) << c.text << " coordinate " << i;
    }
}

TEST(PointInput, RefusesWhatIsNotAPoint) {
    for (const char* text : {"3", "a,b", "1,2,3,4", "1,,2", "<30", "@x<1", "1,2,"})
        EXPECT_FALSE(vstlParsePoint(text, {0, 0, 0})) << text;
    // Each number fits, but added to the last point it overflows.
    for (const char* text : {"@1e308,0", "@0,-1e308", "@0,0,1e308", "@1e308<0", "@1e308<270"})
        EXPECT_FALSE(vstlParsePoint(text, {1e308, -1e308, 1e308})) << text;
}

TEST(NumberInput, ReadsDecimalNumbersAndDegrees) {
    // No expected value is 0, so the fallback of 0 makes a refused text fail the comparison.
    EXPECT_EQ(vstlParseReal("12.5").value_or(0), 12.5);
    EXPECT_EQ(vstlParseReal("+3").value_or(0), 3);
    EXPECT_FALSE(vstlParseReal("1.2.3"));
    EXPECT_FALSE(vstlParseReal("inf"));
    EXPECT_EQ(vstlParseInt("-7").value_or(0), -7);
    EXPECT_FALSE(vstlParseInt("7.5"));
    // The value is larger than a 32-bit int can hold and is refused, not cut down.
    EXPECT_FALSE(vstlParseInt("99999999999"));
    EXPECT_NEAR(vstlParseAngle("90").value_or(0), M_PI / 2, 1e-15);
}

} // namespace
