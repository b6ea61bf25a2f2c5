/*
 * Turns display lists into one SVG document on a stream. The header goes first because it fixes
 * the picture's box and the drawing units per pixel, which stroke widths and the cutting of
 * infinite lines depend on; the clip paths follow, then the primitives, list by list. Each
 * primitive is sent by its kind to a method that builds path data or an element of its own, with
 * colour, stroke, opacity and clip reference coming from shared helpers. World y points up and SVG
 * y down, so y is negated wherever positions are written.
 */
#include "gi/VstlSvgWriter.h"

#include "PxGe.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <optional>
#include <string>

namespace {

// The height of capitals as a part of a font's size.
constexpr double kCapitalHeight = 0.73;

// Six decimals at most, without trailing zeros; no negative zero.
std::string number(double value) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.6f", value);
    std::string text = buffer;
    // The decimal point stops the stripping: 100.000000 becomes "100." and then "100". A tiny
    // negative such as -0.0000001 prints as -0.000000, shrinks to "-0" and is returned as "0".
    text.erase(text.find_last_not_of('0') + 1);
    if (text.back() == '.')
        text.pop_back();
    return text == "-0" ? "0" : text;
}

// A world point in picture coordinates: y flipped.
std::string point(const PxGePoint3d& p) {
    return number(p.x) + " " + number(-p.y);
}

std::string hexColor(std::uint32_t rgb) {
    char buffer[8];
    // The mask keeps the text to '#' and six digits, which with the terminator exactly fills the
    // eight bytes.
    std::snprintf(buffer, sizeof buffer, "#%06x", rgb & 0xFFFFFFu);
    return buffer;
}

// The length of the well-formed UTF-8 sequence at text[at] and its code point; 0 when the
// bytes there are not one.
std::size_t utf8Sequence(const std::string& text, std::size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    std::size_t length = 0;
    // The smallest code point that needs this many bytes; anything below it is an overlong
    // encoding and is refused at the end.
    char32_t lowest = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    }
    if ((lead & 0xE0) == 0xC0) {
        length = 2, lowest = 0x80, codePoint = lead & 0x1F;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, lowest = 0x800, codePoint = lead & 0x0F;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, lowest = 0x10000, codePoint = lead & 0x07;
    } else
        return 0;
    if (at + length > text.size())
        return 0;
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        // Each continuation byte adds six bits: C3 A9 gives 3, then 3 * 64 + 0x29 = 0xE9. The
        // output may hold a partial value when 0 is returned, so callers must test the length
        // first.
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < lowest || codePoint > 0x10FFFF || surrogate ? 0 : length;
}

// Characters an XML document may hold.
bool isXmlChar(char32_t c) {
    // Surrogates and values above 0x10FFFF are not tested here because utf8Sequence has already
    // refused them.
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c != 0xFFFE && c != 0xFFFF);
}

// The text as XML character data: markup characters escaped, and bytes that are not UTF-8
// and characters XML does not allow replaced by U+FFFD.
std::string escaped(const std::string& text) {
    static const char kReplacement[] = "\xEF\xBF\xBD";
    std::string result;
    for (std::size_t at = 0; at < text.size();) {
        char32_t c = 0;
        const std::size_t length = utf8Sequence(text, at, c);
        if (length == 0 || !isXmlChar(c)) {
            result += kReplacement;
            // A malformed sequence advances one byte, so that a valid character right after it is
            // still found; a well-formed but forbidden character is skipped whole and gives a
            // single replacement.
            at += length == 0 ? 1 : length;
            continue;
        }
        switch (c) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        // Quotes are escaped too because the result also goes into a double-quoted attribute, the
        // font family.
        case '"':
            result += "&quot;";
            break;
        default:
            result.append(text, at, length);
            break;
        }
        at += length;
    }
    return result;
}

// Weighs the channels by perceived brightness in thousandths, so the limit 128000 stands for grey
// level 128. Pure green (255 * 587 = 149685) counts as light, pure red (76245) as dark.
bool isLight(std::uint32_t rgb) {
    const int red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    return red * 299 + green * 587 + blue * 114 >= 128000;
}

// Serves one document: write() is called once, and the box, the scale and the current list are
// state that the other methods read. The options and the stream are held by reference and must
// outlive the writer.
class SvgWriter {
public:
    SvgWriter(const VstlSvgOptions& options, std::ostream& out) : options_(options), out_(out) {}

