/*
 * Checks which characters a text shows, how much room they take and which of them a point hits.
 * The tests rest on one model: after control codes are replaced, each character fills a cell 0.6
 * of the text size wide, scaled by the width factor. Picking then finds the cell under a point.
 */
#include "PxGiContext.h"
#include "PxGiTextStyle.h"
#include "gi/VstlGeometryRecorder.h"
#include "gi/VstlRecordingContext.h"
#include "gi/VstlRecordingTraits.h"

#include <gtest/gtest.h>

namespace {

TEST(TextStyle, ControlCodesOfNonRawTexts) {
    struct Case {
        const char* text;
        int length;
        bool raw;
        const char* shown;
        int characters;
    };
    // A given length cuts the text but does not reach past its terminator, as "AB" with 10 shows.
    // An unknown code such as %%x stays as typed. Some results are split into two literals because
    // a hex escape would swallow the digits after it.
    const Case cases[] = {
        {"90%%d", -1, false, "90\xC2\xB0", 3},
        {"%%p0.5", -1, false,
         "\xC2\xB1"
         "0.5",
         4},
        {"%%c20", -1, false,
         "\xE2\x8C\x80"
         "20",
         3},
        {"100%%%", -1, false, "100%", 4},
        {"%%uA%%U", -1, false, "A", 1},
        {"%%x", -1, false, "%%x", 3},
        {"90%%d", -1, true, "90%%d", 5},
        {"ABCDEF", 3, false, "ABC", 3},
        {"AB", 10, false, "AB", 2},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PxGiTextStyle::displayText(c.text, c.length, c.raw), c.shown) << c.text;
        EXPECT_EQ(PxGiTextStyle::characterCount(c.text, c.length, c.raw), c.characters) << c.text;
    }
}

TEST(TextStyle, ExtentsFollowSizeWidthFactorAndObliquing) {
    PxGiTextStyle style("monospace", 2.0, 0.5);
    PxGePoint2d low;
    PxGePoint2d high;
    // Three characters of 0.6 * 2 * 0.5.
    style.extentsBox("abc", -1, false, low, high);
    EXPECT_DOUBLE_EQ(high.x, 1.8);
    EXPECT_DOUBLE_EQ(high.y, 2.0);
    // Slanted by 45 degrees the top leans one text size to the right.
    style.setObliquingAngle(0.785398163397448309616);
    style.extentsBox("abc", -1, false, low, high);
    // The lean adds 2 * tan(45°) = 2 to the width of 1.8; the width factor does not shrink it.
    EXPECT_NEAR(high.x, 3.8, 1e-12);
    EXPECT_DOUBLE_EQ(low.x, 0.0);
}

TEST(TextStyle, CharacterUnderAPickPoint) {
    VstlRecordingTraits traits;
    VstlClipStack clips;
    const VstlRecordingContext context(nullptr, traits, clips);
    const PxGiTextStyle style;
    struct Case {
        PxGePoint3d pick;
        bool project;
        int index;
    };
    // "ABC" from the origin along X, cells 0.6 wide and 1 high; tolerance 0.1.
    const Case cases[] = {
        {{0.7, 0.5, 0}, false, 1},  {{1.85, 0.5, 0}, false, 2}, {{2.0, 0.5, 0}, false, -1},
        {{0.7, 1.5, 0}, false, -1}, {{0.7, 0.5, 1}, false, -1}, {{0.7, 0.5, 1}, true, 1},
    };
    // The text ends at 1.8, so 1.85 lies within the tolerance and hits the last character, while
    // 2.0 is beyond 1.9. A point 1 above the text plane hits only when it is projected first.
    for (const Case& c : cases) {
        PxGePoint3d corner;
        PxGeVector3d advance;
        const int index = context.textCharacterAt(
            style, "ABC", -1, false, PxGePoint3d::kOrigin, PxGeVector3d::kZAxis,
            PxGeVector3d::kXAxis, c.pick, 0.1, 0, -1, c.project, &corner, &advance, nullptr);
        EXPECT_EQ(index, c.index) << c.pick.x << " " << c.pick.y << " " << c.pick.z;
        // Character 1 starts after one cell, hence the corner at 0.6.
        if (index == 1) {
            EXPECT_TRUE(corner.isEqualTo(PxGePoint3d(0.6, 0, 0)));
            EXPECT_TRUE(advance.isEqualTo(PxGeVector3d(0.6, 0, 0)));
        }
    }
}

} // namespace
