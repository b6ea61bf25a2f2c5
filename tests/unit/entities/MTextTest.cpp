#include "EntityTestSupport.h"

#include "PxDbMText.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// The expected corners run top left, top right, bottom left, bottom right in the text's own
// directions, so a rotated text keeps that order.
void expectCorners(const PxDbMText& text, const std::vector<PxGePoint3d>& expected) {
    PxGePoint3dArray points;
    ASSERT_EQ(text.getBoundingPoints(points), Vstl::eOk);
    ASSERT_EQ(points.length(), static_cast<int>(expected.size()));
    for (int i = 0; i < points.length(); ++i) {
        SCOPED_TRACE(i);
        expectNear(points[i], expected[static_cast<std::size_t>(i)]);
    }
}

PxDbMText* mtext(const char* contents, double height, double width) {
    auto* text = new PxDbMText();
    text->setContents(contents);
    text->setTextHeight(height);
    text->setWidth(width);
    return text;
}

} // namespace

using MTextTest = EntityTest;

// "AB" and "CDEF" at height 1: 2.4 wide (4 x 0.6), 1 + 5/3 high.
TEST_F(MTextTest, BoundingPointsFollowTheAttachment) {
    std::unique_ptr<PxDbMText> text(mtext("AB\\PCDEF", 1.0, 10.0));
    const double height = 1.0 + 5.0 / 3.0;
    EXPECT_NEAR(text->actualWidth(), 2.4, 1e-12);
    EXPECT_NEAR(text->actualHeight(), height, 1e-12);
    expectCorners(*text, {{0, 0, 0}, {2.4, 0, 0}, {0, -height, 0}, {2.4, -height, 0}});

    text->setAttachment(PxDbMText::kMiddleCenter);
    text->setLocation(PxGePoint3d(10, 10, 0));
    expectCorners(*text, {{8.8, 10 + height / 2, 0},
                          {11.2, 10 + height / 2, 0},
                          {8.8, 10 - height / 2, 0},
                          {11.2, 10 - height / 2, 0}});

    // Before the turn the box spans x from -2.4 to 0 and y from 0 to height. A quarter turn sends
    // (x, y) to (-y, x), so the top left corner (-2.4, height) lands at (-height, -2.4).
    text->setAttachment(PxDbMText::kBottomRight);
    text->setLocation(PxGePoint3d::kOrigin);
    text->setRotation(kPi / 2);
    // Turned a quarter: X runs up, the top of the text faces -X.
    expectCorners(*text, {{-height, -2.4, 0}, {-height, 0, 0}, {0, -2.4, 0}, {0, 0, 0}});
    EXPECT_EQ(text->setAttachment(static_cast<PxDbMText::AttachmentPoint>(10)),
              Vstl::eInvalidInput);
}

TEST_F(MTextTest, WrapsAtTheWidthAndSpacesLinesByTheFactor) {
    std::unique_ptr<PxDbMText> text(mtext("AAA BBB CCC", 1.0, 5.0));
    // "AAA BBB" takes 7 x 0.6 = 4.2, within 5; with " CCC" the line would need 11 x 0.6 = 6.6.
    ASSERT_EQ(text->lines(), (std::vector<std::string>{"AAA BBB", "CCC"}));
    EXPECT_NEAR(text->actualWidth(), 4.2, 1e-12);
    text->setLineSpacingFactor(2.0);
    // The one step between the two lines is 5/3 x 2 = 10/3.
    EXPECT_NEAR(text->actualHeight(), 1.0 + 10.0 / 3.0, 1e-12);
    text->setWidth(0.0);
    EXPECT_EQ(text->lines().size(), 1u) << "no width, no wrapping";
}

TEST_F(MTextTest, FormattingCodesAreNotText) {
    std::unique_ptr<PxDbMText> text(mtext("{\\fArial|b1;Bold}\\Pa\\\\b", 1.0, 0.0));
    EXPECT_STREQ(text->text().GetString(), "Bold\na\\b");
    const VstlDisplayList list = drawnList(*text);
    ASSERT_EQ(list.primitives.size(), 2u);
    EXPECT_EQ(list.primitives[1].text.text, "a\\b");
}

TEST_F(MTextTest, TransformScalesHeightAndWidth) {
    std::unique_ptr<PxDbMText> text(mtext("AB", 1.0, 3.0));
    // The scaling applies first and the translation last, so the shift of (1, 1, 0) is not
    // doubled.
    const PxGeMatrix3d transform = PxGeMatrix3d::translation(PxGeVector3d(1, 1, 0)) *
                                   PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kZAxis) *
                                   PxGeMatrix3d::scaling(2.0);
    ASSERT_EQ(text->transformBy(transform), Vstl::eOk);
    EXPECT_NEAR(text->textHeight(), 2.0, 1e-12);
    EXPECT_NEAR(text->width(), 6.0, 1e-12);
    EXPECT_NEAR(text->rotation(), kPi / 2, 1e-12);
    expectNear(text->location(), PxGePoint3d(1, 1, 0));
    EXPECT_EQ(text->transformBy(PxGeMatrix3d::scaling(PxGeScale3d(1, 3, 1))),
              Vstl::eCannotScaleNonUniformly);
}

TEST_F(MTextTest, FilesUnchanged) {
    std::unique_ptr<PxDbMText> text(mtext("one\\Ptwo", 2.5, 12.0));
    text->setAttachment(PxDbMText::kBottomCenter);
    text->setFlowDirection(PxDbMText::kTtoB);
    text->setLineSpacingStyle(PxDb::kExactly);
    text->setLineSpacingFactor(1.5);
    text->setTextStyle(db->textstyle());
    text->setRotation(0.4);
    dwgRoundTrip(*text);
    auto copy = dxfRoundTrip(*text);
    // contents() keeps the \P code, where text() gives a newline.
    EXPECT_STREQ(PxDbMText::cast(copy.get())->contents().GetString(), "one\\Ptwo");
}
