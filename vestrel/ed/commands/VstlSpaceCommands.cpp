// MSPACE, PSPACE and MVIEW: paper space viewports and working inside them. On a paper space
// layout MSPACE enters a viewport, so the commands work in model space while the layout is
// shown; PSPACE leaves it again.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbExtents.h"
#include "PxDbMain.h"
#include "PxDbViewport.h"
#include "PxEdInput.h"
#include "PxUtPrintf.h"
#include "ed/VstlCurrentSpace.h"
#include "ed/commands/VstlCommandSupport.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <string>

namespace {

// Handed to pxutPrintf as the format itself, so the text must not contain a percent sign.
constexpr const char* kNotInModelTab = "\n** Command not allowed in Model Tab **";

void mspace() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    // The Model tab and an already entered viewport both count as model space, so neither needs a
    // change.
    if (database->tilemode() || !vstlActiveViewport(database).isNull()) {
        pxutPrintf("\nAlready in model space.");
        return;
    }
    std::vector<PxDbObjectId> viewports = vstlEnterableViewports(database);
    if (viewports.empty()) {
        pxutPrintf("\nThere are no active model space viewports.");
        return;
    }
    // The first enterable viewport is taken without asking the user.
    vstlSetActiveViewport(database, viewports.front());
}

void pspace() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    if (database->tilemode()) {
        pxutPrintf(kNotInModelTab);
        return;
    }
    if (vstlActiveViewport(database).isNull()) {
        pxutPrintf("\nAlready in paper space.");
        return;
    }
    // A null id means that no viewport is active, which is how working in paper space is recorded.
    // It undoes what mspace sets.
    vstlSetActiveViewport(database, PxDbObjectId());
}

// The extents of everything in model space; false when it is empty.
bool modelExtents(const PxDbDatabase* database, PxDbExtents& extents) {
    PxDbBlockTableRecord* model = nullptr;
    if (pxdbOpenObject(model, database->modelSpaceId(), PxDb::kForRead) != Vstl::eOk)
        return false;
    // The ids are copied out so that the block record can be closed before its entities are
    // opened.
    std::vector<PxDbObjectId> ids = model->entityIds();
    model->close();
    bool found = false;
    for (PxDbObjectId id : ids) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        PxDbExtents own;
        // An entity that cannot give its extents is passed over. If none can, the result is false,
        // as for an empty model space.
        if (entity->getGeomExtents(own) == Vstl::eOk) {
            // The box only grows, so the caller has to pass in an empty one.
            extents.addExt(own);
            found = true;
        }
        entity->close();
    }
    return found;
}

// A viewport on the rectangle of paper space, showing all of model space.
PxDbViewport* newViewport(const PxDbDatabase* database, const PxGePoint3d& a,
                          const PxGePoint3d& b) {
    // The new object is not yet in a database and belongs to the caller, who hands it on to
    // addViewport.
    auto* viewport = new PxDbViewport();
    // The corners may come in either order, because only the distances and the midpoint between
    // them are used.
    const double width = std::fabs(b.x - a.x);
    const double height = std::fabs(b.y - a.y);
    viewport->setCenterPoint(PxGePoint3d((a.x + b.x) / 2, (a.y + b.y) / 2, 0));
    viewport->setWidth(width);
    viewport->setHeight(height);
    PxDbExtents extents;
    if (modelExtents(database, extents)) {
        const PxGePoint3d low = extents.minPoint();
        const PxGePoint3d high = extents.maxPoint();
        viewport->setViewCenter(PxGePoint2d((low.x + high.x) / 2, (low.y + high.y) / 2));
        // The view must hold the model's height and also its width at the viewport's proportions.
        // A model 100 wide and 20 high in a viewport of 10 by 5 gives the larger of 20 and 100 * 5
        // / 10 = 50, and a view 50 high is then 100 wide. The division needs a width other than
        // zero.
        const double shownHeight = std::max(high.y - low.y, (high.x - low.x) * height / width);
        // A model that is a single point has no size, and a view cannot have a height of 0. The
        // paper height is used instead, which shows the model at one to one.
        viewport->setViewHeight(shownHeight > 0 ? shownHeight : height);
    } else {
        viewport->setViewHeight(height);
    }
    return viewport;
}

