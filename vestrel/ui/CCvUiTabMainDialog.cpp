/*
 * Hosts a tab control and one child dialog per tab, showing the page that belongs to the selected
 * tab. m_pages runs parallel to the tab items, and m_nShown is the index last shown. Tab clicks,
 * SetActiveTab() and AddTab() all end in ShowPage(). SetVstlTabPointer() must come before the
 * first AddTab(), which fails without a tab control.
 */
#include "CCvUiTabMainDialog.h"

#include "CCvUiTabChildDialog.h"
#include "ui/VstlWindowHandle.h"

CCvUiTabMainDialog::CCvUiTabMainDialog(UINT templateId, CWnd* parent, HINSTANCE instance)
    : CCvUiDialog(templateId, parent, instance) {}

void CCvUiTabMainDialog::SetVstlTabPointer(CCvUiTab* tab) {
    m_pTab = tab;
    if (tab != nullptr)
        tab->SetMainDialog(this);
}

BOOL CCvUiTabMainDialog::AddTab(int index, LPCTSTR label, UINT templateId,
                                CCvUiTabChildDialog* page) {
    return AddTab(index, label, templateId, page, m_hResourceInstance);
}

// The page is laid out in the tab control's display area.
BOOL CCvUiTabMainDialog::AddTab(int index, LPCTSTR label, UINT templateId,
                                CCvUiTabChildDialog* page, HINSTANCE instance) {
    // An index equal to the tab count is allowed and appends the page.
    if (m_pTab == nullptr || page == nullptr || !vstlIsWindow(m_pTab->m_hWnd) || index < 0 ||
        index > GetTabCount())
        return FALSE;
    // Set before the page is created, so that page code running during creation can reach the main
    // dialog.
    page->SetMainDialog(this);
    if (!page->CreateChildPage(this, templateId, instance))
        return FALSE;
    CRect area;
    m_pTab->GetClientRect(&area);
    m_pTab->AdjustRect(FALSE, &area);
    // The display area is relative to the tab control, the page to the dialog. An area at (4,24)
    // in a tab control at (10,30) puts the page at (14,54).
    area.OffsetRect(m_pTab->m_hWnd->rect.left, m_pTab->m_hWnd->rect.top);
    page->m_hWnd->rect = CRect(area.TopLeft(), page->m_hWnd->rect.Size());
    page->m_hWnd->text = label != nullptr ? label : "";
    page->m_hWnd->visible = false;
    // The item and the page go in at the same index, and both must be in place before ShowPage()
    // looks the page up.
    m_pTab->InsertItem(index, label);
    m_pages.insert(m_pages.begin() + index, page);
    ShowPage(m_pTab->GetCurSel());
    return TRUE;
}

CCvUiTabChildDialog* CCvUiTabMainDialog::GetTabPage(int index) const {
    // ShowPage() relies on null for indexes out of range, such as -1 for no selection.
    return index >= 0 && index < GetTabCount() ? m_pages[static_cast<size_t>(index)] : nullptr;
}

int CCvUiTabMainDialog::GetActiveTab() const {
    return m_pTab != nullptr ? m_pTab->GetCurSel() : -1;
}

BOOL CCvUiTabMainDialog::SetActiveTab(int index) {
    if (m_pTab == nullptr || index < 0 || index >= GetTabCount())
        return FALSE;
    m_pTab->SetCurSel(index);
    ShowPage(index);
    return TRUE;
}

void CCvUiTabMainDialog::ShowPage(int index) {
    // The index alone is not enough: AddTab() may have put a hidden page at the index already
    // recorded as shown.
    if (index == m_nShown && GetTabPage(index) != nullptr && GetTabPage(index)->IsWindowVisible())
        return;
    CCvUiTabChildDialog* previous = GetTabPage(m_nShown);
    if (previous != nullptr && vstlIsWindow(previous->m_hWnd) && index != m_nShown) {
        // The old page hears of the change while it is still visible, and the new one after it has
        // become visible.
        previous->OnTabActivation(FALSE);
        previous->ShowWindow(SW_HIDE);
    }
    m_nShown = index;
    if (CCvUiTabChildDialog* page = GetTabPage(index)) {
        page->ShowWindow(SW_SHOW);
        page->OnTabActivation(TRUE);
    }
}

// Every page must take its values before any page hears that the dialog is confirmed.
void CCvUiTabMainDialog::OnOK() {
    for (int index = 0; index < GetTabCount(); ++index) {
        CCvUiTabChildDialog* page = m_pages[static_cast<size_t>(index)];
        if (vstlIsWindow(page->m_hWnd) && !page->UpdateData(TRUE)) {
            // Brings the refusing page to the front and keeps the dialog open; no page has been
            // told of the confirmation yet.
            SetActiveTab(index);
            return;
        }
    }
    if (!UpdateData(TRUE))
        return;
    for (CCvUiTabChildDialog* page : m_pages) {
        if (vstlIsWindow(page->m_hWnd))
            page->OnMainDialogOK();
    }
    EndDialog(IDOK);
}

void CCvUiTabMainDialog::OnCancel() {
    for (CCvUiTabChildDialog* page : m_pages) {
        if (vstlIsWindow(page->m_hWnd))
            page->OnMainDialogCancel();
    }
    EndDialog(IDCANCEL);
}

BOOL CCvUiTabMainDialog::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    // A notification that the base class handles ends here and does not switch the page.
    if (CCvUiDialog::OnNotify(wParam, lParam, result))
        return TRUE;
    const NMHDR* header = reinterpret_cast<const NMHDR*>(lParam);
    if (m_pTab != nullptr && header->hwndFrom == m_pTab->m_hWnd && header->code == TCN_SELCHANGE) {
        ShowPage(m_pTab->GetCurSel());
        return TRUE;
    }
    return FALSE;
}
