#include "reactors/KedvoEditorReactor.h"

#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "PxUtPrintf.h"
#include "reactors/KedvoReactorReport.h"

#include <iterator>

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoEditorReactor, PxEditorReactor)

namespace {

// A literal with static lifetime, so the pointer handed to the base remains valid as long as the
// reactor exists.
const char* const kTag = "[ED REACTOR]";

// Activity codes of the undo sub-commands; others print as their number.
const char* const kUndoActivities[] = {"None", "One", "All"};

CString undoActivityText(int activity) {
    CString text;
    // Both bounds are needed, since a negative code would index before the array. Code 1 gives
    // One, while 3 and -1 print as numbers.
    if (activity >= 0 && activity < static_cast<int>(std::size(kUndoActivities)))
        text = kUndoActivities[activity];
    else
        text.Format("%d", activity);
    return text;
}

// Activity codes of the xref sub-commands; the codes without a name (1 among them) print as
// their number.
struct XrefActivity {
    int code;
    const char* text;
};
const XrefActivity kXrefActivities[] = {
    {PxRx::kXrefStart, "Start"},
    {PxRx::kXrefStartItem, "Start Item"},
    {PxRx::kXrefEndItem, "End Item"},
    {PxRx::kXrefEnd, "End"},
    {PxRx::kXrefWillAbort, "Will Abort"},
    {PxRx::kXrefAborted, "Aborted"},
    {PxRx::kXrefStartXBindBlock, "Start XBind Block"},
    {PxRx::kXrefStartXBindSymbol, "Start XBind Symbol"},
};

CString xrefActivityText(int activity) {
    for (const XrefActivity& entry : kXrefActivities) {
        if (entry.code == activity)
            return entry.text;
    }
    CString text;
    text.Format("%d", activity);
    return text;
}

// ", path = <path>", a missing path as "(NULL)".
CString pathText(const char* path) {
    CString text;
    text.Format(", path = %s", path != nullptr ? path : "(NULL)");
    return text;
}

// The lines of the modeless operations carry the event monitor's tag.
const char* const kModelessTag = "[EVENT REACTOR]";

PxEditor* hostEditor() {
    PxRxObject* entry = pxrxSysRegistry()->at("PxEditor");
    // The registry yields a general object, so its class is checked before the cast. A missing or
    // different entry gives null, which callers must test.
    if (entry == nullptr || !entry->isKindOf(PxEditor::desc()))
        return nullptr;
    return PxEditor::cast(entry);
}

} // namespace

KedvoEditorReactor::KedvoEditorReactor() : KedvoEventReporter(kTag) {
    // Without an editor the object is still built, but it receives no notifications.
    if (PxEditor* editor = hostEditor())
        editor->addReactor(this);
}

KedvoEditorReactor::~KedvoEditorReactor() {
    // The editor is looked up afresh, so one that has left the registry is not called.
    if (PxEditor* editor = hostEditor())
        editor->removeReactor(this);
}

void KedvoEditorReactor::named(const char* text, const char* name) const {
    plain(CString(text) + name);
}

void KedvoEditorReactor::undoLine(const char* text, int activity, const CString& rest) const {
    CString line;
    // Activity 2 with the rest ", option = 4" gives "Undo Subcommand Control: activity = All,
    // option = 4". The rest must bring its own comma.
    line.Format("%s: activity = %s%s", text, undoActivityText(activity).GetString(),
                rest.GetString());
    plain(line);
}

void KedvoEditorReactor::unknownCommand(const char* commandName) {
    named("Unknown Command: ", commandName);
}

void KedvoEditorReactor::commandWillStart(const char* commandName) {
    named("Command Will Start: ", commandName);
}

void KedvoEditorReactor::commandEnded(const char* commandName) {
    named("Command Ended: ", commandName);
}

void KedvoEditorReactor::commandCancelled(const char* commandName) {
    named("Command Cancelled: ", commandName);
}

