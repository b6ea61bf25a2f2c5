#include "instruments/KedvoUiDlgFilerTest.h"

#include "CDataExchange.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

namespace {
// The position carries the meaning: the filer test looks the index up in its own table, so both
// orders must match and the list must stay unsorted. "Undo" is 2 in both.
constexpr const char* kFilerTypeItems[] = {"File",  "Copy", "Undo",       "Id",
                                           "Xlate", "Page", "Deep Clone", "Wblock Clone"};
} // namespace

KedvoUiDlgFilerTest::KedvoUiDlgFilerTest(CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_FILER_TEST, parent, kedvoInstance()) {}

BOOL KedvoUiDlgFilerTest::OnInitDialog() {
    // The items come first: the base exchanges the chosen index with the list.
    if (auto* types = static_cast<CComboBox*>(GetDlgItem(IDC_KEDVO_FILER_TYPE))) {
        for (const char* item : kFilerTypeItems)
            types->AddString(item);
    }
    return CPxUiDialog::OnInitDialog();
}

void KedvoUiDlgFilerTest::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    // With nothing selected the index becomes -1.
    DDX_CBIndex(pDX, IDC_KEDVO_FILER_TYPE, m_filerTypeIndex);
}
