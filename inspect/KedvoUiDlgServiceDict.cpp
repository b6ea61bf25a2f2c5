/*
 * Fills a list view with one row for each entry of the service dictionary, and lets two buttons
 * change the dependencies of the selected service. The data is read once when the dialog starts
 * and kept in parallel arrays whose common index is also the row number in the list. The list is
 * therefore filled in array order, and a selected row leads straight back to its service pointer.
 * After a button has acted, only the last column is read again from the services.
 */
#include "inspect/KedvoUiDlgServiceDict.h"

#include "CDataExchange.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "PxRxService.h"
#include "afxwin.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

#include <memory>

namespace {

const char* unloadableText(const PxRxService* service) {
    return service->unloadable() ? "True" : "False";
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiDlgServiceDict, CPxUiDialog)
ON_BN_CLICKED(IDC_KEDVO_ADD_DEPENDENCY, &KedvoUiDlgServiceDict::OnAddDependency)
ON_BN_CLICKED(IDC_KEDVO_REMOVE_DEPENDENCY, &KedvoUiDlgServiceDict::OnRemoveDependency)
END_MESSAGE_MAP()

KedvoUiDlgServiceDict::KedvoUiDlgServiceDict(CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_SERVICE_DICT, parent, kedvoInstance()) {
    // Size zero with a growth step of 8: the array starts empty and gains room eight pointers at a
    // time.
    m_services.SetSize(0, 8);
}

void KedvoUiDlgServiceDict::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_SERVICE_LIST, m_list);
}

BOOL KedvoUiDlgServiceDict::OnInitDialog() {
    // The base call comes first because MFC's dialog initialisation runs DoDataExchange, which
    // attaches m_list to its control. The columns and rows below need that window.
    CPxUiDialog::OnInitDialog();
    setUpColumns();
    collectServices();
    fillList();
    return TRUE;
}

void KedvoUiDlgServiceDict::setUpColumns() {
    CRect rect;
    m_list.GetClientRect(&rect);
    const int width = rect.right - rect.left;
    // The last column takes what the others leave, less a vertical scroll bar, so that no
    // horizontal scrolling is needed. With a width of 300 and a scroll bar of 17 the columns are
    // 100, 100, 50 and 33.
    const int widths[] = {width / 3, width / 3, width / 6,
                          width - 2 * (width / 3) - width / 6 - GetSystemMetrics(SM_CXVSCROLL)};
    const char* const titles[] = {"Name", "Class", "ID", "Unloadable"};
    for (int i = 0; i < 4; ++i) {
        LVCOLUMN column{};
        column.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
        column.cx = widths[i];
        column.pszText = const_cast<LPTSTR>(titles[i]);
        column.iSubItem = i;
        m_list.InsertColumn(i, &column);
    }
}

// Each pass must append exactly one element to all five arrays, otherwise rows and services no
// longer match. If the dictionary is missing, the arrays stay empty and so does the list.
void KedvoUiDlgServiceDict::collectServices() {
    auto* services = PxRxDictionary::cast(pxrxSysRegistry()->at("ServiceDictionary"));
    if (services == nullptr) {
        AfxMessageBox("ERROR: Couldn't get service dictionary.", MB_ICONERROR);
        return;
    }
    std::unique_ptr<PxRxDictionaryIterator> entries(services->newIterator());
    for (; !entries->done(); entries->next()) {
        CString id;
        id.Format("%d", static_cast<int>(entries->id()));
        m_names.Add(entries->key());
        m_ids.Add(id);
        auto* service = PxRxService::cast(entries->object());
        m_services.Add(service);
        // An entry that is no service still gets its row with name and id. Its null pointer holds
        // the place in m_services, and the empty strings do so in the text arrays.
        if (service == nullptr) {
            m_classes.Add("");
            m_unloadable.Add("");
            continue;
        }
        const PxRxClass* serviceClass = service->isA();
        if (serviceClass == nullptr)
            AfxMessageBox("PxRxObject class has not called rxInit()!", MB_ICONERROR);
        m_classes.Add(serviceClass != nullptr ? serviceClass->name() : "*Unknown*");
        m_unloadable.Add(unloadableText(service));
    }
}

void KedvoUiDlgServiceDict::fillList() {
    m_list.DeleteAllItems();
    for (int row = 0; row < m_names.GetSize(); ++row) {
        m_list.InsertItem(row, m_names[row]);
        m_list.SetItemText(row, 1, m_classes[row]);
        m_list.SetItemText(row, 2, m_ids[row]);
        m_list.SetItemText(row, 3, m_unloadable[row]);
    }
}

PxRxService* KedvoUiDlgServiceDict::selectedService() const {
    const int row = m_list.GetNextItem(-1, LVNI_SELECTED);
    // GetNextItem gives -1 when nothing is selected.
    if (row < 0 || row >= m_services.GetSize())
        return nullptr;
    return static_cast<PxRxService*>(m_services[row]);
}

// Reads all services again, not just the changed one, and skips the null entries, whose cell stays
// empty.
void KedvoUiDlgServiceDict::updateUnloadable() {
    for (int row = 0; row < m_services.GetSize(); ++row) {
        if (const auto* service = static_cast<const PxRxService*>(m_services[row])) {
            m_unloadable[row] = unloadableText(service);
            m_list.SetItemText(row, 3, m_unloadable[row]);
        }
    }
}

void KedvoUiDlgServiceDict::OnAddDependency() {
    if (PxRxService* service = selectedService()) {
        service->addDependency();
        updateUnloadable();
    }
}

void KedvoUiDlgServiceDict::OnRemoveDependency() {
    if (PxRxService* service = selectedService()) {
        service->removeDependency();
        updateUnloadable();
    }
}