    void write(const std::vector<VstlDisplayList>& lists);

private:
    void header(const PxGeBoundBlock3d& extents);
    void clipPaths(const std::vector<VstlDisplayList>& lists);
    std::string clipOf(const VstlPrimitive& primitive) const;
    void primitive(const VstlPrimitive& primitive);
    void path(const VstlPrimitive& primitive, const std::string& data, bool closed);
    void polygon(const VstlPrimitive& primitive);
    void arc(const VstlPrimitive& primitive);
    void text(const VstlPrimitive& primitive);
    void infiniteLine(const VstlPrimitive& primitive);
    void image(const VstlPrimitive& primitive);
    std::optional<std::uint32_t> rgbOf(const VstlPrimitiveTraits& traits) const;
    std::string stroke(const VstlPrimitiveTraits& traits, std::uint32_t rgb) const;
    std::string opacity(const VstlPrimitiveTraits& traits) const;

    const VstlSvgOptions& options_;
    std::ostream& out_;
    // The picture's box in world coordinates.
    double xMin_ = 0, yMin_ = 0, xMax_ = 1, yMax_ = 1;
    // The list being written, for the names of its clip paths.
    std::size_t list_ = 0;
    // Drawing units per pixel: strokes are given in drawing units, so that every viewer and
    // converter draws them the same width.
    double unitsPerPixel_ = 1.0;
};

void SvgWriter::write(const std::vector<VstlDisplayList>& lists) {
    header(vstlExtentsOf(lists));
    clipPaths(lists);
    // The loop runs on the member itself because clipOf() reads it to name the clip paths of the
    // list being written.
    for (list_ = 0; list_ < lists.size(); ++list_) {
        for (const VstlPrimitive& each : lists[list_].primitives)
            primitive(each);
    }
    // Closes the group and the root element that header() left open.
    out_ << "</g>\n</svg>\n";
}

void SvgWriter::header(const PxGeBoundBlock3d& extents) {
    // With empty extents the box keeps its initial unit square, so an empty drawing still gives a
    // valid picture.
    if (!extents.isEmpty()) {
        xMin_ = extents.minPoint().x, yMin_ = extents.minPoint().y;
        xMax_ = extents.maxPoint().x, yMax_ = extents.maxPoint().y;
    }
    const double larger = std::max(xMax_ - xMin_, yMax_ - yMin_);
    // Extents shrunk to a single point have no larger side to take a fraction of; a margin of 1
    // then gives a box of 2 by 2 units.
    const double margin = larger > 0.0 ? larger * options_.margin : 1.0;
    xMin_ -= margin, yMin_ -= margin, xMax_ += margin, yMax_ += margin;
    const double width = xMax_ - xMin_, height = yMax_ - yMin_;
    const int pixelWidth = std::max(1, options_.pixelWidth);
    const long pixelHeight = std::max(1L, std::lround(pixelWidth * height / width));
    // Extents of 100 by 50 with margin 0.05 give a box of 110 by 60; at 800 pixels wide the
    // picture is 436 high and a pixel is 0.1375 units.
    unitsPerPixel_ = width / pixelWidth;
    // The box starts at its top left corner, which is -yMax_ once y is flipped.
    const std::string box =
        number(xMin_) + " " + number(-yMax_) + " " + number(width) + " " + number(height);
    out_ << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
         << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << pixelWidth << "\" height=\""
         << pixelHeight << "\" viewBox=\"" << box << "\">\n"
         << "<rect x=\"" << number(xMin_) << "\" y=\"" << number(-yMax_) << "\" width=\""
         << number(width) << "\" height=\"" << number(height) << "\" fill=\""
         << hexColor(options_.background) << "\"/>\n"
         << "<g fill=\"none\" stroke-linecap=\"round\" stroke-linejoin=\"round\">\n";
}

// Region indices start again at 0 in each list, so the list's index is part of the name to keep
// ids unique in the document: region 0 of the second list is clip1_0.
std::string clipName(std::size_t list, int region) {
    return "clip" + std::to_string(list) + "_" + std::to_string(region);
}

