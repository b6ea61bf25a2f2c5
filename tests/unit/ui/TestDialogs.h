// The dialog classes of the tests, on the templates of TestDialogs.rc.
#pragma once

#include "CPxUiDialog.h"
#include "CPxUiTabChildDialog.h"
#include "CPxUiTabMainDialog.h"
#include "TestResource.h"
#include "afxcmn.h"

#include <string>
#include <vector>

// Values of every kind that data exchange moves, with their validation.
class ValuesDialog : public CPxUiDialog {
public:
    explicit ValuesDialog(CWnd* parent = nullptr);

    int count = 3;
    double scale = 1.5;
    CString name = "abc";
    int enabled = 1;
    int mode = 1;
    int kind = 0;
    int cancelled = 0;

    BOOL OnInitDialog() override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// A page with a tree and a report list; it records what it hears.
class TreePage : public CPxUiTabChildDialog {
public:
    TreePage() : CPxUiTabChildDialog(nullptr, nullptr) {}
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override { events.push_back("tree page OK"); }
    void OnMainDialogCancel() override { events.push_back("tree page Cancel"); }
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;

    CTreeCtrl tree;
    CListCtrl rows;
    std::vector<std::string> events;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangedTree(NMHDR* header, LRESULT* result);
    afx_msg void OnEndLabelEditTree(NMHDR* header, LRESULT* result);
    afx_msg void OnKeyDownTree(NMHDR* header, LRESULT* result);
    afx_msg void OnItemChangedRows(NMHDR* header, LRESULT* result);
    afx_msg void OnDblClkRows(NMHDR* header, LRESULT* result);
    afx_msg void OnRButtonDown(UINT flags, CPoint point);

    DECLARE_MESSAGE_MAP()
};

// A page with an extended-selection list box and a button that opens a nested dialog.
class ListPage : public CPxUiTabChildDialog {
public:
    ListPage() : CPxUiTabChildDialog(nullptr, nullptr) {}
    BOOL OnInitDialog() override;
    void OnMainDialogOK() override { events.push_back("list page OK"); }
    void OnMainDialogCancel() override { events.push_back("list page Cancel"); }

    CListBox items;
    std::vector<std::string> events;
    INT_PTR nestedResult = 0;
    int nestedCount = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangeItems();
    afx_msg void OnDetails();

    DECLARE_MESSAGE_MAP()
};

class BrowserDialog : public CPxUiTabMainDialog {
public:
    BrowserDialog();
    BOOL OnInitDialog() override;

    CCvUiTab tab;
    TreePage treePage;
    ListPage listPage;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};

// A dialog that steps aside for a command-line prompt.
class PromptDialog : public CPxUiDialog {
public:
    PromptDialog();
    std::string answer;
    bool hiddenWhileAsking = false;

protected:
    afx_msg void OnPick();

    DECLARE_MESSAGE_MAP()
};
