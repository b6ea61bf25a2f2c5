/*
 * Shows the current drawing in a widget and turns mouse work into replies for the command prompt.
 * refresh() caches the entities' display lists in lists_, and both painting the scene and hit
 * testing read that cache, so a changed entity shows there only after another refresh(). Pixels
 * and drawing units are converted through mappingFor(), built afresh from the host's view at each
 * use, so a zoom or pan changes just that view and asks for a repaint. Press and move events keep
 * their progress in dragFrom_, panFrom_ and cursor_; the release of the button decides which reply
 * is sent.
 */
#include "gui/VstlDrawingView.h"

#include "ap/VstlFrontEndServices.h"

#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxEditorReactor.h"
#include "PxGeMatrix3d.h"
#include "ap/VstlDocManager.h"
#include "ed/VstlDragSequence.h"
#include "ed/VstlView.h"
#include "gi/VstlHitTest.h"
#include "gui/VstlActionLine.h"
#include "gui/VstlDisplayListPainter.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vstl_gui {

namespace {

// Equal to PaintStyle's default background, which the ghosts in paintDrag are painted with.
constexpr std::uint32_t kBackground = 0x212830;
// Pixels the mouse may move between press and release and still be a click.
constexpr double kClickSlack = 4.0;
// Reach of a pick around the cursor, the same in pixels at every zoom; entityAt turns it into
// drawing units.
constexpr int kPickBoxPixels = 3;

// Null while no document is current, so callers check it before asking the host for a view.
PxDbDatabase* currentDatabase() {
    PxApDocument* document = pxDocManagerPtr()->curDocument();
    return document != nullptr ? document->database() : nullptr;
}

} // namespace

DrawingView::DrawingView(Reply reply, CursorMoved cursorMoved, QWidget* parent)
    : QWidget(parent), reply_(std::move(reply)), cursorMoved_(std::move(cursorMoved)) {
    // Without tracking, Qt sends move events only while a button is down, and the hover highlight,
    // the coordinates and the drag preview would stand still.
    setMouseTracking(true);
    setMinimumSize(320, 240);
    // paintScene fills the whole area itself.
    setAutoFillBackground(false);
}

void DrawingView::refresh() {
    lists_.clear();
    if (PxDbDatabase* database = currentDatabase()) {
        VstlFrontEndServices& host = vestrelFrontEndServices();
        const std::vector<PxDbObjectId> shown = host.shownEntities(database);
        lists_.reserve(shown.size());
        for (PxDbObjectId id : shown) {
            // The list is filled in place at the end of lists_ and taken off again if the entity
            // cannot be drawn, so lists_ holds only drawn entities, in the host's order.
            lists_.emplace_back();
            if (!host.drawEntity(id, lists_.back())) {
                lists_.pop_back();
                continue;
            }
            lists_.back().id = id;
            // A layout's viewport shows model space inside its border.
            VstlDisplayList content;
            // Goes after the border's list, so the content is painted over the border and is hit
            // first by entityAt.
            if (host.drawViewportContent(id, content))
                lists_.push_back(std::move(content));
        }
    }
    // The hovered entity may no longer be shown; the next mouse move finds it again.
    hovered_ = PxDbObjectId();
    update();
}

void DrawingView::setSelection(std::vector<PxDbObjectId> ids) {
    selection_ = std::move(ids);
    update();
}

// The pixel area is a parameter because render() paints into an image whose size differs from the
// widget's.
ViewMapping DrawingView::mappingFor(const QRectF& area) const {
    PxDbDatabase* database = currentDatabase();
    if (database == nullptr)
        return ViewMapping(PxGePoint2d(0, 0), 1.0, area);
    const VstlView& view = vestrelFrontEndServices().viewOf(database);
    // The host's view is 4:3; a wider or taller window shows more around it.
    const double height = std::max(view.height, view.height * VstlView::kAspect * area.height() /
                                                    std::max(1.0, area.width()));
    return ViewMapping(view.center, height, area);
}

