// The commands on what the drawing window shows: ZOOM, VIEW and UCS.
#include "ed/commands/VstlEditorCommands.h"

#include "PxApDocManager.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbExtents.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxDbViewTableRecord.h"
#include "PxEdInput.h"
#include "PxEditorReactor.h"
#include "PxGeMatrix3d.h"
#include "PxGsView.h"
#include "PxUtPrintf.h"
#include "ed/VstlCurrentSpace.h"
#include "ed/VstlPicker.h"
#include "ed/VstlSession.h"
#include "ed/VstlSpatialIndex.h"
#include "ed/VstlUcs.h"
#include "ed/VstlView.h"
#include "ed/commands/VstlCommandSupport.h"
#include "gi/VstlDisplayList.h"

#include <cmath>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Size of the buffers for a typed ZOOM option and for a view name, including the closing null
// character.
constexpr size_t kNameLength = 256;

// The views ZOOM Previous goes back to, per drawing.
std::vector<VstlView>& previousViews(const PxDbDatabase* database) {
    // Created at the first call and kept while the program runs. A drawing asked for the first
    // time gets an empty list, which zoomPrevious reports as no saved view.
    static std::map<const PxDbDatabase*, std::vector<VstlView>> all;
    return all[database];
}

// Measures the current space, so on a layout the result may be that of paper space.
PxGeBoundBlock3d drawingExtents(PxDbDatabase* database) {
    return vstlShownExtents(vstlCurrentSpaceId(database));
}

// The document's graphics view follows the drawing window (its reactors hear of it).
void showInGraphicsView(const PxDbDatabase* database, const VstlView& view) {
    PxGsView* shown = vstlSession().graphicsView(pxDocManagerPtr()->document(database));
    // A document without a graphics view is no error: the window's own view has already been
    // changed by the caller.
    if (shown == nullptr)
        return;
    const int width = static_cast<int>(VstlView::kPixelHeight * VstlView::kAspect);
    const int height = static_cast<int>(VstlView::kPixelHeight);
    // The size is set only when it differs, so an ordinary zoom changes nothing but the view
    // itself.
    if (shown->pixelWidth() != width || shown->pixelHeight() != height)
        shown->setSize(width, height);
    // The direction is fixed, looking along the world Z axis with Y up. Only the centre and the
    // height come from the drawing window.
    shown->setView(PxGePoint3d(view.center.x, view.center.y, 0.0), PxGeVector3d::kZAxis,
                   PxGeVector3d::kYAxis, view.height);
}

// The editor's reactors hear of every change of the drawing window's view.
void notifyViewChanged() {
    if (PxEditor* editor = pxedEditor())
        editor->notify([](PxEditorReactor& r) { r.viewChanged(); });
}

// The way to a new view for each command here except ZOOM Previous. It saves the view being left,
// replaces it, and then tells the graphics view and the reactors, who therefore find the new view
// in place.
void changeView(PxDbDatabase* database, const VstlView& view) {
    VstlView& current = vstlViewOf(database);
    // The old view must be stored before the assignment below, since current refers to the
    // drawing's live view and would already hold the new one.
    previousViews(database).push_back(current);
    current = view;
    // A new view is drawn anew: the temporary vectors go.
    current.temporaryVectors.clear();
    showInGraphicsView(database, current);
    notifyViewChanged();
}

// The first corner is in the current UCS, as the user gave it, and so is the corner asked for
// here.
void zoomWindow(PxDbDatabase* database, const PxGePoint3d& first) {
    PxPoint base = {first.x, first.y, first.z};
    PxPoint corner = {0, 0, 0};
    if (pxedGetCorner(base, "\nSpecify opposite corner: ", corner) != PxEd::kNormal)
        return;
    PxGeBoundBlock3d box;
    // Each corner is turned into world coordinates before the box is built, because the box lies
    // along the world axes while the UCS may be rotated.
    box.extend(vstlToWorld(first))
        .extend(vstlToWorld(PxGePoint3d(corner[0], corner[1], corner[2])));
    // A copy is fitted, so the live view stays as it was until changeView has saved it.
    VstlView view = vstlViewOf(database);
    view.fit(box);
    changeView(database, view);
}

