/*
 * Checks the entities that show foreign content inside a frame: an image with its own pixels, and
 * two kinds of OLE frame that hold opaque item bytes. The image tests start from the same 3 x 2
 * picture, whose blue bytes tell which pixel was read. The OLE tests place their frames on one
 * shared 4 x 3 rectangle, so snaps and captions can be worked out from it. Geometry is read back
 * after transforms and grip moves, and filing is checked through the DWG and host DXF round trips.
 */
#include "EntityTestSupport.h"

#include "PxDbImage.h"
#include "PxDbOle2Frame.h"
#include "PxDbOleFrame.h"
#include "db/VstlDbMemoryFiler.h"

#include <string>

namespace {

// Index 0 is the image's origin and index 2 the corner diagonally opposite, which is what the
// tests rely on.
std::vector<PxGePoint3d> vertices(const PxDbImage& image) {
    PxGePoint3dArray points;
    image.getVertices(points);
    std::vector<PxGePoint3d> result;
    for (int i = 0; i < points.length(); ++i)
        result.push_back(points[i]);
    return result;
}

// A 3 x 2 image whose pixels count up in their blue byte, row by row from the top.
void makeCounting(PxDbImage& image) {
    // The pixel at column x of row y gets the blue value 3 * y + x, so any mix-up of rows and
    // columns shows in the value read.
    std::vector<PxGiPixelBGRA32> pixels(6);
    for (std::size_t i = 0; i < pixels.size(); ++i)
        pixels[i].blue = static_cast<std::uint8_t>(i);
    EXPECT_EQ(image.setImage(3, 2, pixels.data()), Vstl::eOk);
    // Sides of 6 and 4 from (1, 1) put the opposite corner at (7, 5).
    EXPECT_EQ(
        image.setOrientation(PxGePoint3d(1, 1, 0), PxGeVector3d(6, 0, 0), PxGeVector3d(0, 4, 0)),
        Vstl::eOk);
}

// The corners run clockwise from the upper left: upper left, upper right, lower right, lower left.
// Grip 1 is therefore the upper right corner.
const PxDbFrameRectangle kRectangle{PxGePoint3d(0, 3, 0), PxGePoint3d(4, 3, 0),
                                    PxGePoint3d(4, 0, 0), PxGePoint3d(0, 0, 0)};

} // namespace

using FrameTest = EntityTest;

TEST_F(FrameTest, ImageKeepsItsPixelsAndRejectsBadInput) {
    PxDbImage image;
    makeCounting(image);
    PxGiPixelBGRA32 pixel;
    // Column first, then row: 3 * 1 + 2 = 5. Columns end at 2 and rows at 1, so (3, 0) and (0, 2)
    // are the first positions outside.
    ASSERT_EQ(image.getPixel(2, 1, pixel), Vstl::eOk);
    EXPECT_EQ(pixel.blue, 5);
    EXPECT_EQ(image.getPixel(3, 0, pixel), Vstl::eInvalidIndex);
    EXPECT_EQ(image.getPixel(0, 2, pixel), Vstl::eInvalidIndex);

    PxDbImage other;
    // A zero width, missing pixels and two parallel sides are each refused; (1, 1) and (2, 2) span
    // no area.
    EXPECT_EQ(other.setImage(0, 5, &pixel), Vstl::eInvalidInput);
    EXPECT_EQ(other.setImage(1, 1, nullptr), Vstl::eInvalidInput);
    EXPECT_EQ(
        other.setOrientation(PxGePoint3d::kOrigin, PxGeVector3d(1, 1, 0), PxGeVector3d(2, 2, 0)),
        Vstl::eInvalidInput);
}

