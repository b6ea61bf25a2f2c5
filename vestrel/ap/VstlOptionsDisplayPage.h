// The "Display" page of the OPTIONS dialog: the profile folder, and whether dialogs are shown
// as text when they open and after every action.
#pragma once

#include "CPxUiTabChildDialog.h"

class VstlOptionsDisplayPage : public CPxUiTabChildDialog {
public:
    VstlOptionsDisplayPage();
    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_profileFolder;
    int m_showDialogs = 0;
};