void zoomCenter(PxDbDatabase* database) {
    std::optional<PxGePoint3d> center = vstlAskPoint("\nSpecify center point: ");
    if (!center)
        return;
    VstlView view = vstlViewOf(database);
    // Starting from the present height lets RETURN keep the scale and only move the centre.
    double height = view.height;
    PxPoint base = {center->x, center->y, center->z};
    // Zero and negative numbers are refused because the answer becomes the height of the view.
    pxedInitGet(PxEd::kInitNoZero | PxEd::kInitNoNegative, nullptr);
    int reply = pxedGetDist(base, "\nEnter magnification or height: ", &height);
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return;
    // The point stays in UCS coordinates as the base of the distance prompt, and is converted only
    // for the view, which is kept in world coordinates.
    const PxGePoint3d shown = vstlToWorld(*center);
    view.center = PxGePoint2d(shown.x, shown.y);
    view.height = height;
    changeView(database, view);
}

// All and Extents differ only in the limits. With objects within 5 by 5 and limits from 0,0 to
// 12,9, All fits the 12 by 9 area and Extents only the objects.
void zoomExtents(PxDbDatabase* database, bool withLimits) {
    PxGeBoundBlock3d box = drawingExtents(database);
    if (withLimits) {
        PxGePoint2d low = database->limmin();
        PxGePoint2d high = database->limmax();
        // The box is extended, not replaced, so objects outside the limits stay in sight.
        box.extend(PxGePoint3d(low.x, low.y, 0.0)).extend(PxGePoint3d(high.x, high.y, 0.0));
    }
    VstlView view = vstlViewOf(database);
    view.fit(box);
    changeView(database, view);
}

void zoomPrevious(PxDbDatabase* database) {
    std::vector<VstlView>& previous = previousViews(database);
    if (previous.empty()) {
        pxutPrintf("\nNo previous view saved.");
        return;
    }
    // Assigned directly and not through changeView, which would save the view being left and make
    // repeated use swing between two views. After going from A to B to C, two calls give B and
    // then A.
    vstlViewOf(database) = previous.back();
    // The entry is still read here, so it may be removed only after this call.
    showInGraphicsView(database, previous.back());
    previous.pop_back();
    notifyViewChanged();
}

// "2" or "2x": a factor on the current view.
void zoomScale(PxDbDatabase* database, std::string text) {
    // One trailing x is dropped, so 2 and 2x mean the same factor.
    if (!text.empty() && (text.back() == 'x' || text.back() == 'X'))
        text.pop_back();
    char* end = nullptr;
    double factor = std::strtod(text.c_str(), &end);
    // Refused are text without a number, a number followed by anything else, and a factor that is
    // not above zero. The negated comparison also catches a NaN. The text 2xx loses one x, and the
    // other is then found after the number.
    if (end == text.c_str() || *end != '\0' || !(factor > 0.0)) {
        pxutPrintf("\nRequires a point, a positive scale factor or an option keyword.");
        return;
    }
    VstlView view = vstlViewOf(database);
    // A factor of 2 turns a height of 100 into 50, so objects look twice as large; 0.5 gives 200.
    // The centre stays where it is.
    view.height /= factor;
    changeView(database, view);
}

void zoom() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    PxPoint point = {0, 0, 0};
    // Arbitrary input lets text that is no keyword come back as one, which is how a scale such as
    // 2x reaches zoomScale.
    pxedInitGet(PxEd::kInitArbitrary, "All Center Extents Previous Window");
    int reply = pxedGetPoint(nullptr,
                             "\nSpecify corner of window, enter a scale factor (nX), or "
                             "[All/Center/Extents/Previous/Window]: ",
                             point);
    // A point picked at the first prompt is already the first corner of a window, so only the
    // opposite one is still asked for.
    if (reply == PxEd::kNormal) {
        zoomWindow(database, PxGePoint3d(point[0], point[1], point[2]));
        return;
    }
    if (reply != PxEd::kKeyword)
        return;
    char text[kNameLength];
    pxedGetInput(text, sizeof text);
    std::string option = text;
    if (option == "All")
        zoomExtents(database, true);
    else if (option == "Extents")
        zoomExtents(database, false);
    else if (option == "Center")
        zoomCenter(database);
    else if (option == "Previous")
        zoomPrevious(database);
    else if (option == "Window") {
        if (std::optional<PxGePoint3d> first = vstlAskPoint("\nSpecify first corner: "))
            zoomWindow(database, *first);
    } else
        zoomScale(database, option);
}

