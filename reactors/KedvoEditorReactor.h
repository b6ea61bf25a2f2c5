// Monitor of the host editor: one line per command, system-variable, undo, file, insert,
// wblock, deep-clone, layout and quit notification.
#pragma once

#include "PxEditorReactor.h"
#include "reactors/KedvoEventReporter.h"

class KedvoEditorReactor : public KedvoEventReporter<PxEditorReactor> {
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

private:
    // The text followed by the name, as one plain line.
    void named(const char* text, const char* name) const;
    // "<text>: activity = <activity><rest>"
    void undoLine(const char* text, int activity, const CString& rest = CString()) const;
};
