// The editor ("PxEditor" in the system registry) and its reactors: the notifications of the
// command line and of the documents' editing.
#pragma once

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
};

class PxEditor : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxEditor)

    virtual void addReactor(PxEditorReactor* reactor);
    virtual void removeReactor(PxEditorReactor* reactor);

    // Calls notification on every reactor, in the order they were added.
    template <typename Notification> void notify(Notification notification) const {
        reactors_.notify(notification);
    }

private:
    PxRxReactorList<PxEditorReactor> reactors_;
};

PxEditor* pxedEditor();