// VIEW: named views saved into and restored from the drawing's view table.
PxDbViewTable* openViews(PxDbDatabase* database, PxDb::OpenMode mode) {
    PxDbViewTable* table = nullptr;
    // An opened table is the caller's to close; null means there is nothing to close.
    return database->getSymbolTable(table, mode) == Vstl::eOk ? table : nullptr;
}

void saveView(PxDbDatabase* database, const std::string& name) {
    // The name is checked before the table is opened, so this return leaves nothing open.
    if (!pxdbSNValid(name.c_str(), false)) {
        pxutPrintf("\nInvalid view name.");
        return;
    }
    PxDbViewTable* table = openViews(database, PxDb::kForWrite);
    if (table == nullptr)
        return;
    const VstlView& view = vstlViewOf(database);
    PxDbObjectId id;
    PxDbViewTableRecord* record = nullptr;
    // A view of the same name is opened for writing and overwritten in place, without asking, so
    // its id stays the same.
    bool existing = table->getAt(name.c_str(), id) == Vstl::eOk &&
                    pxdbOpenObject(record, id, PxDb::kForWrite) == Vstl::eOk;
    // Owns a new record until the table has taken it. If the add fails, the record is deleted at
    // the end of the function.
    std::unique_ptr<PxDbViewTableRecord> created;
    if (!existing) {
        created = std::make_unique<PxDbViewTableRecord>();
        record = created.get();
        record->setName(name.c_str());
    }
    record->setCenterPoint(view.center);
    record->setHeight(view.height);
    // The width follows from the height and the fixed proportions of the window, which is why
    // restoreView reads back only the height.
    record->setWidth(view.height * VstlView::kAspect);
    if (existing)
        record->close();
    else if (table->add(record) == Vstl::eOk)
        created.release()->close();
    table->close();
}

void restoreView(PxDbDatabase* database, const std::string& name) {
    PxDbViewTable* table = openViews(database, PxDb::kForRead);
    if (table == nullptr)
        return;
    PxDbObjectId id;
    bool found = table->getAt(name.c_str(), id) == Vstl::eOk;
    // The id is all that is needed from the table, which can be closed before the record is
    // opened.
    table->close();
    PxDbViewTableRecord* record = nullptr;
    if (!found || pxdbOpenObject(record, id, PxDb::kForRead) != Vstl::eOk) {
        pxutPrintf("\nCannot find view \"%s\".", name.c_str());
        return;
    }
    // Only the centre and the height come from the record; the rest of the view keeps its initial
    // values.
    VstlView view;
    view.center = record->centerPoint();
    view.height = record->height();
    record->close();
    // The record is closed by now, and going through changeView lets ZOOM Previous return to the
    // view shown before.
    changeView(database, view);
}

void deleteView(PxDbDatabase* database, const std::string& name) {
    // Reading is enough for the table, since the erase is made on the record, which is opened for
    // writing below.
    PxDbViewTable* table = openViews(database, PxDb::kForRead);
    if (table == nullptr)
        return;
    PxDbObjectId id;
    bool found = table->getAt(name.c_str(), id) == Vstl::eOk;
    table->close();
    // The general object type will do, because erasing and closing need nothing particular to a
    // view.
    PxDbObject* record = nullptr;
    if (!found || pxdbOpenObject(record, id, PxDb::kForWrite) != Vstl::eOk) {
        pxutPrintf("\nCannot find view \"%s\".", name.c_str());
        return;
    }
    record->erase();
    record->close();
}

void listViews(PxDbDatabase* database) {
    PxDbViewTable* table = openViews(database, PxDb::kForRead);
    if (table == nullptr)
        return;
    pxutPrintf("\nSaved views:");
    PxDbSymbolTableIterator* iterator = nullptr;
    if (table->newIterator(iterator) == Vstl::eOk) {
        // Deletes the iterator at the end of this block, while the table is still open.
        std::unique_ptr<PxDbSymbolTableIterator> owner(iterator);
        for (; !iterator->done(); iterator->step()) {
            PxDbSymbolTableRecord* record = nullptr;
            if (iterator->getRecord(record, PxDb::kForRead) != Vstl::eOk)
                continue;
            const char* name = nullptr;
            record->getName(name);
            // Printed while the record is open, so the name pointer need not outlive it.
            pxutPrintf("\n  %s", name);
            record->close();
        }
    }
    table->close();
}

