/*
 * Works out which space and viewport a drawing's commands act in from its tilemode flag, its paper
 * space id and the viewport the session remembers for its document. The remembered viewport is
 * checked again on each query, so one that was erased or switched off simply reads as none.
 * Setting a viewport runs the same check before anything is stored, and the listing and
 * pxedSetCurrentVPort are built on that check too.
 */
#include "ed/VstlCurrentSpace.h"

#include "PxApDocManager.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxDbViewport.h"
#include "PxEdInput.h"
#include "ed/VstlSession.h"

namespace {

constexpr int kModelTabViewport = 2;
constexpr int kPaperSpaceViewport = 1;

// The session's document of the drawing, or null.
PxApDocument* documentOf(const PxDbDatabase* database) {
    if (database == nullptr)
        return nullptr;
    PxApDocument* document = pxDocManagerPtr()->document(database);
    return vstlSession().isOpen(document) ? document : nullptr;
}

// The viewport's number when the user can work in it, else 0.
int enterableNumber(const PxDbDatabase* database, PxDbObjectId id) {
    // An id of another database is turned away before it is opened, as it can have no place in
    // this drawing's paper space.
    if (database == nullptr || database->tilemode() || id.isNull() || id.database() != database)
        return 0;
    PxDbViewport* viewport = nullptr;
    if (pxdbOpenObject(viewport, id, PxDb::kForRead) != Vstl::eOk)
        return 0;
    int number = viewport->blockId() == database->paperSpaceId() && viewport->isOn()
                     ? viewport->number()
                     : 0;
    viewport->close();
    // An on viewport numbered 3 gives 3; number 1 gives 0, because that is paper space itself and
    // cannot be entered.
    return number > kPaperSpaceViewport ? number : 0;
}

} // namespace

PxDbObjectId vstlActiveViewport(const PxDbDatabase* database) {
    PxApDocument* document = documentOf(database);
    if (document == nullptr)
        return {};
    PxDbObjectId viewport = vstlSession().activeViewport(document);
    return enterableNumber(database, viewport) != 0 ? viewport : PxDbObjectId();
}

Vstl::ErrorStatus vstlSetActiveViewport(const PxDbDatabase* database, PxDbObjectId viewport) {
    PxApDocument* document = documentOf(database);
    if (document == nullptr)
        return Vstl::eNoDocument;
    if (!viewport.isNull() && enterableNumber(database, viewport) == 0)
        return Vstl::eInvalidInput;
    vstlSession().setActiveViewport(document, viewport);
    return Vstl::eOk;
}

PxDbObjectId vstlCurrentSpaceId(const PxDbDatabase* database) {
    if (database == nullptr)
        return {};
    if (database->tilemode() || !vstlActiveViewport(database).isNull())
        return database->modelSpaceId();
    return database->paperSpaceId();
}

int vstlCurrentViewportNumber(const PxDbDatabase* database) {
    // A null database answers like the Model tab, with 2.
    if (database == nullptr || database->tilemode())
        return kModelTabViewport;
    const PxDbObjectId viewport = vstlActiveViewport(database);
    return viewport.isNull() ? kPaperSpaceViewport : enterableNumber(database, viewport);
}

std::vector<PxDbObjectId> vstlEnterableViewports(const PxDbDatabase* database) {
    std::vector<PxDbObjectId> viewports;
    PxDbBlockTableRecord* space = nullptr;
    if (database == nullptr || database->tilemode() ||
        pxdbOpenObject(space, database->paperSpaceId(), PxDb::kForRead) != Vstl::eOk)
        return viewports;
    // The ids are copied out so the paper space record is closed before its viewports are opened
    // one by one.
    std::vector<PxDbObjectId> ids = space->entityIds();
    space->close();
    for (PxDbObjectId id : ids) {
        if (enterableNumber(database, id) != 0)
            viewports.push_back(id);
    }
    return viewports;
}

Vstl::ErrorStatus pxedSetCurrentVPort(int viewportNumber) {
    const PxDbDatabase* database = pxdbHostApplicationServices()->workingDatabase();
    for (PxDbObjectId id : vstlEnterableViewports(database)) {
        // The first match in drawing order wins. On the Model tab the list is empty, so any number
        // ends in eInvalidInput.
        if (enterableNumber(database, id) == viewportNumber)
            return vstlSetActiveViewport(database, id);
    }
    return Vstl::eInvalidInput;
}
