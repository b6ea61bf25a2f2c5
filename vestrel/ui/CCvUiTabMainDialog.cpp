#include "CCvUiTabMainDialog.h"

#include "CCvUiTabChildDialog.h"
#include "PxUtPrintf.h"
#include "ui/PxWindowHandle.h"
#include "ui/VstlResources.h"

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

// A page is made from its template when it is first shown (or when a script names one of its
// controls), so that a dialog opens as soon as its first page is ready.
BOOL CCvUiTabMainDialog::AddTab(int index, LPCTSTR label, UINT templateId,
                                CCvUiTabChildDialog* page, HINSTANCE instance) {
    if (m_pTab == nullptr || page == nullptr || !vstlIsWindow(m_pTab->m_hWnd) || index < 0 ||
        index > GetTabCount())
        return FALSE;
    VstlResourceId id;
    id.number = templateId;
    if (vstlFindDialogTemplate(id, instance != nullptr ? instance : page->GetResourceInstance()) ==
        nullptr) {
        pxutPrintf("\n** Dialog template %s is not in the resources of any loaded module.",
                   id.text().c_str());
        return FALSE;
    }
    page->SetMainDialog(this);
    m_pTab->InsertItem(index, label);
    m_pages.insert(m_pages.begin() + index,
                   PendingPage{page, label != nullptr ? label : "", templateId, instance});
    ShowPage(m_pTab->GetCurSel());
    return TRUE;
}

// The page's window, laid out in the tab control's display area.
bool CCvUiTabMainDialog::BuildPage(PendingPage& pending) {
    CCvUiTabChildDialog* page = pending.page;
    if (vstlIsWindow(page->m_hWnd))
        return true;
    if (pending.failed || !page->CreateChildPage(this, pending.templateId, pending.instance)) {
        pending.failed = true;
        return false;
    }
    CRect area;
    m_pTab->GetClientRect(&area);
    m_pTab->AdjustRect(FALSE, &area);
    area.OffsetRect(m_pTab->m_hWnd->rect.left, m_pTab->m_hWnd->rect.top);
    page->m_hWnd->rect = CRect(area.TopLeft(), page->m_hWnd->rect.Size());
    page->m_hWnd->text = pending.label;
    page->m_hWnd->visible = false;
    return true;
}

void CCvUiTabMainDialog::BuildAllPages() {
    for (PendingPage& pending : m_pages)
        BuildPage(pending);
}

CCvUiTabChildDialog* CCvUiTabMainDialog::GetTabPage(int index) const {
    return index >= 0 && index < GetTabCount() ? m_pages[static_cast<size_t>(index)].page : nullptr;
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
    if (index == m_nShown && GetTabPage(index) != nullptr && GetTabPage(index)->IsWindowVisible())
        return;
    CCvUiTabChildDialog* previous = GetTabPage(m_nShown);
    if (previous != nullptr && vstlIsWindow(previous->m_hWnd) && index != m_nShown) {
        previous->OnTabActivation(FALSE);
        previous->ShowWindow(SW_HIDE);
    }
    m_nShown = index;
    if (CCvUiTabChildDialog* page = GetTabPage(index)) {
        if (!BuildPage(m_pages[static_cast<size_t>(index)]))
            return;
        page->ShowWindow(SW_SHOW);
        page->OnTabActivation(TRUE);
    }
}

// Every page must take its values before any page hears that the dialog is confirmed.
void CCvUiTabMainDialog::OnOK() {
    for (int index = 0; index < GetTabCount(); ++index) {
        CCvUiTabChildDialog* page = m_pages[static_cast<size_t>(index)].page;
        if (vstlIsWindow(page->m_hWnd) && !page->UpdateData(TRUE)) {
            SetActiveTab(index);
            return;
        }
    }
    if (!UpdateData(TRUE))
        return;
    for (const PendingPage& pending : m_pages) {
        if (vstlIsWindow(pending.page->m_hWnd))
            pending.page->OnMainDialogOK();
    }
    EndDialog(IDOK);
}

void CCvUiTabMainDialog::OnCancel() {
    for (const PendingPage& pending : m_pages) {
        if (vstlIsWindow(pending.page->m_hWnd))
            pending.page->OnMainDialogCancel();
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
