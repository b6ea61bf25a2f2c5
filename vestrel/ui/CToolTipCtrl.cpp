/*
 * Gives controls their tip texts and counts them as tools. Create must succeed before AddTool or
 * DelTool have an effect, because the count lives in the tool-tip window, while GetText needs only
 * the control.
 */
#include "CToolTipCtrl.h"

#include "ui/PxWindowHandle.h"

// The tip of a control is kept with the control; the tool-tip window itself is a hidden
// child of the dialog that counts its tools.
BOOL CToolTipCtrl::Create(CWnd* parent, DWORD style) {
    if (m_hWnd != nullptr || parent == nullptr || !vstlIsWindow(parent->m_hWnd))
        return FALSE;
    Attach(vstlCreateWindow(VstlWindowKind::kWindow, parent->m_hWnd, 0, "", style, CRect()));
    // Makes the CWnd destructor destroy the window instead of only detaching from it.
    m_bOwnsWindow = true;
    return TRUE;
}

BOOL CToolTipCtrl::AddTool(CWnd* control, LPCTSTR text, LPCRECT, UINT_PTR) {
    if (!vstlIsWindow(m_hWnd) || control == nullptr || !vstlIsWindow(control->m_hWnd))
        return FALSE;
    // A control that already has a tip just gets the new text and is not counted twice.
    if (control->m_hWnd->toolTip.empty())
        ++m_hWnd->toolCount;
    control->m_hWnd->toolTip = text != nullptr ? text : "";
    return TRUE;
}

void CToolTipCtrl::DelTool(CWnd* control, UINT_PTR) {
    if (!vstlIsWindow(m_hWnd) || control == nullptr || !vstlIsWindow(control->m_hWnd))
        return;
    if (!control->m_hWnd->toolTip.empty())
        --m_hWnd->toolCount;
    control->m_hWnd->toolTip.clear();
}

// Goes through AddTool, so a control without a tip becomes a tool here.
void CToolTipCtrl::UpdateTipText(LPCTSTR text, CWnd* control, UINT_PTR toolId) {
    AddTool(control, text, nullptr, toolId);
}

void CToolTipCtrl::GetText(CString& text, CWnd* control, UINT_PTR) const {
    text = control != nullptr && vstlIsWindow(control->m_hWnd) ? CString(control->m_hWnd->toolTip)
                                                               : CString();
}

void CToolTipCtrl::Activate(BOOL) {}

int CToolTipCtrl::GetToolCount() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->toolCount : 0;
}
