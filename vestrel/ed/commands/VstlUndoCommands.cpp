// UNDO, U and REDO: they walk the drawing's undo groups and record none of their own.
#include "ed/commands/VstlEditorCommands.h"
#include "xref/VstlXrefManager.h"

#include "PxApDocManager.h"
#include "PxDbDatabase.h"
#include "PxDbUndoController.h"
#include "PxEdInput.h"
#include "PxEditorReactor.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "ed/VstlSession.h"
#include "ed/commands/VstlCommandSupport.h"

#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace {

// The UNDO control settings, as the undo sub-command notifications report them.
constexpr int kControlNone = 0;
constexpr int kControlOne = 1;
constexpr int kControlAll = 2;

// Null when there is no current drawing; each command here then returns without a message.
PxDbUndoController* currentUndo() {
    PxDbDatabase* database = vstlCurrentDatabase();
    return database == nullptr ? nullptr : database->undoController();
}

// Undoes one group and names it; false when there was nothing to undo. Inside a running
// command (one run from another's dialog) what can be undone is what the commands run inside
// it did, one command at a time.
bool undoOne(PxDbUndoController& undo) {
    const bool inside = undo.isGroupOpen();
    if (inside ? !undo.canUndoNested() : !undo.canUndo()) {
        pxutPrintf(inside ? "\nInside a running command only the commands run in it can be "
                            "undone; none is left to undo."
                          : "\nEverything has been undone.");
        return false;
    }
    const char* latest = inside ? undo.nestedUndoGroupName() : undo.undoGroupName();
    std::string name = latest == nullptr ? "" : latest;
    Vstl::ErrorStatus es = undo.undo();
    vstlSession().ensurePaperSpace(vstlCurrentDatabase());
    if (es != Vstl::eOk) {
        pxutPrintf("\nThe last operation cannot be undone: %s.", vstlErrorStatusText(es));
        return false;
    }
    pxutPrintf("\n%s", vstlToUpper(name).c_str());
    return true;
}

// What UNDO's options remember of a drawing: its marks and the BEgin/End groups, each as
// the number of undo steps there were when it was set.
struct UndoMarks {
    std::vector<int> marks;
    // -1 means that no BEgin is waiting for its End. A second BEgin simply moves the start.
    int groupBegin = -1;
    std::vector<std::pair<int, int>> groups; // first and last step of a BEgin/End group
    int control = kControlAll;
    bool autoOn = true;
};

// The settings of each open document; a document's go when it closes.
class UndoMarksOfDocuments : public PxApDocManagerReactor {
public:
    // The object registers itself as a reactor, which is how it hears of closing documents.
    UndoMarksOfDocuments() { pxDocManagerPtr()->addReactor(this); }
    // The key is a bare pointer, so the entry must go with the document; a later document at the
    // same address would otherwise inherit its marks.
    void documentToBeDestroyed(PxApDocument* document) override { marks_.erase(document); }
    // A document seen for the first time gets default settings: no marks, control All and auto on.
    UndoMarks& of(const PxApDocument* document) { return marks_[document]; }

private:
    std::map<const PxApDocument*, UndoMarks> marks_;
};

UndoMarks& marksOf(const PxDbUndoController* undo) {
    // Created on the first UNDO or U, so the document manager is not touched during static
    // initialisation.
    static UndoMarksOfDocuments documents;
    UndoMarks& found = documents.of(pxDocManagerPtr()->curDocument());
    // Steps undone since leave marks behind them.
    const int steps = undo->numberOfUndoGroups();
    // With 3 steps left, marks at 2, 3 and 5 become 2 and 3. A mark equal to the count stays,
    // since nothing before it has been undone.
    std::erase_if(found.marks, [steps](int mark) { return mark > steps; });
    // A group is dropped as soon as its last step is gone, even if its earlier steps remain; U
    // then takes those one at a time.
    std::erase_if(found.groups, [steps](const auto& group) { return group.second > steps; });
    return found;
}

// Does nothing when there is no editor to notify. The callable receives each reactor, which lets
// one helper serve notifications with different arguments.
template <typename Notification> void notifyEditor(Notification notification) {
    if (PxEditor* editor = pxedEditor())
        editor->notify(notification);
}

// Undoes until only the given number of steps is left.
void undoTo(PxDbUndoController& undo, int steps) {
    // The loop also ends when undoOne fails, so a step that cannot be undone does not make it spin
    // forever.
    while (undo.numberOfUndoGroups() > steps && undoOne(undo)) {
    }
}

void undoAuto(UndoMarks& marks) {
    char state[8] = "ON";
    pxedInitGet(0, "ON OFF");
    const int reply = pxedGetKword("\nEnter UNDO Auto mode [ON/OFF] <ON>: ", state, sizeof state);
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return;
    // RETURN takes the default.
    marks.autoOn = reply == PxEd::kNone || std::string(state) == "ON";
    notifyEditor([&](PxEditorReactor& r) { r.undoSubcommandAuto(marks.control, marks.autoOn); });
}

void undoControl(PxDbUndoController& undo, UndoMarks& marks) {
    char option[8] = "All";
    pxedInitGet(0, "All None One");
    const int reply = pxedGetKword("\nEnter an UNDO control option [All/None/One] <All>: ", option,
                                   sizeof option);
    if (reply != PxEd::kNormal && reply != PxEd::kNone)
        return;
    const std::string chosen = reply == PxEd::kNone ? "All" : option;
    const int control = chosen == "None"  ? kControlNone
                        : chosen == "One" ? kControlOne
                                          : kControlAll;
    notifyEditor([&](PxEditorReactor& r) { r.undoSubcommandControl(marks.control, control); });
    marks.control = control;
    undo.setEnabled(control != kControlNone);
    if (control == kControlNone)
        undo.clear();
}

