/*
 * Checks points, single-line text and attributes by position, corners, drawn output and what
 * survives being written and read back. The text tests rest on one rule: without a text style a
 * character advances 0.6 times the height, so "ABCD" at height 2 is 4.8 wide, and alignment,
 * fitting and mirroring are worked out from that. Attributes are tested for what they add to text,
 * namely the tag, prompt and flags, and for how they take their values from a definition.
 */
#include "EntityTestSupport.h"

#include "PxDbAttribute.h"
#include "PxDbAttributeDefinition.h"
#include "PxDbPoint.h"
#include "PxDbText.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Copies the corners into a standard vector, so that expectCorners can compare them with a braced
// list.
std::vector<PxGePoint3d> boundingPoints(const PxDbText& text) {
    PxGePoint3dArray points;
    EXPECT_EQ(text.getBoundingPoints(points), Vstl::eOk);
    std::vector<PxGePoint3d> result;
    for (int i = 0; i < points.length(); ++i)
        result.push_back(points[i]);
    return result;
}

// The order matters: corners run along the baseline and back over the top, starting at the text's
// own lower left, so turned text starts at the same corner. The size assertion must come first, as
// the loop indexes both vectors.
void expectCorners(const PxDbText& text, const std::vector<PxGePoint3d>& expected) {
    const std::vector<PxGePoint3d> actual = boundingPoints(text);
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(actual[i], expected[i]);
    }
}

} // namespace

using PointTest = EntityTest;

TEST_F(PointTest, ExtentsFollowTheThicknessAlongTheNormal) {
    PxDbPoint point(PxGePoint3d(1, 2, 3));
    point.setThickness(2.0);
    PxDbExtents extents;
    ASSERT_EQ(point.getGeomExtents(extents), Vstl::eOk);
    expectNear(extents.minPoint(), PxGePoint3d(1, 2, 3));
    // The normal was left as it was, along +Z, so thickness 2 takes z from 3 to 5 and leaves x and
    // y alone.
    expectNear(extents.maxPoint(), PxGePoint3d(1, 2, 5));
}

TEST_F(PointTest, RotationTurnsPositionAndEcsRotation) {
    PxDbPoint point(PxGePoint3d(1, 2, 3));
    point.setEcsRotation(0.3);
    ASSERT_EQ(point.transformBy(PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kZAxis)), Vstl::eOk);
    // A quarter turn about the origin takes (x, y) to (-y, x), so (1, 2) becomes (-2, 1), and z
    // stays.
    expectNear(point.position(), PxGePoint3d(-2, 1, 3));
    EXPECT_NEAR(point.ecsRotation(), 0.3 + kPi / 2, 1e-12);
}

TEST_F(PointTest, GripsSnapsAndBadGripIndex) {
    PxDbPoint point(PxGePoint3d(1, 2, 3));
    PxGePoint3dArray snaps;
    PxIntArray ids;
    point.getOsnapPoints(PxDb::kOsModeNode, 0, {}, {}, {}, snaps, ids);
    ASSERT_EQ(snaps.length(), 1);
    // The same array is passed again without being emptied. Its length staying at 1 shows that the
    // end mode added nothing.
    point.getOsnapPoints(PxDb::kOsModeEnd, 0, {}, {}, {}, snaps, ids);
    EXPECT_EQ(snaps.length(), 1) << "a point has only a node snap";
    // The only valid grip index is 0. The refused call must also leave the point in place, or the
    // position below would come out at x = 3.
    EXPECT_EQ(point.moveGripPointsAt(PxIntArray{1}, PxGeVector3d(1, 0, 0)), Vstl::eInvalidIndex);
    EXPECT_EQ(point.moveGripPointsAt(PxIntArray{0}, PxGeVector3d(1, 0, 0)), Vstl::eOk);
    expectNear(point.position(), PxGePoint3d(2, 2, 3));
}

