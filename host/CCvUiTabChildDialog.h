// CCvUiTabChildDialog: a page of a tab main dialog. The main dialog tells every page when
// the user confirms or cancels it, and when the page becomes current or stops being current.
#pragma once

#include "CCvUiDialog.h"

class CCvUiTabMainDialog;

class CCvUiTabChildDialog : public CCvUiDialog {
public:
    explicit CCvUiTabChildDialog(CWnd* parent = nullptr, HINSTANCE instance = nullptr);

    CCvUiTabMainDialog* GetMainDialog() const { return m_pMainDialog; }
    void SetMainDialog(CCvUiTabMainDialog* mainDialog) { m_pMainDialog = mainDialog; }

    // OK of the main dialog: takes the controls' values (UpdateData(TRUE)).
    virtual void OnMainDialogOK();
    virtual void OnMainDialogCancel() {}
    virtual void OnTabActivation(BOOL) {}

    // Return and Escape in a page act on the main dialog.
    void OnOK() override;
    void OnCancel() override;

private:
    CCvUiTabMainDialog* m_pMainDialog = nullptr;
};