// One clip path per region, itself clipped by the region it lies in.
void SvgWriter::clipPaths(const std::vector<VstlDisplayList>& lists) {
    for (std::size_t list = 0; list < lists.size(); ++list) {
        const std::vector<VstlClipRegion>& regions = lists[list].clipRegions;
        for (std::size_t index = 0; index < regions.size(); ++index) {
            std::string data;
            for (const PxGePoint3d& corner : regions[index].boundary)
                data += (data.empty() ? "M" : " L") + point(corner);
            out_ << "<clipPath id=\"" << clipName(list, int(index)) << "\"";
            // A clip path that itself refers to its parent is cut by it, so a primitive needs to
            // name only its innermost region. A negative parent marks an outermost region.
            if (regions[index].parent >= 0)
                out_ << " clip-path=\"url(#" << clipName(list, regions[index].parent) << ")\"";
            out_ << "><path d=\"" << data << " Z\"/></clipPath>\n";
        }
    }
}

std::string SvgWriter::clipOf(const VstlPrimitive& primitive) const {
    // A negative index means the primitive is not clipped.
    if (primitive.clip < 0)
        return "";
    return " clip-path=\"url(#" + clipName(list_, primitive.clip) + ")\"";
}

// Resolves by-layer first, so that the layer's colour goes through the same tests as one set
// directly. An empty result means the colour is none, and callers then write nothing.
std::optional<std::uint32_t> SvgWriter::rgbOf(const VstlPrimitiveTraits& traits) const {
    PxCmEntityColor color = traits.color;
    if (color.isByLayer())
        color = options_.layerColor ? options_.layerColor(traits.layerId)
                                    : PxCmEntityColor::fromColorIndex(7);
    if (color.isNone())
        return std::nullopt;
    if (color.isByColor())
        return (std::uint32_t(color.red()) << 16) | (std::uint32_t(color.green()) << 8) |
               color.blue();
    // What is neither a true colour nor an index, such as by-block outside any block, is treated
    // as colour 7, which contrasts with the background instead of coming from the table.
    const std::uint16_t index = color.isByColorIndex() ? color.colorIndex() : 7;
    if (index == 7)
        return isLight(options_.background) ? 0x000000u : 0xFFFFFFu;
    return PxCmEntityColor::lookUpRGB(index);
}

std::string SvgWriter::stroke(const VstlPrimitiveTraits& traits, std::uint32_t rgb) const {
    PxDb::LineWeight weight = traits.lineWeight;
    if (weight == PxDb::kLnWtByLayer && options_.layerLineWeight)
        weight = options_.layerLineWeight(traits.layerId);
    // Negative weights are the symbolic ones; a by-layer weight that the layer callback answers
    // with another symbolic value ends here as well.
    if (weight < 0)
        weight = options_.defaultLineWeight;
    // Hundredths of a millimetre at 96 pixels per inch, at least one pixel.
    const double pixels = std::max(1.0, std::round(static_cast<int>(weight) * 96.0 / 25.4) / 100.0);
    // Weight 50 is 1.89 pixels, and weight 25 would be 0.94 but is raised to 1. Multiplying by the
    // units per pixel turns the width into the view box's units.
    return " stroke=\"" + hexColor(rgb) + "\" stroke-width=\"" + number(pixels * unitsPerPixel_) +
           "\"";
}

std::string SvgWriter::opacity(const VstlPrimitiveTraits& traits) const {
    if (traits.alpha == 255)
        return "";
    // Rounded to three decimals: alpha 128 gives 0.502. Full alpha writes no attribute, as opaque
    // is the SVG default.
    return " opacity=\"" + number(std::round(traits.alpha / 255.0 * 1000.0) / 1000.0) + "\"";
}

void SvgWriter::primitive(const VstlPrimitive& primitive) {
    switch (primitive.kind) {
    case VstlPrimitiveKind::kPolyline: {
        if (primitive.points.empty())
            return;
        std::string data = "M" + point(primitive.points.front());
        for (std::size_t i = 1; i < primitive.points.size(); ++i)
            data += " L" + point(primitive.points[i]);
        // A lone point is repeated to make a zero-length segment, which the group's round line
        // caps show as a dot.
        if (primitive.points.size() == 1)
            data += " L" + point(primitive.points.front());
        path(primitive, data, false);
        return;
    }
    case VstlPrimitiveKind::kPolygon:
        polygon(primitive);
        return;
    case VstlPrimitiveKind::kArc:
        arc(primitive);
        return;
    case VstlPrimitiveKind::kText:
        text(primitive);
        return;
    case VstlPrimitiveKind::kRay:
    case VstlPrimitiveKind::kXline:
        infiniteLine(primitive);
        return;
    case VstlPrimitiveKind::kImage:
        image(primitive);
        return;
    }
}

