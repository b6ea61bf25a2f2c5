// The modal side of the dialog system: the stack of open modal dialogs, the modal loop that
// reads the user's actions through the command line until the dialog ends, message boxes and
// popup menus. Internal to the host.
#pragma once

#include "PxWinDefs.h"

#include <string>
#include <vector>

class CDialog;
class CMenu;

// Runs dialog (already made and initialised) until EndDialog; returns its result.
int vstlRunModalLoop(CDialog& dialog);
// The open modal dialogs, oldest first.
const std::vector<HWND>& vstlModalDialogs();
HWND vstlTopModalDialog();
// "** Dialog "Caption" opened" and the like.
void vstlWriteDialogLine(HWND dialog, const std::string& what);

// A message box: printed, then answered by the next "@button" (or "@ok"/"@cancel") line, or
// by its default button when the next line is something else.
int vstlMessageBox(LPCTSTR text, LPCTSTR caption, UINT type);

// A popup menu: printed, then answered by "@menu TEXT"; returns the chosen command id or 0.
UINT vstlTrackPopupMenu(HMENU menu);

// What a message box or popup menu that waits for its answer shows, for a front end that
// shows it as a window; null when none waits.
struct VstlOpenMessageBox {
    std::string text;
    std::string icon; // "error", "question", "warning", "information" or empty
    std::vector<std::string> buttons;
    std::string defaultButton;
};
const VstlOpenMessageBox* vstlOpenMessageBox();
HMENU vstlOpenPopupMenu();

// Runs one "@" action line on the topmost dialog; false (after a message) when it cannot.
bool vstlRunDialogAction(HWND dialog, const std::string& line);
// A press of a button as the user makes it: automatic check boxes and radio buttons change,
// the parent hears BN_CLICKED.
void vstlClickButton(HWND button);
// The text of the "@show" action: the whole dialog, or one control with its contents.
std::string vstlShowDialog(HWND dialog);
std::string vstlShowControl(HWND control);
// A control's kind as "@show" names it ("check box", "tree", ...).
std::string vstlControlKind(const PxWindowHandle& control);
// What changed from one "@show" text to the next: each changed or new line under the line of
// its control, and "(gone) LINE" for the lines of a control that only lost some; the whole
// text when most of it changed, empty when nothing did.
std::string vstlDialogChanges(const std::string& before, const std::string& after);
