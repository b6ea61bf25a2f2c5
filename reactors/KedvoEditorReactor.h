// Monitor of the host editor: one line per command, LISP, system-variable, undo, file, insert,
// wblock, deep-clone, xref, layout, click, toolbar, modeless-operation, quit and window
// notification.
#pragma once

#include "PxEditorReactor.h"
#include "reactors/KedvoEventReporter.h"

class KedvoEditorReactor : public KedvoEventReporter<PxEditorReactor2> {
    PXRX_DECLARE_MEMBERS(KedvoEditorReactor)

    // Registers itself with the host editor; the destructor unregisters it.
    KedvoEditorReactor();
    ~KedvoEditorReactor() override;
    KedvoEditorReactor(const KedvoEditorReactor&) = delete;
    KedvoEditorReactor& operator=(const KedvoEditorReactor&) = delete;

    void unknownCommand(const char* commandName) override;
    void commandWillStart(const char* commandName) override;
    void commandEnded(const char* commandName) override;
    void commandCancelled(const char* commandName) override;
    void commandFailed(const char* commandName) override;
    void beginDwgOpen(const char* fileName) override;
    void endDwgOpen(const char* fileName, PxDbDatabase* database) override;
    void sysVarChanged(const char* variableName, bool success) override;
    void sysVarWillChange(const char* variableName) override;
    void undoSubcommandAuto(int activity, bool state) override;
    void undoSubcommandControl(int activity, int option) override;
    void undoSubcommandBegin(int activity) override;
    void undoSubcommandEnd(int activity) override;
    void undoSubcommandMark(int activity) override;
    void undoSubcommandBack(int activity) override;
    void undoSubcommandNumber(int activity, int number) override;
    void pickfirstModified() override;
    void layoutSwitched(const char* newLayoutName) override;
    void beginQuit() override;
    void quitAborted() override;
    void quitWillStart() override;

    void beginAttach(PxDbDatabase* to, const char* fileName, PxDbDatabase* from) override;
    void otherAttach(PxDbDatabase* to, PxDbDatabase* from) override;
    void abortAttach(PxDbDatabase* database) override;
    void endAttach(PxDbDatabase* database) override;
    void redirected(PxDbObjectId newId, PxDbObjectId oldId) override;
    void comandeered(PxDbDatabase* database, PxDbObjectId id, PxDbDatabase* other) override;
    void beginRestore(PxDbDatabase* to, const char* name, PxDbDatabase* from) override;
    void abortRestore(PxDbDatabase* database) override;
    void endRestore(PxDbDatabase* database) override;
    void xrefSubcommandBindItem(PxDbDatabase* database, int activity,
                                PxDbObjectId blockId) override;
    void xrefSubcommandAttachItem(PxDbDatabase* database, int activity, const char* path) override;
    void xrefSubcommandOverlayItem(PxDbDatabase* database, int activity, const char* path) override;
    void xrefSubcommandDetachItem(PxDbDatabase* database, int activity,
                                  PxDbObjectId blockId) override;
    void xrefSubcommandPathItem(int activity, PxDbObjectId blockId, const char* newPath) override;
    void xrefSubcommandReloadItem(PxDbDatabase* database, int activity,
                                  PxDbObjectId blockId) override;
    void xrefSubcommandUnloadItem(PxDbDatabase* database, int activity,
                                  PxDbObjectId blockId) override;

    void lispWillStart(const char* firstLine) override;
    void lispEnded() override;
    void lispCancelled() override;
    void beginDoubleClick(const PxGePoint3d& clickPoint) override;
    void beginRightClick(const PxGePoint3d& clickPoint) override;
    void toolbarBitmapSizeWillChange(bool large) override;
    void toolbarBitmapSizeChanged(bool large) override;
    void objectsLazyLoaded(const PxDbObjectIdArray& ids) override;
    void modelessOperationWillStart(const char* context) override;
    void modelessOperationEnded(const char* context) override;

    void docCloseWillStart(PxDbDatabase* database) override;
    void docFrameMovedOrResized(long window, bool moved) override;
    void mainFrameMovedOrResized(long window, bool moved) override;

private:
    // The text followed by the name, as one plain line.
    void named(const char* text, const char* name) const;
    // "<text>: activity = <activity><rest>"
    void undoLine(const char* text, int activity, const CString& rest = CString()) const;
    // "Xref sub-command <item> item: activity = <activity><rest>"
    void xrefLine(const char* item, int activity, const CString& rest = CString()) const;
    // The object line of the id's object, or the error and the text alone when it cannot be
    // opened.
    void objectLine(const char* text, PxDbObjectId id) const;
};
