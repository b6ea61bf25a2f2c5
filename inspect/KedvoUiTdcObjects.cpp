#include "inspect/KedvoUiTdcObjects.h"

#include "CDataExchange.h"
#include "PxDbMain.h"
#include "res/resource.h"
#include "util/KedvoText.h"

BEGIN_MESSAGE_MAP(KedvoUiTdcObjects, KedvoUiTdcDbObjectBase)
ON_LBN_SELCHANGE(IDC_KEDVO_OBJECT_LISTBOX, &KedvoUiTdcObjects::OnSelChangeList)
ON_BN_CLICKED(IDC_KEDVO_DATABASE, &KedvoUiTdcObjects::OnDatabase)
END_MESSAGE_MAP()

KedvoUiTdcObjects::KedvoUiTdcObjects(const PxDbObjectIdArray& objectIds, const CStringArray* notes)
    : m_objectIds(objectIds), m_notes(notes) {}

void KedvoUiTdcObjects::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcDbObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_OBJECT_LISTBOX, m_objects);
    DDX_Control(pDX, IDC_KEDVO_ENTITY_LIST, m_list);
}

BOOL KedvoUiTdcObjects::OnInitDialog() {
    KedvoUiTdcDbObjectBase::OnInitDialog();
    m_objects.ResetContent();
    for (int i = 0; i < m_objectIds.length(); ++i) {
        PxDbObject* object = nullptr;
        if (pxdbOpenObject(object, m_objectIds[i], PxDb::kForRead, true) != Vstl::eOk)
            continue;
        CString text;
        KedvoText::objectText(object, text);
        if (m_notes != nullptr && i < m_notes->GetSize())
            text += "  " + m_notes->GetAt(i);
        const int entry = m_objects.AddString(text);
        m_objects.SetItemData(entry, static_cast<DWORD_PTR>(i));
        object->close();
    }
    m_objects.SetCurSel(0);
    setUpFieldValueColumns(m_list);
    selectionChanged();
    return TRUE;
}

void KedvoUiTdcObjects::selectionChanged() {
    const int entry = m_objects.GetCurSel();
    if (entry >= 0)
        showItemProperties(static_cast<int>(m_objects.GetItemData(entry)));
    else
        showItemProperties(-1);
}

void KedvoUiTdcObjects::collectListedIds(PxDbObjectIdArray& ids) const {
    ids.append(m_objectIds);
}

bool KedvoUiTdcObjects::selectListedObject(PxDbObjectId id) {
    for (int entry = 0; entry < m_objects.GetCount(); ++entry) {
        if (m_objectIds[static_cast<int>(m_objects.GetItemData(entry))] == id) {
            m_objects.SetCurSel(entry);
            selectionChanged();
            return true;
        }
    }
    return false;
}

bool KedvoUiTdcObjects::showUnlistedObject(PxDbObjectId id) {
    m_objects.SetCurSel(-1);
    showObjectOfId(id, m_list);
    return true;
}

void KedvoUiTdcObjects::showItemProperties(int index) {
    if (index < 0 || index >= m_objectIds.length()) {
        clearFieldValues();
        return;
    }
    showObjectOfId(m_objectIds[index], m_list);
}
