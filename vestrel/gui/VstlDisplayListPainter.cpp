/*
 * Draws display lists, whose points are in drawing units, onto a QPainter. paintDisplayList()
 * takes the primitives in order, so later ones cover earlier ones; it sets clip and pen for each
 * and leaves polygons, texts, endless lines and images to a function of their own. Points reach
 * the screen through ViewMapping, which scales around the view's center and turns the y axis over.
 * Colors come from colorOf(), where highlighting goes before the primitive's own color and the
 * layer's.
 */
#include "gui/VstlDisplayListPainter.h"

#include <QBrush>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QTransform>
#include <algorithm>
#include <cmath>

namespace vstl_gui {

namespace {

constexpr std::uint32_t kHighlight = 0x2F9BFF;
// The height of capitals as a part of a font's size: a drawing's text height is the height of
// its capitals.
constexpr double kCapitalHeight = 0.73;

bool isLight(std::uint32_t rgb) {
    const int red = (rgb >> 16) & 0xFF, green = (rgb >> 8) & 0xFF, blue = rgb & 0xFF;
    // The weights add up to 1000, so the sum runs to 255000 and the limit stands for a brightness
    // of 128. Pure green gives 149685 and counts as light, pure red gives 76245 and counts as
    // dark.
    return red * 299 + green * 587 + blue * 114 >= 128000;
}

QColor colorOf(const VstlPrimitiveTraits& traits, const PaintStyle& style) {
    // Returns before the alpha is set, so a highlighted primitive is opaque even if its own color
    // is transparent.
    if (style.highlighted)
        return QColor::fromRgb(kHighlight);
    PxCmEntityColor color = traits.color;
    if (color.isByLayer())
        color = style.layerColor ? style.layerColor(traits.layerId)
                                 : PxCmEntityColor::fromColorIndex(7);
    QColor result;
    if (color.isByColor()) {
        result = QColor(color.red(), color.green(), color.blue());
    } else {
        // Comes after the layer lookup, so a layer's color is treated like a primitive's own. A
        // color that is neither RGB nor an index counts as 7, and 7, 0 and anything above 255 turn
        // black on a light background and white on a dark one.
        const std::uint16_t index = color.isByColorIndex() ? color.colorIndex() : 7;
        const std::uint32_t rgb = index == 7 || index == 0 || index > 255
                                      ? (isLight(style.background) ? 0x000000u : 0xFFFFFFu)
                                      : PxCmEntityColor::lookUpRGB(index);
        result = QColor::fromRgb(rgb);
    }
    result.setAlpha(traits.alpha);
    return result;
}

QPen penOf(const VstlPrimitiveTraits& traits, const PaintStyle& style) {
    QPen pen(colorOf(traits, style));
    const int weight = static_cast<int>(traits.lineWeight);
    // Hundredths of a millimetre at 96 pixels per inch; thin lines stay one pixel.
    pen.setWidthF(style.highlighted ? 3.0 : std::max(1.0, weight * 96.0 / 2540.0));
    // A cosmetic pen keeps its width in pixels whatever transform the painter has.
    pen.setCosmetic(true);
    pen.setCapStyle(Qt::RoundCap);
    pen.setJoinStyle(Qt::RoundJoin);
    return pen;
}

QPolygonF polygonOf(const std::vector<PxGePoint3d>& points, std::size_t from, std::size_t count,
                    const ViewMapping& mapping) {
    QPolygonF polygon;
    polygon.reserve(static_cast<int>(count));
    // Stops at the last point, so a count that is too large gives a shorter polygon and no read
    // past the end.
    for (std::size_t i = from; i < from + count && i < points.size(); ++i)
        polygon << mapping.toPixels(points[i]);
    return polygon;
}

void paintPolygon(QPainter& painter, const VstlPrimitive& primitive, const ViewMapping& mapping,
                  const PaintStyle& style) {
    QPainterPath path;
    // With this rule a contour inside another becomes a hole, whichever way round its points run.
    path.setFillRule(Qt::OddEvenFill);
    std::size_t start = 0;
    const std::vector<std::uint32_t> whole{static_cast<std::uint32_t>(primitive.points.size())};
    // Sizes of 4 and 4 split eight points into an outline from points 0 to 3 and a second contour
    // from 4 to 7; without sizes all points form one contour.
    for (std::uint32_t size : primitive.contourSizes.empty() ? whole : primitive.contourSizes) {
        QPolygonF contour = polygonOf(primitive.points, start, size, mapping);
        if (!contour.isEmpty()) {
            contour << contour.front();
            path.addPolygon(contour);
        }
        start += size;
    }
    const bool filled = primitive.traits.fillType == kPxGiFillAlways;
    painter.setBrush(filled ? QBrush(colorOf(primitive.traits, style)) : Qt::NoBrush);
    // An unfilled polygon gets its outline even when it is not marked as outlined, or nothing of
    // it would be seen.
    painter.setPen(primitive.outlined || !filled ? penOf(primitive.traits, style) : Qt::NoPen);
    painter.drawPath(path);
    painter.setBrush(Qt::NoBrush);
}

void paintText(QPainter& painter, const VstlPrimitive& primitive, const ViewMapping& mapping) {
    const VstlTextData& text = primitive.text;
    const QPointF origin = mapping.toPixels(text.position);
    const QPointF xEnd = mapping.toPixels(text.position + text.xAxis * text.height);
    const QPointF yEnd = mapping.toPixels(text.position + text.yAxis * text.height);
    const double pixelHeight = std::hypot(yEnd.x() - origin.x(), yEnd.y() - origin.y());
    // Text under 2 pixels high could not be read, and above 4000 the glyphs would be huge; both
    // are left out.
    if (pixelHeight < 2.0 || pixelHeight > 4000.0)
        return;
    // Text units (one unit the text height, y down for Qt) onto the view.
    QTransform transform(xEnd.x() - origin.x(), xEnd.y() - origin.y(), -(yEnd.x() - origin.x()),
                         -(yEnd.y() - origin.y()), origin.x(), origin.y());
    // Qt applies the leftmost matrix first: width, then slant, then the view. Up is negative y
    // here, so the negative tangent moves the tops to the right.
    transform = QTransform().scale(text.widthFactor, 1.0) *
                QTransform(1, 0, -std::tan(text.obliquingAngle), 1, 0, 0) * transform;
    painter.save();
    // Capitals of the 100-pixel font are 73 units high; dividing by 73 makes them exactly one text
    // height.
    const double fontUnits = 100.0 * kCapitalHeight;
    painter.setTransform(QTransform().scale(1.0 / fontUnits, 1.0 / fontUnits) * transform, true);
    QFont font("DejaVu Sans Mono");
    font.setPixelSize(100);
    painter.setFont(font);
    painter.drawText(QPointF(0, 0), QString::fromStdString(text.text));
    painter.restore();
}

void paintInfiniteLine(QPainter& painter, const VstlPrimitive& primitive,
                       const ViewMapping& mapping, bool bothWays) {
    if (primitive.points.size() < 2)
        return;
    const QPointF a = mapping.toPixels(primitive.points[0]);
    const QPointF b = mapping.toPixels(primitive.points[1]);
    const QPointF direction = b - a;
    const double length = std::hypot(direction.x(), direction.y());
    // Two points on the same pixel give no direction, and the division below would be by zero.
    if (length == 0.0)
        return;
    // Long enough to run out of the view from wherever the first point lies: at 100,100 in an area
    // of 800 by 600 it is 6400 pixels.
    const double reach = 4.0 * (mapping.pixels().width() + mapping.pixels().height() +
                                std::abs(a.x()) + std::abs(a.y()));
    const QPointF far = direction * (reach / length);
    painter.drawLine(bothWays ? a - far : a, a + far);
}

void paintImage(QPainter& painter, const VstlPrimitive& primitive, const ViewMapping& mapping,
                const PaintStyle& style) {
    const VstlImageData& data = primitive.image;
    if (primitive.points.size() < 4)
        return;
    QPolygonF frame = polygonOf(primitive.points, 0, 4, mapping);
    // A highlighted image, or one with fewer pixels than its size calls for, shows just its frame.
    if (!style.highlighted && data.width > 0 && data.height > 0 &&
        data.pixels.size() >= std::size_t(data.width) * data.height) {
        QImage image(int(data.width), int(data.height), QImage::Format_ARGB32);
        for (std::uint32_t y = 0; y < data.height; ++y) {
            for (std::uint32_t x = 0; x < data.width; ++x) {
                const PxGiPixelBGRA32& pixel = data.pixels[std::size_t(y) * data.width + x];
                image.setPixel(int(x), int(y),
                               qRgba(pixel.red, pixel.green, pixel.blue, pixel.alpha));
            }
        }
        QTransform place;
        QPolygonF source(QRectF(0, 0, data.width, data.height));
        // The image's first row is its top: the corner origin + v.
        QPolygonF target{frame[3], frame[2], frame[1], frame[0]};
        // A polygon made from a rectangle repeats its first corner at the end, and quadToQuad()
        // accepts exactly four points.
        source.pop_back();
        // Fails when the corners do not span a proper quadrilateral; the frame below is drawn all
        // the same.
        if (QTransform::quadToQuad(source, target, place)) {
            painter.save();
            painter.setTransform(place, true);
            painter.drawImage(QPointF(0, 0), image);
            painter.restore();
        }
    }
    frame << frame.front();
    painter.drawPolyline(frame);
}

} // namespace

ViewMapping::ViewMapping(const PxGePoint2d& center, double height, const QRectF& pixels)
    : center_(center), pixels_(pixels) {
    // Pixels per drawing unit: 600 pixels for a height of 300 give 2. The fallback of 1 keeps
    // toWorld() from dividing by zero when the view or the widget has no height.
    scale_ = height > 0.0 && pixels.height() > 0.0 ? pixels.height() / height : 1.0;
}

QPointF ViewMapping::toPixels(const PxGePoint3d& point) const {
    // With center 10,10, scale 2 and a pixel area centered on 400,300, the point 15,20 lands on
    // 410,280.
    return {pixels_.center().x() + (point.x - center_.x) * scale_,
            pixels_.center().y() - (point.y - center_.y) * scale_};
}

PxGePoint2d ViewMapping::toWorld(const QPointF& pixel) const {
    return {center_.x + (pixel.x() - pixels_.center().x()) / scale_,
            center_.y - (pixel.y() - pixels_.center().y()) / scale_};
}

// The area a clip region lets through, with the regions it lies in, in pixels.
QPainterPath clipArea(const VstlDisplayList& list, int region, const ViewMapping& mapping) {
    // The caller checks the region's index; the parent's is checked here. The chain of parents has
    // to end, as each one is another call.
    QPainterPath area;
    const VstlClipRegion& clip = list.clipRegions[std::size_t(region)];
    area.addPolygon(polygonOf(clip.boundary, 0, clip.boundary.size(), mapping));
    area.closeSubpath();
    if (clip.parent >= 0 && std::size_t(clip.parent) < list.clipRegions.size())
        area = area.intersected(clipArea(list, clip.parent, mapping));
    return area;
}

void paintDisplayList(QPainter& painter, const VstlDisplayList& list, const ViewMapping& mapping,
                      const PaintStyle& style) {
    int clipped = -1;
    for (const VstlPrimitive& primitive : list.primitives) {
        // Intersecting regions takes work, so the clip is set again only when it differs from that
        // of the primitive before.
        if (primitive.clip != clipped) {
            clipped = primitive.clip;
            if (clipped >= 0 && std::size_t(clipped) < list.clipRegions.size())
                painter.setClipPath(clipArea(list, clipped, mapping));
            else
                painter.setClipping(false);
        }
        // Set anew for each primitive, because paintPolygon() may leave the painter without a pen.
        painter.setPen(penOf(primitive.traits, style));
        switch (primitive.kind) {
        case VstlPrimitiveKind::kPolyline:
        case VstlPrimitiveKind::kArc:
            // A polyline needs two points to show anything, so a single one is drawn as a dot.
            if (primitive.points.size() == 1) {
                painter.drawPoint(mapping.toPixels(primitive.points[0]));
                break;
            }
            painter.drawPolyline(polygonOf(primitive.points, 0, primitive.points.size(), mapping));
            break;
        case VstlPrimitiveKind::kPolygon:
            paintPolygon(painter, primitive, mapping, style);
            break;
        case VstlPrimitiveKind::kText:
            paintText(painter, primitive, mapping);
            break;
        case VstlPrimitiveKind::kRay:
            paintInfiniteLine(painter, primitive, mapping, false);
            break;
        case VstlPrimitiveKind::kXline:
            paintInfiniteLine(painter, primitive, mapping, true);
            break;
        case VstlPrimitiveKind::kImage:
            paintImage(painter, primitive, mapping, style);
            break;
        }
    }
    // Leaves no clip behind for the next list, which starts out assuming there is none.
    painter.setClipping(false);
}

void paintDisplayLists(QPainter& painter, const std::vector<VstlDisplayList>& lists,
                       const ViewMapping& mapping, const PaintStyle& style) {
    for (const VstlDisplayList& list : lists)
        paintDisplayList(painter, list, mapping, style);
}

} // namespace vstl_gui
