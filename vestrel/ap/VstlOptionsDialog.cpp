/*
 * Shows the options dialog modally and lets modules take part in it. DoModal creates the
 * tab-extension manager and runs the base dialog; OnInitDialog adds the host's two pages and then
 * sends the manager to the modules. Once the dialog has closed, the end message goes out with the
 * same manager.
 */
#include "ap/VstlOptionsDialog.h"

#include "PxRxApp.h"
#include "ed/VstlHostCommands.h"
#include "rx/VstlDynamicLinker.h"
#include "ui/VstlResources.h"
#include "ui/res/VstlResourceIds.h"

#include <iterator>

namespace {

void options() {
    VstlOptionsDialog dialog(pxedGetVstlDwgView());
    dialog.DoModal();
}

const VstlHostCommandEntry kUiCommands[] = {
    {"OPTIONS", PxRx::kCmdModal, options},
};

} // namespace

VstlOptionsDialog::VstlOptionsDialog(CWnd* parent)
    : CPxUiTabMainDialog(VSTL_IDD_OPTIONS, parent, vstlHostInstance()) {
    SetDialogName(kVstlOptionsDialogName);
    SetPersistency(TRUE);
}

INT_PTR VstlOptionsDialog::DoModal() {
    // The manager must exist before the base DoModal, because OnInitDialog runs inside that call
    // and passes it on. It is destroyed only after the end message has used it.
    m_extensions = std::make_unique<CPxUiTabExtensionManager>(*this, kVstlOptionsDialogName);
    INT_PTR result = CPxUiTabMainDialog::DoModal();
    vstlDynamicLinker().sendAppMessage(PxRx::kEndDialogMsg, m_extensions.get());
    m_extensions.reset();
    return result;
}

void VstlOptionsDialog::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabMainDialog::DoDataExchange(pDX);
    DDX_Control(pDX, VSTL_IDC_OPTIONS_TABS, m_tab);
}

BOOL VstlOptionsDialog::OnInitDialog() {
    CPxUiTabMainDialog::OnInitDialog();
    SetVstlTabPointer(&m_tab);
    AddTab(0, "Display", VSTL_IDD_OPTIONS_DISPLAY, &m_display);
    AddTab(1, "Files", VSTL_IDD_OPTIONS_FILES, &m_files);
    vstlDynamicLinker().sendAppMessage(PxRx::kInitDialogMsg, m_extensions.get());
    return TRUE;
}

void vstlRegisterUiCommands() {
    vstlAddHostCommands(kVstlHostCommandGroup, kUiCommands, std::size(kUiCommands));
    vstlApplyModuleSearchPath();
}
