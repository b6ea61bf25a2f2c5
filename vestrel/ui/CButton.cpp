#include "CButton.h"
#include "CStatic.h"

#include "ui/PxWindowHandle.h"
#include "ui/VstlDialogSystem.h"

#include <algorithm>

namespace {

// An automatic radio button checks itself and unchecks the others of its group (from the
// previous WS_GROUP control up to the next).
void selectRadio(HWND button) {
    // The button must be among its parent's children, since the search result is dereferenced.
    auto& siblings = button->parent->children;
    auto at = std::find_if(siblings.begin(), siblings.end(),
                           [&](const auto& child) { return child.get() == button; });
    auto first = at;
    while (first != siblings.begin() && ((*first)->style & WS_GROUP) == 0)
        --first;
    // With A (WS_GROUP), B, C and D (WS_GROUP), clicking C starts at A, checks C, unchecks A and B
    // and stops at D. Controls that are not radio buttons keep their state.
    for (auto it = first; it != siblings.end(); ++it) {
        if (it != first && ((*it)->style & WS_GROUP) != 0)
            break;
        if ((*it)->isRadioButton())
            (*it)->check = it == at ? BST_CHECKED : BST_UNCHECKED;
    }
}

} // namespace

BOOL CButton::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild("Button", text, style, rect, parent, id);
}

int CButton::GetCheck() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->check : BST_UNCHECKED;
}

void CButton::SetCheck(int check) {
    if (vstlIsWindow(m_hWnd))
        m_hWnd->check = check;
}

UINT CButton::GetButtonStyle() const {
    return vstlIsWindow(m_hWnd) ? (m_hWnd->style & 0xFFFF) : 0;
}

void CButton::SetButtonStyle(UINT style, BOOL) {
    // The upper half holds the general window flags and is kept: 0x50010002 with style 3 becomes
    // 0x50010003.
    if (vstlIsWindow(m_hWnd))
        m_hWnd->style = (m_hWnd->style & ~0xFFFFu) | (style & 0xFFFF);
}

HBITMAP CButton::SetBitmap(HBITMAP bitmap) {
    if (!vstlIsWindow(m_hWnd))
        return nullptr;
    // Neither bitmap is deleted here; the old handle goes back to the caller.
    HBITMAP previous = m_hWnd->bitmap;
    m_hWnd->bitmap = bitmap;
    return previous;
}

HBITMAP CButton::GetBitmap() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->bitmap : nullptr;
}

void CButton::Click() {
    vstlClickButton(m_hWnd);
}

void vstlClickButton(HWND button) {
    if (!vstlIsWindow(button) || !button->enabled)
        return;
    DWORD type = button->buttonType();
    if (type == BS_AUTOCHECKBOX)
        button->check = button->check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED;
    else if (type == BS_AUTO3STATE)
        button->check = (button->check + 1) % 3;
    else if (type == BS_AUTORADIOBUTTON && button->parent != nullptr)
        selectRadio(button);
    // Comes last so that a handler reading the check state sees the new value.
    vstlNotifyCommand(button, BN_CLICKED);
}

BOOL CStatic::Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild("Static", text, style, rect, parent, id);
}

HBITMAP CStatic::SetBitmap(HBITMAP bitmap) {
    if (!vstlIsWindow(m_hWnd))
        return nullptr;
    HBITMAP previous = m_hWnd->bitmap;
    m_hWnd->bitmap = bitmap;
    return previous;
}

HBITMAP CStatic::GetBitmap() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->bitmap : nullptr;
}
