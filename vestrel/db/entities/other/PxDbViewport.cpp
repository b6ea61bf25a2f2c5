#include "PxDbViewport.h"

#include "PxDbAbstractViewTableRecord.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbLayout.h"
#include "PxDbMain.h"
#include "PxGiWorldDraw.h"
#include "PxGiWorldGeometry.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "db/VstlIdKindFiling.h"
#include "db/VstlListText.h"
#include "db/VstlOrthoView.h"
#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlEntityFiling.h"
#include "db/entities/other/VstlEntityPoints.h"

#include <algorithm>
#include <cmath>

PXRX_DXF_DEFINE_MEMBERS(PxDbViewport, PxDbEntity, PxDb::kDwgCurrent, 0, 0, "VIEWPORT", nullptr)

// The fields without table accessors, in filing order.
#define VSTL_VIEWPORT_OWN_FIELDS(X)                                                                \
    X(double, height, , , 41, (v >= 0.0))                                                          \
    X(double, width, , , 40, (v >= 0.0))                                                           \
    X(std::int16_t, number, , , 69, (true))                                                        \
    X(bool, on, , , 290, (true))                                                                   \
    X(PxGePoint3d, ucsOrigin, , , 110, (true))                                                     \
    X(PxGeVector3d, ucsXAxis, , , 111, (!v.isZeroLength()))                                        \
    X(PxGeVector3d, ucsYAxis, , , 112, (!v.isZeroLength()))                                        \
    X(PxDb::OrthographicView, ucsOrthoView, , , 79,                                                \
      (v >= PxDb::kNonOrthoView && v <= PxDb::kRightView))                                         \
    X(PxDb::OrthographicView, viewOrthoView, , , 74,                                               \
      (v >= PxDb::kNonOrthoView && v <= PxDb::kRightView))                                         \
    X(CString, plotStyleSheet, , , 1, (true))

double PxDbViewport::height() const {
    assertReadEnabled();
    return height_;
}

Vstl::ErrorStatus PxDbViewport::setHeight(double height) {
    // Written as a negated comparison so that NaN is refused along with zero and negative heights;
    // height <= 0.0 would let NaN through.
    if (!(height > 0.0))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    height_ = height;
    recordGraphicsModified();
    return Vstl::eOk;
}

double PxDbViewport::width() const {
    assertReadEnabled();
    return width_;
}

Vstl::ErrorStatus PxDbViewport::setWidth(double width) {
    // NaN, zero and negative widths are refused here, before write access is requested.
    if (!(width > 0.0))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    width_ = width;
    recordGraphicsModified();
    return Vstl::eOk;
}

int PxDbViewport::number() const {
    assertReadEnabled();
    return number_;
}

bool PxDbViewport::isOn() const {
    assertReadEnabled();
    return on_;
}

