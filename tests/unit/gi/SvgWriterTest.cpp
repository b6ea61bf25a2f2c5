/*
 * Draws small scenes, turns them into SVG text and compares that text with what is expected; the
 * last test checks the colour table on its own. A test hands svgOf a lambda that draws; svgOf
 * wraps it in a drawable, records it into one display list and gives the list to vstlWriteSvg. One
 * test compares the whole document, the others search it for fragments, so attribute order and
 * number format matter throughout. Drawing y points up and SVG y down, so a point (x, y) is
 * expected as x and -y.
 */
#include "GiTestDrawable.h"
#include "PxGe.h"
#include "PxGiImageBGRA32.h"
#include "PxGiTextStyle.h"
#include "PxGiWorldGeometry.h"
#include "gi/VstlRecordingWorldDraw.h"
#include "gi/VstlSvgWriter.h"

#include <gtest/gtest.h>

#include <sstream>

namespace {

// The drawable keeps body by reference, which is enough because recording and writing both end
// before this returns.
std::string svgOf(const std::function<void(PxGiWorldDraw*)>& body,
                  const VstlSvgOptions& options = {}) {
    GiTestDrawable drawable;
    drawable.world = [&](PxGiWorldDraw* draw) {
        body(draw);
        return true;
    };
    std::vector<VstlDisplayList> lists(1);
    // The recorder is a temporary that is gone at the end of this statement, so the list is
    // written after recording has ended.
    VstlRecordingWorldDraw(lists[0]).draw(drawable);
    std::ostringstream out;
    // EXPECT and not ASSERT: a fatal gtest assertion returns without a value and does not compile
    // in a function that returns a string. After a failed write the caller still gets whatever
    // text was produced.
    EXPECT_EQ(vstlWriteSvg(lists, options, out), Vstl::eOk);
    return out.str();
}

// The picture of a drawing 10 by 9 units: 0.5 margin on every side, 800 pixels wide.
TEST(SvgWriter, SmallDrawing) {
    const std::string svg = svgOf([](PxGiWorldDraw* draw) {
        PxGiWorldGeometry& geometry = draw->geometry();
        PxGiSubEntityTraits& traits = draw->subEntityTraits();
        const PxGePoint3d line[2] = {{0, 0, 0}, {10, 0, 0}};
        traits.setColor(1);
        geometry.polyline(2, line);
        traits.setColor(7);
        geometry.circle(PxGePoint3d(5, 5, 0), 2.0, PxGeVector3d::kZAxis);
        traits.setColor(2);
        // A quarter turn from the x axis: the arc starts at (2, 0) and ends at (0, 2), written as
        // "M2 0" and the end point "0 -2".
        geometry.circularArc(PxGePoint3d(0, 0, 0), 2.0, PxGeVector3d::kZAxis, PxGeVector3d(1, 0, 0),
                             PxGe::kPi / 2);
        const PxGePoint3d triangle[3] = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}};
        traits.setColor(3);
        traits.setFillType(kPxGiFillAlways);
        traits.setLineWeight(PxDb::kLnWt050);
        geometry.polygon(3, triangle);
        traits.setColor(5);
        // The text is what makes the drawing 9 units high: it stands at y 8 and is 1 high, while
        // the circle ends at y 7. Its font size is larger than its height, 1 / 0.73 = 1.369863,
        // and its three characters fill a box 3 * 0.6 = 1.8 long.
        geometry.text(PxGePoint3d(1, 8, 0), PxGeVector3d::kZAxis, PxGeVector3d::kXAxis, "A<B", -1,
                      true, PxGiTextStyle());
    });
    // Strokes in drawing units: 1 pixel and 0.5 mm (1.89 pixels) at 11 units over 800 pixels;
    // the quarter arc runs counter-clockwise, which the picture's downward y makes sweep 0;
    // the text's capitals are its height and it keeps the length of its box.
    const char* expected =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"800\" height=\"727\" "
        "viewBox=\"-0.5 -9.5 11 10\">\n"
        "<rect x=\"-0.5\" y=\"-9.5\" width=\"11\" height=\"10\" fill=\"#ffffff\"/>\n"
        "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n"
        "<path d=\"M0 0 L10 0\" stroke=\"#ff0000\" stroke-width=\"0.01375\"/>\n"
        "<circle cx=\"5\" cy=\"-5\" r=\"2\" stroke=\"#000000\" stroke-width=\"0.01375\"/>\n"
        "<path d=\"M2 0 A2 2 0 0 0 0 -2\" stroke=\"#ffff00\" stroke-width=\"0.01375\"/>\n"
        "<path d=\"M0 0 L2 0 L2 -2 Z\" fill=\"#00ff00\" stroke=\"#00ff00\" "
        "stroke-width=\"0.025988\"/>\n"
        "<text x=\"1\" y=\"-8\" font-family=\"monospace\" font-size=\"1.369863\" "
        "textLength=\"1.8\" lengthAdjust=\"spacingAndGlyphs\" fill=\"#0000ff\">A&lt;B</text>\n"
        "</g>\n"
        "</svg>\n";
    EXPECT_EQ(svg, expected);
}