TEST_F(PointTest, FilesUnchanged) {
    PxDbPoint point(PxGePoint3d(1, 2, 3));
    point.setThickness(0.5);
    point.setEcsRotation(1.25);
    // A normal off the Z axis makes a reader that falls back to +Z fail the check below.
    point.setNormal(PxGeVector3d(0, 1, 0));
    auto dwg = dwgRoundTrip(point);
    auto dxf = dxfRoundTrip(point);
    expectNear(PxDbPoint::cast(dxf.get())->normal(), PxGeVector3d(0, 1, 0));
}

using TextTest = EntityTest;

// "ABCD" at height 2 is 4 x 0.6 x 2 = 4.8 wide.
TEST_F(TextTest, BoundingPointsOfLeftBaselineText) {
    PxDbText text(PxGePoint3d(10, 5, 0), "ABCD", PxDbObjectId::kNull, 2.0);
    expectCorners(text, {{10, 5, 0}, {14.8, 5, 0}, {14.8, 7, 0}, {10, 7, 0}});
    text.setRotation(kPi / 2);
    // Turned a quarter, the width runs up, 5 + 4.8 = 9.8, and the height runs toward -X, 10 - 2 =
    // 8.
    expectCorners(text, {{10, 5, 0}, {10, 9.8, 0}, {8, 9.8, 0}, {8, 5, 0}});
    PxDbExtents extents;
    text.getGeomExtents(extents);
    expectNear(extents.minPoint(), PxGePoint3d(8, 5, 0));
    expectNear(extents.maxPoint(), PxGePoint3d(10, 9.8, 0));
}

TEST_F(TextTest, AlignmentPlacesThePositionFromTheAlignmentPoint) {
    struct Case {
        PxDb::TextHorzMode horizontal;
        PxDb::TextVertMode vertical;
        PxGePoint3d position;
    };
    // The alignment point is the origin, so each position is minus the distance from the lower
    // left corner to the aligned spot. Right and top give (-4.8, -2); kTextMid takes half of both,
    // (-2.4, -1), even with the base vertical mode.
    const Case cases[] = {
        {PxDb::kTextCenter, PxDb::kTextBase, {-2.4, 0, 0}},
        {PxDb::kTextRight, PxDb::kTextTop, {-4.8, -2, 0}},
        {PxDb::kTextMid, PxDb::kTextBase, {-2.4, -1, 0}},
        {PxDb::kTextLeft, PxDb::kTextVertMid, {0, -1, 0}},
        {PxDb::kTextRight, PxDb::kTextBottom, {-4.8, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.horizontal) * 10 + static_cast<int>(c.vertical));
        // Starting at (7, 7) rather than the origin shows up a position that was not recalculated.
        PxDbText text(PxGePoint3d(7, 7, 0), "ABCD", PxDbObjectId::kNull, 2.0);
        text.setHorizontalMode(c.horizontal);
        text.setVerticalMode(c.vertical);
        // The modes are set before the point, and the position is then expected to be up to date
        // with no further call.
        text.setAlignmentPoint(PxGePoint3d::kOrigin);
        EXPECT_FALSE(text.isDefaultAlignment());
        expectNear(text.position(), c.position);
    }
}

TEST_F(TextTest, FittedAndAlignedTextSpanTheirTwoPoints) {
    PxDbText fitted(PxGePoint3d::kOrigin, "ABCD", PxDbObjectId::kNull, 2.0);
    // Fitting keeps the height and stretches the characters, while aligning below keeps their
    // proportions and changes the height.
    fitted.setHorizontalMode(PxDb::kTextFit);
    fitted.setAlignmentPoint(PxGePoint3d(6, 0, 0));
    EXPECT_NEAR(fitted.widthFactor(), 1.25, 1e-12); // 6 / (4 x 0.6 x 2)
    EXPECT_NEAR(fitted.height(), 2.0, 1e-12);

    PxDbText aligned(PxGePoint3d::kOrigin, "ABCD", PxDbObjectId::kNull, 2.0);
    aligned.setHorizontalMode(PxDb::kTextAlign);
    aligned.setAlignmentPoint(PxGePoint3d(3, 3, 0));
    EXPECT_NEAR(aligned.rotation(), kPi / 4, 1e-12);
    // The points are sqrt(18) = 4.243 apart, and the text is 4 x 0.6 = 2.4 times as wide as it is
    // high, so the height becomes about 1.768.
    EXPECT_NEAR(aligned.height(), std::sqrt(18.0) / 2.4, 1e-12);
    PxGePoint3dArray grips;
    PxIntArray modes;
    PxIntArray ids;
    aligned.getGripPoints(grips, modes, ids);
    // Text held between two points offers a grip for both.
    EXPECT_EQ(grips.length(), 2);
}

