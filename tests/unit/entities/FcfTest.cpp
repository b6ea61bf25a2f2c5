/*
 * Builds tolerance frames from coded strings, in which a newline parts the rows and %%v the cells,
 * and compares their text, corners, drawing, snaps and filing with values worked out by hand. The
 * frames are plain local objects that are not added to the drawing, so no test has to close them.
 * The fixture's database supplies the dimension style where a test sets one. Two small helpers
 * turn the library's arrays and buffers into standard containers for comparison.
 */
#include "EntityTestSupport.h"

#include "PxDbDimStyleTableRecord.h"
#include "PxDbFcf.h"
#include "PxResBuf.h"

#include <string>

namespace {

// Two rows: position, a diameter tolerance and a datum; total runout and its tolerance.
constexpr const char* kTwoRows = "{\\Fgdt;j}%%v%%c0.5%%vA\n{\\Fgdt;t}%%v0.1%%v%%v";
// The tolerance symbols' glyphs: position, total runout, diameter.
const std::string kPosition = "\xE2\x8C\x96";
const std::string kTotalRunout = "\xE2\x8C\xB0";
const std::string kDiameter = "\xE2\x8C\x80";

// Each row gives four corners in the order top left, top right, bottom right, bottom left, and the
// rows follow one another. Index 1 is thus the first row's top right corner and index 2 its bottom
// right.
std::vector<PxGePoint3d> boundingPoints(const PxDbFcf& fcf) {
    PxGePoint3dArray points;
    fcf.getBoundingPoints(points);
    std::vector<PxGePoint3d> result;
    for (int i = 0; i < points.length(); ++i)
        result.push_back(points[i]);
    return result;
}

// A line of -1 asks for the whole text, 0 and up for one row. A null result becomes "(null)",
// which keeps a missing row apart from an empty one. The text is copied before its buffer is
// freed.
std::string textOf(const PxDbFcf& fcf, int line) {
    char* text = fcf.text(line);
    const std::string copy = text == nullptr ? "(null)" : text;
    pxutDelBuffer(text);
    return copy;
}

} // namespace

using FcfTest = EntityTest;

TEST_F(FcfTest, TextIsReadWholeOrByRow) {
    const PxDbFcf fcf(kTwoRows, PxGePoint3d::kOrigin, PxGeVector3d::kZAxis, PxGeVector3d::kXAxis);
    EXPECT_EQ(textOf(fcf, -1), kTwoRows);
    EXPECT_EQ(textOf(fcf, 0), "{\\Fgdt;j}%%v%%c0.5%%vA");
    EXPECT_EQ(textOf(fcf, 1), "{\\Fgdt;t}%%v0.1%%v%%v");
    // The two rows are numbered 0 and 1, so 2 is past the end; a default frame does not even have
    // row 0.
    EXPECT_EQ(textOf(fcf, 2), "(null)");
    EXPECT_EQ(textOf(PxDbFcf(), 0), "(null)");
}

// With the standard style (text 0.18, gap 0.09) a row is 0.18 + 2 * 0.09 = 0.36 high and a
// cell of n characters n * 0.6 * 0.18 + 0.18 wide: row 1 holds cells of 1, 4 and 1
// characters (0.288 + 0.612 + 0.288 = 1.188), row 2 of 1 and 3 (0.288 + 0.504 = 0.792);
// empty cells take no room. The location is the middle of the first row's left side.
TEST_F(FcfTest, RowsAreBoxedFromTheLocationAlongTheDirection) {
    const PxDbFcf along(kTwoRows, PxGePoint3d(10, 20, 0), PxGeVector3d::kZAxis,
                        PxGeVector3d::kXAxis);
    // The first row reaches half its height, 0.18, above and below y = 20. The second hangs
    // directly under it, from 19.82 down to 19.46, so the fourth and fifth points coincide.
    const std::vector<PxGePoint3d> expected = {
        {10, 20.18, 0}, {11.188, 20.18, 0}, {11.188, 19.82, 0}, {10, 19.82, 0},
        {10, 19.82, 0}, {10.792, 19.82, 0}, {10.792, 19.46, 0}, {10, 19.46, 0}};
    const std::vector<PxGePoint3d> points = boundingPoints(along);
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(points[i], expected[i]);
    }
    // Turned to run up the Y axis the first row's far end is above the location.
    const PxDbFcf up(kTwoRows, PxGePoint3d(10, 20, 0), PxGeVector3d::kZAxis, PxGeVector3d(0, 3, 0));
    // Along the frame is now +Y and its upward side is -X. The top right corner is therefore 10 -
    // 0.18 = 9.82 in x and 20 + 1.188 = 21.188 in y.
    expectNear(boundingPoints(up)[1], PxGePoint3d(9.82, 21.188, 0));
    // The direction was given with length 3 and is kept as a unit vector.
    expectNear(up.direction(), PxGeVector3d(0, 1, 0));
}

TEST_F(FcfTest, SizesComeFromTheDimensionStyle) {
    PxDbDimStyleTableRecord* style = nullptr;
    ASSERT_EQ(pxdbOpenObject(style, db->dimstyle(), PxDb::kForWrite), Vstl::eOk);
    // The scale doubles both the text height, 0.18 to 0.36, and the gap, 0.09 to 0.18.
    style->setDimscale(2.0);
    style->close();
    PxDbFcf fcf("{\\Fgdt;j}", PxGePoint3d::kOrigin, PxGeVector3d::kZAxis, PxGeVector3d::kXAxis);
    fcf.setDimensionStyle(db->dimstyle());
    EXPECT_NEAR(fcf.textHeight(), 0.36, 1e-12);
    // One character cell: 0.6 * 0.36 + 2 * 0.18 wide, 0.36 + 2 * 0.18 high.
    expectNear(boundingPoints(fcf)[2], PxGePoint3d(0.576, -0.36, 0));
}