// A text's characters as the document holds them: markup escaped, well-formed UTF-8 kept,
// bytes that are not UTF-8 and characters XML forbids replaced by U+FFFD.
TEST(SvgWriter, TextsBecomeWellFormedXmlCharacterData) {
    // Bytes that do not form a character are replaced one by one: the two bytes of the cut euro
    // sign give two U+FFFD and the three of the surrogate give three. A well-formed but forbidden
    // character is replaced as a whole, so the three bytes of U+FFFF give one.
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"a&b\"c>", "a&amp;b&quot;c&gt;"},
        {"\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82",
         "\xC3\xA9t\xC3\xA9 \xE2\x82\xAC \xF0\x9F\x99\x82"},
        {"tab\tline\nok", "tab\tline\nok"},
        {"bell\x07", "bell\xEF\xBF\xBD"},
        {"\x1B[1m", "\xEF\xBF\xBD[1m"},
        {"lone \xFF byte", "lone \xEF\xBF\xBD byte"},
        {"cut \xE2\x82", "cut \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"overlong \xC0\xAF", "overlong \xEF\xBF\xBD\xEF\xBF\xBD"},
        {"surrogate \xED\xA0\x80", "surrogate \xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},
        {"not a char \xEF\xBF\xBF", "not a char \xEF\xBF\xBD"},
    };
    for (const auto& c : cases) {
        const std::string svg = svgOf([&](PxGiWorldDraw* draw) {
            draw->geometry().text(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, PxGeVector3d::kXAxis,
                                  c.text, -1, true, PxGiTextStyle());
        });
        // The search starts at "<text" because the svg and g tags before it also end in a quote
        // and a bracket. The first such pair after it closes the text's start tag, and as markup
        // in the content is escaped, the first "</text>" is the real end.
        const std::size_t begin = svg.find("\">", svg.find("<text")) + 2;
        EXPECT_EQ(svg.substr(begin, svg.find("</text>") - begin), c.written) << c.text;
    }
}

TEST(SvgWriter, ColoursByLayerByBlockAndOnADarkBackground) {
    // The address of a local serves as a layer id that differs from null; the callback below just
    // compares it.
    int layerStub = 0;
    const PxDbObjectId layer(reinterpret_cast<PxDbStub*>(&layerStub));
    VstlSvgOptions options;
    options.background = 0x000000;
    // A layer other than the expected one gives colour 1, red, so asking for the wrong id cannot
    // produce the orange looked for below.
    options.layerColor = [&](const PxDbObjectId& id) {
        return PxCmEntityColor::fromColorIndex(id == layer ? 30 : 1);
    };
    const std::string svg = svgOf(
        [&](PxGiWorldDraw* draw) {
            // The same line is drawn three times, so the strokes can be told apart by nothing but
            // their colour: 256 is by layer, 0 by block, and the last is a true colour.
            const PxGePoint3d line[2] = {{0, 0, 0}, {1, 0, 0}};
            draw->subEntityTraits().setLayer(layer);
            draw->subEntityTraits().setColor(256);
            draw->geometry().polyline(2, line);
            draw->subEntityTraits().setColor(0);
            draw->geometry().polyline(2, line);
            draw->subEntityTraits().setTrueColor(PxCmEntityColor(1, 2, 255));
            draw->geometry().polyline(2, line);
        },
        options);
    // Colour 30 is orange (255, 127, 0); by block at the top level and 7 show white on black.
    EXPECT_NE(svg.find("stroke=\"#ff7f00\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("stroke=\"#ffffff\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("stroke=\"#0102ff\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("fill=\"#000000\"/>"), std::string::npos) << svg;
}

