#include "CCvUiBaseDialog.h"

#include "afxdll.h"
#include "ui/PxWindowHandle.h"
#include "ui/VstlDialogSystem.h"

CCvUiBaseDialog::CCvUiBaseDialog(UINT templateId, CWnd* parent, HINSTANCE instance)
    : CDialog(templateId, parent) {
    m_hResourceInstance = instance;
}

INT_PTR CCvUiBaseDialog::DoModal() {
    // The override must live until the dialog call returns, so that lookups made meanwhile use
    // this module.
    CPxModuleResourceOverride resources(m_hResourceInstance != nullptr ? m_hResourceInstance
                                                                       : AfxGetResourceHandle());
    return CDialog::DoModal();
}

BOOL CCvUiBaseDialog::Create(UINT templateId, CWnd* parent) {
    CPxModuleResourceOverride resources(m_hResourceInstance != nullptr ? m_hResourceInstance
                                                                       : AfxGetResourceHandle());
    return CDialog::Create(templateId, parent);
}

// This dialog and the modal dialogs it sits on, down to the first that is not the owner of
// the next.
void CCvUiBaseDialog::ShowDialogStack(bool show) {
    const std::vector<HWND>& dialogs = vstlModalDialogs();
    // A dialog inside another, such as a tab page, stands for its top-level window.
    HWND top = m_hWnd;
    while (top != nullptr && top->parent != nullptr)
        top = top->parent;
    auto at = std::find(dialogs.begin(), dialogs.end(), top);
    if (at == dialogs.end()) {
        if (vstlIsWindow(top))
            top->visible = show;
        return;
    }
    // With modal dialogs A, B, C and B as top, A and B change and C does not.
    for (auto it = dialogs.begin(); it <= at; ++it)
        (*it)->visible = show;
}

void CCvUiBaseDialog::BeginEditorCommand() {
    // Calls do not nest: a second begin is ignored, and one completion ends both.
    if (m_bEditorCommand || !vstlIsWindow(m_hWnd))
        return;
    m_bEditorCommand = true;
    ShowDialogStack(false);
    HWND top = m_hWnd;
    while (top->parent != nullptr)
        top = top->parent;
    vstlWriteDialogLine(top, "steps aside for the command line");
}

void CCvUiBaseDialog::CompleteEditorCommand(BOOL restoreDialogs) {
    if (!m_bEditorCommand || !vstlIsWindow(m_hWnd))
        return;
    m_bEditorCommand = false;
    HWND top = m_hWnd;
    while (top->parent != nullptr)
        top = top->parent;
    if (!restoreDialogs) {
        // The dialogs underneath were hidden too and remain open, so the stack is shown before the
        // top-level dialog ends.
        ShowDialogStack(true);
        if (CDialog* dialog = dynamic_cast<CDialog*>(CWnd::FromHandle(top)))
            dialog->EndDialog(IDCANCEL);
        return;
    }
    ShowDialogStack(true);
    vstlWriteDialogLine(top, "is back");
}

void CCvUiBaseDialog::CancelEditorCommand() {
    CompleteEditorCommand(TRUE);
}
