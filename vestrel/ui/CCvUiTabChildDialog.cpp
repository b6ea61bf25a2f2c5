/*
 * A tab page leaves OK and Cancel to its main dialog, and takes over its control values when that
 * dialog is confirmed.
 */
#include "CCvUiTabChildDialog.h"

#include "CCvUiTabMainDialog.h"

CCvUiTabChildDialog::CCvUiTabChildDialog(CWnd* parent, HINSTANCE instance)
    : CCvUiDialog(0, parent, instance) {}

void CCvUiTabChildDialog::OnMainDialogOK() {
    UpdateData(TRUE);
}

void CCvUiTabChildDialog::OnOK() {
    if (m_pMainDialog != nullptr)
        m_pMainDialog->OnOK();
}

void CCvUiTabChildDialog::OnCancel() {
    if (m_pMainDialog != nullptr)
        m_pMainDialog->OnCancel();
}
