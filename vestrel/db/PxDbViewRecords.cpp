// Views and viewports and their common part.
#include "PxDbAbstractViewTableRecord.h"
#include "PxDbViewTableRecord.h"
#include "PxDbViewportTableRecord.h"
#include "PxRxClass.h"
#include "db/VstlDbFields.h"
#include "db/VstlDxfOwnFields.h"
#include "db/VstlOrthoView.h"

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbAbstractViewTableRecord, PxDbSymbolTableRecord)
PXRX_DXF_DEFINE_MEMBERS(PxDbViewTableRecord, PxDbAbstractViewTableRecord, PxDb::kDwgCurrent, 0, 0,
                        "VIEW", nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDbViewportTableRecord, PxDbAbstractViewTableRecord, PxDb::kDwgCurrent, 0,
                        0, "VPORT", nullptr)

namespace {

// One row of the table below. In each row xAxis crossed with yAxis gives direction, so a new row
// must keep that right-handed order: for the front view, (1,0,0) x (0,0,1) = (0,-1,0).
struct OrthoAxes {
    PxDb::OrthographicView view;
    PxGeVector3d xAxis;
    PxGeVector3d yAxis;
    PxGeVector3d direction;
};

// The UCS axes and the view direction of each orthographic view.
const OrthoAxes kOrthoViews[] = {
    {PxDb::kTopView, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}},
    {PxDb::kBottomView, {1, 0, 0}, {0, -1, 0}, {0, 0, -1}},
    {PxDb::kFrontView, {1, 0, 0}, {0, 0, 1}, {0, -1, 0}},
    {PxDb::kBackView, {-1, 0, 0}, {0, 0, 1}, {0, 1, 0}},
    {PxDb::kLeftView, {0, -1, 0}, {0, 0, 1}, {-1, 0, 0}},
    {PxDb::kRightView, {0, 1, 0}, {0, 0, 1}, {1, 0, 0}},
};

// Null means the view has no row, which is how the callers reject kNonOrthoView and numbers that
// name no view.
const OrthoAxes* orthoAxesOf(PxDb::OrthographicView view) {
    for (const OrthoAxes& axes : kOrthoViews) {
        if (axes.view == view)
            return &axes;
    }
    return nullptr;
}

} // namespace

// A view without a row gives the zero vector, so a caller must test for it before normalizing the
// result.
PxGeVector3d vstlOrthoViewDirection(PxDb::OrthographicView view) {
    const OrthoAxes* axes = orthoAxesOf(view);
    return axes ? axes->direction : PxGeVector3d(0.0, 0.0, 0.0);
}

