// The "Files" page of the OPTIONS dialog: the folders searched for a module given by name.
#pragma once

#include "CPxUiTabChildDialog.h"

class VstlOptionsFilesPage : public CPxUiTabChildDialog {
public:
    VstlOptionsFilesPage();
    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CString m_modulePath;
};

// The saved module search path: its folders are searched by ZEVLOAD from now on.
void vstlApplyModuleSearchPath();
