// The drawing view: paints the current space of the current drawing from the entities'
// display lists through the host's view of that drawing (ZOOM and VIEW move it; the wheel
// zooms and the middle button pans it here). A click answers the pending point or entity
// prompt with the point under the cursor (one reply); a drag gives "W" (to the right, a window)
// or "C" (to the left, a crossing) and the two corners, for "Select objects:".
#pragma once

#include "PxDbObjectId.h"
#include "gi/VstlDisplayList.h"

#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <vector>

class PxDbDatabase;

namespace vstl_gui {

class ViewMapping;

class DrawingView : public QWidget {
public:
    using Reply = std::function<void(const std::vector<std::string>& lines)>;
    using CursorMoved = std::function<void(const std::string& coordinates)>;

    DrawingView(Reply reply, CursorMoved cursorMoved, QWidget* parent = nullptr);

    // Draws the entities again (the drawing may have changed) and shows them.
    void refresh();
    // While "Select objects:" asks, a drag answers with a window or crossing box; at other
    // prompts it answers with the point where it ends.
    void setSelecting(bool selecting) { selecting_ = selecting; }
    // The ids shown highlighted as the current selection.
    void setSelection(std::vector<PxDbObjectId> ids);
    // The pixel of the view where the world point (in the XY plane) is shown.
    QPoint pixelOf(double x, double y) const;
    // The current view painted into an image of the size.
    QImage render(const QSize& size);

protected:
    void paintEvent(QPaintEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    void paintScene(QPainter& painter, const QRectF& area);
    void paintGrips(QPainter& painter, const ViewMapping& mapping);
    void paintDrag(QPainter& painter, const ViewMapping& mapping);
    void notifyClick(const QPointF& pixel, bool doubleClick);
    void notifyFrame(bool moved);
    ViewMapping mappingFor(const QRectF& area) const;
    // The point under the pixel in the current UCS, as a reply.
    std::string pointAt(const QPointF& pixel) const;
    std::optional<PxDbObjectId> entityAt(const QPointF& pixel) const;

    Reply reply_;
    CursorMoved cursorMoved_;
    std::vector<VstlDisplayList> lists_;
    std::vector<PxDbObjectId> selection_;
    PxDbObjectId hovered_;
    // Mouse work in progress.
    std::optional<QPointF> panFrom_;
    std::optional<QPointF> dragFrom_;
    QPointF dragTo_;
    std::optional<QPointF> cursor_;
    bool selecting_ = false;
};

} // namespace vstl_gui