void KedvoEditorReactor::commandFailed(const char* commandName) {
    named("Command Failed: ", commandName);
}

void KedvoEditorReactor::beginDwgOpen(const char* fileName) {
    CString text;
    // Quotation marks show where the file name begins and ends, even if it contains spaces.
    text.Format("Begin DWG Open: \"%s\"", fileName);
    plain(text);
}

void KedvoEditorReactor::endDwgOpen(const char* fileName, PxDbDatabase*) {
    CString text;
    text.Format("End DWG Open: \"%s\"", fileName);
    plain(text);
}

void KedvoEditorReactor::sysVarChanged(const char* variableName, bool success) {
    named("Sysvar Changed: ", variableName);
    // The variable's line is printed in both cases; a failed change adds a second line after it.
    if (!success)
        KedvoMonitorLines::sysVarNotChanged();
}

void KedvoEditorReactor::sysVarWillChange(const char* variableName) {
    named("Sysvar Will Change: ", variableName);
}

void KedvoEditorReactor::undoSubcommandAuto(int activity, bool state) {
    CString rest;
    // The flag is printed as 1 or 0.
    rest.Format(", state = %d", state ? 1 : 0);
    undoLine("Undo Subcommand Auto", activity, rest);
}

void KedvoEditorReactor::undoSubcommandControl(int activity, int option) {
    CString rest;
    rest.Format(", option = %d", option);
    undoLine("Undo Subcommand Control", activity, rest);
}

void KedvoEditorReactor::undoSubcommandBegin(int activity) {
    // The omitted rest defaults to an empty string, so the line ends after the activity.
    undoLine("Undo Subcommand Begin", activity);
}

void KedvoEditorReactor::undoSubcommandEnd(int activity) {
    undoLine("Undo Subcommand End", activity);
}

void KedvoEditorReactor::undoSubcommandMark(int activity) {
    undoLine("Undo Subcommand Mark", activity);
}

void KedvoEditorReactor::undoSubcommandBack(int activity) {
    undoLine("Undo Subcommand Back", activity);
}

void KedvoEditorReactor::undoSubcommandNumber(int activity, int number) {
    CString rest;
    // A count of 5 is appended as ", #5".
    rest.Format(", #%d", number);
    undoLine("Undo Subcommand Number", activity, rest);
}

void KedvoEditorReactor::pickfirstModified() {
    plain("Pickfirst Modified");
}

void KedvoEditorReactor::layoutSwitched(const char* newLayoutName) {
    named("Layout Switched: ", newLayoutName);
}

void KedvoEditorReactor::beginQuit() {
    plain("Begin Quit");
}

void KedvoEditorReactor::quitAborted() {
    plain("Quit Aborted");
}

void KedvoEditorReactor::quitWillStart() {
    plain("Quit Will Start");
}

void KedvoEditorReactor::xrefLine(const char* item, int activity, const CString& rest) const {
    CString line;
    line.Format("Xref sub-command %s item: activity = %s%s", item,
                xrefActivityText(activity).GetString(), rest.GetString());
    plain(line);
}

void KedvoEditorReactor::objectLine(const char* text, PxDbObjectId id) const {
    PxDbObject* object = nullptr;
    const Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForRead);
    if (es != Vstl::eOk) {
        pxutPrintf("\nZEV ERROR: %s", vstlErrorStatusText(es));
        plain(text);
        return;
    }
    KedvoReactorReport::print(tag(), KedvoReactorReport::Brackets::kSquare,
                              KedvoReactorReport::objectBody(text, object));
    object->close();
}

void KedvoEditorReactor::beginAttach(PxDbDatabase* to, const char* fileName, PxDbDatabase* from) {
    CString text;
    text.Format("Begin Attach: %s", fileName);
    toFrom(text, to, from);
}

void KedvoEditorReactor::otherAttach(PxDbDatabase* to, PxDbDatabase* from) {
    toFrom("Other Attach", to, from);
}

void KedvoEditorReactor::abortAttach(PxDbDatabase* database) {
    db("Abort Attach", database);
}

