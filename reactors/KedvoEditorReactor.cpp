/*
 * Registers with the host editor for the lifetime of the object and prints its notifications as
 * text lines. Callbacks that report a name go through named, and the undo callbacks go through
 * undoLine, which puts the activity first and the extra values behind it. Both end in plain,
 * inherited from the reporter base, as do the callbacks with fixed text. The constructor and
 * destructor look the editor up separately through hostEditor.
 */
#include "reactors/KedvoEditorReactor.h"

#include "PxRxClass.h"
#include "PxRxDictionary.h"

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
