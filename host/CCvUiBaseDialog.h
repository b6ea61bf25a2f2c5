// CCvUiBaseDialog: the host UI library's dialog base. Its template comes from the given
// module's resources; a dialog that prompts on the command line steps aside with
// BeginEditorCommand and comes back with CompleteEditorCommand or CancelEditorCommand.
#pragma once

#include "CDialog.h"

class CCvUiBaseDialog : public CDialog {
public:
    explicit CCvUiBaseDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE instance = nullptr);

    INT_PTR DoModal() override;
    BOOL Create(UINT templateId, CWnd* parent = nullptr) override;
    using CDialog::Create;

    // Hides this dialog and the open dialogs below it while a command asks on the command
    // line.
    void BeginEditorCommand();
    // Shows them again; with restoreDialogs FALSE the dialog ends (IDCANCEL) instead.
    void CompleteEditorCommand(BOOL restoreDialogs = TRUE);
    // The command line's request was cancelled: the dialogs come back unchanged.
    void CancelEditorCommand();
    bool IsEditorCommandActive() const { return m_bEditorCommand; }

private:
    void ShowDialogStack(bool show);
    bool m_bEditorCommand = false;
};
