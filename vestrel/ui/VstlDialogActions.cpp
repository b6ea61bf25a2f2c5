/*
 * Runs the "@" lines that work an open dialog from text in place of mouse and keyboard.
 * vstlRunDialogAction splits a line into verb and arguments, finds the verb in kActions, checks
 * the argument count and calls the action. Most actions look up their control with findControl,
 * change its state as a user's input would, and then notify the parent. The parent's handlers run
 * at once and may close the dialog, so test a handle with vstlIsWindow before using it after a
 * notification. fail prints a message and returns false, which lets an action end with it.
 */
#include "CButton.h"
#include "CCvUiTabMainDialog.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "ed/VstlCommandLine.h"
#include "ui/PxWindowHandle.h"
#include "ui/VstlClipboard.h"
#include "ui/VstlDialogSystem.h"
#include "ui/VstlItemNames.h"
#include "ui/VstlTreeItems.h"

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <functional>
#include <iterator>
#include <optional>

namespace {

// quoted keeps "12" apart from 12: the first is a text, the second an id or an index.
struct Argument {
    std::string text;
    bool quoted = false;
};

using Arguments = std::vector<Argument>;

// Words, and texts in double quotes (a doubled quote stands for one).
Arguments splitArguments(const std::string& text) {
    Arguments arguments;
    size_t at = 0;
    while (at < text.size()) {
        if (text[at] == ' ' || text[at] == '\t') {
            ++at;
            continue;
        }
        Argument argument;
        // An empty pair of quotes still makes an argument, with empty text. Without a closing
        // quote the text runs to the end of the line.
        if (text[at] == '"') {
            argument.quoted = true;
            ++at;
            while (at < text.size()) {
                if (text[at] == '"') {
                    // Two quotes together add one and the text goes on: "3"" pipe" becomes 3"
                    // pipe.
                    if (at + 1 < text.size() && text[at + 1] == '"') {
                        argument.text += '"';
                        at += 2;
                        continue;
                    }
                    ++at;
                    break;
                }
                argument.text += text[at++];
            }
        } else {
            // A bare word ends at a blank only, so a quote inside it is an ordinary character.
            size_t end = text.find_first_of(" \t", at);
            argument.text = text.substr(at, end == std::string::npos ? end : end - at);
            at = end == std::string::npos ? text.size() : end;
        }
        arguments.push_back(std::move(argument));
    }
    return arguments;
}

// A whole number that an int holds; none for any other text.
std::optional<int> indexOf(const Argument& argument) {
    if (argument.quoted || argument.text.empty())
        return std::nullopt;
    const char* begin = argument.text.data();
    const char* end = begin + argument.text.size();
    int value = 0;
    // from_chars takes a minus sign but no plus sign or blanks. Comparing stop with end refuses
    // "12a", whose digits alone would parse, and a number too large for an int sets error.
    const auto [stop, error] = std::from_chars(begin, end, value);
    if (error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

// A coordinate of a point in a dialog, in dialog units.
std::optional<int> dialogUnitsOf(const Argument& argument) {
    constexpr int kLargestDialogUnits = 4096;
    std::optional<int> value = indexOf(argument);
    // Both limits are allowed. At the default base units the largest value gives 4096 * 13 / 8 =
    // 6656 pixels, which fits a 16-bit half of an LPARAM.
    if (!value || *value < 0 || *value > kLargestDialogUnits)
        return std::nullopt;
    return value;
}

// The message goes in as an argument of "%s", so a percent sign in a control's text is not read as
// a format.
bool fail(const std::string& message) {
    pxutPrintf("\n** %s", message.c_str());
    return false;
}

std::string withoutMnemonic(const std::string& text) {
    std::string plain;
    for (size_t i = 0; i < text.size(); ++i) {
        // Skips an & that marks the character after it: "&Open" gives "Open". In "A && B" the
        // first & stays because another follows, and the second is dropped, giving "A & B". An &
        // at the very end stays.
        if (text[i] == '&' && i + 1 < text.size() && text[i + 1] != '&')
            continue;
        plain += text[i];
    }
    return plain;
}

// A text as a name matches it: without case, mnemonic or the blanks that pad it.
std::string looseName(const std::string& text) {
    // Leading and trailing blanks go and inner runs shrink to one: "  &Line  Type " gives "line
    // type".
    std::string loose;
    for (char c : withoutMnemonic(text)) {
        if (c == ' ' || c == '\t') {
            if (!loose.empty() && loose.back() != ' ')
                loose += ' ';
            continue;
        }
        // tolower is undefined for negative values other than EOF, which a plain char above 127
        // can be, hence the cast.
        loose += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    if (!loose.empty() && loose.back() == ' ')
        loose.pop_back();
    return loose;
}

// exact keeps case and blanks but still accepts the text without its mnemonic. For "OPEN|Open
// file" the whole text, "OPEN" and "Open file" all match.
bool textNames(const PxWindowHandle& control, const std::string& name, bool exact) {
    auto same = [&](const std::string& text) {
        return exact ? text == name || withoutMnemonic(text) == name
                     : looseName(text) == looseName(name);
    };
    if (same(control.text))
        return true;
    // Bitmap buttons carry "BITMAP|tip".
    size_t bar = control.text.find('|');
    return bar != std::string::npos &&
           (same(control.text.substr(0, bar)) || same(control.text.substr(bar + 1)));
}

// The controls of a dialog in template order, a page's controls in place of the page.
void collectControls(HWND window, bool visibleOnly, std::vector<HWND>& controls) {
    for (const auto& child : window->children) {
        // The recursion stops at a hidden page, so its controls drop out even when their own flags
        // say visible.
        if (visibleOnly && !child->visible)
            continue;
        // Pages are replaced by their contents, and plain windows such as a tool-tip window are
        // left out.
        if (child->kind == VstlWindowKind::kDialog)
            collectControls(child.get(), visibleOnly, controls);
        else if (child->kind != VstlWindowKind::kWindow)
            controls.push_back(child.get());
    }
}

// A static text or a group box, which only labels other controls.
bool isLabel(const PxWindowHandle& control) {
    // A static text with SS_NOTIFY reports clicks to its parent, so it counts as a control of its
    // own.
    if (control.kind == VstlWindowKind::kStatic)
        return !control.has(SS_NOTIFY);
    return control.kind == VstlWindowKind::kButton && control.buttonType() == BS_GROUPBOX;
}

// Declared here because this function and matchInGroup call each other. The recursion ends because
// each call from matchInGroup passes a shorter name.
std::vector<HWND> matchControls(const std::vector<HWND>& controls, const Argument& name);

// "Group/Text": the controls named Text that lie inside a group box named Group (of the same
// window), for texts that several groups repeat ("Editor Reactor/On").
std::vector<HWND> matchInGroup(const std::vector<HWND>& controls, const std::string& name) {
    // The last slash splits the name, so "A/B/C" asks for C in the group "A/B", which may itself
    // be a group and a text. A slash at either end matches nothing.
    const size_t slash = name.rfind('/');
    if (slash == std::string::npos || slash == 0 || slash + 1 == name.size())
        return {};
    std::vector<HWND> groups;
    // Marked as quoted so that a group or text made of digits is not taken for an id.
    for (HWND group : matchControls(controls, Argument{name.substr(0, slash), true})) {
        if (group->kind == VstlWindowKind::kButton && group->buttonType() == BS_GROUPBOX)
            groups.push_back(group);
    }
    std::vector<HWND> found;
    for (HWND control : matchControls(controls, Argument{name.substr(slash + 1), true})) {
        // A control belongs to the group box that contains its middle point, so one that sticks
        // out a little still counts. Rectangles can be compared only under the same parent, since
        // they are relative to it.
        const CPoint middle = control->rect.CenterPoint();
        for (HWND group : groups) {
            if (group->parent == control->parent && group->rect.PtInRect(middle))
                found.push_back(control);
        }
    }
    return found;
}

// The controls a name fits: by id, else by text without case (those written exactly so
// when that leaves one), else as "Group/Text".
std::vector<HWND> matchControls(const std::vector<HWND>& controls, const Argument& name) {
    // A bare number is compared with ids only and never falls back to texts; a button labelled 12
    // is named "12", in quotes.
    std::optional<int> id = indexOf(name);
    std::vector<HWND> loose;
    std::vector<HWND> exact;
    for (HWND control : controls) {
        if (id ? control->id == *id : textNames(*control, name.text, false))
            loose.push_back(control);
        if (!id && textNames(*control, name.text, true))
            exact.push_back(control);
    }
    // Tried only when no text fits, so a control whose own text contains a slash is found by that
    // text first.
    if (loose.empty() && !id)
        return matchInGroup(controls, name.text);
    // With controls "Open" and "OPEN", the name Open fits both without case but only one exactly,
    // and that one is taken. When none or several fit exactly, the loose matches stay and the
    // caller sees the ambiguity.
    std::vector<HWND>& found = loose.size() > 1 && exact.size() == 1 ? exact : loose;
    // A label that repeats its control's text names that control.
    if (found.size() > 1) {
        std::vector<HWND> active;
        for (HWND control : found) {
            if (!isLabel(*control))
                active.push_back(control);
        }
        if (!active.empty())
            return active;
    }
    // Labels are returned when nothing else fits; matchInGroup depends on this to find its group
    // boxes.
    return found;
}

std::string controlName(const Argument& name) {
    return name.quoted ? "\"" + name.text + "\"" : name.text;
}

std::string candidateList(const std::vector<HWND>& candidates) {
    std::string list;
    for (HWND control : candidates)
        list += (list.empty() ? "" : ", ") + std::to_string(control->id) + " " +
                vstlControlKind(*control) + " \"" + control->text + "\"";
    return list;
}

// A visible and enabled control of the dialog, or null after a message; a name that fits
// several controls is refused with the candidates.
HWND findControl(HWND dialog, const Argument& name, bool mustBeEnabled = true) {
    std::vector<HWND> controls;
    // Only visible controls compete at first, so a hidden one with the same text does not make the
    // name ambiguous.
    collectControls(dialog, true, controls);
    std::vector<HWND> candidates = matchControls(controls, name);
    if (candidates.size() > 1) {
        fail("Control " + controlName(name) + " is ambiguous: " + candidateList(candidates) +
             ". Name it by its id or as \"GROUP/TEXT\".");
        return nullptr;
    }
    if (HWND control = candidates.empty() ? nullptr : candidates.front()) {
        // Callers that pass false, @show and @rclick, can also name a disabled control.
        if (mustBeEnabled && !control->enabled) {
            fail("Control " + controlName(name) + " is disabled.");
            return nullptr;
        }
        return control;
    }
    // A page not shown yet is made now, so that its controls are known as hidden ones.
    if (auto* tabDialog = dynamic_cast<CCvUiTabMainDialog*>(vstlWindowObject(dialog)))
        tabDialog->BuildAllPages();
    // This second search takes in hidden controls but only chooses the message; the result is null
    // either way.
    controls.clear();
    collectControls(dialog, false, controls);
    if (!matchControls(controls, name).empty())
        fail("Control " + controlName(name) + " is hidden.");
    else
        fail("The dialog has no control " + controlName(name) + ".");
    return nullptr;
}

// An item of a list box, combo box or list view: an index (a bare number or "#N", counted
// from 0), an object's handle ("=1F", the last word of the first column), or its (first
// column's) text, exactly or else without case and padding when that fits one item.
int findItem(HWND control, const Argument& name) {
    std::vector<std::string> texts;
    if (control->kind == VstlWindowKind::kListView) {
        // A row without texts still adds an empty string, so that a position in texts is also the
        // row's index.
        for (const VstlListRow& row : control->rows)
            texts.push_back(row.texts.empty() ? std::string() : row.texts[0]);
    } else {
        for (const VstlListBoxItem& item : control->items)
            texts.push_back(item.text);
    }
    // A bare number is an index and nothing else: out of range it gives -1, with no search by
    // text. An item whose text is 12 must be named in quotes.
    if (std::optional<int> index = indexOf(name))
        return *index >= 0 && *index < static_cast<int>(texts.size()) ? *index : -1;
    return vstlFindItemName(texts, name.text);
}

bool noItem(HWND control, const Argument& name) {
    return fail("Control " + std::to_string(control->id) + " has no item " + controlName(name) +
                ".");
}

// row must be a valid index, since its data is read. Equal states send nothing, so selecting a row
// that is already selected and focused stays silent.
void notifyListChange(HWND list, int row, UINT oldState, UINT newState) {
    if (oldState == newState)
        return;
    NMLISTVIEW change;
    change.iItem = row;
    change.uOldState = oldState;
    change.uNewState = newState;
    change.uChanged = LVIF_STATE;
    change.lParam = list->rows[static_cast<size_t>(row)].data;
    vstlNotify(list, change.hdr, LVN_ITEMCHANGED);
}

// The rows chosen become selected (the last also focused); the others lose both states.
bool selectListRows(HWND list, const std::vector<int>& chosen) {
    for (size_t i = 0; i < list->rows.size() && vstlIsWindow(list); ++i) {
        int row = static_cast<int>(i);
        UINT oldState = list->rows[i].state;
        bool selected = std::find(chosen.begin(), chosen.end(), row) != chosen.end();
        UINT newState = selected ? LVIS_SELECTED : 0;
        // The focus goes to the last row named, which need not be the lowest on screen. Naming
        // rows 3 and 1 focuses row 1, while the ascending loop leaves selectionMark at 3. chosen
        // must not be empty.
        if (row == chosen.back())
            newState |= LVIS_FOCUSED;
        // Stored before the notice, so that the parent's handler already reads the new state of
        // this row; later rows still have their old one.
        list->rows[i].state = newState;
        if (selected)
            list->selectionMark = row;
        notifyListChange(list, row, oldState, newState);
    }
    return true;
}

bool selectListItems(HWND list, const std::vector<int>& chosen) {
    bool multiple = (list->style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
    if (!multiple && chosen.size() > 1)
        return fail("List box " + std::to_string(list->id) + " selects one item only.");
    // A list box with multiple selection keeps a flag in each item, and all flags are rewritten,
    // which clears earlier choices. A single-selection one uses currentSelection instead.
    if (multiple) {
        for (size_t i = 0; i < list->items.size(); ++i)
            list->items[i].selected =
                std::find(chosen.begin(), chosen.end(), static_cast<int>(i)) != chosen.end();
    } else {
        list->currentSelection = chosen.front();
    }
    list->caret = chosen.back();
    // Without LBS_NOTIFY the selection changes but the parent hears nothing.
    if (list->has(LBS_NOTIFY))
        vstlNotifyCommand(list, LBN_SELCHANGE);
    return true;
}

bool selectComboItem(HWND combo, int index) {
    combo->currentSelection = index;
    // The box's text is set before the notices, so a handler that reads it finds the new item. If
    // the first notice destroys the combo box, the second does nothing, because vstlNotifyCommand
    // tests the handle.
    combo->text = combo->items[static_cast<size_t>(index)].text;
    vstlNotifyCommand(combo, CBN_SELCHANGE);
    vstlNotifyCommand(combo, CBN_SELENDOK);
    return true;
}

bool switchTab(HWND tab, const Argument& label) {
    int index = -1;
    // A bare number is the tab's index, counted from 0.
    if (std::optional<int> number = indexOf(label)) {
        index = *number;
    } else {
        for (size_t i = 0; i < tab->tabs.size(); ++i) {
            // Labels are compared exactly, case included, unlike control names. The loop runs on
            // after a match, so the last of several equal labels wins.
            if (tab->tabs[i].text == label.text)
                index = static_cast<int>(i);
        }
    }
    if (index < 0 || index >= static_cast<int>(tab->tabs.size()))
        return fail("The tab control has no tab " + controlName(label) + ".");
    // The current tab counts as success without any notification.
    if (index == tab->currentTab)
        return true;
    NMHDR header;
    // A nonzero answer to TCN_SELCHANGING is the parent's refusal. The action then fails without a
    // message, and the old tab stays.
    if (vstlNotify(tab, header, TCN_SELCHANGING) != 0)
        return false;
    if (!vstlIsWindow(tab))
        return false;
    // Changed between the two notifications: a TCN_SELCHANGING handler still sees the old tab, a
    // TCN_SELCHANGE handler the new one.
    tab->currentTab = index;
    vstlNotify(tab, header, TCN_SELCHANGE);
    return true;
}

// Chooses by the kind of control. items must hold at least one name, because the tree and tab
// branches read the first directly.
bool selectItems(HWND control, const Arguments& items) {
    if (control->kind == VstlWindowKind::kTreeView) {
        PxTreeItem* item = vstl_tree::findPath(control, items[0].text);
        // A tree takes a single path; with more than one, the message names the first.
        if (item == nullptr || items.size() > 1)
            return noItem(control, items[0]);
        return vstl_tree::select(control, item, TVC_BYMOUSE);
    }
    if (control->kind == VstlWindowKind::kTabControl)
        return switchTab(control, items[0]);
    bool isList = control->kind == VstlWindowKind::kListView ||
                  control->kind == VstlWindowKind::kListBox ||
                  control->kind == VstlWindowKind::kComboBox;
    if (!isList)
        return fail("Control " + std::to_string(control->id) + " has no items to select.");
    // Every name is resolved before anything is changed, so one unknown item leaves the whole
    // selection as it was.
    std::vector<int> chosen;
    for (const Argument& name : items) {
        int index = findItem(control, name);
        if (index < 0)
            return noItem(control, name);
        chosen.push_back(index);
    }
    if (control->kind == VstlWindowKind::kListView) {
        if (control->has(LVS_SINGLESEL) && chosen.size() > 1)
            return fail("List " + std::to_string(control->id) + " selects one row only.");
        return selectListRows(control, chosen);
    }
    if (control->kind == VstlWindowKind::kListBox)
        return selectListItems(control, chosen);
    if (chosen.size() > 1)
        return fail("Combo box " + std::to_string(control->id) + " selects one item only.");
    return selectComboItem(control, chosen.front());
}

struct KeyName {
    const char* name;
    WORD key;
};

// Return and Enter are two names of one key. keyAction compares names without case, so "delete"
// works too.
const KeyName kKeyNames[] = {
    {"Delete", VK_DELETE},     {"Return", VK_RETURN},
    {"Enter", VK_RETURN},      {"Escape", VK_ESCAPE},
    {"Multiply", VK_MULTIPLY}, {"Add", VK_ADD},
    {"Subtract", VK_SUBTRACT}, {"Insert", VK_INSERT},
    {"Space", VK_SPACE},       {"Tab", VK_TAB},
    {"Back", VK_BACK},         {"Up", VK_UP},
    {"Down", VK_DOWN},         {"Left", VK_LEFT},
    {"Right", VK_RIGHT},       {"F2", VK_F2},
};

bool pressDialogButton(HWND dialog, int id) {
    HWND button = dialog->child(id);
    // Only a button that exists can refuse the press. Without one the command is still sent, with
    // a null lParam, so @ok and @cancel also reach a dialog that lacks those buttons.
    if (button != nullptr && (!button->visible || !button->enabled))
        return fail("Button " + std::to_string(id) + " is " +
                    (button->visible ? "disabled." : "hidden."));
    vstlSendMessage(dialog, WM_COMMAND, MAKEWPARAM(static_cast<UINT>(id), BN_CLICKED),
                    reinterpret_cast<LPARAM>(button));
    return true;
}

// Rounds to the nearest for values that are not negative: 10 units at base 13 over 8 give (130 +
// 4) / 8 = 16.
int dluToPixels(int value, int base, int units) {
    return (value * base + units / 2) / units;
}

// The actions, each with its least number of arguments.
bool showAction(HWND dialog, const Arguments& arguments) {
    if (arguments.empty()) {
        vstlCommandLine().write("\n" + vstlShowDialog(dialog));
        return true;
    }
    // Passing false lets a disabled control be shown.
    HWND control = findControl(dialog, arguments[0], false);
    if (control == nullptr)
        return false;
    vstlCommandLine().write("\n" + vstlShowControl(control));
    return true;
}

bool clickAction(HWND dialog, const Arguments& arguments) {
    HWND control = findControl(dialog, arguments[0]);
    if (control == nullptr)
        return false;
    // A group box is of the button kind but cannot be pressed, so it falls through to the message
    // below.
    if (control->kind == VstlWindowKind::kButton && control->buttonType() != BS_GROUPBOX) {
        vstlClickButton(control);
        return true;
    }
    // A static text that asks for notifications can be clicked like a button.
    if (control->kind == VstlWindowKind::kStatic && control->has(SS_NOTIFY)) {
        vstlNotifyCommand(control, 0);
        return true;
    }
    return fail("Control " + controlName(arguments[0]) + " is not a button.");
}

bool checkAction(HWND dialog, const Arguments& arguments) {
    HWND control = findControl(dialog, arguments[0]);
    if (control == nullptr)
        return false;
    if (!control->isCheckBox())
        return fail("Control " + controlName(arguments[0]) + " is not a check box.");
    std::string state = vstlToLower(arguments.size() > 1 ? arguments[1].text : "");
    if (state != "on" && state != "off")
        return fail("@check needs on or off.");
    int check = state == "on" ? BST_CHECKED : BST_UNCHECKED;
    // A box already in the wanted state sends no BN_CLICKED, so repeating @check has no effect. An
    // indeterminate box differs from both states and therefore always changes.
    if (control->check != check) {
        control->check = check;
        vstlNotifyCommand(control, BN_CLICKED);
    }
    return true;
}

bool tabAction(HWND dialog, const Arguments& arguments) {
    std::vector<HWND> controls;
    collectControls(dialog, true, controls);
    // Takes the first visible tab control in template order; another one is reached with @select
    // and its id.
    auto tab = std::find_if(controls.begin(), controls.end(), [](HWND control) {
        return control->kind == VstlWindowKind::kTabControl;
    });
    if (tab == controls.end())
        return fail("The dialog has no tab control.");
    return switchTab(*tab, arguments[0]);
}

bool selectAction(HWND dialog, const Arguments& arguments) {
    HWND control = findControl(dialog, arguments[0]);
    // The first argument names the control and the rest name items. The least count of two in
    // kActions guarantees at least one item.
    return control != nullptr &&
           selectItems(control, Arguments(arguments.begin() + 1, arguments.end()));
}

bool doubleClickAction(HWND dialog, const Arguments& arguments) {
    HWND control = findControl(dialog, arguments[0]);
    if (control == nullptr)
        return false;
    if (control->kind == VstlWindowKind::kButton) {
        vstlNotifyCommand(control, BN_DOUBLECLICKED);
        return true;
    }
    // Checked here and not in kActions, because a button needs no item and returns above.
    if (arguments.size() < 2)
        return fail("@dblclick needs the item to double-click.");
    // The item is selected first, as the first click of a double click does, and any further
    // arguments are ignored. The selection's handlers may close the dialog, so the control is
    // tested before it is used again.
    if (!selectItems(control, Arguments(arguments.begin() + 1, arguments.begin() + 2)) ||
        !vstlIsWindow(control))
        return false;
    if (control->kind == VstlWindowKind::kListBox) {
        vstlNotifyCommand(control, LBN_DBLCLK);
    } else if (control->kind == VstlWindowKind::kComboBox) {
        vstlNotifyCommand(control, CBN_DBLCLK);
    } else if (control->kind == VstlWindowKind::kListView) {
        NMITEMACTIVATE activate;
        // Looked up again because the handlers of the selection may have changed the rows; an item
        // that has gone gives -1.
        activate.iItem = findItem(control, arguments[1]);
        vstlNotify(control, activate.hdr, NM_DBLCLK);
    } else {
        // Trees and tab controls end up here, since selectItems has refused every kind without
        // items.
        NMHDR header;
        vstlNotify(control, header, NM_DBLCLK);
    }
    return true;
}

bool typeAction(HWND dialog, const Arguments& arguments) {
    HWND control = findControl(dialog, arguments[0]);
    if (control == nullptr)
        return false;
    // A drop-down list has no edit field, so nothing can be typed into it.
    bool editableCombo = control->kind == VstlWindowKind::kComboBox &&
                         (control->style & CBS_TYPEMASK) != CBS_DROPDOWNLIST;
    if (control->kind != VstlWindowKind::kEdit && !editableCombo)
        return fail("Control " + controlName(arguments[0]) + " is not an edit box.");
    // The kind is tested as well, because the ES_READONLY bit has another meaning in a combo box's
    // style.
    if (control->has(ES_READONLY) && control->kind == VstlWindowKind::kEdit)
        return fail("Edit box " + controlName(arguments[0]) + " is read-only.");
    std::string text = arguments.size() > 1 ? arguments[1].text : "";
    // Bare words are joined with one blank each, so @type 10 a   b enters "a b". Quotes keep the
    // blanks as written.
    for (size_t i = 2; i < arguments.size(); ++i)
        text += " " + arguments[i].text;
    // A limit of 0 means none. Longer text is cut to the limit without a message.
    if (control->limitText > 0 && text.size() > control->limitText)
        text.resize(control->limitText);
    // Replaces the whole text; nothing is inserted or appended. Without a text argument the box is
    // emptied.
    control->text = text;
    vstlNotifyCommand(control, control->kind == VstlWindowKind::kEdit ? EN_CHANGE : CBN_EDITCHANGE);
    return true;
}

bool keyAction(HWND dialog, const Arguments& arguments) {
    HWND control = findControl(dialog, arguments[0]);
    if (control == nullptr)
        return false;
    std::string keyName = arguments.size() > 1 ? arguments[1].text : "";
    auto key = std::find_if(std::begin(kKeyNames), std::end(kKeyNames), [&](const KeyName& entry) {
        return vstlEqualsNoCase(entry.name, keyName);
    });
    if (key == std::end(kKeyNames))
        return fail("Unknown key \"" + keyName + "\".");
    // Trees and lists report every key to their parent, Return and Escape included, so these keys
    // do not press a dialog button from there.
    if (control->kind == VstlWindowKind::kTreeView) {
        NMTVKEYDOWN down;
        down.wVKey = key->key;
        vstlNotify(control, down.hdr, TVN_KEYDOWN);
    } else if (control->kind == VstlWindowKind::kListView) {
        NMLVKEYDOWN down;
        down.wVKey = key->key;
        vstlNotify(control, down.hdr, LVN_KEYDOWN);
    } else if (key->key == VK_RETURN && control->isPushButton() && control->enabled) {
        // As the dialog manager does: Return on a push button presses that button.
        vstlClickButton(control);
    } else if (key->key == VK_RETURN) {
        // The default button is the template's last BS_DEFPUSHBUTTON, or IDOK without one.
        // pressDialogButton refuses it when it is hidden or disabled.
        return pressDialogButton(dialog, dialog->defaultId);
    } else if (key->key == VK_ESCAPE) {
        return pressDialogButton(dialog, IDCANCEL);
    } else {
        vstlSendMessage(control, WM_KEYDOWN, key->key, 0);
    }
    return true;
}

// A click on a tree item's button: its children are shown or hidden.
bool expandAction(HWND dialog, const Arguments& arguments, UINT code) {
    HWND control = findControl(dialog, arguments[0]);
    if (control == nullptr)
        return false;
    if (control->kind != VstlWindowKind::kTreeView)
        return fail("Control " + controlName(arguments[0]) + " is not a tree.");
    PxTreeItem* item = vstl_tree::findPath(control, arguments[1].text);
    if (item == nullptr)
        return noItem(control, arguments[1]);
    // An item without children has no button to click, so the action is refused.
    if (item->children.empty())
        return fail("The tree item \"" + arguments[1].text + "\" has no children.");
    vstl_tree::expand(control, item, code);
    return true;
}

bool expandItemAction(HWND dialog, const Arguments& arguments) {
    return expandAction(dialog, arguments, TVE_EXPAND);
}

bool collapseItemAction(HWND dialog, const Arguments& arguments) {
    return expandAction(dialog, arguments, TVE_COLLAPSE);
}

bool renameAction(HWND dialog, const Arguments& arguments) {
    HWND control = findControl(dialog, arguments[0]);
    if (control == nullptr)
        return false;
    if (control->kind != VstlWindowKind::kTreeView || arguments.size() < 3)
        return fail("@rename needs a tree, an item path and the new label.");
    if (!control->has(TVS_EDITLABELS))
        return fail("Tree " + controlName(arguments[0]) + " does not allow label editing.");
    PxTreeItem* item = vstl_tree::findPath(control, arguments[1].text);
    if (item == nullptr)
        return noItem(control, arguments[1]);
    // When no edit begins, the label stays as it is and the action still counts as done.
    if (!vstl_tree::beginEdit(control, item))
        return true;
    // The new label goes into the edit box inside the tree, as typing would put it there. This
    // must happen after beginEdit and before endEdit.
    for (const auto& child : control->children) {
        if (child->kind == VstlWindowKind::kEdit)
            child->text = arguments[2].text;
    }
    vstl_tree::endEdit(control, false);
    return true;
}

// Right button presses: a tree or list tells its parent (NM_RCLICK) and, when the parent
// does not take it, asks for a context menu; on any other control, and without a control,
// the press reaches the page or dialog under it.
bool rightClickAction(HWND dialog, const Arguments& arguments) {
    HWND control = nullptr;
    HWND target = dialog;
    if (!arguments.empty()) {
        control = findControl(dialog, arguments[0], false);
        if (control == nullptr)
            return false;
        target = control->parent;
    } else {
        // Without a control the press goes to a visible page, the last one if there are several,
        // and to the dialog itself when there is none.
        for (const auto& child : dialog->children) {
            if (child->kind == VstlWindowKind::kDialog && child->visible)
                target = child.get();
        }
    }
    // Both forms are in target's client coordinates: a control's rectangle is already relative to
    // its parent, while target's own middle is counted from its corner. A page of 200 by 100
    // pixels gives (100, 50).
    CPoint point = control != nullptr ? control->rect.CenterPoint()
                                      : CPoint(target->rect.Width() / 2, target->rect.Height() / 2);
    if (control != nullptr && (control->kind == VstlWindowKind::kTreeView ||
                               control->kind == VstlWindowKind::kListView)) {
        NMHDR header;
        if (vstlNotify(control, header, NM_RCLICK) == 0 && vstlIsWindow(control)) {
            // WM_CONTEXTMENU carries a screen position, while the button messages below carry a
            // client one.
            CPoint screen = point;
            CWnd::FromHandle(target)->ClientToScreen(&screen);
            vstlSendMessage(target, WM_CONTEXTMENU, reinterpret_cast<WPARAM>(control),
                            MAKELPARAM(screen.x, screen.y));
        }
        return true;
    }
    vstlSendMessage(target, WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(point.x, point.y));
    // The handler of the press may have closed the window, and then no release is sent.
    if (vstlIsWindow(target))
        vstlSendMessage(target, WM_RBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    return true;
}

bool clickAtAction(HWND dialog, const Arguments& arguments) {
    HWND control = findControl(dialog, arguments[0]);
    if (control == nullptr)
        return false;
    std::optional<int> x = arguments.size() > 2 ? dialogUnitsOf(arguments[1]) : std::nullopt;
    std::optional<int> y = arguments.size() > 2 ? dialogUnitsOf(arguments[2]) : std::nullopt;
    if (!x || !y)
        return fail("@clickat needs a control and a point X Y in dialog units.");
    HWND target = control->parent;
    // The message goes to the parent, so the control's corner is added. Point 10 10 in a control
    // at (30, 40) with base units 6 and 13 gives (30 + 15, 40 + 16) = (45, 56).
    CPoint point(control->rect.left + dluToPixels(*x, control->baseUnitX, 4),
                 control->rect.top + dluToPixels(*y, control->baseUnitY, 8));
    vstlSendMessage(target, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(point.x, point.y));
    if (vstlIsWindow(target))
        vstlSendMessage(target, WM_LBUTTONUP, 0, MAKELPARAM(point.x, point.y));
    return true;
}

bool okAction(HWND dialog, const Arguments&) {
    return pressDialogButton(dialog, IDOK);
}

bool cancelAction(HWND dialog, const Arguments&) {
    return pressDialogButton(dialog, IDCANCEL);
}

// Always fails, but being in the table makes @help list the verb and gives a clearer message than
// that for an unknown action. buttonAction works the same way.
bool menuAction(HWND, const Arguments&) {
    return fail("No menu is open.");
}

bool buttonAction(HWND, const Arguments&) {
    return fail("No message box is open.");
}

// A picture of the dialog as the windowed front end shows it.
bool screenshotAction(HWND dialog, const Arguments& arguments) {
    std::string reason;
    VstlFrontEnd* frontEnd = vstlCommandLine().frontEnd();
    // The front end may explain its failure in reason. When that is empty, as it is without a
    // front end, the general text is used.
    if (frontEnd == nullptr || !frontEnd->saveScreenshot(arguments[0].text, dialog, reason))
        return fail(reason.empty() ? std::string(VstlFrontEnd::kNoWindows) : reason);
    pxutPrintf("\n** Screenshot of \"%s\" saved to \"%s\"", dialog->text.c_str(),
               arguments[0].text.c_str());
    return true;
}

// What the dialog's last copy put on the clipboard, written to a file.
bool copyAction(HWND, const Arguments& arguments) {
    std::string reason;
    if (!vstlSaveClipboardToFile(arguments[0].text, reason))
        return fail(reason);
    pxutPrintf("\n** Clipboard saved to \"%s\"", arguments[0].text.c_str());
    return true;
}

// arguments is the least number, tested before run, so an action may read that many without
// checking. Extra arguments are passed on as well. verb must be lower case, because the typed verb
// is lowered before the comparison.
struct Action {
    const char* verb;
    size_t arguments;
    bool (*run)(HWND dialog, const Arguments& arguments);
    const char* usage;
};

// Declared ahead because the table refers to it and it reads the table in turn.
bool helpAction(HWND dialog, const Arguments& arguments);

const Action kActions[] = {
    {"help", 0, helpAction, "@help"},
    {"show", 0, showAction, "@show [CONTROL]"},
    {"click", 1, clickAction, "@click CONTROL"},
    {"check", 2, checkAction, "@check CONTROL on|off"},
    {"tab", 1, tabAction, "@tab LABEL"},
    {"select", 2, selectAction, "@select CONTROL ITEM ..."},
    {"dblclick", 1, doubleClickAction, "@dblclick CONTROL ITEM"},
    {"type", 1, typeAction, "@type CONTROL TEXT"},
    {"key", 2, keyAction, "@key CONTROL KEY"},
    {"rename", 3, renameAction, "@rename CONTROL PATH NEWTEXT"},
    {"expand", 2, expandItemAction, "@expand CONTROL PATH"},
    {"collapse", 2, collapseItemAction, "@collapse CONTROL PATH"},
    {"rclick", 0, rightClickAction, "@rclick [CONTROL]"},
    {"clickat", 3, clickAtAction, "@clickat CONTROL X Y"},
    {"menu", 0, menuAction, "@menu \"Item Text\""},
    {"ok", 0, okAction, "@ok"},
    {"cancel", 0, cancelAction, "@cancel"},
    {"button", 0, buttonAction, "@button TEXT"},
    {"screenshot", 1, screenshotAction, "@screenshot FILE.png"},
    {"copy", 1, copyAction, "@copy FILE"},
};

// The actions, and the controls of the dialog that they can name.
bool helpAction(HWND dialog, const Arguments&) {
    std::string text = "\n** Dialog actions:";
    for (const Action& action : kActions)
        text += "\n  " + std::string(action.usage);
    text += "\n** A control is named by its id, its text (without case) or GROUP/TEXT; an item "
            "by its text, #N (counted from 0), =HANDLE or a tree path A/B (#0/#2).";
    text += "\n** Controls of \"" + dialog->text + "\":";
    std::vector<HWND> controls;
    // Lists visible controls only, the ones that findControl can return, and marks the disabled
    // ones.
    collectControls(dialog, true, controls);
    for (HWND control : controls) {
        text += "\n  " + std::to_string(control->id) + " " + vstlControlKind(*control);
        if (!control->text.empty())
            text += " \"" + control->text + "\"";
        if (!control->enabled)
            text += " (disabled)";
    }
    vstlCommandLine().write(text);
    return true;
}

} // namespace

bool vstlRunDialogAction(HWND dialog, const std::string& line) {
    if (!vstlIsWindow(dialog))
        return fail("No dialog is open.");
    // Drops the first character without looking at it. The line must not be empty, as substr(1)
    // would throw.
    std::string body = vstlTrim(line.substr(1));
    size_t space = body.find_first_of(" \t");
    // Without a blank, space is npos and the whole body is the verb. For @Select 101 "A B" the
    // verb is select and the arguments are 101 and the quoted text A B.
    std::string verb = vstlToLower(body.substr(0, space));
    Arguments arguments =
        splitArguments(space == std::string::npos ? std::string() : body.substr(space + 1));
    auto action = std::find_if(std::begin(kActions), std::end(kActions),
                               [&](const Action& entry) { return verb == entry.verb; });
    if (action == std::end(kActions))
        return fail("Unknown dialog action \"@" + verb + "\".");
    // Actions index their arguments directly, so too short a list must stop here.
    if (arguments.size() < action->arguments)
        return fail(std::string("Usage: ") + action->usage);
    return action->run(dialog, arguments);
}
