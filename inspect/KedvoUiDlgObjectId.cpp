/*
 * Shows what an object id reports about itself as rows of field and value. OnInitDialog sets the
 * heading text and the columns, then collectRows gathers the rows into two parallel string lists
 * and fillList copies them to the control. addRow is the single place that appends, one string to
 * each list, which keeps field and value paired.
 */
#include "inspect/KedvoUiDlgObjectId.h"

#include "CDataExchange.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"
#include "util/KedvoText.h"

namespace {

CString handleText(const PxDbHandle& handle) {
    char buffer[256];
    handle.getIntoAsciiBuffer(buffer, sizeof buffer);
    // The return type makes a CString copy of the buffer, so nothing refers to the local array
    // afterwards.
    return buffer;
}

} // namespace

KedvoUiDlgObjectId::KedvoUiDlgObjectId(PxDbObjectId objectId, CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_OBJECT_ID, parent, kedvoInstance()), m_objectId(objectId) {}

void KedvoUiDlgObjectId::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_OBJECT_ID_LIST, m_list);
}

BOOL KedvoUiDlgObjectId::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    CString text;
    SetDlgItemText(IDC_KEDVO_OBJECT_ID_TEXT, KedvoText::objectIdText(m_objectId, text));
    setUpColumns();
    collectRows();
    fillList();
    return TRUE;
}

void KedvoUiDlgObjectId::setUpColumns() {
    CRect rect;
    m_list.GetClientRect(&rect);
    const int width = rect.right - rect.left;
    m_list.InsertColumn(0, "Field", LVCFMT_LEFT, width / 2);
    // The second column takes the rest of the width less a vertical scroll bar, so that the bar
    // does not force horizontal scrolling.
    m_list.InsertColumn(1, "Value", LVCFMT_LEFT,
                        width - width / 2 - GetSystemMetrics(SM_CXVSCROLL));
}

void KedvoUiDlgObjectId::addRow(const char* field, const char* value) {
    m_fields.AddTail(field);
    m_values.AddTail(value == nullptr ? "(NULL)" : value);
}

// Only real bool values land here. Literals and CString arguments prefer the const char* overload,
// which needs no further conversion to bool.
void KedvoUiDlgObjectId::addRow(const char* field, bool value) {
    addRow(field, value ? "True" : "False");
}

void KedvoUiDlgObjectId::collectRows() {
    CString text;
    addRow("Is Null", m_objectId.isNull());
    addRow("Is Valid", m_objectId.isValid());
    addRow("Is Erased", m_objectId.isErased());
    addRow("Is Effectively Erased", m_objectId.isEffectivelyErased());
    addRow("Object Left On Disk", m_objectId.objectLeftOnDisk());
    addRow("Handle", handleText(m_objectId.handle()));
    addRow("Non-Forwarded Handle", handleText(m_objectId.nonForwardedHandle()));
    text.Format("%d", static_cast<int>(m_objectId.asOldId()));
    // The list stores a copy, so text is free to serve as the buffer for the next rows.
    addRow("As Old Id", text);
    addRow("Database", KedvoText::databaseText(m_objectId.database(), text));
    addRow("Original Database", KedvoText::databaseText(m_objectId.originalDatabase(), text));
}

void KedvoUiDlgObjectId::fillList() {
    // Holds back drawing while the rows go in. Windows allows one locked window at a time, so the
    // unlock below must be reached on every path.
    LockWindowUpdate();
    m_list.DeleteAllItems();
    POSITION fieldPos = m_fields.GetHeadPosition();
    POSITION valuePos = m_values.GetHeadPosition();
    // Both positions advance together, and the loop ends with the shorter list.
    for (int row = 0; fieldPos != nullptr && valuePos != nullptr; ++row) {
        m_list.InsertItem(row, m_fields.GetNext(fieldPos));
        m_list.SetItemText(row, 1, m_values.GetNext(valuePos));
    }
    UnlockWindowUpdate();
}