// Later steps cover earlier ones: the plain lists, the highlighted copies, grips, the drag preview
// and last the temporary vectors.
void DrawingView::paintScene(QPainter& painter, const QRectF& area) {
    painter.fillRect(area, QColor::fromRgb(kBackground));
    painter.setRenderHint(QPainter::Antialiasing);
    const ViewMapping mapping = mappingFor(area);
    PaintStyle style;
    style.background = kBackground;
    style.layerColor = [](const PxDbObjectId& layerId) {
        return vestrelFrontEndServices().layerColor(layerId);
    };
    paintDisplayLists(painter, lists_, mapping, style);
    PaintStyle highlight = style;
    highlight.highlighted = true;
    for (const VstlDisplayList& list : lists_) {
        const bool chosen =
            std::find(selection_.begin(), selection_.end(), list.id) != selection_.end();
        // The null check keeps a list without an id from lighting up while nothing is hovered.
        if (chosen || (!hovered_.isNull() && list.id == hovered_))
            paintDisplayList(painter, list, mapping, highlight);
    }
    paintGrips(painter, mapping);
    paintDrag(painter, mapping);
    if (PxDbDatabase* database = currentDatabase()) {
        for (const VstlTemporaryVector& vector :
             vestrelFrontEndServices().viewOf(database).temporaryVectors) {
            // The clamp keeps the index among the real colours, 1 to 255, since 0 and 256 stand
            // for by-block and by-layer. Pen width 0 is one pixel wide at any scale.
            painter.setPen(QPen(QColor::fromRgb(PxCmEntityColor::lookUpRGB(
                                    static_cast<std::uint16_t>(std::clamp(vector.color, 1, 255)))),
                                0));
            painter.drawLine(mapping.toPixels(vector.from), mapping.toPixels(vector.to));
        }
    }
}

// The selected entities' grips, as small squares.
void DrawingView::paintGrips(QPainter& painter, const ViewMapping& mapping) {
    // In pixels, so a grip is a square of 7 by 7 whatever the zoom.
    constexpr double kHalfGrip = 3.5;
    painter.setPen(QPen(QColor(20, 20, 120), 0));
    painter.setBrush(QColor(60, 90, 255));
    for (const PxDbObjectId& id : selection_) {
        PxDbEntity* entity = nullptr;
        // An id that no longer opens, such as an erased entity's, just shows no grips.
        if (pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        PxGePoint3dArray grips;
        PxIntArray modes, geometry;
        if (entity->getGripPoints(grips, modes, geometry) == Vstl::eOk) {
            for (int i = 0; i < grips.length(); ++i) {
                const QPointF at = mapping.toPixels(grips[i]);
                painter.drawRect(
                    QRectF(at.x() - kHalfGrip, at.y() - kHalfGrip, 2 * kHalfGrip, 2 * kHalfGrip));
            }
        }
        // Every successful open has to reach this close, or the entity stays open for reading;
        // leave no way out of the loop body above it.
        entity->close();
    }
    // The painter is shared with the steps that follow, which would otherwise fill their shapes
    // with the grip colour.
    painter.setBrush(Qt::NoBrush);
}

// While a command drags objects: a rubber band from the base point to the cursor, and the
// objects where the cursor would put them.
void DrawingView::paintDrag(QPainter& painter, const ViewMapping& mapping) {
    const VstlDragSequence* drag = vestrelFrontEndServices().currentDrag();
    // cursor_ is empty until the mouse has first moved over the view.
    if (drag == nullptr || !cursor_)
        return;
    const PxGePoint2d at = mapping.toWorld(*cursor_);
    // Taking the base point's height keeps the motion in the XY plane, so reach.z is 0.
    const PxGePoint3d to(at.x, at.y, drag->base().z);
    const PxGeVector3d reach = to - drag->base();
    PxGeMatrix3d motion;
    switch (drag->motion()) {
    case VstlDragSequence::Motion::kMove:
        motion = PxGeMatrix3d::translation(reach);
        break;
    case VstlDragSequence::Motion::kRotate:
        // The angle is counted from the X axis: a cursor straight above the base point turns the
        // objects by 90 degrees.
        motion = PxGeMatrix3d::rotation(std::atan2(reach.y, reach.x), PxGeVector3d::kZAxis,
                                        drag->base());
        break;
    case VstlDragSequence::Motion::kScale:
        // The distance in drawing units is the factor, so a cursor 2 units from the base point
        // doubles the objects. At the base point itself a factor of 0 would collapse them, so no
        // scaling is set.
        if (reach.length() > 0.0)
            motion = PxGeMatrix3d::scaling(reach.length(), drag->base());
        break;
    }
    QPen band(QColor(255, 200, 60), 0);
    band.setStyle(Qt::DashLine);
    painter.setPen(band);
    painter.drawLine(mapping.toPixels(drag->base()), *cursor_);
    PaintStyle ghost;
    ghost.highlighted = true;
    for (const PxDbObjectId& id : drag->objects()) {
        // Drawn anew into a local list, so moving its points touches neither the entity nor
        // lists_.
        VstlDisplayList list;
        if (!vestrelFrontEndServices().drawEntity(id, list))
            continue;
        for (VstlPrimitive& primitive : list.primitives) {
            for (PxGePoint3d& point : primitive.points)
                point.transformBy(motion);
            // Text carries its own position and axes besides the points, and these must follow the
            // same motion.
            if (primitive.kind == VstlPrimitiveKind::kText) {
                primitive.text.position.transformBy(motion);
                primitive.text.xAxis.transformBy(motion);
                primitive.text.yAxis.transformBy(motion);
            }
        }
        paintDisplayList(painter, list, mapping, ghost);
    }
}

void DrawingView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    paintScene(painter, rect());
    if (dragFrom_) {
        // The same test as in mouseReleaseEvent, so the box on screen tells which answer will be
        // sent: solid blue for a window, dashed green for a crossing.
        const bool window = dragTo_.x() >= dragFrom_->x();
        QPen pen(window ? QColor(80, 160, 255) : QColor(80, 220, 120));
        pen.setStyle(window ? Qt::SolidLine : Qt::DashLine);
        painter.setPen(pen);
        painter.setBrush(QColor(window ? 80 : 60, window ? 160 : 220, window ? 255 : 120, 40));
        painter.drawRect(QRectF(*dragFrom_, dragTo_).normalized());
    }
}