void KedvoEditorReactor::endAttach(PxDbDatabase* database) {
    db("End Attach", database);
}

void KedvoEditorReactor::redirected(PxDbObjectId, PxDbObjectId oldId) {
    objectLine("Redirected", oldId);
}

void KedvoEditorReactor::comandeered(PxDbDatabase*, PxDbObjectId id, PxDbDatabase*) {
    objectLine("Comandeered", id);
}

void KedvoEditorReactor::beginRestore(PxDbDatabase* to, const char*, PxDbDatabase* from) {
    toFrom("Begin Restore", to, from);
}

void KedvoEditorReactor::abortRestore(PxDbDatabase* database) {
    db("Abort Restore", database);
}

void KedvoEditorReactor::endRestore(PxDbDatabase* database) {
    db("End Restore", database);
}

void KedvoEditorReactor::xrefSubcommandBindItem(PxDbDatabase*, int activity, PxDbObjectId) {
    xrefLine("bind", activity);
}

void KedvoEditorReactor::xrefSubcommandAttachItem(PxDbDatabase*, int activity, const char* path) {
    xrefLine("attach", activity, pathText(path));
}

void KedvoEditorReactor::xrefSubcommandOverlayItem(PxDbDatabase*, int activity, const char* path) {
    xrefLine("overlay", activity, pathText(path));
}

void KedvoEditorReactor::xrefSubcommandDetachItem(PxDbDatabase*, int activity, PxDbObjectId) {
    xrefLine("detach", activity);
}

void KedvoEditorReactor::xrefSubcommandPathItem(int activity, PxDbObjectId, const char* newPath) {
    xrefLine("path", activity, pathText(newPath));
}

void KedvoEditorReactor::xrefSubcommandReloadItem(PxDbDatabase*, int activity, PxDbObjectId) {
    xrefLine("reload", activity);
}

void KedvoEditorReactor::xrefSubcommandUnloadItem(PxDbDatabase*, int activity, PxDbObjectId) {
    xrefLine("unload", activity);
}

void KedvoEditorReactor::lispWillStart(const char* firstLine) {
    named("Lisp Will Start: first line = ", firstLine);
}

void KedvoEditorReactor::lispEnded() {
    plain("Lisp Ended");
}

void KedvoEditorReactor::lispCancelled() {
    plain("Lisp Cancelled");
}

void KedvoEditorReactor::beginDoubleClick(const PxGePoint3d&) {
    plain("Begin Double-click");
}

void KedvoEditorReactor::beginRightClick(const PxGePoint3d&) {
    plain("Begin Right-click");
}

void KedvoEditorReactor::toolbarBitmapSizeWillChange(bool) {
    plain("Toolbar Bitmap Size Will Change");
}

void KedvoEditorReactor::toolbarBitmapSizeChanged(bool) {
    plain("Toolbar Bitmap Size Changed");
}

void KedvoEditorReactor::objectsLazyLoaded(const PxDbObjectIdArray& ids) {
    plain("Objects Lazy Loaded");
    if (showDetails())
        KedvoMonitorLines::showObjects(ids, "Objects Lazy Loaded");
}

void KedvoEditorReactor::modelessOperationWillStart(const char* context) {
    KedvoMonitorLines::pair(kModelessTag, "Modeless Operation Will Start", context);
}

void KedvoEditorReactor::modelessOperationEnded(const char* context) {
    KedvoMonitorLines::pair(kModelessTag, "Modeless Operation Ended", context);
}

void KedvoEditorReactor::docCloseWillStart(PxDbDatabase* database) {
    db("Doc Close Will Start", database);
}

void KedvoEditorReactor::docFrameMovedOrResized(long, bool moved) {
    plain(moved ? "Doc Frame Moved" : "Doc Frame Resized");
}

void KedvoEditorReactor::mainFrameMovedOrResized(long, bool moved) {
    plain(moved ? "Main Frame Moved" : "Main Frame Resized");
}
