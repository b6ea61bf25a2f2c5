/*
 * Shows a message box as one printed line and takes its answer from the command line. The type
 * flags choose the button set, the icon word and the default button. vstlMessageBox prints first,
 * then peeks at the waiting input, and only when the box must wait does it register the box for
 * the front end and start asking. Both AfxMessageBox calls end up there, the one with a string id
 * after looking up its text.
 */
#include "CWnd.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "base/VstlText.h"
#include "ed/VstlCommandLine.h"
#include "ui/VstlDialogSystem.h"
#include "ui/VstlResources.h"

#include <iterator>
#include <vector>

namespace {

struct Button {
    const char* name;
    int id;
};

struct ButtonSet {
    UINT type;
    std::vector<Button> buttons;
};

// The OK row has to stay first: buttonsOf falls back to it for a type that matches no row. Inside
// a row the order counts too, as the default button is chosen by position.
const ButtonSet kButtonSets[] = {
    {MB_OK, {{"OK", IDOK}}},
    {MB_OKCANCEL, {{"OK", IDOK}, {"Cancel", IDCANCEL}}},
    {MB_ABORTRETRYIGNORE, {{"Abort", IDABORT}, {"Retry", IDRETRY}, {"Ignore", IDIGNORE}}},
    {MB_YESNOCANCEL, {{"Yes", IDYES}, {"No", IDNO}, {"Cancel", IDCANCEL}}},
    {MB_YESNO, {{"Yes", IDYES}, {"No", IDNO}}},
    {MB_RETRYCANCEL, {{"Retry", IDRETRY}, {"Cancel", IDCANCEL}}},
};

struct IconName {
    UINT icon;
    const char* name;
};

const IconName kIconNames[] = {
    {MB_ICONERROR, "error"},
    {MB_ICONQUESTION, "question"},
    {MB_ICONWARNING, "warning"},
    {MB_ICONINFORMATION, "information"},
};

const std::vector<Button>& buttonsOf(UINT type) {
    for (const ButtonSet& set : kButtonSets) {
        if (set.type == (type & MB_TYPEMASK))
            return set.buttons;
    }
    return kButtonSets[0].buttons;
}

std::string boxLine(LPCTSTR text, UINT type) {
    std::string line = "\n** MessageBox ";
    for (const IconName& icon : kIconNames) {
        if (icon.icon == (type & MB_ICONMASK))
            line += std::string("[") + icon.name + "] ";
    }
    line += "\"" + std::string(text != nullptr ? text : "") + "\"  (";
    const std::vector<Button>& buttons = buttonsOf(type);
    for (size_t i = 0; i < buttons.size(); ++i)
        line += (i == 0 ? "" : ", ") + std::string(buttons[i].name);
    return line + ")";
}

int buttonNamed(const std::vector<Button>& buttons, const std::string& name) {
    for (const Button& button : buttons) {
        if (vstlEqualsNoCase(button.name, name))
            return button.id;
    }
    // No button in the table has the id 0, so callers can take it as "not found".
    return 0;
}

// The button an "@" line presses, 0 when it names none of the box's buttons.
int buttonOfAction(const std::vector<Button>& buttons, const std::string& line) {
    std::string action = vstlTrim(line.substr(1));
    size_t space = action.find(' ');
    std::string verb = vstlToLower(action.substr(0, space));
    std::string argument = space == std::string::npos ? "" : vstlTrim(action.substr(space + 1));
    // For @button "Yes" the verb is "button" and the argument loses its quotes to become Yes; the
    // unquoted form works as well.
    if (argument.size() >= 2 && argument.front() == '"' && argument.back() == '"')
        argument = argument.substr(1, argument.size() - 2);
    if (verb == "button")
        return buttonNamed(buttons, argument);
    // These verbs press the button of the same name, so "@ok" on a yes/no box finds none and gives
    // 0.
    if (verb == "ok" || verb == "cancel")
        return buttonNamed(buttons, verb);
    return 0;
}

// Points into the OpenBoxScope of the box that waits, or is null. Each scope puts the earlier
// pointer back when it ends, so a box opened while another waits does not lose the outer one.
const VstlOpenMessageBox*& openBox() {
    static const VstlOpenMessageBox* box = nullptr;
    return box;
}

// What the box shows, known to the front end while it waits for its answer.
class OpenBoxScope {
public:
    OpenBoxScope(LPCTSTR text, UINT type, const std::vector<Button>& buttons, int defaultId)
        : previous_(openBox()) {
        box_.text = text != nullptr ? text : "";
        for (const IconName& icon : kIconNames) {
            if (icon.icon == (type & MB_ICONMASK))
                box_.icon = icon.name;
        }
        for (const Button& button : buttons) {
            box_.buttons.push_back(button.name);
            if (button.id == defaultId)
                box_.defaultButton = button.name;
        }
        openBox() = &box_;
    }
    ~OpenBoxScope() { openBox() = previous_; }
    OpenBoxScope(const OpenBoxScope&) = delete;
    OpenBoxScope& operator=(const OpenBoxScope&) = delete;

private:
    VstlOpenMessageBox box_;
    const VstlOpenMessageBox* previous_;
};

} // namespace

const VstlOpenMessageBox* vstlOpenMessageBox() {
    return openBox();
}

int vstlMessageBox(LPCTSTR text, LPCTSTR, UINT type) {
    const std::vector<Button>& buttons = buttonsOf(type);
    // MB_DEFBUTTON2 is 0x100, which the shift turns into index 1, "No" in a yes/no box. An index
    // past the last button falls back to the first.
    size_t defaultIndex = (type & MB_DEFMASK) >> 8;
    int defaultId = buttons[defaultIndex < buttons.size() ? defaultIndex : 0].id;
    int cancelId = buttonNamed(buttons, "Cancel");
    VstlCommandLine& commandLine = vstlCommandLine();
    commandLine.write(boxLine(text, type));
    // A script that does not answer the box lets it take its default; the line is left for
    // whatever asks next.
    if (std::string next; commandLine.peek(next) && (next.empty() || next[0] != '@'))
        return defaultId;
    OpenBoxScope open(text, type, buttons, defaultId);
    for (;;) {
        std::string line;
        switch (commandLine.read("\nMessageBox: ", line)) {
        case VstlCommandLine::Reply::kEmpty:
            return defaultId;
        case VstlCommandLine::Reply::kCancel:
            // A cancel presses Cancel where the box has one; at the end of the input the default
            // is taken even then.
            return cancelId != 0 && !commandLine.atEndOfInput() ? cancelId : defaultId;
        case VstlCommandLine::Reply::kText:
            break;
        }
        if (line[0] != '@') {
            // Not an answer: the box takes its default and the line goes to what asks next.
            commandLine.queueInput(line);
            return defaultId;
        }
        // A wrong button name does not end the box: the message is printed and the loop asks
        // again.
        if (int id = buttonOfAction(buttons, line))
            return id;
        pxutPrintf("\n** The message box has no such button: %s", line.c_str());
    }
}

int AfxMessageBox(LPCTSTR text, UINT type, UINT) {
    return vstlMessageBox(text, "Vestrel", type);
}

int AfxMessageBox(UINT stringId, UINT type, UINT helpId) {
    CString text;
    AfxLoadString(stringId, text);
    return AfxMessageBox(text, type, helpId);
}

BOOL AfxLoadString(UINT id, CString& text) {
    const std::string* found = vstlFindString(id);
    // An unknown id empties text rather than leaving its old contents, so AfxMessageBox can ignore
    // the result and show an empty box.
    text = found != nullptr ? CString(*found) : CString();
    return found != nullptr ? TRUE : FALSE;
}