void view() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    char option[32];
    pxedInitGet(0, "? Delete Restore Save");
    if (pxedGetKword("\nEnter an option [?/Delete/Restore/Save]: ", option, sizeof option) !=
        PxEd::kNormal)
        return;
    std::string chosen = option;
    // Listing is the one option that needs no name, so it is dealt with before the name prompt.
    if (chosen == "?") {
        listViews(database);
        return;
    }
    char name[kNameLength];
    const char* prompt = chosen == "Save"      ? "\nEnter view name to save: "
                         : chosen == "Restore" ? "\nEnter view name to restore: "
                                               : "\nEnter view name to delete: ";
    // An empty name ends the command without a message. Past this point Delete is the option left
    // after Save and Restore.
    if (pxedGetString(0, prompt, name, sizeof name) != PxEd::kNormal || *name == '\0')
        return;
    if (chosen == "Save")
        saveView(database, name);
    else if (chosen == "Restore")
        restoreView(database, name);
    else
        deleteView(database, name);
}

// UCS: the user coordinate system of the current space. Points are asked in the current
// UCS; the new one is stored in world coordinates.
Vstl::ErrorStatus setUcs(PxDbDatabase* database, const PxGePoint3d& origin,
                         const PxGeVector3d& xAxis, const PxGeVector3d& yAxis) {
    // Paper space and model space each keep their own UCS in the database, and only the one in use
    // is changed. The axes are stored as given, so callers must pass perpendicular unit vectors in
    // world coordinates.
    if (vstlIsPaperUcs(database)) {
        database->setPucsorg(origin);
        database->setPucsxdir(xAxis);
        return database->setPucsydir(yAxis);
    }
    database->setUcsorg(origin);
    database->setUcsxdir(xAxis);
    return database->setUcsydir(yAxis);
}

// The Z axis is left out because it follows from the other two as the cross product of X and Y.
struct Ucs {
    PxGePoint3d origin;
    PxGeVector3d xAxis;
    PxGeVector3d yAxis;
};

Ucs currentUcs(const PxDbDatabase* database) {
    Ucs ucs;
    PxGeVector3d zAxis;
    // The matrix from UCS to world holds the origin and axes in world coordinates, which is the
    // form setUcs takes.
    vstlUcsToWorld(database).getCoordSystem(ucs.origin, ucs.xAxis, ucs.yAxis, zAxis);
    return ucs;
}

// 3point: the origin, a point on the positive X axis and one on the positive Y side of the
// XY plane.
void ucsThreePoints(PxDbDatabase* database) {
    // Giving up at any of the three prompts returns before setUcs, so the current UCS stays as it
    // was.
    std::optional<PxGePoint3d> origin = vstlAskPoint("\nSpecify new origin point: ");
    if (!origin)
        return;
    std::optional<PxGePoint3d> onX =
        vstlAskPoint("\nSpecify point on positive portion of X-axis: ", &*origin);
    if (!onX)
        return;
    std::optional<PxGePoint3d> onY =
        vstlAskPoint("\nSpecify point on positive-Y portion of the UCS XY plane: ", &*origin);
    if (!onY)
        return;
    // The points are in the UCS still in force, so they must all be converted before setUcs
    // replaces it.
    const PxGePoint3d worldOrigin = vstlToWorld(*origin);
    const PxGeVector3d xAxis = vstlToWorld(*onX) - worldOrigin;
    const PxGeVector3d towardsY = vstlToWorld(*onY) - worldOrigin;
    const PxGeVector3d zAxis = xAxis.crossProduct(towardsY);
    // A zero X axis means the first two points coincide; a zero cross product means the third lies
    // on their line. Neither gives a plane or a vector that can be normalised.
    if (xAxis.isZeroLength() || zAxis.isZeroLength()) {
        pxutPrintf("\nThe three points must not lie on one line.");
        return;
    }
    // The third point only shows the side on which Y lies, so Y is worked out anew to be
    // perpendicular to X. With the origin at 0,0,0, X through 2,0,0 and a third point at 1,3,0, Z
    // is 0,0,6 and Z cross X is 0,12,0, which gives the Y axis 0,1,0.
    setUcs(database, worldOrigin, xAxis.normal(), zAxis.crossProduct(xAxis).normal());
}

