#include "dbclasses/KedvoUiDlgGenericDefId.h"

#include "CDataExchange.h"
#include "PxDbMain.h"
#include "dbclasses/KedvoDbDictRecord.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"
#include "util/SdStrObjIdList.h"

namespace {
// Entries callers add to stand for no definition or several.
const char* const kPseudoEntries[] = {"*VARIES*", "*NONE*"};

CString descriptionOf(PxDbObjectId id) {
    if (id.isNull())
        return "";
    KedvoDbDictRecord* record = nullptr;
    if (pxdbOpenObject(record, id, PxDb::kForRead) != Vstl::eOk)
        return "";
    CString description = record->description();
    record->close();
    return description;
}
} // namespace

BEGIN_MESSAGE_MAP(KedvoUiDlgGenericDefId, CPxUiDialog)
ON_NOTIFY(LVN_ITEMCHANGED, IDC_KEDVO_GENERIC_DEF_LIST, &KedvoUiDlgGenericDefId::OnItemChangedList)
ON_NOTIFY(NM_DBLCLK, IDC_KEDVO_GENERIC_DEF_LIST, &KedvoUiDlgGenericDefId::OnDblClkList)
END_MESSAGE_MAP()

KedvoUiDlgGenericDefId::KedvoUiDlgGenericDefId(CWnd* parent, SdStrObjIdList& list,
                                               PxDbObjectId currentId)
    : CPxUiDialog(IDD_KEDVO_GENERIC_DEF_ID, parent, kedvoInstance()), m_entries(list) {
    int index = 0;
    currentIndex = m_entries.findById(currentId, index) ? index : 0;
}

KedvoUiDlgGenericDefId::~KedvoUiDlgGenericDefId() {
    for (const char* pseudo : kPseudoEntries) {
        int index = 0;
        if (m_entries.findByName(pseudo, index))
            m_entries.removeAt(index);
    }
}

void KedvoUiDlgGenericDefId::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_GENERIC_DEF_LIST, m_list);
}

BOOL KedvoUiDlgGenericDefId::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    setUpColumns();
    fillList();
    selectCurrent();
    m_list.SetFocus();
    if (!title.IsEmpty())
        SetWindowText(title);
    SetDlgItemText(IDC_KEDVO_GENERIC_DEF_MESSAGE, message);
    return FALSE;
}

PxDbObjectId KedvoUiDlgGenericDefId::selectedId() const {
    CString name;
    PxDbObjectId id;
    if (!m_entries.getAt(currentIndex, name, id))
        return PxDbObjectId::kNull;
    return id;
}

void KedvoUiDlgGenericDefId::setUpColumns() {
    CRect rect;
    m_list.GetClientRect(&rect);
    const int width = rect.right - rect.left;
    m_list.InsertColumn(0, "Name", LVCFMT_LEFT, static_cast<int>(0.4 * width));
    m_list.InsertColumn(1, "Description", LVCFMT_LEFT, static_cast<int>(0.6 * width));
}

void KedvoUiDlgGenericDefId::fillList() {
    for (int row = 0; row < m_entries.length(); ++row) {
        CString name;
        PxDbObjectId id;
        m_entries.getAt(row, name, id);
        m_list.InsertItem(row, name);
        m_list.SetItemText(row, 1, descriptionOf(id));
    }
}

void KedvoUiDlgGenericDefId::selectCurrent() {
    if (currentIndex == -1) {
        for (int row = 0; row < m_list.GetItemCount(); ++row)
            m_list.SetItemState(row, 0, LVIS_SELECTED);
        return;
    }
    m_list.EnsureVisible(currentIndex, FALSE);
    m_list.SetItemState(currentIndex, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void KedvoUiDlgGenericDefId::OnItemChangedList(NMHDR* header, LRESULT* result) {
    const auto* change = reinterpret_cast<NMLISTVIEW*>(header);
    if ((change->uNewState & LVIS_SELECTED) != 0 && change->iItem != -1)
        currentIndex = change->iItem;
    *result = 0;
}

void KedvoUiDlgGenericDefId::OnDblClkList(NMHDR*, LRESULT* result) {
    EndDialog(IDOK);
    *result = 0;
}
