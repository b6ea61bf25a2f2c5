#include "CEdit.h"

#include "ui/PxWindowHandle.h"

BOOL CEdit::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild("Edit", "", style, rect, parent, id);
}

void CEdit::SetLimitText(UINT maxChars) {
    if (vstlIsWindow(m_hWnd))
        m_hWnd->limitText = maxChars;
}

UINT CEdit::GetLimitText() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->limitText : 0;
}

void CEdit::SetReadOnly(BOOL readOnly) {
    if (vstlIsWindow(m_hWnd))
        m_hWnd->style = readOnly ? (m_hWnd->style | ES_READONLY) : (m_hWnd->style & ~ES_READONLY);
}

// The host's edit boxes keep no caret; a selection is replaced as a whole text.
void CEdit::SetSel(int, int, BOOL) {}

void CEdit::ReplaceSel(LPCTSTR text, BOOL) {
    if (vstlIsWindow(m_hWnd))
        m_hWnd->text += text != nullptr ? text : "";
}