// Switches the viewport on and gives it a number if it has none yet. A number above 0 is kept, so
// switching off and on again does not renumber it.
Vstl::ErrorStatus PxDbViewport::setOn() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    on_ = true;
    recordGraphicsModified();
    if (number_ > 0)
        return Vstl::eOk;
    // Numbered after the other viewports of the same layout block.
    int highest = 0;
    // Without a resident owning block there are no neighbours to compare with; the viewport is
    // still on, but its number stays as it was.
    const auto* block = PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(blockId()));
    if (block == nullptr)
        return Vstl::eOk;
    for (PxDbObjectId id : block->entityIds()) {
        const auto* other = PxDbViewport::cast(PxDbDatabase::residentObject(id));
        // This viewport is itself among the block's entities and must not count towards the
        // maximum.
        if (other != nullptr && other != this)
            highest = std::max<int>(highest, other->number_);
    }
    // Gaps are not filled: neighbours numbered 1 and 3 give 4, and a block with no other viewport
    // gives 1.
    number_ = static_cast<std::int16_t>(highest + 1);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbViewport::setOff() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    on_ = false;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbViewport::getUcs(PxGePoint3d& origin, PxGeVector3d& xAxis,
                                       PxGeVector3d& yAxis) const {
    origin = ucsOrigin_;
    xAxis = ucsXAxis_;
    yAxis = ucsYAxis_;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbViewport::setUcs(const PxGePoint3d& origin, const PxGeVector3d& xAxis,
                                       const PxGeVector3d& yAxis) {
    // The zero-length tests come first because a zero vector has no direction to normalise or to
    // compare for a right angle.
    if (xAxis.isZeroLength() || yAxis.isZeroLength() || !xAxis.isPerpendicularTo(yAxis))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    ucsOrigin_ = origin;
    // Only the directions of the axes are kept, so callers may pass vectors of any non-zero
    // length.
    ucsXAxis_ = xAxis.normal();
    ucsYAxis_ = yAxis.normal();
    // Freely given axes no longer stand for a named orthographic view, so the earlier mark is
    // cleared.
    ucsOrthoView_ = PxDb::kNonOrthoView;
    return Vstl::eOk;
}

// Fills view in both cases; the result only tells whether it is one of the orthographic views.
bool PxDbViewport::isUcsOrthographic(PxDb::OrthographicView& view) const {
    view = ucsOrthoView_;
    return view != PxDb::kNonOrthoView;
}

Vstl::ErrorStatus PxDbViewport::setUcsOrthographic(PxDb::OrthographicView view) {
    // Accepts kNonOrthoView as well, which clears the mark. The test relies on the enumerators
    // lying between kNonOrthoView and kRightView.
    if (view < PxDb::kNonOrthoView || view > PxDb::kRightView)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    ucsOrthoView_ = view;
    return Vstl::eOk;
}

bool PxDbViewport::isViewOrthographic(PxDb::OrthographicView& view) const {
    view = viewOrthoView_;
    return view != PxDb::kNonOrthoView;
}

Vstl::ErrorStatus PxDbViewport::setViewOrthographic(PxDb::OrthographicView view) {
    if (view < PxDb::kNonOrthoView || view > PxDb::kRightView)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    viewOrthoView_ = view;
    // An orthographic view dictates the view direction, so both are updated together.
    // kNonOrthoView dictates none and leaves the current direction alone.
    if (view != PxDb::kNonOrthoView)
        viewDirection_ = vstlOrthoViewDirection(view);
    return Vstl::eOk;
}

// The pointer handed out belongs to the viewport's own string, so it must not be freed or kept
// across a change of the sheet. It is set even when the answer is eNotApplicable, and then points
// to an empty string.
Vstl::ErrorStatus PxDbViewport::plotStyleSheet(const char*& name) const {
    name = plotStyleSheet_.GetString();
    return plotStyleSheet_.IsEmpty() ? Vstl::eNotApplicable : Vstl::eOk;
}

Vstl::ErrorStatus PxDbViewport::setPlotStyleSheet(const char* name) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // A null name clears the sheet, the same as an empty one, after which effectivePlotStyleSheet
    // falls back to the layout.
    plotStyleSheet_ = name == nullptr ? "" : name;
    return Vstl::eOk;
}

// Prefers the viewport's own sheet and otherwise goes from the owning block to its layout and
// takes the sheet set there. A missing block, a missing layout or an empty layout sheet ends in
// eNotApplicable.
Vstl::ErrorStatus PxDbViewport::effectivePlotStyleSheet(const char*& name) const {
    if (plotStyleSheet(name) == Vstl::eOk)
        return Vstl::eOk;
    const auto* block = PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(blockId()));
    const auto* layout = block == nullptr
                             ? nullptr
                             : PxDbLayout::cast(PxDbDatabase::residentObject(block->getLayoutId()));
    if (layout == nullptr)
        return Vstl::eNotApplicable;
    name = layout->getCurrentStyleSheet();
    return name == nullptr || *name == '\0' ? Vstl::eNotApplicable : Vstl::eOk;
}

Vstl::ErrorStatus PxDbViewport::freezeLayersInViewport(const PxDbObjectIdArray& layerIds) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // All ids are checked before the first is added, so one null id leaves the frozen list
    // untouched instead of half updated.
    for (int i = 0; i < layerIds.length(); ++i) {
        if (layerIds[i].isNull())
            return Vstl::eNullObjectId;
    }
    for (int i = 0; i < layerIds.length(); ++i) {
        // The test runs against the list as it grows, so an id that is already frozen, or that
        // occurs twice in layerIds, is stored once.
        if (!isLayerFrozenInViewport(layerIds[i]))
            frozenLayers_.push_back(layerIds[i]);
    }
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbViewport::thawLayersInViewport(const PxDbObjectIdArray& layerIds) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Ids that are not frozen are passed over without an error.
    for (int i = 0; i < layerIds.length(); ++i)
        std::erase(frozenLayers_, layerIds[i]);
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbViewport::thawAllLayersInViewport() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    frozenLayers_.clear();
    recordGraphicsModified();
    return Vstl::eOk;
}