// Paints without a paint event, so the selection box is left out. refresh() also renews the lists
// of the widget on screen and drops the hover highlight.
QImage DrawingView::render(const QSize& size) {
    refresh();
    QImage image(size, QImage::Format_ARGB32);
    QPainter painter(&image);
    paintScene(painter, QRectF(QPointF(0, 0), QSizeF(size)));
    return image;
}

// Rounded to whole pixels, so going back through pointAt can differ by up to half a pixel on each
// axis.
QPoint DrawingView::pixelOf(double x, double y) const {
    return mappingFor(rect()).toPixels(PxGePoint3d(x, y, 0.0)).toPoint();
}

// Prompts read coordinates in the current UCS, so the world point goes through the inverse of the
// UCS-to-world matrix. The last argument is the size of one pixel in drawing units: 0.05 at 20
// pixels per unit.
std::string DrawingView::pointAt(const QPointF& pixel) const {
    const ViewMapping mapping = mappingFor(rect());
    const PxGePoint2d world = mapping.toWorld(pixel);
    PxGeMatrix3d toUcs = vestrelFrontEndServices().currentUcsToWorld().inverse();
    const PxGePoint3d ucs = PxGePoint3d(world.x, world.y, 0.0).transformBy(toUcs);
    return pointReply(ucs.x, ucs.y, 1.0 / mapping.scale());
}

// The entity drawn last under the pick box, from the lists already drawn.
std::optional<PxDbObjectId> DrawingView::entityAt(const QPointF& pixel) const {
    const ViewMapping mapping = mappingFor(rect());
    const PxGePoint2d world = mapping.toWorld(pixel);
    const PxGePoint3d point(world.x, world.y, 0.0);
    // Backwards, because the list painted last lies on top. At 20 pixels per unit the reach is 3 /
    // 20 = 0.15 units.
    for (auto list = lists_.rbegin(); list != lists_.rend(); ++list) {
        if (vestrelFrontEndServices().hitTest(*list, point, kPickBoxPixels / mapping.scale()).hit)
            return list->id;
    }
    return std::nullopt;
}

void DrawingView::wheelEvent(QWheelEvent* event) {
    PxDbDatabase* database = currentDatabase();
    if (database == nullptr || event->angleDelta().y() == 0)
        return;
    VstlView& view = vestrelFrontEndServices().viewOf(database);
    const ViewMapping before = mappingFor(rect());
    // Must be taken before the height changes, as it is the world point to hold still.
    const PxGePoint2d anchor = before.toWorld(event->position());
    const double factor = event->angleDelta().y() > 0 ? 1.0 / 1.25 : 1.25;
    // The point under the cursor stays where it is.
    view.height *= factor;
    // With the centre at x = 10, the cursor at 14 and a factor of 0.8, the centre moves to 14 - 4
    // * 0.8 = 10.8. The cursor's distance from it shrinks as the height does, so its pixel stays
    // the same.
    view.center = PxGePoint2d(anchor.x + (view.center.x - anchor.x) * factor,
                              anchor.y + (view.center.y - anchor.y) * factor);
    update();
}

