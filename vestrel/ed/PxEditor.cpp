/*
 * Supplies do-nothing bodies for the notifications of the reactor classes and passes reactors to
 * the lists that hold them. A client overrides the notifications it needs, gets the PxRxEvent or
 * PxEditor object through pxrxEvent() or pxedEditor(), and adds its reactor there. The two objects
 * have separate lists, so a reactor must be removed from the one it was added to.
 */
#include "PxEditorReactor.h"
#include "PxRxClass.h"

#include "PxRxDictionary.h"

// Ties each class to its parent for run-time type checks: PxEditorReactor2 to PxEditorReactor,
// then PxRxEventReactor, then PxRxObject. The cast calls in pxrxEvent() and pxedEditor() depend on
// the classes defined here.
PXRX_NO_CONS_DEFINE_MEMBERS(PxRxEventReactor, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxRxEvent, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxEditorReactor, PxRxEventReactor)
PXRX_NO_CONS_DEFINE_MEMBERS(PxEditorReactor2, PxEditorReactor)
PXRX_NO_CONS_DEFINE_MEMBERS(PxEditor, PxRxObject)

void PxRxEventReactor::dwgFileOpened(PxDbDatabase*, const char*) {}
// The parameters have no names because the bodies read nothing; a reactor that does not override a
// notification inherits one that returns at once.
void PxRxEventReactor::initialDwgFileOpenComplete(PxDbDatabase*) {}
void PxRxEventReactor::databaseConstructed(PxDbDatabase*) {}
void PxRxEventReactor::databaseToBeDestroyed(PxDbDatabase*) {}
void PxRxEventReactor::beginSave(PxDbDatabase*, const char*) {}
void PxRxEventReactor::saveComplete(PxDbDatabase*, const char*) {}
void PxRxEventReactor::abortSave(PxDbDatabase*) {}
void PxRxEventReactor::beginDxfIn(PxDbDatabase*) {}
void PxRxEventReactor::abortDxfIn(PxDbDatabase*) {}
void PxRxEventReactor::dxfInComplete(PxDbDatabase*) {}
void PxRxEventReactor::beginDxfOut(PxDbDatabase*) {}
void PxRxEventReactor::abortDxfOut(PxDbDatabase*) {}
void PxRxEventReactor::dxfOutComplete(PxDbDatabase*) {}
// A derived class that declares one beginInsert hides the other for calls through its own type.
// Calls through PxRxEventReactor still see both.
void PxRxEventReactor::beginInsert(PxDbDatabase*, const PxGeMatrix3d&, PxDbDatabase*) {}
void PxRxEventReactor::beginInsert(PxDbDatabase*, const char*, PxDbDatabase*) {}
void PxRxEventReactor::otherInsert(PxDbDatabase*, PxDbIdMapping&, PxDbDatabase*) {}
void PxRxEventReactor::abortInsert(PxDbDatabase*) {}
void PxRxEventReactor::endInsert(PxDbDatabase*) {}
void PxRxEventReactor::wblockNotice(PxDbDatabase*) {}
// Three overloads, told apart by the third argument: none, an object id or a point. An override
// must repeat the exact parameter list, or it becomes a new function.
void PxRxEventReactor::beginWblock(PxDbDatabase*, PxDbDatabase*) {}
void PxRxEventReactor::beginWblock(PxDbDatabase*, PxDbDatabase*, PxDbObjectId) {}
void PxRxEventReactor::beginWblock(PxDbDatabase*, PxDbDatabase*, const PxGePoint3d&) {}
void PxRxEventReactor::otherWblock(PxDbDatabase*, PxDbIdMapping&, PxDbDatabase*) {}
void PxRxEventReactor::abortWblock(PxDbDatabase*) {}
void PxRxEventReactor::endWblock(PxDbDatabase*) {}
void PxRxEventReactor::beginWblockObjects(PxDbDatabase*, PxDbIdMapping&) {}
void PxRxEventReactor::beginDeepClone(PxDbDatabase*, PxDbIdMapping&) {}
// The status comes by pointer, so an override can write to it; here it keeps the value the caller
// gave it.
void PxRxEventReactor::beginDeepCloneXlation(PxDbIdMapping&, Vstl::ErrorStatus*) {}
void PxRxEventReactor::abortDeepClone(PxDbIdMapping&) {}
void PxRxEventReactor::endDeepClone(PxDbIdMapping&) {}
void PxRxEventReactor::partialOpenNotice(PxDbDatabase*) {}
void PxRxEventReactor::beginAttach(PxDbDatabase*, const char*, PxDbDatabase*) {}
void PxRxEventReactor::otherAttach(PxDbDatabase*, PxDbDatabase*) {}
void PxRxEventReactor::abortAttach(PxDbDatabase*) {}
void PxRxEventReactor::endAttach(PxDbDatabase*) {}
void PxRxEventReactor::redirected(PxDbObjectId, PxDbObjectId) {}
void PxRxEventReactor::comandeered(PxDbDatabase*, PxDbObjectId, PxDbDatabase*) {}
void PxRxEventReactor::beginRestore(PxDbDatabase*, const char*, PxDbDatabase*) {}
void PxRxEventReactor::abortRestore(PxDbDatabase*) {}
void PxRxEventReactor::endRestore(PxDbDatabase*) {}
void PxRxEventReactor::xrefSubcommandBindItem(PxDbDatabase*, int, PxDbObjectId) {}
// Attach and Overlay take text where Bind, Detach, Reload and Unload take an object id.
void PxRxEventReactor::xrefSubcommandAttachItem(PxDbDatabase*, int, const char*) {}
void PxRxEventReactor::xrefSubcommandOverlayItem(PxDbDatabase*, int, const char*) {}
void PxRxEventReactor::xrefSubcommandDetachItem(PxDbDatabase*, int, PxDbObjectId) {}
// The one call of this group without a database argument, so an override has to work from the
// object id.
void PxRxEventReactor::xrefSubcommandPathItem(int, PxDbObjectId, const char*) {}
void PxRxEventReactor::xrefSubcommandReloadItem(PxDbDatabase*, int, PxDbObjectId) {}
void PxRxEventReactor::xrefSubcommandUnloadItem(PxDbDatabase*, int, PxDbObjectId) {}

