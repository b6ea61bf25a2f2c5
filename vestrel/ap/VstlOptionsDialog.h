// The host's OPTIONS dialog: its own "Display" and "Files" pages, then the pages modules add
// when they hear the init-dialog message with the dialog's tab-extension manager.
#pragma once

#include "CPxUiTabExtensionManager.h"
#include "CPxUiTabMainDialog.h"
#include "ap/VstlOptionsDisplayPage.h"
#include "ap/VstlOptionsFilesPage.h"

#include <memory>

inline constexpr const char* kVstlOptionsDialogName = "OptionsDialog";

class VstlOptionsDialog : public CPxUiTabMainDialog {
public:
    explicit VstlOptionsDialog(CWnd* parent = nullptr);
    // Runs the dialog between the init-dialog and end-dialog messages to the modules.
    INT_PTR DoModal() override;
    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CCvUiTab m_tab;
    VstlOptionsDisplayPage m_display;
    VstlOptionsFilesPage m_files;
    std::unique_ptr<CPxUiTabExtensionManager> m_extensions;
};

// Registers OPTIONS with the host's commands and applies the saved settings.
void vstlRegisterUiCommands();