TEST_F(FrameTest, ImageTakesAnyAffineTransformAndGripsMoveItsSides) {
    PxDbImage image;
    makeCounting(image);
    // Stretched to twice its width: the parallelogram stays one.
    ASSERT_EQ(image.transformBy(PxGeMatrix3d::scaling(PxGeScale3d(2, 1, 1))), Vstl::eOk);
    // The scale is about the world origin, so the image's own origin moves too: x = 1 becomes 2,
    // and the width of 12 ends at 14.
    std::vector<PxGePoint3d> corners = vertices(image);
    expectNear(corners[0], PxGePoint3d(2, 1, 0));
    expectNear(corners[2], PxGePoint3d(14, 5, 0));
    // The upper right corner dragged by (1, 1): the opposite corner stays where it was.
    ASSERT_EQ(image.moveGripPointsAt(PxIntArray{2}, PxGeVector3d(1, 1, 0)), Vstl::eOk);
    corners = vertices(image);
    expectNear(corners[0], PxGePoint3d(2, 1, 0));
    expectNear(corners[2], PxGePoint3d(15, 6, 0));
    // All four move it.
    ASSERT_EQ(image.moveGripPointsAt(PxIntArray{0, 1, 2, 3}, PxGeVector3d(-2, -1, 0)), Vstl::eOk);
    expectNear(vertices(image)[0], PxGePoint3d::kOrigin);
    // The move applies once, not once per grip: (15, 6) less (2, 1) is (13, 5).
    expectNear(vertices(image)[2], PxGePoint3d(13, 5, 0));
    EXPECT_EQ(image.moveGripPointsAt(PxIntArray{4}, PxGeVector3d(1, 0, 0)), Vstl::eInvalidIndex);
    // A zero factor in Y would flatten the image to a line, which cannot be undone.
    EXPECT_EQ(image.transformBy(PxGeMatrix3d::scaling(PxGeScale3d(1, 0, 1))),
              Vstl::eCannotScaleNonUniformly);
}

TEST_F(FrameTest, ImageDrawsItsPixelsInItsFrame) {
    PxDbImage image;
    makeCounting(image);
    VstlDisplayList list = drawnList(image);
    // The picture and the outline of its frame.
    ASSERT_EQ(list.primitives.size(), 2u);
    EXPECT_EQ(list.primitives[0].kind, VstlPrimitiveKind::kImage);
    EXPECT_EQ(list.primitives[0].image.width, 3u);
    expectNear(list.primitives[0].points[2], PxGePoint3d(7, 5, 0));
    image.setFramed(false);
    EXPECT_EQ(drawnList(image).primitives.size(), 1u);
    // Framing is still off at this point, so the polyline found below is drawn because the image
    // is hidden.
    image.setShown(false);
    list = drawnList(image);
    ASSERT_EQ(list.primitives.size(), 1u) << "a hidden image still shows where it is";
    EXPECT_EQ(list.primitives[0].kind, VstlPrimitiveKind::kPolyline);
}

TEST_F(FrameTest, ImageFilesItsPixels) {
    PxDbImage image;
    makeCounting(image);
    image.setTransparent(true);
    auto copy = dwgRoundTrip(image);
    PxGiPixelBGRA32 pixel;
    ASSERT_EQ(PxDbImage::cast(copy.get())->getPixel(1, 1, pixel), Vstl::eOk);
    // Row 1, column 1 holds 3 * 1 + 1 = 4.
    EXPECT_EQ(pixel.blue, 4);
    // Goes through the host's filer because the item-list filer answers eNotApplicable to binary
    // chunks.
    hostDxfRoundTrip(image, db.get());
}

TEST_F(FrameTest, DamagedPixelDataIsRefused) {
    PxDbImage image;
    makeCounting(image);
    VstlDbMemoryFiler out(PxDb::kCopyFiler);
    image.dwgOutFields(&out);
    std::vector<std::uint8_t> bytes = out.bytes();
    // The stream loses its last 4 bytes, then its last 10. Any error will do, as long as the read
    // does not report eOk for a shortened stream.
    for (std::size_t cut : {std::size_t{4}, std::size_t{10}}) {
        SCOPED_TRACE(cut);
        VstlDbMemoryFiler in(PxDb::kCopyFiler,
                             std::vector<std::uint8_t>(bytes.begin(), bytes.end() - cut));
        PxDbImage read;
        EXPECT_NE(read.dwgInFields(&in), Vstl::eOk);
    }
}

TEST_F(FrameTest, OleFramesAreSiblingsUnderTheFrame) {
    EXPECT_TRUE(PxDbOleFrame::desc()->isDerivedFrom(PxDbFrame::desc()));
    EXPECT_TRUE(PxDbOle2Frame::desc()->isDerivedFrom(PxDbFrame::desc()));
    // Code that handles both kinds has to go through PxDbFrame, since neither can stand in for the
    // other.
    EXPECT_FALSE(PxDbOle2Frame::desc()->isDerivedFrom(PxDbOleFrame::desc()));
    EXPECT_STREQ(PxDbOleFrame::desc()->dxfName(), "OLEFRAME");
    EXPECT_STREQ(PxDbOle2Frame::desc()->dxfName(), "OLE2FRAME");
}

