/*
 * Keeps the module search path in the profile as one semicolon-separated string, lets the page
 * edit it, and hands its folders to the dynamic linker as soon as the edit is accepted.
 */
#include "ap/VstlOptionsFilesPage.h"

#include "rx/VstlDynamicLinker.h"
#include "ui/VstlProfile.h"
#include "ui/res/VstlResourceIds.h"

#include <set>
#include <sstream>

namespace {

constexpr const char* kModuleSearchPathKey = "Files.ModuleSearchPath";

} // namespace

void vstlApplyModuleSearchPath() {
    std::istringstream folders(vstlProfile().get(kModuleSearchPathKey));
    // Static, so a folder goes to the linker once however often this runs; a folder dropped from
    // the setting is not withdrawn here.
    static std::set<std::string> added;
    std::string folder;
    while (std::getline(folders, folder, ';')) {
        if (!folder.empty() && added.insert(folder).second)
            vstlDynamicLinker().addSearchFolder(folder);
    }
}

VstlOptionsFilesPage::VstlOptionsFilesPage()
    : m_modulePath(vstlProfile().get(kModuleSearchPathKey).c_str()) {}

void VstlOptionsFilesPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, VSTL_IDC_MODULE_PATH, m_modulePath);
}

void VstlOptionsFilesPage::OnMainDialogOK() {
    CPxUiTabChildDialog::OnMainDialogOK();
    vstlSaveSetting(kModuleSearchPathKey, m_modulePath.str());
    vstlApplyModuleSearchPath();
}
