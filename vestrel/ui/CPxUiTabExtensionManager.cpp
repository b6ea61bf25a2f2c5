/*
 * Adds pages to a tabbed dialog and keeps a process-wide record of which applications extend which
 * dialog.
 */
#include "CPxUiTabExtensionManager.h"

#include "CCvUiTabMainDialog.h"
#include "base/VstlText.h"

#include <map>
#include <set>
#include <string>

namespace {

// Maps the upper-case dialog name to its application names; built on first use.
std::map<std::string, std::set<std::string>>& extendedTabs() {
    static std::map<std::string, std::set<std::string>> tabs;
    return tabs;
}

} // namespace

// The current tab count is the index, so the page goes last.
BOOL CPxUiTabExtensionManager::AddTab(HINSTANCE instance, UINT templateId, LPCTSTR label,
                                      CCvUiTabChildDialog* page) {
    return m_dialog.AddTab(m_dialog.GetTabCount(), label, templateId, page, instance);
}

BOOL pxedRegisterExtendedTab(LPCTSTR appName, LPCTSTR dialogName) {
    if (appName == nullptr || dialogName == nullptr || *appName == '\0' || *dialogName == '\0')
        return FALSE;
    // Dialog names match in any case, and registering the same pair twice changes nothing.
    extendedTabs()[vstlToUpper(dialogName)].insert(appName);
    return TRUE;
}

BOOL pxedIsExtendedTabRegistered(LPCTSTR dialogName) {
    return dialogName != nullptr && extendedTabs().count(vstlToUpper(dialogName)) != 0 ? TRUE
                                                                                       : FALSE;
}