void ucs() {
    PxDbDatabase* database = vstlCurrentDatabase();
    if (database == nullptr)
        return;
    // Read once at the start, so that options changing one part can pass the others on unchanged.
    const Ucs ucs = currentUcs(database);
    char option[32];
    pxedInitGet(0, "World Origin Z 3point View");
    int reply = pxedGetKword("\nSpecify an option [World/Origin/Z/3point/View] <World>: ", option,
                             sizeof option);
    if (reply == PxEd::kCancel)
        return;
    // RETURN takes World, the default in the prompt, without reading the option buffer.
    std::string chosen = reply == PxEd::kNone ? "World" : option;
    if (chosen == "World") {
        setUcs(database, PxGePoint3d::kOrigin, PxGeVector3d::kXAxis, PxGeVector3d::kYAxis);
    } else if (chosen == "Origin") {
        // Only the origin moves. The picked point is in the current UCS and is converted before it
        // is stored.
        if (std::optional<PxGePoint3d> point = vstlAskPoint("\nSpecify new origin point: "))
            setUcs(database, vstlToWorld(*point), ucs.xAxis, ucs.yAxis);
    } else if (chosen == "3point") {
        ucsThreePoints(database);
    } else if (chosen == "View") {
        // The drawing window shows the plan of the world XY plane.
        setUcs(database, ucs.origin, PxGeVector3d::kXAxis, PxGeVector3d::kYAxis);
    } else {
        double angle = 0.0;
        if (pxedGetAngle(nullptr, "\nSpecify rotation angle about Z axis: ", &angle) !=
            PxEd::kNormal)
            return;
        // The axis of rotation is the UCS's own Z, so the turn stays in its XY plane even when
        // that is tilted. Both axes are turned by the same matrix and remain perpendicular: from
        // the world axes, a quarter turn gives X as 0,1,0 and Y as -1,0,0.
        PxGeMatrix3d turn = PxGeMatrix3d::rotation(angle, ucs.xAxis.crossProduct(ucs.yAxis));
        // Copies of the axes are transformed, as the saved UCS is const.
        setUcs(database, ucs.origin, PxGeVector3d(ucs.xAxis).transformBy(turn),
               PxGeVector3d(ucs.yAxis).transformBy(turn));
    }
}

// ZOOM can run inside another command and leaves no undo marker, as it changes only what the
// window shows. VIEW and UCS write to the drawing and keep theirs.
const VstlHostCommandEntry kViewCommands[] = {
    {"ZOOM", PxRx::kCmdModal | PxRx::kCmdTransparent | PxRx::kCmdNoUndoMarker, zoom},
    {"VIEW", PxRx::kCmdModal, view},
    {"UCS", PxRx::kCmdModal, ucs},
};

} // namespace

void vstlRegisterViewCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kViewCommands, std::size(kViewCommands));
}

// Gathers the registrations of the editor's commands. A new group of commands has to be called
// from here, or from a function called here, as the layout commands are from
// vstlRegisterSpaceCommands.
void vstlRegisterEditorCommands() {
    vstlRegisterModifyCommands();
    vstlRegisterUndoCommands();
    vstlRegisterDrawCommands();
    vstlRegisterDrawingCommands();
    vstlRegisterViewCommands();
    vstlRegisterFileCommands();
    vstlRegisterBlockCommands();
    vstlRegisterSpaceCommands();
    vstlRegisterLongTransactionCommands();
    vstlRegisterPictureCommands();
    vstlRegisterPurgeCommand();
    vstlRegisterAuditCommand();
    vstlRegisterWblockCommand();
    vstlRegisterInquiryCommands();
    vstlRegisterArrayCommand();
    vstlRegisterPropertyCommands();
    vstlRegisterXrefCommand();
}
