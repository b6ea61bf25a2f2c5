/*
 * Moves values between dialog controls and variables, in the direction given by
 * m_bSaveAndValidate: true reads the controls, false fills them. The DDX functions fetch their
 * control through the shared CDataExchange, where PrepareCtrl notes the control's id, and the DDV
 * functions then check the value just read. A refused value shows a message and calls Fail, which
 * marks the exchange as failed and focuses the control noted last. After that PrepareCtrl returns
 * null and the DDV checks return early. A DDV call therefore belongs straight after the DDX call
 * of its own control, or the focus goes to the wrong one.
 */
#include "CDataExchange.h"

#include "CWnd.h"
#include "afxwin.h"
#include "ui/PxWindowHandle.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <type_traits>

namespace {

// The text of a number as the user sees it: integers plainly, reals with up to 15
// significant digits and no trailing zeros.
CString numberText(double value) {
    CString text;
    // Fifteen digits hide binary rounding: 0.1 + 0.2 shows as 0.3, where 17 digits would show
    // 0.30000000000000004.
    text.Format("%.15g", value);
    return text;
}

// Accepts a decimal integer that fills the whole text apart from outer blanks. " 12 " gives 12,
// while "12abc" stops at 'a' and is refused, as is an empty text. value may be overwritten even
// when the result is false, so callers parse into a local.
bool parseLong(const CString& text, long& value) {
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not clear it on success, so an old error would
    // otherwise refuse a good number.
    errno = 0;
    value = std::strtol(trimmed, &end, 10);
    return errno == 0 && *end == '\0';
}

bool parseDouble(const CString& text, double& value) {
    CString trimmed = text;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return false;
    char* end = nullptr;
    errno = 0;
    value = std::strtod(trimmed, &end);
    // isfinite turns away "inf" and "nan", which strtod reads as valid input. A number too large
    // for a double, such as 1e999, is already caught through errno.
    return errno == 0 && *end == '\0' && std::isfinite(value);
}

// The message comes before Fail because Fail moves the focus to the control that has to be
// corrected.
void refuse(CDataExchange* pDX, const CString& message) {
    AfxMessageBox(message, MB_ICONEXCLAMATION | MB_OK);
    pDX->Fail();
}

template <typename Integer> void exchangeInteger(CDataExchange* pDX, int id, Integer& value) {
    HWND control = pDX->PrepareEditCtrl(id);
    if (control == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        control->text = std::to_string(value);
        return;
    }
    long parsed = 0;
    // An unsigned target refuses "-1" here, since the cast below would turn it into a huge
    // positive number. On any refusal value keeps what it held before.
    if (!parseLong(control->text.c_str(), parsed) || (std::is_unsigned_v<Integer> && parsed < 0)) {
        refuse(pDX, "Enter an integer.");
        return;
    }
    value = static_cast<Integer>(parsed);
}

// Returns null for a control of another kind, so the list functions below can use items and
// currentSelection without checking the kind again.
HWND listControl(CDataExchange* pDX, int id) {
    HWND control = pDX->PrepareCtrl(id);
    if (control == nullptr ||
        (control->kind != VstlWindowKind::kComboBox && control->kind != VstlWindowKind::kListBox))
        return nullptr;
    return control;
}

void rangeMessage(CDataExchange* pDX, const char* kind, const CString& low, const CString& high) {
    CString message;
    message.Format("Enter %s between %s and %s.", kind, low.GetString(), high.GetString());
    refuse(pDX, message);
}

} // namespace

HWND CDataExchange::PrepareCtrl(int id) {
    // Once the exchange has failed no further id is noted, so m_idLastControl keeps pointing at
    // the control that caused the failure.
    if (m_bFailed || m_pDlgWnd == nullptr || !vstlIsWindow(m_pDlgWnd->m_hWnd))
        return nullptr;
    m_idLastControl = id;
    return m_pDlgWnd->m_hWnd->child(id);
}

void CDataExchange::Fail() {
    m_bFailed = true;
    if (m_pDlgWnd == nullptr)
        return;
    if (CWnd* control = m_pDlgWnd->GetDlgItem(m_idLastControl))
        control->SetFocus();
}

void DDX_Control(CDataExchange* pDX, int id, CWnd& control) {
    // UpdateData runs the same exchange many times, but a control may be subclassed only once, so
    // an attached wrapper is left alone.
    if (control.m_hWnd != nullptr)
        return;
    HWND window = pDX->PrepareCtrl(id);
    if (window != nullptr)
        control.SubclassWindow(window);
}

void DDX_Check(CDataExchange* pDX, int id, int& value) {
    HWND control = pDX->PrepareCtrl(id);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = control->check;
    else
        control->check = value < BST_UNCHECKED || value > BST_INDETERMINATE ? BST_UNCHECKED : value;
}

