// Drawing previews: the picture SAVE stored ahead of the drawing in its file is painted into
// the window; the drawing itself is not read.
#include "CDC.h"
#include "CWnd.h"
#include "PxDbDatabase.h"
#include "PxDbPreview.h"
#include "PxGeBoundBlock3d.h"
#include "io/VstlDwgPreview.h"
#include "ui/PxWindowHandle.h"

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

struct PixelPoint {
    double x = 0.0;
    double y = 0.0;
};

// World XY to the client area: uniform scale, centred, y up.
class PreviewMapping {
public:
    PreviewMapping(const PxGeBoundBlock3d& extents, const CRect& client) : client_(client) {
        // A client area smaller than both margins gives 0 rather than a negative size, which would
        // mirror the picture.
        const double width = std::max(0.0, client.Width() - 2.0 * kMargin);
        const double height = std::max(0.0, client.Height() - 2.0 * kMargin);
        if (extents.isEmpty())
            return;
        min_ = extents.minPoint();
        const PxGePoint3d max = extents.maxPoint();
        const double dx = max.x - min_.x;
        const double dy = max.y - min_.y;
        if (dx > 0.0 || dy > 0.0) {
            // The tighter axis sets the scale: 200 by 100 units in a 408 by 308 client have 400 by
            // 300 pixels, and of the factors 2 and 3 the 2 is taken. An axis without size gets
            // HUGE_VAL and so never decides; if both have none the scale stays 1.
            scale_ = std::min(dx > 0.0 ? width / dx : HUGE_VAL, dy > 0.0 ? height / dy : HUGE_VAL);
        }
        offsetX_ = client.left + kMargin + (width - dx * scale_) / 2.0;
        // This is the pixel row of the lowest point, as map subtracts from it. In the same
        // example, with the client's top at 0, it is 4 + (300 + 200) / 2 = 254 and the highest
        // point lands at 54, 50 pixels inside the margin at either end.
        offsetY_ = client.top + kMargin + (height + dy * scale_) / 2.0;
    }

    PixelPoint map(const PxGePoint3d& point) const {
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
    // The clamp comes before the rounding so that a far-off point still fits an int.
    return static_cast<int>(std::lround(std::clamp(value, -1.0e6, 1.0e6)));
}

// The stored picture's grid to world coordinates.
class StoredGrid {
public:
    // Keeps only a reference, so the preview must outlive the grid.
    explicit StoredGrid(const VstlDwgPreview& preview) : preview_(preview) {}
    PxGePoint3d at(std::uint16_t x, std::uint16_t y) const {
        // 0 falls on the minimum and 65535 on the maximum; kGridTop is a double, so the division
        // keeps its fraction.
        return PxGePoint3d(preview_.minX + x / kGridTop * (preview_.maxX - preview_.minX),
                           preview_.minY + y / kGridTop * (preview_.maxY - preview_.minY), 0.0);
    }
    // The middle of a dot's cell.
    PxGePoint3d dot(double column, double row) const {
        constexpr double kDots = VstlDwgPreview::kDotGrid;
        return PxGePoint3d(preview_.minX + column / kDots * (preview_.maxX - preview_.minX),
                           preview_.minY + row / kDots * (preview_.maxY - preview_.minY), 0.0);
    }

private:
    static constexpr double kGridTop = 65535.0;
    const VstlDwgPreview& preview_;
};

void drawSegments(CDC& dc, const PreviewMapping& mapping, const VstlDwgPreview& preview) {
    const StoredGrid grid(preview);
    for (const VstlDwgPreview::Segment& segment : preview.segments) {
        const PixelPoint from = mapping.map(grid.at(segment.x0, segment.y0));
        const PixelPoint to = mapping.map(grid.at(segment.x1, segment.y1));
        dc.MoveTo(pixel(from.x), pixel(from.y));
        dc.LineTo(pixel(to.x), pixel(to.y));
    }
}

// Each run of dots in a row of the grid is drawn as one line through their middles.
void drawDots(CDC& dc, const PreviewMapping& mapping, const VstlDwgPreview& preview) {
    const StoredGrid grid(preview);
    for (int row = 0; row < VstlDwgPreview::kDotGrid; ++row) {
        for (int column = 0; column < VstlDwgPreview::kDotGrid; ++column) {
            if (!preview.dot(column, row))
                continue;
            const int first = column;
            // This moves the outer loop's column: for dots 3, 4 and 5 first is 3 and column stops
            // at 5, so the line goes from 3.5 to 5.5 and the scan goes on at 6.
            while (column + 1 < VstlDwgPreview::kDotGrid && preview.dot(column + 1, row))
                ++column;
            const PixelPoint from = mapping.map(grid.dot(first + 0.5, row + 0.5));
            const PixelPoint to = mapping.map(grid.dot(column + 0.5, row + 0.5));
            dc.MoveTo(pixel(from.x), pixel(from.y));
            // LineTo leaves out its end point, so a single dot, whose two ends are equal, would
            // draw nothing without the extra pixel.
            dc.LineTo(pixel(to.x) + (first == column ? 1 : 0), pixel(to.y));
        }
    }
}

} // namespace

// False means that nothing was painted: the name is null, the window or its object is missing, or
// the read failed. A file without a stored picture still counts as success, with a blank window
// whose text says so.
bool pxdbDisplayPreviewFromDwg(const char* fileName, HWND window, CPalette* palette) {
    if (fileName == nullptr || !vstlIsWindow(window))
        return false;
    CWnd* control = vstlWindowObject(window);
    if (control == nullptr)
        return false;
    VstlDwgPreview preview;
    bool found = false;
    if (vstlReadDwgPreview(fileName, preview, found) != Vstl::eOk)
        return false;

    CRect client;
    control->GetClientRect(&client);
    PxGeBoundBlock3d extents;
    if (preview.hasExtents)
        extents.set(PxGePoint3d(preview.minX, preview.minY, 0.0),
                    PxGePoint3d(preview.maxX, preview.maxY, 0.0));
    const PreviewMapping mapping(extents, client);
    {
        // The enclosing block ends the paint DC before the window text is set below.
        CPaintDC dc(control);
        if (palette != nullptr) {
            dc.SelectPalette(palette, FALSE);
            dc.RealizePalette();
        }
        // The fill does not depend on the extents, so an earlier picture is wiped even when there
        // is none to draw.
        dc.FillSolidRect(&client, kWhite);
        if (preview.hasExtents) {
            drawSegments(dc, mapping, preview);
            drawDots(dc, mapping, preview);
        }
    }
    // A file saved before drawings kept their preview has none to show.
    if (!found) {
        control->SetWindowText("Preview: none stored");
        return true;
    }
    CString text;
    // One entity and three display items give "Preview: 1 entity, 3 display items".
    text.Format("Preview: %u entit%s, %u display item%s", preview.entities,
                preview.entities == 1 ? "y" : "ies", preview.items, preview.items == 1 ? "" : "s");
    control->SetWindowText(text);
    return true;
}