// A path in the primitive's colour; a closed one is filled when its fill type says so.
void SvgWriter::path(const VstlPrimitive& primitive, const std::string& data, bool closed) {
    const std::optional<std::uint32_t> rgb = rgbOf(primitive.traits);
    if (!rgb)
        return;
    out_ << "<path d=\"" << data << "\"";
    // Without a fill attribute the path inherits fill="none" from the group opened in header(), so
    // open paths and unfilled shapes stay hollow.
    if (closed && primitive.traits.fillType == kPxGiFillAlways) {
        out_ << " fill=\"" << hexColor(*rgb) << "\"";
        // With several contours the even-odd rule makes an inner one a hole, whichever way it
        // runs.
        if (primitive.contourSizes.size() > 1)
            out_ << " fill-rule=\"evenodd\"";
    }
    if (primitive.outlined)
        out_ << stroke(primitive.traits, *rgb);
    out_ << opacity(primitive.traits) << clipOf(primitive) << "/>\n";
}

// The contours lie one after another in the points, so their sizes must not add up to more than
// the points there are. Sizes 4 and 3 take points 0 to 3 and 4 to 6, each as its own closed
// subpath; empty contours add nothing.
void SvgWriter::polygon(const VstlPrimitive& primitive) {
    std::string data;
    std::size_t first = 0;
    for (std::uint32_t size : primitive.contourSizes) {
        for (std::uint32_t i = 0; i < size; ++i)
            data +=
                (data.empty() ? "M" : (i == 0 ? " M" : " L")) + point(primitive.points[first + i]);
        if (size > 0)
            data += " Z";
        first += size;
    }
    if (!data.empty())
        path(primitive, data, true);
}

void SvgWriter::arc(const VstlPrimitive& primitive) {
    const VstlArcCurve& curve = primitive.arc;
    const double ux = curve.majorAxis.x, uy = curve.majorAxis.y;
    const double vx = curve.minorAxis.x, vy = curve.minorAxis.y;
    const double radius = std::hypot(ux, uy);
    // Keeps the tolerances relative to the arc's size, so tiny and huge arcs are judged alike.
    const double scale = std::max(radius, 1e-300);
    // Seen from above the arc is circular when its axes stay perpendicular and equal.
    const bool circular = std::fabs(ux * vx + uy * vy) <= 1e-9 * scale * scale &&
                          std::fabs(std::hypot(vx, vy) - radius) <= 1e-9 * scale;
    const bool closed = curve.isClosedShape();
    // A tilted or stretched arc is not circular in the XY plane, so its recorded points are joined
    // by straight segments instead; there must be at least one.
    if (!circular || radius == 0.0) {
        std::string data = "M" + point(primitive.points.front());
        for (std::size_t i = 1; i < primitive.points.size(); ++i)
            data += " L" + point(primitive.points[i]);
        path(primitive, closed ? data + " Z" : data, closed);
        return;
    }
    // A full circle needs an element of its own: an SVG arc whose start and end coincide draws
    // nothing.
    if (curve.isClosedCurve()) {
        const std::optional<std::uint32_t> rgb = rgbOf(primitive.traits);
        if (!rgb)
            return;
        out_ << "<circle cx=\"" << number(curve.center.x) << "\" cy=\"" << number(-curve.center.y)
             << "\" r=\"" << number(radius) << "\"";
        if (primitive.traits.fillType == kPxGiFillAlways)
            out_ << " fill=\"" << hexColor(*rgb) << "\"";
        out_ << stroke(primitive.traits, *rgb) << opacity(primitive.traits) << clipOf(primitive)
             << "/>\n";
        return;
    }
    // The picture's y axis points down, so an arc counter-clockwise seen from above runs in
    // the picture's negative angle direction: sweep flag 0.
    const bool counterClockwise = ux * vy - uy * vx > 0.0;
    const PxGePoint3d start = curve.pointAt(curve.startAngle);
    const PxGePoint3d end = curve.pointAt(curve.startAngle + curve.sweepAngle);
    // The two flags after the zero rotation are large-arc, set for sweeps beyond half a turn, and
    // direction. A counter-clockwise quarter of radius 2 about the origin, starting on the x axis,
    // gives "M2 0 A2 2 0 0 0 0 -2".
    std::string data = "M" + point(start) + " A" + number(radius) + " " + number(radius) + " 0 " +
                       (curve.sweepAngle > PxGe::kPi ? "1" : "0") + " " +
                       (counterClockwise ? "0" : "1") + " " + point(end);
    // A sector goes through its centre before Z leads back to the start; another closed shape gets
    // just the chord that Z draws.
    if (curve.arcType == kPxGiArcSector)
        data += " L" + point(curve.center);
    path(primitive, closed ? data + " Z" : data, closed);
}

