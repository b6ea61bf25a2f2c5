// UNDO, U and REDO: they walk the drawing's undo groups and record none of their own.
#include "ed/commands/VstlEditorCommands.h"

#include "PxDbDatabase.h"
#include "PxDbUndoController.h"
#include "PxEdInput.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "ed/commands/VstlCommandSupport.h"

#include <iterator>
#include <string>

namespace {

PxDbUndoController* currentUndo() {
    PxDbDatabase* database = vstlCurrentDatabase();
    return database == nullptr ? nullptr : database->undoController();
}

// Undoes one group and names it; false when there was nothing to undo.
bool undoOne(PxDbUndoController& undo) {
    if (!undo.canUndo()) {
        pxutPrintf("\nEverything has been undone.");
        return false;
    }
    std::string name = undo.undoGroupName() == nullptr ? "" : undo.undoGroupName();
    Vstl::ErrorStatus es = undo.undo();
    if (es != Vstl::eOk) {
        pxutPrintf("\nThe last operation cannot be undone: %s.", vstlErrorStatusText(es));
        return false;
    }
    pxutPrintf("\n%s", vstlToUpper(name).c_str());
    return true;
}

void undoCommand() {
    PxDbUndoController* undo = currentUndo();
    if (undo == nullptr)
        return;
    int count = 1;
    pxedInitGet(PxEd::kInitNoZero | PxEd::kInitNoNegative, nullptr);
    int reply = pxedGetInt("\nEnter the number of operations to undo <1>: ", &count);
    if (reply == PxEd::kNone)
        count = 1;
    else if (reply != PxEd::kNormal)
        return;
    int undone = 0;
    while (undone < count && undoOne(*undo))
        ++undone;
}

void uCommand() {
    if (PxDbUndoController* undo = currentUndo())
        undoOne(*undo);
}

void redoCommand() {
    PxDbUndoController* undo = currentUndo();
    if (undo == nullptr)
        return;
    if (!undo->canRedo()) {
        pxutPrintf("\nNothing to redo.");
        return;
    }
    Vstl::ErrorStatus es = undo->redo();
    if (es != Vstl::eOk)
        pxutPrintf("\nThe operation cannot be redone: %s.", vstlErrorStatusText(es));
}

constexpr int kNoMarker = PxRx::kCmdModal | PxRx::kCmdNoUndoMarker;

const VstlHostCommandEntry kUndoCommands[] = {
    {"UNDO", kNoMarker, undoCommand},
    {"U", kNoMarker, uCommand},
    {"REDO", kNoMarker, redoCommand},
};

} // namespace

void vstlRegisterUndoCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kUndoCommands, std::size(kUndoCommands));
}