TEST_F(FcfTest, DrawsABoxAndTheShownTextOfEveryCellThatIsNotEmpty) {
    PxDbFcf fcf(kTwoRows, PxGePoint3d::kOrigin, PxGeVector3d::kZAxis, PxGeVector3d::kXAxis);
    const VstlDisplayList list = drawnList(fcf);
    std::vector<std::string> texts;
    int boxes = 0;
    for (const VstlPrimitive& primitive : list.primitives) {
        // texts is still empty only at the first text, so just that one has its position checked.
        if (primitive.kind == VstlPrimitiveKind::kText && texts.empty()) {
            // The symbol sits a gap in from the box's corner at its natural width, 0.6 * 0.18.
            expectNear(primitive.points[0], PxGePoint3d(0.09, -0.09, 0));
            expectNear(primitive.points[1], PxGePoint3d(0.198, -0.09, 0));
        }
        if (primitive.kind == VstlPrimitiveKind::kText)
            texts.push_back(primitive.text.text);
        else if (primitive.kind == VstlPrimitiveKind::kPolyline && primitive.points.size() == 5)
            ++boxes;
    }
    // Three boxes in the first row and two in the second. A box is counted as a polyline of five
    // points, the first corner being repeated to close it; the empty cells that end the second row
    // add none.
    EXPECT_EQ(boxes, 5);
    EXPECT_EQ(texts,
              (std::vector<std::string>{kPosition, kDiameter + "0.5", "A", kTotalRunout, "0.1"}));
}

TEST_F(FcfTest, TransformMovesTurnsAndScalesTheFrame) {
    PxDbFcf fcf("{\\Fgdt;j}", PxGePoint3d(1, 0, 0), PxGeVector3d::kZAxis, PxGeVector3d::kXAxis);
    // The right-hand factor applies first: the quarter turn takes (1,0,0) to (0,1,0), then the
    // scaling takes it to (0,2,0). The text height doubles from 0.18 along with it.
    ASSERT_EQ(fcf.transformBy(PxGeMatrix3d::scaling(2.0) *
                              PxGeMatrix3d::rotation(1.5707963267948966, PxGeVector3d::kZAxis)),
              Vstl::eOk);
    expectNear(fcf.location(), PxGePoint3d(0, 2, 0));
    expectNear(fcf.direction(), PxGeVector3d(0, 1, 0));
    EXPECT_NEAR(fcf.textHeight(), 0.36, 1e-12);
    EXPECT_EQ(fcf.transformBy(PxGeMatrix3d::scaling(PxGeScale3d(1, 2, 1))),
              Vstl::eCannotScaleNonUniformly);
    // A direction parallel to the normal leaves no direction in the frame's plane, and a zero
    // normal defines no plane, so both are refused.
    EXPECT_EQ(fcf.setOrientation(PxGeVector3d::kZAxis, PxGeVector3d(0, 0, 5)), Vstl::eInvalidInput);
    EXPECT_EQ(fcf.setOrientation(PxGeVector3d(), PxGeVector3d::kXAxis), Vstl::eInvalidInput);
}

TEST_F(FcfTest, SnapsAndGrips) {
    PxDbFcf fcf("{\\Fgdt;j}", PxGePoint3d(5, 5, 0), PxGeVector3d::kZAxis, PxGeVector3d::kXAxis);
    PxGePoint3dArray snaps;
    PxIntArray ids;
    fcf.getOsnapPoints(PxDb::kOsModeIns, 0, {}, {}, {}, snaps, ids);
    ASSERT_EQ(snaps.length(), 1);
    expectNear(snaps[0], PxGePoint3d(5, 5, 0));
    // Emptied so that the next count covers the midpoints alone and not the insertion point found
    // before.
    snaps.setLogicalLength(0);
    fcf.getOsnapPoints(PxDb::kOsModeMid, 0, {}, {}, {}, snaps, ids);
    ASSERT_EQ(snaps.length(), 4);
    // The single cell is 0.288 wide, so its top side has its middle at 5 + 0.144 and 5 + 0.18. The
    // fourth midpoint is that of the left side, which is the location itself.
    expectNear(snaps[0], PxGePoint3d(5.144, 5.18, 0));
    expectNear(snaps[3], PxGePoint3d(5, 5, 0));
    // Grip 0 is the location and carries the whole frame; there is no grip 1, so that index is
    // refused.
    ASSERT_EQ(fcf.moveGripPointsAt(PxIntArray{0}, PxGeVector3d(1, 2, 0)), Vstl::eOk);
    expectNear(fcf.location(), PxGePoint3d(6, 7, 0));
    EXPECT_EQ(fcf.moveGripPointsAt(PxIntArray{1}, PxGeVector3d(1, 2, 0)), Vstl::eInvalidIndex);
}

TEST_F(FcfTest, FilesUnchanged) {
    // The normal points down, the direction is oblique, a style is set and the frame is scaled, so
    // that fields lost in filing would differ from a new object's defaults. The helpers do the
    // comparing, so the copies they return are dropped.
    PxDbFcf fcf(kTwoRows, PxGePoint3d(1, 2, 3), PxGeVector3d(0, 0, -1), PxGeVector3d(1, 1, 0));
    fcf.setDimensionStyle(db->dimstyle());
    fcf.transformBy(PxGeMatrix3d::scaling(3.0));
    dwgRoundTrip(fcf);
    dxfRoundTrip(fcf);
    EXPECT_STREQ(PxDbFcf::desc()->dxfName(), "TOLERANCE");
}
