// The symbol table making test dialog: a button ends the dialog with its id, the caller runs
// that table's test on the command line and shows the dialog again.
#pragma once

#include "CDialog.h"

class TblMakeDbox : public CDialog {
public:
    explicit TblMakeDbox(CWnd* parent);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnTableButton();
    afx_msg void OnTableButtonInRange(UINT id);

private:
    int m_lastCommandId = 0;

    DECLARE_MESSAGE_MAP()
};

// The command "KedvoTestTblMake".
void kedvoTestTblMake();