// Back without a mark undoes everything: the user is asked first, RETURN agreeing.
bool mayUndoEverything() {
    char answer[8] = "Yes";
    pxedInitGet(0, "Yes No");
    const int reply =
        pxedGetKword("\nThis will undo everything. OK? [Yes/No] <Yes>: ", answer, sizeof answer);
    return reply == PxEd::kNone || (reply == PxEd::kNormal && std::string(answer) == "Yes");
}

void undoCommand() {
    PxDbUndoController* undo = currentUndo();
    if (undo == nullptr)
        return;
    UndoMarks& marks = marksOf(undo);
    int count = 1;
    pxedInitGet(PxEd::kInitNoZero | PxEd::kInitNoNegative, "Auto Control BEgin End Mark Back");
    int reply = pxedGetInt("\nEnter the number of operations to undo or "
                           "[Auto/Control/BEgin/End/Mark/Back] <1>: ",
                           &count);
    if (reply == PxEd::kKeyword && undo->isGroupOpen()) {
        pxutPrintf("\nThe options of UNDO cannot be used inside a running command.");
        return;
    }
    if (reply == PxEd::kKeyword) {
        char keyword[16];
        pxedGetInput(keyword, sizeof keyword);
        const std::string option = keyword;
        const int activity = marks.control;
        const int steps = undo->numberOfUndoGroups();
        if (option == "Auto") {
            undoAuto(marks);
        } else if (option == "Control") {
            undoControl(*undo, marks);
        } else if (option == "BEgin") {
            notifyEditor([&](PxEditorReactor& r) { r.undoSubcommandBegin(activity); });
            marks.groupBegin = steps;
        } else if (option == "End") {
            notifyEditor([&](PxEditorReactor& r) { r.undoSubcommandEnd(activity); });
            if (marks.groupBegin >= 0 && steps > marks.groupBegin)
                marks.groups.emplace_back(marks.groupBegin, steps);
            marks.groupBegin = -1;
        } else if (option == "Mark") {
            notifyEditor([&](PxEditorReactor& r) { r.undoSubcommandMark(activity); });
            marks.marks.push_back(steps);
        } else {
            notifyEditor([&](PxEditorReactor& r) { r.undoSubcommandBack(activity); });
            if (marks.marks.empty()) {
                if (mayUndoEverything())
                    undoTo(*undo, 0);
            } else {
                undoTo(*undo, marks.marks.back());
                marks.marks.pop_back();
            }
        }
        return;
    }
    if (reply == PxEd::kNone)
        count = 1;
    else if (reply != PxEd::kNormal)
        return;
    notifyEditor([&](PxEditorReactor& r) { r.undoSubcommandNumber(marks.control, count); });
    int undone = 0;
    while (undone < count && undoOne(*undo))
        ++undone;
}

// U undoes one step, or a whole BEgin/End group when that is the latest.
void uCommand() {
    PxDbUndoController* undo = currentUndo();
    if (undo == nullptr)
        return;
    UndoMarks& marks = marksOf(undo);
    // U is UNDO 1 to the editor's reactors.
    notifyEditor([&](PxEditorReactor& r) { r.undoSubcommandNumber(marks.control, 1); });
    // Inside a running command the BEgin/End groups, all of steps before it, wait for its end.
    if (undo->isGroupOpen()) {
        undoOne(*undo);
        return;
    }
    if (!marks.groups.empty() && marks.groups.back().second == undo->numberOfUndoGroups()) {
        const int first = marks.groups.back().first;
        marks.groups.pop_back();
        undoTo(*undo, first);
        return;
    }
    undoOne(*undo);
}

void redoCommand() {
    PxDbUndoController* undo = currentUndo();
    if (undo == nullptr)
        return;
    if (undo->isGroupOpen()) {
        pxutPrintf("\nREDO cannot be used inside a running command.");
        return;
    }
    if (!undo->canRedo()) {
        pxutPrintf("\nNothing to redo.");
        return;
    }
    Vstl::ErrorStatus es = undo->redo();
    vstlSession().ensurePaperSpace(vstlCurrentDatabase());
    if (es != Vstl::eOk)
        pxutPrintf("\nThe operation cannot be redone: %s.", vstlErrorStatusText(es));
}

// These commands carry the no-marker flag because marks and groups are compared with the number of
// undo groups, which a marker of their own would disturb.
constexpr int kNoMarker = PxRx::kCmdModal | PxRx::kCmdNoUndoMarker;

// An undo or redo may give back an xref block that the host had let go (the one a bind made
// ordinary, one that was detached): it is resolved again.
template <void (*command)()> void thenResolveXrefs() {
    command();
    vstlResolveXrefsOf(vstlCurrentDatabase(), true);
}

const VstlHostCommandEntry kUndoCommands[] = {
    {"UNDO", kNoMarker, thenResolveXrefs<undoCommand>},
    {"U", kNoMarker, thenResolveXrefs<uCommand>},
    {"REDO", kNoMarker, thenResolveXrefs<redoCommand>},
};

} // namespace

void vstlRegisterUndoCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kUndoCommands, std::size(kUndoCommands));
}
