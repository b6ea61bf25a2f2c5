// The section of the viewport entity: its view, clipping, snap and grid, plot style sheets,
// UCS and the layers frozen in it.
#include "inspect/KedvoUiTdcDbObjectBase.h"

#include "PxDbViewport.h"
#include "PxStatus.h"
#include "util/KedvoText.h"

namespace {

// Lets the snap and grid increments, which are vectors, be shown through addPoint2dRow.
PxGePoint2d asPoint(const PxGeVector2d& vector) {
    return PxGePoint2d(vector.x, vector.y);
}

} // namespace

// Adds the view, clipping and display rows itself and leaves the rest to four helpers. The snap,
// plot and UCS helpers add no header, so their rows continue this section. The frozen layers come
// last because that helper opens a section of its own, and rows added after it would appear to
// belong there.
void KedvoUiTdcDbObjectBase::addClassSection(PxDbViewport* viewport) {
    addSectionHeader("PxDbViewport");
    addDistanceRow("Height", viewport->height());
    addDistanceRow("Width", viewport->width());
    addPointRow("Center Pt", viewport->centerPoint());
    addIntRow("Number", viewport->number());
    addBoolRow("Is On", viewport->isOn());
    addPointRow("View Target", viewport->viewTarget());
    addPointRow("View Dir", viewport->viewDirection());
    addDistanceRow("View Height", viewport->viewHeight());
    addPoint2dRow("View Center", viewport->viewCenter());
    addAngleRow("Twist Angle", viewport->twistAngle());
    addDistanceRow("Lens Length", viewport->lensLength());
    addBoolRow("Front Clip On", viewport->isFrontClipOn());
    addBoolRow("Back Clip On", viewport->isBackClipOn());
    addBoolRow("Front Clip At Eye", viewport->isFrontClipAtEyeOn());
    addDistanceRow("Front Clip Dist", viewport->frontClipDistance());
    addDistanceRow("Back Clip Dist", viewport->backClipDistance());
    addBoolRow("Perspective On", viewport->isPerspectiveOn());
    addBoolRow("UCS Follow On", viewport->isUcsFollowModeOn());
    addBoolRow("UCS Icon Visible", viewport->isUcsIconVisible());
    addBoolRow("UCS Icon At Origin", viewport->isUcsIconAtOrigin());
    // This row is a fixed True and is not read from the viewport.
    addBoolRow("Fast Zoom On", true);
    addIntRow("Circle Sides", viewport->circleSides());
    addViewportSnapRows(viewport);
    addViewportPlotRows(viewport);
    addViewportUcsRows(viewport);
    addFrozenLayerRows(viewport);
}

// The base point is passed on directly, while the two increments are vectors and go through
// asPoint first.
void KedvoUiTdcDbObjectBase::addViewportSnapRows(PxDbViewport* viewport) {
    addBoolRow("Snap On", viewport->isSnapOn());
    addBoolRow("Snap Isometric", viewport->isSnapIsometric());
    addAngleRow("Snap Angle", viewport->snapAngle());
    addPoint2dRow("Snap Base Pt", viewport->snapBasePoint());
    addPoint2dRow("Snap Increment", asPoint(viewport->snapIncrement()));
    addIntRow("Snap Iso Pair", viewport->snapIsoPair());
    addBoolRow("Grid On", viewport->isGridOn());
    addPoint2dRow("Grid Increment", asPoint(viewport->gridIncrement()));
}

// Covers how the viewport is displayed and plotted, along with its non-rectangular clipping. The
// buffer text has to stay alive until the scale type row is added, as the returned name may point
// into it.
void KedvoUiTdcDbObjectBase::addViewportPlotRows(PxDbViewport* viewport) {
    CString text;
    addBoolRow("Hidden Lines", viewport->hiddenLinesRemoved());
    addBoolRow("Is Locked", viewport->isLocked());
    addBoolRow("Is Transparent", viewport->isTransparent());
    addDistanceRow("Custom Scale", viewport->customScale());
    addFieldValue("Standard Scale Type",
                  KedvoText::stdScaleTypeText(viewport->standardScale(), text));
    // The assigned and the effective style sheet are read separately, each with its own status, so
    // one can fail while the other is still shown. The pointer is shared, but it is used only
    // right after a successful read, so the first name cannot turn up in the second row.
    const char* sheet = nullptr;
    if (Vstl::ErrorStatus es = viewport->plotStyleSheet(sheet); es == Vstl::eOk)
        addFieldValue("Plot Style Sheet", sheet, true);
    else
        addFieldValue("Plot Style Sheet", vstlErrorStatusText(es));
    if (Vstl::ErrorStatus es = viewport->effectivePlotStyleSheet(sheet); es == Vstl::eOk)
        addFieldValue("Effective Plot Style Sheet", sheet, true);
    else
        addFieldValue("Effective Plot Style Sheet", vstlErrorStatusText(es));
    addBoolRow("Non-Rect Clip On", viewport->isNonRectClipOn());
    addObjectIdRow("Non-Rect Clip Entity", viewport->nonRectClipEntityId());
}

// Mirrors the UCS part of the abstract view record's section, so both kinds of object list the
// same facts in the same order. If the UCS cannot be read, one row with the error text replaces
// the origin and axes, and the rows after it are still added.
void KedvoUiTdcDbObjectBase::addViewportUcsRows(PxDbViewport* viewport) {
    PxGePoint3d origin;
    PxGeVector3d xAxis, yAxis;
    if (Vstl::ErrorStatus es = viewport->getUcs(origin, xAxis, yAxis); es == Vstl::eOk) {
        addPointRow("UCS Origin", origin);
        addPointRow("UCS X Axis", xAxis);
        addPointRow("UCS Y Axis", yAxis);
    } else {
        addFieldValue("UCS Info", vstlErrorStatusText(es));
    }
    PxDb::OrthographicView view = PxDb::kNonOrthoView;
    // The call sets view as well as returning the flag, so it must finish before view is passed
    // on. The later isViewOrthographic call reuses view, and a leftover value does no harm because
    // addOrthoViewRows ignores view when the flag is false.
    const bool ucsOrthographic = viewport->isUcsOrthographic(view);
    addOrthoViewRows("Is UCS Orthographic", "UCS Orthographic View", ucsOrthographic, view);
    addSymbolNameRow("UCS Name", viewport->ucsName());
    addBoolRow("Is UCS Saved With Viewport", viewport->isUcsSavedWithViewport());
    addDistanceRow("Elevation", viewport->elevation());
    const bool viewOrthographic = viewport->isViewOrthographic(view);
    addOrthoViewRows("Is View Orthographic", "Orthographic View", viewOrthographic, view);
}

// A list that cannot be read is treated like an empty one: no header and no rows, so the section
// appears only when there is a layer to name.
void KedvoUiTdcDbObjectBase::addFrozenLayerRows(PxDbViewport* viewport) {
    PxDbObjectIdArray layers;
    if (viewport->getFrozenLayerList(layers) != Vstl::eOk || layers.length() == 0)
        return;
    addSectionHeader("Frozen Layers");
    // The header already says what the rows are, so each layer is added without a field label.
    for (int i = 0; i < layers.length(); ++i)
        addSymbolNameRow(nullptr, layers[i]);
}
