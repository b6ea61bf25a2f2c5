// CCvUiTabMainDialog: a dialog whose tab control shows one page per tab, in the order the
// pages were added. OK takes the values of every page (a page that refuses a value becomes
// current and the dialog stays open), then tells every page (OnMainDialogOK); Cancel tells
// every page (OnMainDialogCancel). A page is made (and hears OnInitDialog) when it is first
// shown; OK and Cancel concern the pages made. The pages stay owned by their creator.
#pragma once

#include "CCvUiDialog.h"
#include "CCvUiTab.h"

#include <vector>

class CCvUiTabChildDialog;

class CCvUiTabMainDialog : public CCvUiDialog {
public:
    explicit CCvUiTabMainDialog(UINT templateId, CWnd* parent = nullptr,
                                HINSTANCE instance = nullptr);

    void SetVstlTabPointer(CCvUiTab* tab);
    CCvUiTab* GetTabControl() const { return m_pTab; }
    // Adds page as tab index with label, made from templateId of the dialog's resources (or of
    // instance when given). The first page added becomes current.
    BOOL AddTab(int index, LPCTSTR label, UINT templateId, CCvUiTabChildDialog* page);
    BOOL AddTab(int index, LPCTSTR label, UINT templateId, CCvUiTabChildDialog* page,
                HINSTANCE instance);
    int GetTabCount() const { return static_cast<int>(m_pages.size()); }
    CCvUiTabChildDialog* GetTabPage(int index) const;
    int GetActiveTab() const;
    BOOL SetActiveTab(int index);
    // Makes every page not shown yet, as for a script that names a control of one of them.
    void BuildAllPages();

    void OnOK() override;
    void OnCancel() override;
    BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) override;

private:
    struct PendingPage {
        CCvUiTabChildDialog* page = nullptr;
        CString label;
        UINT templateId = 0;
        HINSTANCE instance = nullptr;
        bool failed = false;
    };
    void ShowPage(int index);
    bool BuildPage(PendingPage& pending);
    CCvUiTab* m_pTab = nullptr;
    std::vector<PendingPage> m_pages; // by tab index
    int m_nShown = -1;
};
