/*
 * Loads its two values when the page is constructed, exchanges them with the controls, and on the
 * main dialog's OK saves the dialog setting as "1" or "0"; the profile folder is not saved.
 */
#include "ap/VstlOptionsDisplayPage.h"

#include "ap/VstlHost.h"
#include "ui/VstlProfile.h"
#include "ui/res/VstlResourceIds.h"

VstlOptionsDisplayPage::VstlOptionsDisplayPage()
    : m_profileFolder(vstlProfileFolder().c_str()), m_showDialogs(vstlShowDialogsAfterActions()) {}

void VstlOptionsDisplayPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, VSTL_IDC_PROFILE_FOLDER, m_profileFolder);
    DDX_Check(pDX, VSTL_IDC_SHOW_DIALOGS, m_showDialogs);
}

void VstlOptionsDisplayPage::OnMainDialogOK() {
    CPxUiTabChildDialog::OnMainDialogOK();
    vstlSaveSetting("Display.ShowDialogs", m_showDialogs != 0 ? "1" : "0");
}
