// Paints display lists with a QPainter: the XY plane of the world seen from above (y up),
// through a view (centre and height in drawing units) mapped onto a pixel rectangle. Used by
// the drawing view and by EXPORTPNG.
#pragma once

#include "PxGePoint2d.h"
#include "PxGePoint3d.h"
#include "gi/VstlDisplayList.h"

#include <QPointF>
#include <QRectF>
#include <cstdint>
#include <functional>
#include <vector>

class QPainter;

namespace vstl_gui {

// Drawing units to pixels and back.
class ViewMapping {
public:
    ViewMapping(const PxGePoint2d& center, double height, const QRectF& pixels);
    QPointF toPixels(const PxGePoint3d& point) const;
    PxGePoint2d toWorld(const QPointF& pixel) const;
    double scale() const { return scale_; }
    const QRectF& pixels() const { return pixels_; }

private:
    PxGePoint2d center_;
    QRectF pixels_;
    double scale_ = 1.0;
};

struct PaintStyle {
    std::uint32_t background = 0x212830; // 0xRRGGBB
    // The colour of by-layer geometry.
    std::function<PxCmEntityColor(const PxDbObjectId& layerId)> layerColor;
    // Drawn over the lists in the highlight colour: the entity under the cursor and the
    // selection.
    bool highlighted = false;
};

void paintDisplayLists(QPainter& painter, const std::vector<VstlDisplayList>& lists,
                       const ViewMapping& mapping, const PaintStyle& style);
void paintDisplayList(QPainter& painter, const VstlDisplayList& list, const ViewMapping& mapping,
                      const PaintStyle& style);

} // namespace vstl_gui