TEST(SvgWriter, ConstructionLinesAreCutToThePicture) {
    const std::string svg = svgOf([](PxGiWorldDraw* draw) {
        // The square alone sets the picture's size. If the endless lines below counted towards it,
        // the limits of -0.5 and 10.5 would not hold.
        const PxGePoint3d square[4] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
        draw->geometry().polygon(4, square);
        // The second argument is a point on the line and not a direction: through (0, 5) and (1,
        // 5) the line is level, whereas a direction (1, 5) would slope. The ray likewise runs from
        // (5, 5) through (5, 6), keeps its start and is cut at the top.
        draw->geometry().xline(PxGePoint3d(0, 5, 0), PxGePoint3d(1, 5, 0));
        draw->geometry().ray(PxGePoint3d(5, 5, 0), PxGePoint3d(5, 6, 0));
    });
    // The picture spans -0.5 to 10.5 both ways.
    EXPECT_NE(svg.find("<path d=\"M-0.5 -5 L10.5 -5\""), std::string::npos) << svg;
    EXPECT_NE(svg.find("<path d=\"M5 -5 L5 -10.5\""), std::string::npos) << svg;
}

TEST(SvgWriter, ImagesBecomeEmbeddedBitmaps) {
    const PxGiPixelBGRA32 pixel = {0, 0, 255, 255};
    const std::string svg = svgOf([&](PxGiWorldDraw* draw) {
        // The image covers x 1 to 3 and y 1 to 4. The expected matrix takes (0, 0) to (1, -4) and
        // (1, 1) to (3, -1), the flipped lower right corner.
        draw->geometry().image(PxGiImageBGRA32(1, 1, &pixel), PxGePoint3d(1, 1, 0),
                               PxGeVector3d(2, 0, 0), PxGeVector3d(0, 3, 0));
    });
    // The unit square onto the image: its top-left corner is at (1, 4), y flipped.
    EXPECT_NE(svg.find("transform=\"matrix(2 0 0 3 1 -4)\""), std::string::npos) << svg;
    // "BM" and the file size 58 (one pixel, a row padded to four bytes).
    EXPECT_NE(svg.find("href=\"data:image/bmp;base64,Qk06"), std::string::npos) << svg;
}

TEST(ColorPalette, IndexToRgbAndBack) {
    struct Case {
        std::uint16_t index;
        std::uint32_t rgb;
    };
    // Some colours occur twice, 1 and 10 as red, 7 and 255 as white, so looking up an index from a
    // colour has to choose. The indices 0 and 256 name no colour of their own and give 0.
    const Case cases[] = {
        {1, 0xFF0000},   {5, 0x0000FF},   {7, 0xFFFFFF},   {8, 0x808080},  {10, 0xFF0000},
        {11, 0xFF7F7F},  {20, 0xFF3F00},  {21, 0xFF9F7F},  {22, 0xCC3300}, {90, 0x00FF00},
        {210, 0xFF00FF}, {250, 0x333333}, {255, 0xFFFFFF}, {0, 0},         {256, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(PxCmEntityColor::lookUpRGB(c.index), c.rgb) << c.index;
    // Red is both 1 and 10; the lower index is expected.
    EXPECT_EQ(PxCmEntityColor::lookUpColorIndex(255, 0, 0), 1);
    // Black is looked up as 7, although 7 itself gives white: going to an index and back does not
    // always return the same colour.
    EXPECT_EQ(PxCmEntityColor::lookUpColorIndex(0, 0, 0), 7);
    // A colour that is not in the table gets a close one: (250, 2, 3) becomes red.
    EXPECT_EQ(PxCmEntityColor::lookUpColorIndex(250, 2, 3), 1);
    EXPECT_EQ(PxCmEntityColor(255, 255, 0).colorIndex(), 2);
    PxCmEntityColor color;
    EXPECT_TRUE(color.isByColor());
    // 258 lies beyond the accepted indices and is reported by a false result, while 256 is
    // accepted and means by layer.
    EXPECT_FALSE(color.setColorIndex(258));
    EXPECT_TRUE(color.setColorIndex(256));
    EXPECT_TRUE(color.isByLayer());
}

} // namespace
