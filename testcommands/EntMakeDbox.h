// The entity making test dialog: one button per entity class; a button's test asks for the
// geometry on the command line while the dialog steps aside, then waits for RETURN.
#pragma once

#include "CPxUiDialog.h"

class EntMakeDbox : public CPxUiDialog {
public:
    explicit EntMakeDbox(CWnd* parent);

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnMake();
    afx_msg void OnMakeInRange(UINT id);

private:
    // The id of the last command message, the button that was pressed.
    int m_lastCommandId = 0;

    DECLARE_MESSAGE_MAP()
};

// The command "KedvoTestEntMake".
void kedvoTestEntMake();
