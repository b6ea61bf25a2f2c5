// CPxUiTabExtensionManager: what a host dialog with extensible tabs (the OPTIONS dialog)
// hands to the modules with the init-dialog and end-dialog messages; a module adds its own
// pages through it.
#pragma once

#include "CString.h"
#include "PxTypes.h"

class CCvUiTabMainDialog;
class CCvUiTabChildDialog;

class CPxUiTabExtensionManager {
public:
    explicit CPxUiTabExtensionManager(CCvUiTabMainDialog& dialog, LPCTSTR dialogName)
        : m_dialog(dialog), m_strDialogName(dialogName) {}

    // The name of the dialog ("OptionsDialog").
    CString GetDialogName() const { return m_strDialogName; }
    // Adds page after the dialog's own tabs, made from templateId of instance's resources.
    BOOL AddTab(HINSTANCE instance, UINT templateId, LPCTSTR label, CCvUiTabChildDialog* page);
    CCvUiTabMainDialog& GetDialog() const { return m_dialog; }

private:
    CCvUiTabMainDialog& m_dialog;
    CString m_strDialogName;
};

// A module announces that it adds tabs to the dialog of that name; TRUE when recorded.
BOOL pxedRegisterExtendedTab(LPCTSTR appName, LPCTSTR dialogName);
// Whether some module announced tabs for that dialog.
BOOL pxedIsExtendedTabRegistered(LPCTSTR dialogName);