void SvgWriter::text(const VstlPrimitive& primitive) {
    const std::optional<std::uint32_t> rgb = rgbOf(primitive.traits);
    const VstlTextData& text = primitive.text;
    if (!rgb || text.text.empty())
        return;
    const double slope = std::tan(text.obliquingAngle);
    const double w = text.widthFactor;
    const PxGeVector3d& x = text.xAxis;
    const PxGeVector3d& y = text.yAxis;
    out_ << "<text";
    // Unrotated, unslanted, unstretched text needs only a position, so the matrix is left out; the
    // comparisons with 1 and 0 are exact.
    const bool plain =
        w == 1.0 && slope == 0.0 && x == PxGeVector3d::kXAxis && y == PxGeVector3d::kYAxis;
    if (plain) {
        out_ << " x=\"" << number(text.position.x) << "\" y=\"" << number(-text.position.y) << "\"";
    } else {
        // From the text's own picture coordinates (y down) to the picture.
        out_ << " transform=\"matrix(" << number(w * x.x) << " " << number(-w * x.y) << " "
             << number(-(w * slope * x.x + y.x)) << " " << number(w * slope * x.y + y.y) << " "
             << number(text.position.x) << " " << number(-text.position.y) << ")\"";
    }
    // A drawing's text height is the height of its capitals, about 0.73 of a font's size; the
    // text keeps the length of its box (before the width factor) whatever font shows it.
    const double length = primitive.points.size() == 4
                              ? primitive.points[0].distanceTo(primitive.points[1]) / w
                              : 0.0;
    out_ << " font-family=\"" << escaped(text.fontName) << "\" font-size=\""
         << number(text.height / kCapitalHeight) << "\"";
    // Without the four box corners the length is unknown and the font's own advance widths stand.
    // The division by the width factor above cancels the stretch that the matrix applies.
    if (length > 0.0)
        out_ << " textLength=\"" << number(length) << "\" lengthAdjust=\"spacingAndGlyphs\"";
    out_ << " fill=\"" << hexColor(*rgb) << "\"" << opacity(primitive.traits) << clipOf(primitive)
         << ">" << escaped(text.text) << "</text>\n";
}

