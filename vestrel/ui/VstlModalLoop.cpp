#include "CDialog.h"
#include "PxUtPrintf.h"
#include "ed/VstlCommandLine.h"
#include "ui/PxWindowHandle.h"
#include "ui/VstlDialogSystem.h"
#include "ui/VstlProfile.h"

#include <algorithm>

namespace {

std::vector<HWND>& modalDialogs() {
    static std::vector<HWND> dialogs;
    return dialogs;
}

// Pops a dialog off the stack however the loop is left.
class ModalScope {
public:
    explicit ModalScope(HWND dialog) : dialog_(dialog) { modalDialogs().push_back(dialog); }
    ~ModalScope() { std::erase(modalDialogs(), dialog_); }
    ModalScope(const ModalScope&) = delete;
    ModalScope& operator=(const ModalScope&) = delete;

private:
    HWND dialog_;
};

bool ended(HWND dialog) {
    return !vstlIsWindow(dialog) || dialog->ended;
}

bool atTerminal() {
    VstlFrontEnd* frontEnd = vstlCommandLine().frontEnd();
    return frontEnd != nullptr && frontEnd->isInteractive();
}

// After an action the dialog is shown again: whole, or at a terminal only what changed since
// it was last shown.
void showAgain(HWND hWnd, std::string& shown) {
    const std::string now = vstlShowDialog(hWnd);
    if (!atTerminal()) {
        vstlCommandLine().write("\n" + now);
    } else if (std::string changes = vstlDialogChanges(shown, now); !changes.empty()) {
        vstlCommandLine().write("\n" + changes);
    }
    shown = now;
}

// RETURN presses the default button; the end of the input and ^C act as Escape.
void runReply(CDialog& dialog, HWND hWnd, VstlCommandLine::Reply reply, const std::string& text,
              std::string& shown) {
    switch (reply) {
    case VstlCommandLine::Reply::kCancel:
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return;
    case VstlCommandLine::Reply::kEmpty:
        dialog.SendMessage(WM_COMMAND, MAKEWPARAM(static_cast<UINT>(hWnd->defaultId), BN_CLICKED),
                           0);
        return;
    case VstlCommandLine::Reply::kText:
        if (text[0] != '@') {
            pxutPrintf("\n** A dialog is open: \"%s\" is not a dialog action.", text.c_str());
            return;
        }
        // With the Display setting on, the dialog is shown after every action that changes it.
        const bool showing = text.rfind("@show", 0) == 0;
        if (vstlRunDialogAction(hWnd, text) && vstlShowDialogsAfterActions() && !ended(hWnd)) {
            if (showing)
                shown = vstlShowDialog(hWnd);
            else
                showAgain(hWnd, shown);
        }
        return;
    }
}

} // namespace

const std::vector<HWND>& vstlModalDialogs() {
    return modalDialogs();
}

HWND vstlTopModalDialog() {
    return modalDialogs().empty() ? nullptr : modalDialogs().back();
}

void vstlWriteDialogLine(HWND dialog, const std::string& what) {
    if (vstlIsWindow(dialog))
        pxutPrintf("\n** Dialog \"%s\" %s", dialog->text.c_str(), what.c_str());
}

int vstlRunModalLoop(CDialog& dialog) {
    HWND hWnd = dialog.m_hWnd;
    ModalScope scope(hWnd);
    vstlWriteDialogLine(hWnd, "opened");
    // The dialog as last shown to the user.
    std::string shown;
    if (!ended(hWnd) && vstlShowDialogsAfterActions()) {
        shown = vstlShowDialog(hWnd);
        vstlCommandLine().write("\n" + shown);
    }
    VstlCommandLine& commandLine = vstlCommandLine();
    while (!ended(hWnd)) {
        // At the end of the input the dialog is cancelled, and closed even when its Cancel
        // refuses.
        if (commandLine.atEndOfInput()) {
            runReply(dialog, hWnd, VstlCommandLine::Reply::kCancel, std::string(), shown);
            if (!ended(hWnd))
                dialog.EndDialog(IDCANCEL);
            break;
        }
        std::string text;
        VstlCommandLine::Reply reply = commandLine.read("\nDialog: ", text);
        runReply(dialog, hWnd, reply, text, shown);
    }
    int result = vstlIsWindow(hWnd) ? hWnd->result : IDCANCEL;
    return result;
}