void PxEditorReactor::unknownCommand(const char*) {}
void PxEditorReactor::commandWillStart(const char*) {}
void PxEditorReactor::commandEnded(const char*) {}
void PxEditorReactor::commandCancelled(const char*) {}
void PxEditorReactor::commandFailed(const char*) {}
void PxEditorReactor::beginDwgOpen(const char*) {}
void PxEditorReactor::endDwgOpen(const char*, PxDbDatabase*) {}
void PxEditorReactor::sysVarWillChange(const char*) {}
void PxEditorReactor::sysVarChanged(const char*, bool) {}
void PxEditorReactor::undoSubcommandAuto(int, bool) {}
void PxEditorReactor::undoSubcommandControl(int, int) {}
void PxEditorReactor::undoSubcommandBegin(int) {}
void PxEditorReactor::undoSubcommandEnd(int) {}
void PxEditorReactor::undoSubcommandMark(int) {}
void PxEditorReactor::undoSubcommandBack(int) {}
void PxEditorReactor::undoSubcommandNumber(int, int) {}
void PxEditorReactor::pickfirstModified() {}
void PxEditorReactor::layoutSwitched(const char*) {}
void PxEditorReactor::beginQuit() {}
void PxEditorReactor::quitAborted() {}
void PxEditorReactor::quitWillStart() {}
void PxEditorReactor::lispWillStart(const char*) {}
void PxEditorReactor::lispEnded() {}
void PxEditorReactor::lispCancelled() {}
void PxEditorReactor::beginDoubleClick(const PxGePoint3d&) {}
void PxEditorReactor::beginRightClick(const PxGePoint3d&) {}
void PxEditorReactor::toolbarBitmapSizeWillChange(bool) {}
void PxEditorReactor::toolbarBitmapSizeChanged(bool) {}
void PxEditorReactor::objectsLazyLoaded(const PxDbObjectIdArray&) {}
void PxEditorReactor::beginClose(PxDbDatabase*) {}
void PxEditorReactor::viewChanged() {}
void PxEditorReactor::modelessOperationWillStart(const char*) {}
void PxEditorReactor::modelessOperationEnded(const char*) {}

// A reactor of this class also inherits the defaults of PxEditorReactor and PxRxEventReactor, so
// it can be added to PxEditor or to PxRxEvent.
void PxEditorReactor2::docCloseWillStart(PxDbDatabase*) {}
void PxEditorReactor2::docFrameMovedOrResized(long, bool) {}
void PxEditorReactor2::mainFrameMovedOrResized(long, bool) {}

// The list is handed a plain pointer, so whoever owns the reactor should call removeReactor before
// destroying it.
void PxRxEvent::addReactor(PxRxEventReactor* reactor) {
    reactors_.add(reactor);
}
void PxRxEvent::removeReactor(PxRxEventReactor* reactor) {
    reactors_.remove(reactor);
}

// Takes the narrower PxEditorReactor, so a plain PxRxEventReactor is refused at compile time.
void PxEditor::addReactor(PxEditorReactor* reactor) {
    reactors_.add(reactor);
}
void PxEditor::removeReactor(PxEditorReactor* reactor) {
    reactors_.remove(reactor);
}

// Looks the object up by name on each call and caches nothing, so the result depends on what the
// registry holds under that key at the moment.
PxRxEvent* pxrxEvent() {
    return PxRxEvent::cast(pxrxSysRegistry()->at("PxRxEvent"));
}

// As with pxrxEvent(), the object has to be in the registry under exactly this name before the
// call.
PxEditor* pxedEditor() {
    return PxEditor::cast(pxrxSysRegistry()->at("PxEditor"));
}
