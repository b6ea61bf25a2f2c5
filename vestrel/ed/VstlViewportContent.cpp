/*
 * Replays the entities of model space into a display list as one paper-space viewport shows them.
 * The viewport is open only while it is checked and its matrix and clip rectangle are worked out;
 * the entities are then drawn through a recording draw that has both pushed. The clip goes on
 * before the transform because its corners are already sheet coordinates, and the two come off in
 * reverse order.
 */
#include "ed/VstlViewportContent.h"

#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbViewport.h"
#include "PxGeMatrix3d.h"
#include "PxGiClipBoundary.h"
#include "ed/VstlPicker.h"
#include "gi/VstlDisplayList.h"
#include "gi/VstlRecordingWorldDraw.h"

#include <vector>

namespace {

struct ViewportView {
    PxGeMatrix3d modelToPaper;
    std::vector<PxGePoint2d> corners;
};

// Model space seen in the viewport's view (target, direction, twist, centre and height),
// scaled onto the viewport's rectangle on the sheet.
ViewportView viewOf(const PxDbViewport& viewport) {
    PxGeMatrix3d toView;
    // The view direction becomes the Z axis, so X and Y of the result lie in the plane of the
    // view.
    toView.setToWorldToPlane(viewport.viewDirection());
    const PxGeVector3d target = viewport.viewTarget() - PxGePoint3d::kOrigin;
    const PxGePoint2d center = viewport.viewCenter();
    const double scale = viewport.height() / viewport.viewHeight();
    const PxGePoint3d sheetCenter = viewport.centerPoint();
    ViewportView view;
    // The factors apply from right to left, from the target moved to the origin to the final move
    // onto the sheet centre. Scaling comes before that last move, or the sheet centre would be
    // scaled too.
    view.modelToPaper = PxGeMatrix3d::translation(sheetCenter - PxGePoint3d::kOrigin) *
                        PxGeMatrix3d::scaling(scale) *
                        PxGeMatrix3d::rotation(viewport.twistAngle(), PxGeVector3d::kZAxis) *
                        PxGeMatrix3d::translation(PxGeVector3d(-center.x, -center.y, 0.0)) *
                        toView * PxGeMatrix3d::translation(-target);
    const double halfWidth = viewport.width() / 2, halfHeight = viewport.height() / 2;
    view.corners = {{sheetCenter.x - halfWidth, sheetCenter.y - halfHeight},
                    {sheetCenter.x + halfWidth, sheetCenter.y - halfHeight},
                    {sheetCenter.x + halfWidth, sheetCenter.y + halfHeight},
                    {sheetCenter.x - halfWidth, sheetCenter.y + halfHeight}};
    return view;
}

} // namespace

bool vstlDrawViewportContent(PxDbObjectId viewportId, VstlDisplayList& list) {
    PxDbViewport* viewport = nullptr;
    if (pxdbOpenObject(viewport, viewportId, PxDb::kForRead) != Vstl::eOk)
        return false;
    // The view height is tested here because viewOf divides by it.
    const bool showsModel =
        viewport->isOn() && viewport->number() > 1 && viewport->viewHeight() > 0.0;
    const ViewportView view = showsModel ? viewOf(*viewport) : ViewportView{};
    PxDbDatabase* database = viewport->database();
    viewport->close();
    if (!showsModel || database == nullptr)
        return false;
    VstlDrawSettings settings;
    settings.database = database;
    VstlRecordingWorldDraw draw(list, settings);
    PxGiClipBoundary boundary;
    boundary.points = view.corners;
    draw.geometry().pushClipBoundary(&boundary);
    draw.geometry().pushModelTransform(view.modelToPaper);
    const VstlPicker modelSpace(database->modelSpaceId());
    for (PxDbObjectId id : modelSpace.shown()) {
        PxDbEntity* entity = nullptr;
        // An entity that cannot be opened is left out; the others are still drawn and the result
        // stays true.
        if (pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        draw.geometry().draw(entity);
        entity->close();
    }
    draw.geometry().popModelTransform();
    draw.geometry().popClipBoundary();
    return true;
}