// A point on the line is p + d * t, and the interval from..to shrinks to the part inside the box.
// A ray starts at 0, an xline far behind its base point.
void SvgWriter::infiniteLine(const VstlPrimitive& primitive) {
    // Cut to the picture's box (Liang-Barsky on the parameter).
    const PxGePoint3d& p = primitive.points[0];
    const PxGeVector3d d = primitive.points[1] - p;
    double from = primitive.kind == VstlPrimitiveKind::kRay ? 0.0 : -1e300;
    double to = 1e300;
    // Each pair a, b states the condition a * t <= b for one side of the box: left, right, bottom,
    // top.
    const double limits[4][2] = {
        {-d.x, p.x - xMin_}, {d.x, xMax_ - p.x}, {-d.y, p.y - yMin_}, {d.y, yMax_ - p.y}};
    for (const auto& limit : limits) {
        // The line runs parallel to this side: it is either outside for good or not limited by it.
        if (limit[0] == 0.0) {
            if (limit[1] < 0.0)
                return;
            continue;
        }
        const double t = limit[1] / limit[0];
        // A negative factor means the line enters across this side, a positive one that it leaves.
        // In a box from 0 to 10 on both axes, a ray from (-5, 5) along x enters at 5 and leaves at
        // 15, giving (0, 5) to (10, 5).
        if (limit[0] < 0.0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    }
    if (from >= to)
        return;
    path(primitive, "M" + point(p + d * from) + " L" + point(p + d * to), false);
}

std::string base64(const std::vector<std::uint8_t>& bytes) {
    static const char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    std::string text;
    // Three bytes make four digits of six bits each. Bytes missing at the end count as zero and
    // their digits become '=', so the single byte 0x41 gives "QQ==".
    for (std::size_t i = 0; i < bytes.size(); i += 3) {
        const std::uint32_t chunk = (std::uint32_t(bytes[i]) << 16) |
                                    (i + 1 < bytes.size() ? std::uint32_t(bytes[i + 1]) << 8 : 0) |
                                    (i + 2 < bytes.size() ? std::uint32_t(bytes[i + 2]) : 0);
        text += kDigits[(chunk >> 18) & 63];
        text += kDigits[(chunk >> 12) & 63];
        text += i + 1 < bytes.size() ? kDigits[(chunk >> 6) & 63] : '=';
        text += i + 2 < bytes.size() ? kDigits[chunk & 63] : '=';
    }
    return text;
}

void putLittleEndian(std::vector<std::uint8_t>& bytes, std::uint32_t value, int size) {
    for (int i = 0; i < size; ++i)
        bytes.push_back(static_cast<std::uint8_t>((value >> (8 * i)) & 0xFF));
}

// A 24-bit bitmap file of the image (transparency is not kept).
std::vector<std::uint8_t> bitmapFile(const VstlImageData& image) {
    // Bitmap rows are padded to a multiple of four bytes: a width of 5 needs 15 bytes and takes
    // 16.
    const std::uint32_t rowSize = (image.width * 3 + 3) & ~3u;
    const std::uint32_t dataSize = rowSize * image.height;
    std::vector<std::uint8_t> bytes = {'B', 'M'};
    // The 54 bytes are the file header of 14 and the information header of 40. They count in the
    // file size and are the offset of the pixels, so a change to the fields written here must keep
    // both numbers in step.
    putLittleEndian(bytes, 54 + dataSize, 4);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, 54, 4);
    putLittleEndian(bytes, 40, 4);
    putLittleEndian(bytes, image.width, 4);
    putLittleEndian(bytes, image.height, 4);
    putLittleEndian(bytes, 1, 2);
    putLittleEndian(bytes, 24, 2);
    putLittleEndian(bytes, 0, 4);
    putLittleEndian(bytes, dataSize, 4);
    for (int i = 0; i < 4; ++i)
        putLittleEndian(bytes, i < 2 ? 2835 : 0, 4);
    // Rows bottom up.
    for (std::uint32_t row = image.height; row-- > 0;) {
        for (std::uint32_t column = 0; column < image.width; ++column) {
            // The source rows run top down without padding, so the image must hold width * height
            // pixels; the bitmap wants blue, green, red.
            const PxGiPixelBGRA32& pixel = image.pixels[std::size_t(row) * image.width + column];
            bytes.insert(bytes.end(), {pixel.blue, pixel.green, pixel.red});
        }
        bytes.insert(bytes.end(), rowSize - image.width * 3, 0);
    }
    return bytes;
}

// Uses corners 0, 1 and 3 of the outline. With origin (2, 3), u (4, 0) and v (0, 5) the matrix is
// 4 0 0 5 2 -8: the square's top left goes to (2, -8) and its bottom left to (2, -3), the flipped
// origin. The pixels are embedded, so the document needs no other file.
void SvgWriter::image(const VstlPrimitive& primitive) {
    const PxGePoint3d& origin = primitive.points[0];
    const PxGeVector3d u = primitive.points[1] - origin;
    const PxGeVector3d v = primitive.points[3] - origin;
    // The unit square, y down, onto the image's parallelogram: its top edge runs along u
    // from origin + v.
    out_ << "<image width=\"1\" height=\"1\" preserveAspectRatio=\"none\" transform=\"matrix("
         << number(u.x) << " " << number(-u.y) << " " << number(-v.x) << " " << number(v.y) << " "
         << number(origin.x + v.x) << " " << number(-(origin.y + v.y)) << ")\""
         << opacity(primitive.traits) << clipOf(primitive) << " href=\"data:image/bmp;base64,"
         << base64(bitmapFile(primitive.image)) << "\"/>\n";
}

} // namespace

Vstl::ErrorStatus vstlWriteSvg(const std::vector<VstlDisplayList>& lists,
                               const VstlSvgOptions& options, std::ostream& out) {
    SvgWriter(options, out).write(lists);
    // A failed stream stays failed and ignores further output, so one test at the end covers every
    // write; what was written before the failure remains.
    return out ? Vstl::eOk : Vstl::eFileAccessErr;
}