bool PxDbViewport::isLayerFrozenInViewport(PxDbObjectId layerId) const {
    return std::find(frozenLayers_.begin(), frozenLayers_.end(), layerId) != frozenLayers_.end();
}

// Appends to the caller's array without clearing it, so earlier contents stay in front.
Vstl::ErrorStatus PxDbViewport::getFrozenLayerList(PxDbObjectIdArray& layerIds) const {
    for (PxDbObjectId id : frozenLayers_)
        layerIds.append(id);
    return Vstl::eOk;
}

// Goes round the border from lower left to lower right, upper right and upper left, all at the
// centre's Z. Centre (5, 5) with width 4 and height 2 gives (3, 4), (7, 4), (7, 6), (3, 6). Grip
// indices follow this order, and moveGripPointsAt relies on opposite corners being two places
// apart.
std::vector<PxGePoint3d> PxDbViewport::corners() const {
    const PxGeVector3d half(width_ / 2.0, height_ / 2.0, 0.0);
    return {centerPoint_ - half, centerPoint_ + PxGeVector3d(half.x, -half.y, 0.0),
            centerPoint_ + half, centerPoint_ + PxGeVector3d(-half.x, half.y, 0.0)};
}

bool PxDbViewport::worldDraw(PxGiWorldDraw* worldDraw) {
    std::vector<PxGePoint3d> border = corners();
    // A polyline does not close itself, so the first corner is repeated and five points are drawn.
    border.push_back(border.front());
    return !worldDraw->geometry().polyline(static_cast<std::uint32_t>(border.size()),
                                           border.data());
}

Vstl::ErrorStatus PxDbViewport::getGeomExtents(PxDbExtents& extents) const {
    extents = vstlPointsExtents(corners());
    return Vstl::eOk;
}

// The border is stored without a rotation, so only a move combined with a uniform scale can be
// represented. Images of the X and Y axes that no longer point the same way reveal a rotation or a
// mirroring in the plane, and these are refused with the same error as uneven scaling.
Vstl::ErrorStatus PxDbViewport::transformBy(const PxGeMatrix3d& transform) {
    PxGeVector3d xAxis = PxGeVector3d::kXAxis;
    PxGeVector3d yAxis = PxGeVector3d::kYAxis;
    xAxis.transformBy(transform);
    yAxis.transformBy(transform);
    if (!transform.isUniScaledOrtho() || !xAxis.isCodirectionalTo(PxGeVector3d::kXAxis) ||
        !yAxis.isCodirectionalTo(PxGeVector3d::kYAxis))
        return Vstl::eCannotScaleNonUniformly;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Scaling by 2 turns a 4 by 2 border into 8 by 4, while the centre goes through the whole
    // matrix and so takes up the move too.
    const double factor = transform.scale();
    centerPoint_.transformBy(transform);
    width_ *= factor;
    height_ *= factor;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbViewport::getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray&,
                                              PxIntArray&) const {
    for (const PxGePoint3d& corner : corners())
        gripPoints.append(corner);
    return Vstl::eOk;
}

