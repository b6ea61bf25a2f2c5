/*
 * Formats layout manager notifications as text lines under a shared tag. Callbacks that print one
 * name go through printNamed, those that print an old and a new name through printRenamed, and
 * both hand the finished body to the shared report printer. The object ids are ignored throughout,
 * so lines identify layouts by name alone.
 */
#include "reactors/KedvoLayoutManagerReactor.h"

#include "PxDbHostApplicationServices.h"
#include "PxRxClass.h"
#include "reactors/KedvoReactorReport.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoLayoutManagerReactor, PxDbLayoutManagerReactor)

namespace {

const char* const kTag = "[LAYOUT REACTOR]";

// The text Layout Created with the name Plan gives the body: Layout Created, "Plan".
void printNamed(const char* text, const char* name) {
    CString body;
    body.Format("%s, \"%s\"", text, name);
    KedvoReactorReport::print(kTag, KedvoReactorReport::Brackets::kSquare, body);
}

// Renaming A to B gives the body: Layout Renamed, "A" --> "B".
void printRenamed(const char* text, const char* oldName, const char* newName) {
    CString body;
    body.Format("%s, \"%s\" --> \"%s\"", text, oldName, newName);
    KedvoReactorReport::print(kTag, KedvoReactorReport::Brackets::kSquare, body);
}

} // namespace

KedvoLayoutManagerReactor::~KedvoLayoutManagerReactor() {
    PxDbHostApplicationServices* services = pxdbHostApplicationServices();
    // Either pointer may be null, and then there is no list to leave. Otherwise the call is made
    // without knowing whether a creator ever attached this object.
    if (services != nullptr && services->layoutManager() != nullptr)
        services->layoutManager()->removeReactor(this);
}

void KedvoLayoutManagerReactor::layoutCreated(const char* newLayoutName, const PxDbObjectId&) {
    printNamed("Layout Created", newLayoutName);
}

void KedvoLayoutManagerReactor::layoutToBeRemoved(const char* layoutName, const PxDbObjectId&) {
    printNamed("Layout To Be Removed", layoutName);
}

void KedvoLayoutManagerReactor::layoutRemoved(const char* layoutName, const PxDbObjectId&) {
    printNamed("Layout Removed", layoutName);
}

void KedvoLayoutManagerReactor::abortLayoutRemoved(const char* layoutName, const PxDbObjectId&) {
    printNamed("Abort Layout Removed", layoutName);
}

void KedvoLayoutManagerReactor::layoutToBeCopied(const char* layoutName, const PxDbObjectId&) {
    printNamed("Layout To Be Copied", layoutName);
}

void KedvoLayoutManagerReactor::layoutCopied(const char* oldLayoutName, const PxDbObjectId&,
                                             const char* newLayoutName, const PxDbObjectId&) {
    // A copy uses the rename shape, with the source on the left of the arrow and the new layout on
    // the right.
    printRenamed("Layout Copied", oldLayoutName, newLayoutName);
}

void KedvoLayoutManagerReactor::abortLayoutCopied(const char* layoutName, const PxDbObjectId&) {
    printNamed("Abort Layout Copied", layoutName);
}

void KedvoLayoutManagerReactor::layoutToBeRenamed(const char* oldName, const char* newName,
                                                  const PxDbObjectId&) {
    printRenamed("Layout To Be Renamed", oldName, newName);
}

void KedvoLayoutManagerReactor::layoutRenamed(const char* oldName, const char* newName,
                                              const PxDbObjectId&) {
    printRenamed("Layout Renamed", oldName, newName);
}

void KedvoLayoutManagerReactor::abortLayoutRename(const char* oldName, const char* newName,
                                                  const PxDbObjectId&) {
    printRenamed("Abort Layout Rename", oldName, newName);
}

void KedvoLayoutManagerReactor::layoutSwitched(const char* newLayoutName, const PxDbObjectId&) {
    printNamed("Layout Switched", newLayoutName);
}

void KedvoLayoutManagerReactor::plotStyleTableChanged(const char* newTableName,
                                                      const PxDbObjectId&) {
    // The quoted name is the plot style table's; the layout concerned is not printed.
    printNamed("Plot Style Table Changed", newTableName);
}

void KedvoLayoutManagerReactor::layoutsReordered() {
    // This notification brings no name, so the fixed word "All" fills the quoted place.
    printNamed("Layouts Reordered", "All");
}