void DrawingView::mousePressEvent(QMouseEvent* event) {
    // dragTo_ starts at the press as well, so the box begins empty instead of reaching to the last
    // drag's corner.
    if (event->button() == Qt::MiddleButton)
        panFrom_ = event->position();
    else if (event->button() == Qt::LeftButton)
        dragFrom_ = dragTo_ = event->position();
}

void DrawingView::mouseMoveEvent(QMouseEvent* event) {
    if (panFrom_) {
        if (PxDbDatabase* database = currentDatabase()) {
            VstlView& view = vestrelFrontEndServices().viewOf(database);
            const double scale = mappingFor(rect()).scale();
            const QPointF moved = event->position() - *panFrom_;
            // The drawing follows the hand, so the centre goes the other way; y has the opposite
            // sign because pixels count downwards. At 20 pixels per unit, 40 right and 10 down
            // moves it by -2 and +0.5.
            view.center =
                PxGePoint2d(view.center.x - moved.x() / scale, view.center.y + moved.y() / scale);
        }
        // Each event pans by the step since the last one, not by the whole way from the press.
        panFrom_ = event->position();
        update();
    }
    if (dragFrom_)
        dragTo_ = event->position();
    cursor_ = event->position();
    // After the pan, so the hit test uses the view as it now stands.
    const std::optional<PxDbObjectId> under = entityAt(event->position());
    hovered_ = under.value_or(PxDbObjectId());
    if (cursorMoved_)
        cursorMoved_(pointAt(event->position()));
    update();
}

// The editor's reactors hear of a double or right click before anything else happens.
void DrawingView::notifyClick(const QPointF& pixel, bool doubleClick) {
    const PxGePoint2d world = mappingFor(rect()).toWorld(pixel);
    const PxGePoint3d point(world.x, world.y, 0.0);
    pxedEditor()->notify([&](PxEditorReactor& reactor) {
        if (doubleClick)
            reactor.beginDoubleClick(point);
        else
            reactor.beginRightClick(point);
    });
}

// Qt delivers the second press of a double click here and not to mousePressEvent, so dragFrom_
// stays empty and the release that follows sends no second point.
void DrawingView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton)
        notifyClick(event->position(), true);
}

void DrawingView::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    notifyFrame(false);
}

void DrawingView::moveEvent(QMoveEvent* event) {
    QWidget::moveEvent(event);
    notifyFrame(true);
}

// The document's window was moved or resized.
void DrawingView::notifyFrame(bool moved) {
    const long window = static_cast<long>(winId());
    pxedEditor()->notify2(
        [&](PxEditorReactor2& reactor) { reactor.docFrameMovedOrResized(window, moved); });
}

void DrawingView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::MiddleButton) {
        panFrom_.reset();
        return;
    }
    if (event->button() == Qt::RightButton) {
        notifyClick(event->position(), false);
        // The loaded modules' context menu.
        reply_({"^C", "_CONTEXTMENU"});
        return;
    }
    // A release without a recorded press, as after a double click, is no answer.
    if (event->button() != Qt::LeftButton || !dragFrom_)
        return;
    // Copied first, since the reset ends the life of the stored point.
    const QPointF from = *dragFrom_;
    dragFrom_.reset();
    update();
    const QPointF moved = event->position() - from;
    // Measured straight from press to release: 3 by 2 pixels is 3.6, still a click, while 3 by 3
    // is 4.2 and a drag. Outside a selection even a long drag gives just its end point.
    if (std::hypot(moved.x(), moved.y()) <= kClickSlack || !selecting_) {
        reply_({pointAt(event->position())});
        return;
    }
    // A box: dragged to the right a window, to the left a crossing, then its corners.
    const bool window = event->position().x() >= from.x();
    reply_({window ? "W" : "C", pointAt(from), pointAt(event->position())});
}

} // namespace vstl_gui