// The group runs from the radio button id to the next control with WS_GROUP.
void DDX_Radio(CDataExchange* pDX, int id, int& value) {
    HWND first = pDX->PrepareCtrl(id);
    if (first == nullptr || first->parent == nullptr)
        return;
    // Radio buttons are numbered by their order among the parent's children, starting at the
    // button with the given id. With three buttons and the second one checked, saving gives 1.
    // Loading 1 checks the second and unchecks the other two, and loading -1 unchecks all three.
    auto& children = first->parent->children;
    auto at = std::find_if(children.begin(), children.end(),
                           [&](const auto& child) { return child.get() == first; });
    // Stays -1 when no button of the group is checked.
    if (pDX->m_bSaveAndValidate)
        value = -1;
    int index = 0;
    for (auto it = at; it != children.end(); ++it) {
        PxWindowHandle& button = **it;
        // The first button usually has WS_GROUP itself, so only later controls can end the group.
        // The test comes before the radio button test, so a control of any kind can end it.
        if (it != at && (button.style & WS_GROUP) != 0)
            break;
        // Other controls inside the group, such as labels, take no number.
        if (!button.isRadioButton())
            continue;
        if (pDX->m_bSaveAndValidate) {
            if (button.check == BST_CHECKED)
                value = index;
        } else {
            button.check = index == value ? BST_CHECKED : BST_UNCHECKED;
        }
        ++index;
    }
}

void DDX_Text(CDataExchange* pDX, int id, CString& value) {
    HWND control = pDX->PrepareEditCtrl(id);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate)
        value = control->text.c_str();
    else
        control->text = value.str();
}

void DDX_Text(CDataExchange* pDX, int id, int& value) {
    exchangeInteger(pDX, id, value);
}

void DDX_Text(CDataExchange* pDX, int id, UINT& value) {
    exchangeInteger(pDX, id, value);
}

void DDX_Text(CDataExchange* pDX, int id, long& value) {
    exchangeInteger(pDX, id, value);
}

void DDX_Text(CDataExchange* pDX, int id, double& value) {
    HWND control = pDX->PrepareEditCtrl(id);
    if (control == nullptr)
        return;
    if (!pDX->m_bSaveAndValidate) {
        control->text = numberText(value).str();
        return;
    }
    double parsed = 0;
    if (!parseDouble(control->text.c_str(), parsed)) {
        refuse(pDX, "Enter a number.");
        return;
    }
    value = parsed;
}

void DDX_CBIndex(CDataExchange* pDX, int id, int& index) {
    HWND control = listControl(pDX, id);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate) {
        index = control->currentSelection;
        return;
    }
    // An index outside the list clears the selection: with three items, 0 to 2 are valid, and 3 is
    // stored as -1. A combo box also shows the text of its selection, so that has to change along
    // with it.
    bool valid = index >= 0 && index < static_cast<int>(control->items.size());
    control->currentSelection = valid ? index : -1;
    if (control->kind == VstlWindowKind::kComboBox)
        control->text = valid ? control->items[static_cast<size_t>(index)].text : std::string();
}

void DDX_LBIndex(CDataExchange* pDX, int id, int& index) {
    DDX_CBIndex(pDX, id, index);
}

void DDX_CBString(CDataExchange* pDX, int id, CString& value) {
    HWND control = listControl(pDX, id);
    if (control == nullptr)
        return;
    if (pDX->m_bSaveAndValidate) {
        value = control->text.c_str();
        return;
    }
    control->text = value.str();
    control->currentSelection = -1;
    // Picks the first item that starts with value, ignoring case: "re" selects "Red" and puts the
    // item's full text into the control. Without a match the text stays as given and nothing is
    // selected.
    for (size_t i = 0; i < control->items.size(); ++i) {
        if (CString(control->items[i].text.c_str()).Left(value.GetLength()).CompareNoCase(value) ==
            0) {
            control->currentSelection = static_cast<int>(i);
            control->text = control->items[i].text;
            break;
        }
    }
}

void DDX_LBString(CDataExchange* pDX, int id, CString& value) {
    HWND control = listControl(pDX, id);
    if (control == nullptr)
        return;
    int selected = control->currentSelection;
    if (pDX->m_bSaveAndValidate) {
        // A list box is read through its selected item and not through its own text; no selection
        // gives an empty string.
        value = selected >= 0 ? control->items[static_cast<size_t>(selected)].text.c_str() : "";
        return;
    }
    DDX_CBString(pDX, id, value);
}

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal) {
    DDV_MinMaxLong(pDX, value, minVal, maxVal);
}

void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal) {
    // After a failed exchange value may still be the old one, so checking it would bring up a
    // second message about a number the user did not type.
    if (!pDX->m_bSaveAndValidate || pDX->Failed() || (value >= minVal && value <= maxVal))
        return;
    rangeMessage(pDX, "an integer", std::to_string(minVal), std::to_string(maxVal));
}

void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal) {
    if (!pDX->m_bSaveAndValidate || pDX->Failed() || (value >= minVal && value <= maxVal))
        return;
    rangeMessage(pDX, "an integer", std::to_string(minVal), std::to_string(maxVal));
}

void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal) {
    if (!pDX->m_bSaveAndValidate || pDX->Failed() || (value >= minVal && value <= maxVal))
        return;
    rangeMessage(pDX, "a number", numberText(minVal), numberText(maxVal));
}

void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars) {
    if (pDX->Failed())
        return;
    // Filling the dialog sets the typing limit on the control prepared last; saving checks the
    // length again.
    if (!pDX->m_bSaveAndValidate) {
        CWnd* control = pDX->m_pDlgWnd->GetDlgItem(pDX->LastControlId());
        if (control != nullptr)
            control->m_hWnd->limitText = static_cast<UINT>(maxChars);
        return;
    }
    if (value.GetLength() <= maxChars)
        return;
    CString message;
    message.Format("Enter no more than %d characters.", maxChars);
    refuse(pDX, message);
}