// Works on a copy of the corners and writes to the viewport only once the new rectangle is known
// to be valid. With centre (5, 5), width 4 and height 2, moving corner 2 from (7, 6) by (2, 2)
// puts it at (9, 8); against corner 0 at (3, 4) this gives width 6, height 4 and centre (6, 6).
Vstl::ErrorStatus PxDbViewport::moveGripPointsAt(const PxIntArray& indices,
                                                 const PxGeVector3d& offset) {
    std::vector<PxGePoint3d> points = corners();
    if (Vstl::ErrorStatus es =
            vstlMovePointsAt({&points[0], &points[1], &points[2], &points[3]}, indices, offset);
        es != Vstl::eOk || indices.isEmpty())
        return es;
    // The moved corner and the corner opposite to it span the new border.
    const int moved = indices[indices.length() - 1];
    const PxGePoint3d& corner = points[static_cast<std::size_t>(moved)];
    const PxGePoint3d& opposite = points[static_cast<std::size_t>((moved + 2) % 4)];
    // The absolute value lets a corner be dragged past its opposite; the rectangle flips over
    // instead of getting a negative size.
    const double width = std::fabs(corner.x - opposite.x);
    const double height = std::fabs(corner.y - opposite.y);
    // A corner dragged level with its opposite would leave a border without area, which the size
    // setters refuse too.
    if (width <= 0.0 || height <= 0.0)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    width_ = width;
    height_ = height;
    centerPoint_ = corner + (opposite - corner) / 2.0;
    recordGraphicsModified();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbViewport::getStretchPoints(PxGePoint3dArray& stretchPoints) const {
    // The index arrays are not filled by getGripPoints, so one throwaway array can serve for both.
    PxIntArray unused;
    return getGripPoints(stretchPoints, unused, unused);
}

// Stretch points are the grip points in the same order, so the indices can be passed on unchanged.
Vstl::ErrorStatus PxDbViewport::moveStretchPointsAt(const PxIntArray& indices,
                                                    const PxGeVector3d& offset) {
    return moveGripPointsAt(indices, offset);
}

Vstl::ErrorStatus PxDbViewport::getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t,
                                               const PxGePoint3d&, const PxGePoint3d&,
                                               const PxGeMatrix3d&, PxGePoint3dArray& snapPoints,
                                               PxIntArray&) const {
    // Only end snaps yield points; other modes succeed and add none.
    if (mode == PxDb::kOsModeEnd) {
        for (const PxGePoint3d& corner : corners())
            snapPoints.append(corner);
    }
    return Vstl::eOk;
}

void PxDbViewport::list() const {
    PxDbEntity::list();
    pxutPrintf("\n  Status: %s  Number: %d", on_ ? "On" : "Off", number_);
    pxutPrintf("\n  Center point:  %s", vstlListPoint(centerPoint_).c_str());
    pxutPrintf("\n  Width: %s  Height: %s", vstlListDistance(width_).c_str(),
               vstlListDistance(height_).c_str());
}

Vstl::ErrorStatus PxDbViewport::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbEntity::dwgOutFields(filer);
    PXDB_VIEWPORT_FIELDS(VSTL_ENTITY_DWG_OUT)
    PXDB_VIEWPORT_SWITCHES(VSTL_ENTITY_DWG_OUT)
    VSTL_VIEWPORT_OWN_FIELDS(VSTL_ENTITY_DWG_OUT)
    vstlWriteIdList(filer, frozenLayers_, PxDb::ObjectIdKind::kHardPointer);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbViewport::dwgInFields(PxDbDwgFiler* filer) {
    PxDbEntity::dwgInFields(filer);
    PXDB_VIEWPORT_FIELDS(VSTL_ENTITY_DWG_IN)
    PXDB_VIEWPORT_SWITCHES(VSTL_ENTITY_DWG_IN)
    VSTL_VIEWPORT_OWN_FIELDS(VSTL_ENTITY_DWG_IN)
    return vstlReadIdList(filer, frozenLayers_, PxDb::ObjectIdKind::kHardPointer);
}

// Unlike the DWG form, no count is written: each frozen layer is its own group 341, and the reader
// collects them as they come.
Vstl::ErrorStatus PxDbViewport::dxfOutFields(PxDbDxfFiler* filer) const {
    PxDbEntity::dxfOutFields(filer);
    filer->writeSubclassMarker("PxDbViewport");
    PXDB_VIEWPORT_FIELDS(VSTL_ENTITY_DXF_OUT)
    PXDB_VIEWPORT_SWITCHES(VSTL_ENTITY_DXF_OUT)
    VSTL_VIEWPORT_OWN_FIELDS(VSTL_ENTITY_DXF_OUT)
    for (PxDbObjectId id : frozenLayers_)
        filer->writeObjectId(341, id);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbViewport::dxfInFields(PxDbDxfFiler* filer) {
    if (Vstl::ErrorStatus es = PxDbEntity::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // The reader below appends one id for each group 341, so ids from before must go first or they
    // would mix with those read.
    frozenLayers_.clear();
    return vstlDxfReadSubclass(filer, "PxDbViewport", [this](const PxResBuf& item) {
        PXDB_VIEWPORT_FIELDS(VSTL_ENTITY_DXF_IN)
        PXDB_VIEWPORT_SWITCHES(VSTL_ENTITY_DXF_IN)
        VSTL_VIEWPORT_OWN_FIELDS(VSTL_ENTITY_DXF_IN)
        if (item.restype != 341)
            return false;
        PxDbObjectId id;
        if (!vstlDxfIn(item, id))
            return false;
        frozenLayers_.push_back(id);
        return true;
    });
}

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbViewport)