TEST_F(FrameTest, FrameKeepsItsRectangleAndItemData) {
    PxDbOle2Frame frame;
    // Four points on the line y = 1 enclose no area.
    EXPECT_EQ(frame.setPosition({PxGePoint3d(0, 1, 0), PxGePoint3d(1, 1, 0), PxGePoint3d(2, 1, 0),
                                 PxGePoint3d(3, 1, 0)}),
              Vstl::eInvalidInput);
    ASSERT_EQ(frame.setPosition(kRectangle), Vstl::eOk);
    EXPECT_EQ(frame.setItemData(nullptr, 3), Vstl::eInvalidInput);
    const std::string item = "item bytes";
    ASSERT_EQ(frame.setItemData(item.data(), static_cast<std::uint32_t>(item.size())), Vstl::eOk);
    // Built with the explicit size because item data is raw bytes with no terminator to rely on.
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(frame.itemData()), frame.itemDataSize()),
              item);

    PxGePoint3dArray snaps;
    PxIntArray ids;
    frame.getOsnapPoints(PxDb::kOsModeCen, 0, {}, {}, {}, snaps, ids);
    ASSERT_EQ(snaps.length(), 1);
    // The middle of the 4 x 3 rectangle. The second midpoint below lies on the right side, between
    // corners 1 and 2.
    expectNear(snaps[0], PxGePoint3d(2, 1.5, 0));
    snaps.setLogicalLength(0);
    frame.getOsnapPoints(PxDb::kOsModeMid, 0, {}, {}, {}, snaps, ids);
    ASSERT_EQ(snaps.length(), 4);
    expectNear(snaps[1], PxGePoint3d(4, 1.5, 0));

    // Unlike an image, the frame lets a single corner go its own way: (4, 3) moves to (5, 3) while
    // the lower right stays at (4, 0).
    ASSERT_EQ(frame.moveGripPointsAt(PxIntArray{1}, PxGeVector3d(1, 0, 0)), Vstl::eOk);
    PxDbFrameRectangle moved;
    frame.position(moved);
    expectNear(moved.upperRight, PxGePoint3d(5, 3, 0));
    expectNear(moved.lowerRight, PxGePoint3d(4, 0, 0));
}

TEST_F(FrameTest, CaptionShowsWhatTheItemIs) {
    PxDbOle2Frame frame;
    frame.setPosition(kRectangle);
    // Draws the frame anew at each call, so a caption reflects the names set just before it.
    const auto caption = [](PxDbFrame& shown) {
        for (const VstlPrimitive& primitive : drawnList(shown).primitives) {
            if (primitive.kind == VstlPrimitiveKind::kText)
                return primitive.text.text;
        }
        return std::string("(none)");
    };
    EXPECT_EQ(caption(frame), "OLE2");
    frame.setLinkName("plan.png");
    EXPECT_EQ(caption(frame), "plan.png");
    // The link name is still set here, so the user type takes precedence over it, and both over
    // the default caption.
    frame.setUserType("Picture");
    EXPECT_EQ(caption(frame), "Picture");
    PxDbOleFrame old;
    old.setPosition(kRectangle);
    EXPECT_EQ(caption(old), "OLE");
    // The caption fits the frame: 0.2 of its 3 high, centred.
    for (const VstlPrimitive& primitive : drawnList(old).primitives) {
        if (primitive.kind == VstlPrimitiveKind::kText) {
            EXPECT_NEAR(primitive.text.height, 0.6, 1e-12);
            // Three characters at 0.6 of the height 0.6 are 1.08 wide, so the text starts 0.54
            // left of the centre. Its lower edge is 1.5 - 0.3 = 1.2.
            expectNear(primitive.text.position, PxGePoint3d(2 - 0.54, 1.2, 0));
        }
    }
}

TEST_F(FrameTest, FramesFileTheirItemAndLink) {
    PxDbOle2Frame frame;
    frame.setPosition(kRectangle);
    // 300 bytes are more than a one-byte length could count.
    const std::string item(300, 'x');
    frame.setItemData(item.data(), static_cast<std::uint32_t>(item.size()));
    frame.setUserType("Worksheet");
    frame.setLinkName("sheet");
    frame.setLinkPath("/data/sheet.ods");
    frame.setType(PxDbOle2Frame::kLink);
    frame.setOutputQuality(PxDbOle2Frame::kHighGraphics);
    auto copy = dwgRoundTrip(frame);
    EXPECT_STREQ(PxDbOle2Frame::cast(copy.get())->linkPath(), "/data/sheet.ods");
    EXPECT_EQ(PxDbOle2Frame::cast(copy.get())->itemDataSize(), 300u);
    hostDxfRoundTrip(frame, db.get());
    PxDbOleFrame old;
    old.setPosition(kRectangle);
    // The size leaves out the literal's terminating zero.
    old.setItemData("abc", 3);
    dwgRoundTrip(old);
    hostDxfRoundTrip(old, db.get());
}
