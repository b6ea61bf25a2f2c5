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
    virtual void sysVarWillChange(const char* variableName);
    virtual void sysVarChanged(const char* variableName, bool success);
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