TEST_F(TextTest, MirrorKeepsTheGeometryAndFlipsTheCharacters) {
    PxDbText text(PxGePoint3d(10, 5, 0), "AB", PxDbObjectId::kNull, 2.0);
    const PxGeMatrix3d mirror =
        PxGeMatrix3d::mirroring(PxGePlane(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis));
    ASSERT_EQ(text.transformBy(mirror), Vstl::eOk);
    EXPECT_TRUE(text.isMirroredInY());
    // The mirrored baseline runs toward -X, which is a rotation of pi. That alone would turn the
    // text's top down to y = 3, so the mirrored flag is needed to keep it at y = 7.
    EXPECT_NEAR(text.rotation(), kPi, 1e-12);
    // The mirror images of (10,5), (12.4,5), (12.4,7), (10,7).
    expectCorners(text, {{-10, 5, 0}, {-12.4, 5, 0}, {-12.4, 7, 0}, {-10, 7, 0}});
}

TEST_F(TextTest, ScaleGrowsTheHeightAndNonUniformScaleIsRefused) {
    PxDbText text(PxGePoint3d(1, 1, 0), "AB", PxDbObjectId::kNull, 2.0);
    // The scaling is about the origin, so it moves the position from (1, 1) to (3, 3) as well as
    // tripling the height.
    ASSERT_EQ(text.transformBy(PxGeMatrix3d::scaling(3.0)), Vstl::eOk);
    EXPECT_NEAR(text.height(), 6.0, 1e-12);
    expectNear(text.position(), PxGePoint3d(3, 3, 0));
    EXPECT_EQ(text.transformBy(PxGeMatrix3d::scaling(PxGeScale3d(1, 2, 1))),
              Vstl::eCannotScaleNonUniformly);
}

TEST_F(TextTest, DrawsItsStringAtItsPlace) {
    PxDbText text(PxGePoint3d(10, 5, 0), "ABCD", PxDbObjectId::kNull, 2.0);
    const VstlDisplayList list = drawnList(text);
    // The whole string is one primitive, not one for each character.
    ASSERT_EQ(list.primitives.size(), 1u);
    EXPECT_EQ(list.primitives[0].kind, VstlPrimitiveKind::kText);
}

TEST_F(TextTest, DrawsItsCharactersAtTheirWidthFactor) {
    // Four characters of height 2 advance 0.6 x 2 each: 4.8 wide at width factor 1.
    for (const double widthFactor : {1.0, 0.5, 2.0}) {
        PxDbText text(PxGePoint3d(10, 5, 0), "ABCD", PxDbObjectId::kNull, 2.0);
        text.setWidthFactor(widthFactor);
        const VstlDisplayList list = drawnList(text);
        ASSERT_EQ(list.primitives.size(), 1u);
        const VstlPrimitive& drawn = list.primitives[0];
        // The factor passed on and the width of the outline are checked separately, because one
        // could be right without the other. At factor 0.5 the baseline must be 2.4 long, at 2.0 it
        // must be 9.6.
        EXPECT_NEAR(drawn.text.widthFactor, widthFactor, 1e-12);
        ASSERT_EQ(drawn.points.size(), 4u);
        EXPECT_NEAR(drawn.points[1].x - drawn.points[0].x, 4.8 * widthFactor, 1e-9)
            << "width factor " << widthFactor;
    }
}

