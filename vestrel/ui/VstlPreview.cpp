// Drawing previews: the file is read into a database of its own, its model space drawn into
// display lists and the lists painted into the window.
#include "CDC.h"
#include "CWnd.h"
#include "PxDbDatabase.h"
#include "PxDbPreview.h"
#include "ed/VstlPicker.h"
#include "gi/VstlDisplayList.h"
#include "ui/VstlWindowHandle.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <vector>

namespace {

// The background, 0x00BBGGRR.
constexpr COLORREF kWhite = 0x00FFFFFF;
// Pixels left free around the drawing.
constexpr double kMargin = 4.0;

// Positions stay fractional until pixel() rounds them, so clipping and scaling do not add up
// rounding errors.
struct PixelPoint {
    double x = 0.0;
    double y = 0.0;
};

// World XY to the client area: uniform scale, centred, y up.
class PreviewMapping {
public:
    // A 100 by 50 drawing in a 208 by 208 client area has 200 by 200 left inside the margins. The
    // scale is min(2, 4) = 2, offsetX_ is 4 and offsetY_ is 4 + (200 + 100) / 2 = 154, so the
    // drawing fills rows 54 to 154. Empty extents keep the initial scale of 1 and zero offsets.
    PreviewMapping(const PxGeBoundBlock3d& extents, const CRect& client) : client_(client) {
        const double width = std::max(0.0, client.Width() - 2.0 * kMargin);
        const double height = std::max(0.0, client.Height() - 2.0 * kMargin);
        if (extents.isEmpty())
            return;
        min_ = extents.minPoint();
        const PxGePoint3d max = extents.maxPoint();
        const double dx = max.x - min_.x;
        const double dy = max.y - min_.y;
        // A side of zero length sets no limit, so a horizontal line is scaled by its width alone.
        // If both are zero the scale stays 1, as the minimum would be infinite, and the point is
        // centred.
        if (dx > 0.0 || dy > 0.0) {
            scale_ = std::min(dx > 0.0 ? width / dx : HUGE_VAL, dy > 0.0 ? height / dy : HUGE_VAL);
        }
        offsetX_ = client.left + kMargin + (width - dx * scale_) / 2.0;
        offsetY_ = client.top + kMargin + (height + dy * scale_) / 2.0;
    }