// Adds the viewport to paper space and switches it on (it gets its number then).
PxDbObjectId addViewport(PxDbDatabase* database, PxDbViewport* viewport) {
    PxDbBlockTableRecord* space = nullptr;
    if (pxdbOpenObject(space, database->paperSpaceId(), PxDb::kForWrite) != Vstl::eOk) {
        // This function takes over the viewport, so a failure here or at the append has to delete
        // it. Once appended it belongs to the database and is closed instead.
        delete viewport;
        return {};
    }
    viewport->setDatabaseDefaults(database);
    PxDbObjectId id;
    Vstl::ErrorStatus es = space->appendPxDbEntity(id, viewport);
    space->close();
    if (es != Vstl::eOk) {
        delete viewport;
        return {};
    }
    viewport->setOn();
    viewport->close();
    return id;
}

// The typed open is the test: it fails for an entity that is not a viewport, so the first success
// means that one exists.
bool hasViewport(const PxDbDatabase* database) {
    PxDbBlockTableRecord* space = nullptr;
    if (pxdbOpenObject(space, database->paperSpaceId(), PxDb::kForRead) != Vstl::eOk)
        return false;
    std::vector<PxDbObjectId> ids = space->entityIds();
    space->close();
    return std::any_of(ids.begin(), ids.end(), [](PxDbObjectId id) {
        PxDbViewport* viewport = nullptr;
        if (pxdbOpenObject(viewport, id, PxDb::kForRead) != Vstl::eOk)
            return false;
        // The viewport has to be closed before true is returned, as the search stops there.
        viewport->close();
        return true;
    });
}

// ON and OFF: the selected viewports switched; the others of the selection are left.
void switchViewports(bool on) {
    int switched = 0;
    for (PxDbObjectId id : vstlSelectObjects(false)) {
        PxDbViewport* viewport = nullptr;
        // Objects of other types fail this open and are passed over without a message.
        if (pxdbOpenObject(viewport, id, PxDb::kForWrite) != Vstl::eOk)
            continue;
        // Only viewports that accept the switch are counted, so the number printed can be smaller
        // than the selection.
        if ((on ? viewport->setOn() : viewport->setOff()) == Vstl::eOk)
            ++switched;
        viewport->close();
    }
    pxutPrintf("\n%d viewport%s switched %s.", switched, switched == 1 ? "" : "s",
               on ? "on" : "off");
}

void mview() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    if (database->tilemode()) {
        pxutPrintf(kNotInModelTab);
        return;
    }
    // An entered viewport is left first, so that the corners are picked in paper space, where the
    // new viewport will lie.
    if (!vstlActiveViewport(database).isNull())
        vstlSetActiveViewport(database, PxDbObjectId());
    PxPoint first = {0, 0, 0};
    pxedInitGet(0, "ON OFF");
    int reply = pxedGetPoint(nullptr, "\nSpecify corner of viewport or [ON/OFF]: ", first);
    if (reply == PxEd::kKeyword) {
        char keyword[8];
        pxedGetInput(keyword, sizeof keyword);
        // Only two keywords are offered, so anything but ON is OFF.
        switchViewports(std::string(keyword) == "ON");
        return;
    }
    if (reply != PxEd::kNormal)
        return;
    PxPoint second = {0, 0, 0};
    if (pxedGetCorner(first, "\nSpecify opposite corner: ", second) != PxEd::kNormal)
        return;
    // The height of the picked points is dropped, which puts the viewport on the plane of the
    // paper.
    const PxGePoint3d a(first[0], first[1], 0);
    const PxGePoint3d b(second[0], second[1], 0);
    // Checked before a viewport is made, because newViewport divides by the width.
    if (std::fabs(b.x - a.x) < 1e-10 || std::fabs(b.y - a.y) < 1e-10) {
        pxutPrintf("\nA viewport needs a width and a height.");
        return;
    }
    // The first viewport of a layout is the paper space view itself, the size of the paper.
    if (!hasViewport(database)) {
        // This has to come before the user's viewport is added, or that one would take the place
        // of the paper space view. It spans the paper limits from corner to corner.
        const PxGePoint2d low = database->plimmin();
        const PxGePoint2d high = database->plimmax();
        addViewport(database, newViewport(database, PxGePoint3d(low.x, low.y, 0),
                                          PxGePoint3d(high.x, high.y, 0)));
    }
    addViewport(database, newViewport(database, a, b));
}

const VstlHostCommandEntry kSpaceCommands[] = {
    {"MSPACE", PxRx::kCmdModal, mspace},
    {"PSPACE", PxRx::kCmdModal, pspace},
    {"MVIEW", PxRx::kCmdModal, mview},
};

} // namespace

void vstlRegisterSpaceCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kSpaceCommands, std::size(kSpaceCommands));
    // The layout commands are registered from here, so vstlRegisterEditorCommands does not call
    // them itself.
    vstlRegisterLayoutCommands();
}
