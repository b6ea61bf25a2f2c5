// The editor ("PxEditor" in the system registry) and its reactors: the notifications of the
// command line and of the documents' editing.
#pragma once

#include "PxDbObjectId.h"
#include "PxGePoint3d.h"
#include "PxRxEventReactor.h"

class PxEditorReactor : public PxRxEventReactor {
    PXRX_DECLARE_MEMBERS(PxEditorReactor)

    virtual void unknownCommand(const char* commandName);
    virtual void commandWillStart(const char* commandName);
    virtual void commandEnded(const char* commandName);
    virtual void commandCancelled(const char* commandName);
    virtual void commandFailed(const char* commandName);
    // OPEN: before the drawing is read, and after it was read into the new document.
    virtual void beginDwgOpen(const char* fileName);
    virtual void endDwgOpen(const char* fileName, PxDbDatabase* database);
    virtual void sysVarWillChange(const char* variableName);
    virtual void sysVarChanged(const char* variableName, bool success);
    // The options of UNDO as it carries them out; activity 0 is none, 1 one step, 2 all.
    virtual void undoSubcommandAuto(int activity, bool state);
    virtual void undoSubcommandControl(int activity, int option);
    virtual void undoSubcommandBegin(int activity);
    virtual void undoSubcommandEnd(int activity);
    virtual void undoSubcommandMark(int activity);
    virtual void undoSubcommandBack(int activity);
    virtual void undoSubcommandNumber(int activity, int number);
    // The pick-first set of the current document changed.
    virtual void pickfirstModified();
    // Another layout became current.
    virtual void layoutSwitched(const char* newLayoutName);
    virtual void beginQuit();
    virtual void quitAborted();
    virtual void quitWillStart();

    // The host's LISP interpreter evaluates an expression (firstLine is its first line).
    virtual void lispWillStart(const char* firstLine);
    virtual void lispEnded();
    virtual void lispCancelled();
    // Mouse clicks in the drawing window, at a point in world coordinates.
    virtual void beginDoubleClick(const PxGePoint3d& clickPoint);
    virtual void beginRightClick(const PxGePoint3d& clickPoint);
    // The toolbars switch between large and small buttons.
    virtual void toolbarBitmapSizeWillChange(bool large);
    virtual void toolbarBitmapSizeChanged(bool large);
    // Objects of a drawing were read in when first needed.
    virtual void objectsLazyLoaded(const PxDbObjectIdArray& ids);
    // A drawing's document begins to close; the view of the current drawing window changed.
    virtual void beginClose(PxDbDatabase* database);
    virtual void viewChanged();
    // A modeless window starts or ends work of its own; context names it.
    virtual void modelessOperationWillStart(const char* context);
    virtual void modelessOperationEnded(const char* context);
};

// The second generation of the editor's reactors: a document about to close and the
// windows of the documents and the application moving or changing size. The editor sends
// these to the reactors of this interface only.
class PxEditorReactor2 : public PxEditorReactor {
    PXRX_DECLARE_MEMBERS(PxEditorReactor2)

    virtual void docCloseWillStart(PxDbDatabase* database);
    // window is the frame's window handle; moved is false for a change of size.
    virtual void docFrameMovedOrResized(long window, bool moved);
    virtual void mainFrameMovedOrResized(long window, bool moved);
};

class PxEditor : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxEditor)

    virtual void addReactor(PxEditorReactor* reactor);
    virtual void removeReactor(PxEditorReactor* reactor);

    // Calls notification on every reactor, in the order they were added.
    template <typename Notification> void notify(Notification notification) const {
        reactors_.notify(notification);
    }
    // Calls notification on every reactor of the second-generation interface.
    template <typename Notification> void notify2(Notification notification) const {
        reactors_.notify([&](PxEditorReactor& reactor) {
            if (auto* second = dynamic_cast<PxEditorReactor2*>(&reactor))
                notification(*second);
        });
    }

private:
    PxRxReactorList<PxEditorReactor> reactors_;
};

PxEditor* pxedEditor();