    PixelPoint map(const PxGePoint3d& point) const {
        // Offsets are where the minimum corner lands. Y is subtracted because pixel rows grow
        // downwards.
        return {offsetX_ + (point.x - min_.x) * scale_, offsetY_ - (point.y - min_.y) * scale_};
    }
    double scale() const { return scale_; }
    const CRect& client() const { return client_; }

private:
    CRect client_;
    PxGePoint3d min_;
    double scale_ = 1.0;
    double offsetX_ = 0.0;
    double offsetY_ = 0.0;
};

int pixel(double value) {
    // The clamp comes before the conversion, so far-off coordinates stay within the range of int.
    return static_cast<int>(std::lround(std::clamp(value, -1.0e6, 1.0e6)));
}

// Draws count points starting at first; the caller must make sure that this range lies inside the
// list.
void drawChain(CDC& dc, const PreviewMapping& mapping, const std::vector<PxGePoint3d>& points,
               std::size_t first, std::size_t count, bool closed) {
    if (count == 0)
        return;
    const PixelPoint start = mapping.map(points[first]);
    dc.MoveTo(pixel(start.x), pixel(start.y));
    for (std::size_t i = 1; i < count; ++i) {
        const PixelPoint to = mapping.map(points[first + i]);
        dc.LineTo(pixel(to.x), pixel(to.y));
    }
    // Closing two points would only draw the same segment back again.
    if (closed && count > 2)
        dc.LineTo(pixel(start.x), pixel(start.y));
}

// The part of the line through a and b (from a on, for a ray) inside the client area.
std::optional<std::pair<PixelPoint, PixelPoint>> clipLine(const PixelPoint& a, const PixelPoint& b,
                                                          bool ray, const CRect& client) {
    // Points on the line are a + t * (b - a), and each edge of the client area narrows the range
    // of t. For a = (10, 50), b = (20, 50) in a 100 by 100 area, the left edge gives t = -1 and
    // the right edge t = 9, so the line runs from (0, 50) to (100, 50). A ray starts with t = 0
    // and so begins at (10, 50).
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    double from = ray ? 0.0 : -HUGE_VAL;
    double to = HUGE_VAL;
    const double p[4] = {-dx, dx, -dy, dy};
    const double q[4] = {a.x - client.left, client.right - a.x, a.y - client.top,
                         client.bottom - a.y};
    for (int i = 0; i < 4; ++i) {
        // The line runs parallel to this edge, so dividing is impossible: it is either wholly
        // outside or not limited by it.
        if (p[i] == 0.0) {
            if (q[i] < 0.0)
                return std::nullopt;
            continue;
        }
        const double t = q[i] / p[i];
        if (p[i] < 0.0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
    }
    // An infinite bound is left over when a and b coincide, since no edge then sets a limit.
    if (from > to || std::isinf(from) || std::isinf(to))
        return std::nullopt;
    return std::make_pair(PixelPoint{a.x + from * dx, a.y + from * dy},
                          PixelPoint{a.x + to * dx, a.y + to * dy});
}

void drawUnbounded(CDC& dc, const PreviewMapping& mapping, const VstlPrimitive& primitive) {
    if (primitive.points.size() < 2)
        return;
    // Both points are mapped first, so the clipping works in pixels. The second point only gives
    // the direction; it does not end the line.
    const auto segment =
        clipLine(mapping.map(primitive.points[0]), mapping.map(primitive.points[1]),
                 primitive.kind == VstlPrimitiveKind::kRay, mapping.client());
    if (!segment)
        return;
    dc.MoveTo(pixel(segment->first.x), pixel(segment->first.y));
    dc.LineTo(pixel(segment->second.x), pixel(segment->second.y));
}

void drawPolygon(CDC& dc, const PreviewMapping& mapping, const VstlPrimitive& primitive) {
    std::size_t first = 0;
    // The contours lie one after another in the point list: sizes 4 and 3 take points 0 to 3 and 4
    // to 6. A size that runs past the list ends the drawing, and without sizes the whole list is
    // one contour.
    for (std::uint32_t size : primitive.contourSizes) {
        if (first + size > primitive.points.size())
            break;
        drawChain(dc, mapping, primitive.points, first, size, true);
        first += size;
    }
    if (primitive.contourSizes.empty())
        drawChain(dc, mapping, primitive.points, 0, primitive.points.size(), true);
}

void drawPrimitive(CDC& dc, const PreviewMapping& mapping, const VstlPrimitive& primitive) {
    switch (primitive.kind) {
    case VstlPrimitiveKind::kPolyline:
    case VstlPrimitiveKind::kArc:
        drawChain(dc, mapping, primitive.points, 0, primitive.points.size(), false);
        return;
    case VstlPrimitiveKind::kPolygon:
        drawPolygon(dc, mapping, primitive);
        return;
    // An image is represented by its closed outline.
    case VstlPrimitiveKind::kImage:
        drawChain(dc, mapping, primitive.points, 0, primitive.points.size(), true);
        return;
    case VstlPrimitiveKind::kText: {
        const PixelPoint at = mapping.map(primitive.text.position);
        dc.TextOut(pixel(at.x), pixel(at.y), CString(primitive.text.text.c_str()));
        return;
    }
    case VstlPrimitiveKind::kRay:
    case VstlPrimitiveKind::kXline:
        drawUnbounded(dc, mapping, primitive);
        return;
    }
}

} // namespace

// Returns false for a missing name, an unusable window or an unreadable file before anything is
// painted, so the window keeps its content. The palette is optional.
bool pxdbDisplayPreviewFromDwg(const char* fileName, HWND window, CPalette* palette) {
    if (fileName == nullptr || !vstlIsWindow(window))
        return false;
    CWnd* control = vstlWindowObject(window);
    if (control == nullptr)
        return false;
    auto database = std::make_unique<PxDbDatabase>(false, true);
    if (database->readDwgFile(fileName) != Vstl::eOk)
        return false;

    // All entities are turned into lists before painting, because the mapping needs their joint
    // extents. An entity that draws nothing still gets a list and so counts in the caption.
    std::vector<VstlDisplayList> lists;
    std::size_t items = 0;
    VstlPicker picker(database->modelSpaceId());
    for (PxDbObjectId id : picker.shown()) {
        lists.emplace_back();
        VstlPicker::draw(id, lists.back());
        items += lists.back().primitives.size();
    }

    CRect client;
    control->GetClientRect(&client);
    const PreviewMapping mapping(vstlExtentsOf(lists), client);
    {
        // The inner block ends the paint context before the window text is set. The background is
        // filled first, as it would cover the drawing otherwise.
        CPaintDC dc(control);
        if (palette != nullptr) {
            dc.SelectPalette(palette, FALSE);
            dc.RealizePalette();
        }
        dc.FillSolidRect(&client, kWhite);
        for (const VstlDisplayList& list : lists) {
            for (const VstlPrimitive& primitive : list.primitives)
                drawPrimitive(dc, mapping, primitive);
        }
    }
    CString text;
    // One entity with three primitives reads "Preview: 1 entity, 3 display items".
    text.Format("Preview: %zu entit%s, %zu display item%s", lists.size(),
                lists.size() == 1 ? "y" : "ies", items, items == 1 ? "" : "s");
    control->SetWindowText(text);
    return true;
}