Vstl::ErrorStatus PxDbAbstractViewTableRecord::getUcs(PxGePoint3d& origin, PxGeVector3d& xAxis,
                                                      PxGeVector3d& yAxis) const {
    // Without a UCS the three output arguments keep what the caller had in them.
    if (!hasUcs_)
        return Vstl::eNotApplicable;
    origin = ucsOrigin_;
    xAxis = ucsXAxis_;
    yAxis = ucsYAxis_;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbAbstractViewTableRecord::setUcs(const PxGePoint3d& origin,
                                                      const PxGeVector3d& xAxis,
                                                      const PxGeVector3d& yAxis) {
    // The axes are checked before anything is changed, since a zero vector has no direction to
    // normalize. Their lengths do not matter: (2,0,0) and (0,3,0) pass and are stored as (1,0,0)
    // and (0,1,0).
    if (xAxis.isZeroLength() || yAxis.isZeroLength() || !xAxis.isPerpendicularTo(yAxis))
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    hasUcs_ = true;
    ucsOrigin_ = origin;
    ucsXAxis_ = xAxis.normal();
    ucsYAxis_ = yAxis.normal();
    // Axes given as vectors drop any orthographic name, even when they equal a row of kOrthoViews.
    // Otherwise the name of an earlier UCS would stay with the new axes.
    ucsOrthoView_ = PxDb::kNonOrthoView;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbAbstractViewTableRecord::setUcs(PxDb::OrthographicView view) {
    const OrthoAxes* axes = orthoAxesOf(view);
    if (axes == nullptr)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = setUcs(PxGePoint3d::kOrigin, axes->xAxis, axes->yAxis);
        es != Vstl::eOk)
        return es;
    // The name is stored last because the overload called above resets it to kNonOrthoView.
    ucsOrthoView_ = view;
    return Vstl::eOk;
}

// These are the axes of kTopView, but they go in as plain vectors, so isUcsOrthographic returns
// false afterwards.
Vstl::ErrorStatus PxDbAbstractViewTableRecord::setUcsToWorld() {
    return setUcs(PxGePoint3d::kOrigin, PxGeVector3d(1, 0, 0), PxGeVector3d(0, 1, 0));
}

// Answers from the stored name without comparing axes. The argument is written in both cases and
// holds kNonOrthoView when the result is false.
bool PxDbAbstractViewTableRecord::isUcsOrthographic(PxDb::OrthographicView& view) const {
    view = ucsOrthoView_;
    return view != PxDb::kNonOrthoView;
}

// No name is stored for the view direction, so it is compared with each row. Normalizing first
// makes the length irrelevant: (0,0,5) becomes (0,0,1) and matches kTopView. The six directions
// differ, so the loop needs no early exit.
bool PxDbAbstractViewTableRecord::isViewOrthographic(PxDb::OrthographicView& view) const {
    view = PxDb::kNonOrthoView;
    for (const OrthoAxes& axes : kOrthoViews) {
        if (viewDirection_.normal().isEqualTo(axes.direction))
            view = axes.view;
    }
    return view != PxDb::kNonOrthoView;
}

Vstl::ErrorStatus PxDbAbstractViewTableRecord::setViewDirection(PxDb::OrthographicView view) {
    const OrthoAxes* axes = orthoAxesOf(view);
    if (axes == nullptr)
        return Vstl::eInvalidInput;
    return setViewDirection(axes->direction);
}

// The UCS fields are written even when hasUcs_ is false, which keeps the layout fixed. dwgInFields
// reads in this same order, so a field added or moved here must be added or moved there too.
Vstl::ErrorStatus PxDbAbstractViewTableRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbSymbolTableRecord::dwgOutFields(filer);
    PXDB_ABSTRACT_VIEW_FIELDS(VSTL_FILE_OUT_FIELD)
    filer->writeBool(hasUcs_);
    filer->writePoint3d(ucsOrigin_);
    filer->writeVector3d(ucsXAxis_);
    filer->writeVector3d(ucsYAxis_);
    filer->writeInt16(static_cast<std::int16_t>(ucsOrthoView_));
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbAbstractViewTableRecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbSymbolTableRecord::dwgInFields(filer);
    PXDB_ABSTRACT_VIEW_FIELDS(VSTL_FILE_IN_FIELD)
    filer->readBool(&hasUcs_);
    filer->readPoint3d(&ucsOrigin_);
    filer->readVector3d(&ucsXAxis_);
    filer->readVector3d(&ucsYAxis_);
    // Read through a plain integer that starts at 0, so the number can be checked before it
    // becomes an enum value.
    std::int16_t view = 0;
    filer->readInt16(&view);
    // A number outside the enum's range, or one without a row in kOrthoViews, becomes
    // kNonOrthoView. After a read ucsOrthoView_ therefore names a view that orthoAxesOf can find,
    // or none.
    const bool named = view >= PxDb::kNonOrthoView && view <= PxDb::kRightView;
    ucsOrthoView_ = named && orthoAxesOf(static_cast<PxDb::OrthographicView>(view))
                        ? static_cast<PxDb::OrthographicView>(view)
                        : PxDb::kNonOrthoView;
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbViewTableRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbAbstractViewTableRecord::dwgOutFields(filer);
    PXDB_VIEW_FIELDS(VSTL_FILE_OUT_FIELD)
    return filer->filerStatus();
}

// The common part is read before the view's own fields because dwgOutFields wrote it first.
Vstl::ErrorStatus PxDbViewTableRecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbAbstractViewTableRecord::dwgInFields(filer);
    PXDB_VIEW_FIELDS(VSTL_FILE_IN_FIELD)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbViewportTableRecord::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbAbstractViewTableRecord::dwgOutFields(filer);
    PXDB_VIEWPORT_FIELDS(VSTL_FILE_OUT_FIELD)
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbViewportTableRecord::dwgInFields(PxDbDwgFiler* filer) {
    PxDbAbstractViewTableRecord::dwgInFields(filer);
    PXDB_VIEWPORT_FIELDS(VSTL_FILE_IN_FIELD)
    return filer->filerStatus();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbAbstractViewTableRecord, PxDbSymbolTableRecord)

VSTL_DXF_FIELDS_FROM_DWG(PxDbViewTableRecord, PxDbAbstractViewTableRecord)

VSTL_DXF_FIELDS_FROM_DWG(PxDbViewportTableRecord, PxDbAbstractViewTableRecord)