TEST_F(TextTest, FilesUnchanged) {
    // The style comes from the test drawing, so that its id can be compared after reading.
    PxDbText text(PxGePoint3d(1, 2, 0), "Hello %%d", db->textstyle(), 2.5, 0.5);
    text.setHorizontalMode(PxDb::kTextRight);
    text.setVerticalMode(PxDb::kTextTop);
    text.setAlignmentPoint(PxGePoint3d(4, 4, 0));
    text.mirrorInX(true);
    text.setOblique(0.2);
    text.setThickness(1.0);
    auto dwg = dwgRoundTrip(text);
    auto dxf = dxfRoundTrip(text);
    hostDxfRoundTrip(text, db.get());
    // The %%d must come back as it was written, not replaced by another character.
    EXPECT_STREQ(PxDbText::cast(dxf.get())->textStringConst(), "Hello %%d");
    EXPECT_EQ(PxDbText::cast(dxf.get())->textStyle(), db->textstyle());
}

using AttributeTest = EntityTest;

TEST_F(AttributeTest, DefinitionAndAttributeFileTagPromptAndFlags) {
    PxDbAttributeDefinition definition(PxGePoint3d(1, 1, 0), "default", "part_no", "Part?");
    definition.setInvisible(true);
    definition.setVerifiable(true);
    definition.setFieldLength(12);
    // The tag was given in lower case and is stored in capitals.
    EXPECT_STREQ(definition.tagConst(), "PART_NO");
    // A tag can't contain a space.
    EXPECT_EQ(definition.setTag("two words"), Vstl::eInvalidInput);
    auto copy = dxfRoundTrip(definition);
    dwgRoundTrip(definition);
    auto* read = PxDbAttributeDefinition::cast(copy.get());
    EXPECT_STREQ(read->promptConst(), "Part?");
    EXPECT_TRUE(read->isInvisible());
    // Constant was never set. Checking it beside the two flags that were set catches flags that
    // get mixed up in the file.
    EXPECT_FALSE(read->isConstant());
    EXPECT_TRUE(read->isVerifiable());
    EXPECT_EQ(read->fieldLength(), 12);

    // The attribute is filed separately from the definition, with a flag not tried above.
    PxDbAttribute attribute(PxGePoint3d(2, 2, 0), "value", "tag");
    attribute.setPreset(true);
    auto attributeCopy = dxfRoundTrip(attribute);
    dwgRoundTrip(attribute);
    EXPECT_TRUE(PxDbAttribute::cast(attributeCopy.get())->isPreset());
}

TEST_F(AttributeTest, AttributeTakesTheDefinitionPlacedByTheBlockTransform) {
    PxDbAttributeDefinition definition(PxGePoint3d(1, 0, 0), "default", "TAG", "Prompt");
    definition.setHeight(1.0);
    definition.setConstant(true);
    PxDbAttribute attribute;
    // The rightmost matrix acts first: (1, 0) is doubled to (2, 0), turned to (0, 2) and moved to
    // (10, 12). In another order the position would differ.
    const PxGeMatrix3d transform = PxGeMatrix3d::translation(PxGeVector3d(10, 10, 0)) *
                                   PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kZAxis) *
                                   PxGeMatrix3d::scaling(2.0);
    // Besides the placing, the call must bring over the tag, the text and the constant flag, as
    // the attribute starts out empty.
    ASSERT_EQ(attribute.setAttributeFromBlock(&definition, transform), Vstl::eOk);
    expectNear(attribute.position(), PxGePoint3d(10, 12, 0));
    EXPECT_NEAR(attribute.rotation(), kPi / 2, 1e-12);
    EXPECT_NEAR(attribute.height(), 2.0, 1e-12);
    EXPECT_STREQ(attribute.tagConst(), "TAG");
    EXPECT_STREQ(attribute.textStringConst(), "default");
    EXPECT_TRUE(attribute.isConstant());
}

TEST_F(AttributeTest, InvisibleAttributeDrawsNothing) {
    PxDbAttribute attribute(PxGePoint3d(2, 2, 0), "value", "tag");
    // Drawing it while visible first proves that the empty list below comes from the flag.
    EXPECT_EQ(drawnList(attribute).primitives.size(), 1u);
    attribute.setInvisible(true);
    EXPECT_TRUE(drawnList(attribute).primitives.empty());
}
