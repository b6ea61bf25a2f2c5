/*
 * Keeps a row of tabs, each with a text and a data value, in the window handle, and tracks which
 * one is current. Inserting and deleting adjust currentTab, so that the same tab stays current
 * while its index shifts. An empty control has currentTab -1. Nothing here notifies the parent of
 * a change.
 */
#include "CTabCtrl.h"

#include "ui/PxWindowHandle.h"

#include <algorithm>

namespace {

bool validTab(HWND tab, int index) {
    return vstlIsWindow(tab) && index >= 0 && index < static_cast<int>(tab->tabs.size());
}

// The row of tabs is one line of the dialog font plus a margin high.
int headerHeight(HWND tab) {
    return tab->baseUnitY + 8;
}

} // namespace

BOOL CTabCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild("SysTabControl32", "", style, rect, parent, id);
}

int CTabCtrl::GetItemCount() const {
    return vstlIsWindow(m_hWnd) ? static_cast<int>(m_hWnd->tabs.size()) : 0;
}

LONG CTabCtrl::InsertItem(int index, LPCTSTR label) {
    TCITEM item;
    item.mask = TCIF_TEXT;
    item.pszText = const_cast<LPTSTR>(label);
    return InsertItem(index, &item);
}

LONG CTabCtrl::InsertItem(int index, const TCITEM* item) {
    if (!vstlIsWindow(m_hWnd) || item == nullptr || index < 0)
        return -1;
    auto& tabs = m_hWnd->tabs;
    // An index past the end appends: 9 with three tabs becomes 3, which is also the value
    // returned.
    size_t at = std::min(static_cast<size_t>(index), tabs.size());
    VstlTabItem tab;
    tab.text = (item->mask & TCIF_TEXT) && item->pszText != nullptr ? item->pszText : "";
    tab.data = (item->mask & TCIF_PARAM) ? item->lParam : 0;
    tabs.insert(tabs.begin() + static_cast<std::ptrdiff_t>(at), std::move(tab));
    // The first tab becomes current. Later, a tab put at or before the current one pushes it
    // right: with 1 current, inserting at 1 makes it 2.
    if (m_hWnd->currentTab < 0)
        m_hWnd->currentTab = 0;
    else if (m_hWnd->currentTab >= static_cast<int>(at) && tabs.size() > 1)
        ++m_hWnd->currentTab;
    return static_cast<LONG>(at);
}

BOOL CTabCtrl::GetItem(int index, TCITEM* item) const {
    if (item == nullptr || !validTab(m_hWnd, index))
        return FALSE;
    const VstlTabItem& tab = m_hWnd->tabs[static_cast<size_t>(index)];
    if (item->mask & TCIF_PARAM)
        item->lParam = tab.data;
    if ((item->mask & TCIF_TEXT) && item->pszText != nullptr && item->cchTextMax > 0) {
        // One character is kept for the terminator, so longer text is cut.
        size_t count = std::min(tab.text.size(), static_cast<size_t>(item->cchTextMax - 1));
        tab.text.copy(item->pszText, count);
        item->pszText[count] = '\0';
    }
    return TRUE;
}

BOOL CTabCtrl::DeleteItem(int index) {
    if (!validTab(m_hWnd, index))
        return FALSE;
    m_hWnd->tabs.erase(m_hWnd->tabs.begin() + index);
    int& current = m_hWnd->currentTab;
    // Deleting the current tab leaves its index to the tab that slides into its place, or steps
    // back if it was the last. Deleting the only tab gives -1.
    if (current > index || current >= static_cast<int>(m_hWnd->tabs.size()))
        --current;
    return TRUE;
}

BOOL CTabCtrl::DeleteAllItems() {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    m_hWnd->tabs.clear();
    m_hWnd->currentTab = -1;
    return TRUE;
}

CString CTabCtrl::GetItemText(int index) const {
    return validTab(m_hWnd, index) ? CString(m_hWnd->tabs[static_cast<size_t>(index)].text)
                                   : CString();
}

int CTabCtrl::GetCurSel() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->currentTab : -1;
}

int CTabCtrl::SetCurSel(int index) {
    if (!validTab(m_hWnd, index))
        return -1;
    int previous = m_hWnd->currentTab;
    m_hWnd->currentTab = index;
    return previous;
}

// Converts between the whole control and its page area. With a baseUnitY of 16 the header is 24,
// so (0, 0, 200, 100) shrinks to (4, 24, 196, 96), and larger reverses that.
void CTabCtrl::AdjustRect(BOOL larger, LPRECT rect) const {
    if (rect == nullptr || !vstlIsWindow(m_hWnd))
        return;
    CRect& area = *static_cast<CRect*>(rect);
    int header = headerHeight(m_hWnd);
    if (larger) {
        area.left -= 4;
        area.right += 4;
        area.top -= header;
        area.bottom += 4;
    } else {
        area.left += 4;
        area.right -= 4;
        area.top += header;
        area.bottom -= 4;
    }
}
