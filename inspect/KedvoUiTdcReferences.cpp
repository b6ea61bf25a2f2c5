#include "inspect/KedvoUiTdcReferences.h"

#include "CDataExchange.h"
#include "PxDbMain.h"
#include "res/resource.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

BEGIN_MESSAGE_MAP(KedvoUiTdcReferences, KedvoUiTdcDbObjectBase)
ON_NOTIFY(TVN_SELCHANGED, IDC_KEDVO_ENTITY_TREE, &KedvoUiTdcReferences::OnSelChangedTree)
ON_BN_CLICKED(IDC_KEDVO_DATABASE, &KedvoUiTdcReferences::OnDatabase)
END_MESSAGE_MAP()

KedvoUiTdcReferences::KedvoUiTdcReferences(const PxDbObjectIdArray& hardPointers,
                                           const PxDbObjectIdArray& softPointers,
                                           const PxDbObjectIdArray& hardOwnership,
                                           const PxDbObjectIdArray& softOwnership)
    : m_hardPointers(hardPointers), m_softPointers(softPointers), m_hardOwnership(hardOwnership),
      m_softOwnership(softOwnership) {}

void KedvoUiTdcReferences::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcDbObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_ENTITY_TREE, m_tree);
    DDX_Control(pDX, IDC_KEDVO_ENTITY_LIST, m_list);
}

HTREEITEM KedvoUiTdcReferences::addItem(const char* text, PxDbObjectId id, HTREEITEM parent) {
    m_ids.append(id);
    return m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, text, 0, 0, 0, 0,
                             static_cast<LPARAM>(m_ids.length() - 1), parent, TVI_LAST);
}

void KedvoUiTdcReferences::addKind(const char* label, const PxDbObjectIdArray& ids, bool select) {
    // The heading takes a slot in m_ids with the null id, which keeps node indices and array in
    // step. With two hard pointers, "Hard Pointers" is 0, its objects are 1 and 2, and "Soft
    // Pointers" is 3.
    HTREEITEM kind = addItem(label, PxDbObjectId::kNull, TVI_ROOT);
    // Without this check the objects would be inserted at the root, as a tree control treats a
    // null parent as the root.
    if (kind == nullptr)
        return;
    for (int i = 0; i < ids.length(); ++i) {
        PxDbObject* object = nullptr;
        if (Vstl::ErrorStatus es = pxdbOpenObject(object, ids[i], PxDb::kForRead, true);
            es != Vstl::eOk) {
            // An id that cannot be opened is reported and gets no node; the loop goes on with the
            // next one.
            KedvoTools::printErrorStatus(es);
            continue;
        }
        CString text;
        addItem(KedvoText::objectText(object, text), object->objectId(), kind);
        object->close();
    }
    // Done after the loop because a node can only be expanded once it has children.
    m_tree.Expand(kind, TVE_EXPAND);
    if (select)
        m_tree.SelectItem(kind);
}

BOOL KedvoUiTdcReferences::OnInitDialog() {
    KedvoUiTdcDbObjectBase::OnInitDialog();
    addKind("Hard Pointers", m_hardPointers, true);
    addKind("Soft Pointers", m_softPointers, false);
    addKind("Hard Ownership", m_hardOwnership, false);
    addKind("Soft Ownership", m_softOwnership, false);
    setUpFieldValueColumns(m_list);
    // The selection made in addKind may have come before the columns existed. Index 0 is the "Hard
    // Pointers" heading, so the page starts without an object's properties.
    showItemProperties(0);
    return TRUE;
}

void KedvoUiTdcReferences::OnSelChangedTree(NMHDR* header, LRESULT* result) {
    const auto* notify = reinterpret_cast<const NMTREEVIEW*>(header);
    *result = 0;
    if (notify->itemNew.hItem == nullptr)
        return;
    showItemProperties(static_cast<int>(notify->itemNew.lParam));
}

void KedvoUiTdcReferences::collectListedIds(PxDbObjectIdArray& ids) const {
    for (const PxDbObjectId& id : m_ids) {
        if (!id.isNull())
            ids.append(id);
    }
}

bool KedvoUiTdcReferences::selectListedObject(PxDbObjectId id) {
    return selectTreeObject(m_tree, m_ids, id);
}

bool KedvoUiTdcReferences::showUnlistedObject(PxDbObjectId id) {
    m_tree.SelectItem(nullptr);
    showObjectOfId(id, m_list);
    return true;
}

void KedvoUiTdcReferences::showItemProperties(int index) {
    showObjectOfId(index >= 0 && index < m_ids.length() ? m_ids[index] : PxDbObjectId::kNull,
                   m_list);
}
