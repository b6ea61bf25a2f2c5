/*
 * Shows each class of the runtime's class dictionary as one list row. OnInitDialog builds the
 * columns, collectClasses walks the dictionary into six parallel string lists, and fillList copies
 * those lists into the control one column at a time. A row exists only as a shared position in the
 * six lists, so they must keep equal lengths. Column sizes are fetched once the columns exist and
 * saved on OK.
 */
#include "inspect/KedvoUiDlgClassDict.h"

#include "CDataExchange.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "afxwin.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"
#include "util/KedvoText.h"

#include <array>
#include <memory>

namespace {

struct Column {
    const char* title;
    int width;
};

// The order here must match the array of lists in fillList, whose loop also has the count 6
// written out.
constexpr std::array<Column, 6> kColumns = {{{"Class Name", 200},
                                             {"DXF Name", 200},
                                             {"App Name", 200},
                                             {"Proxy Flags", 100},
                                             {"Birth DWG Version", 200},
                                             {"Birth Maint. Version", 200}}};

} // namespace

KedvoUiDlgClassDict::KedvoUiDlgClassDict(CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_CLASS_DICT, parent, kedvoInstance()) {
    SetDialogName("Kedvo-ClassDict");
}

void KedvoUiDlgClassDict::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_CLASS_DICT_LIST, m_list);
}

BOOL KedvoUiDlgClassDict::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    setUpColumns();
    if (collectClasses())
        fillList();
    return TRUE;
}

void KedvoUiDlgClassDict::setUpColumns() {
    for (int i = 0; i < static_cast<int>(kColumns.size()); ++i) {
        LVCOLUMN column{};
        column.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.cx = kColumns[static_cast<std::size_t>(i)].width;
        // LVCOLUMN declares its text pointer non-const because the struct also serves for reading.
        // Inserting a column only reads the text, so the literal is never written to.
        column.pszText = const_cast<LPTSTR>(kColumns[static_cast<std::size_t>(i)].title);
        column.iSubItem = i;
        m_list.InsertColumn(i, &column);
    }
    GetColumnSizes(&m_list);
}

// Returns false only when there is no dictionary to walk; the list then keeps its headings and no
// rows.
bool KedvoUiDlgClassDict::collectClasses() {
    auto* classes = PxRxDictionary::cast(pxrxSysRegistry()->at("ClassDictionary"));
    if (classes == nullptr) {
        AfxMessageBox("ERROR: Couldn't get class dictionary.", MB_ICONERROR);
        return false;
    }
    // The iterator belongs to the caller, so the unique_ptr deletes it on leaving the function.
    std::unique_ptr<PxRxDictionaryIterator> entries(classes->newIterator());
    for (; !entries->done(); entries->next()) {
        const auto* aClass = PxRxClass::cast(entries->object());
        if (aClass == nullptr) {
            AfxMessageBox("ERROR: found non PxRxClass in class dictionary!", MB_ICONERROR);
            // Skips the entry before anything is appended, so the six lists stay in step.
            continue;
        }
        const char* dxfName = aClass->dxfName();
        m_names.AddTail(aClass->name());
        m_dxfNames.AddTail(dxfName != nullptr ? dxfName : "");
        m_appNames.AddTail(aClass->appName() != nullptr ? aClass->appName() : "");
        // A class without a DXF name gets blanks for its flags and versions. Either way, each list
        // receives exactly one string per class.
        if (dxfName == nullptr || dxfName[0] == '\0') {
            for (CStringList* column : {&m_proxyFlags, &m_versions, &m_maintVersions})
                column->AddTail("");
            continue;
        }
        CString text;
        text.Format("%d", aClass->proxyFlags());
        m_proxyFlags.AddTail(text);
        int dwgVersion = 0, maintVersion = 0;
        aClass->getClassVersion(dwgVersion, maintVersion);
        // The buffer can be reused here, since the list already holds its own copy of the flags
        // text.
        m_versions.AddTail(KedvoText::dwgVersionText(dwgVersion, text));
        text.Format("%d", maintVersion);
        m_maintVersions.AddTail(text);
    }
    return true;
}

void KedvoUiDlgClassDict::fillList() {
    const CStringList* columns[] = {&m_names,      &m_dxfNames, &m_appNames,
                                    &m_proxyFlags, &m_versions, &m_maintVersions};
    // Column 0 has to come first: InsertItem creates the row that SetItemText fills in for the
    // later columns.
    for (int column = 0; column < 6; ++column) {
        int row = 0;
        for (POSITION position = columns[column]->GetHeadPosition(); position != nullptr; ++row) {
            const CString& text = columns[column]->GetNext(position);
            if (column == 0)
                m_list.InsertItem(row, text);
            else
                m_list.SetItemText(row, column, text);
        }
    }
}

void KedvoUiDlgClassDict::OnOK() {
    // Sizes are saved before the base class ends the dialog. Leaving by Cancel does not pass here,
    // so nothing is saved then.
    SaveColumnSizes(&m_list);
    CPxUiDialog::OnOK();
}
