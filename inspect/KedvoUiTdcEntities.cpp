#include "inspect/KedvoUiTdcEntities.h"

#include "CDataExchange.h"
#include "PxDb2dPolyline.h"
#include "PxDb3dPolyline.h"
#include "PxDbBlockReference.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxDbObjectIterator.h"
#include "PxDbPolyFaceMesh.h"
#include "PxDbPolygonMesh.h"
#include "inspect/KedvoClassCast.h"
#include "res/resource.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

#include <memory>

BEGIN_MESSAGE_MAP(KedvoUiTdcEntities, KedvoUiTdcDbObjectBase)
ON_NOTIFY(TVN_SELCHANGED, IDC_KEDVO_ENTITY_TREE, &KedvoUiTdcEntities::OnSelChangedTree)
ON_BN_CLICKED(IDC_KEDVO_DATABASE, &KedvoUiTdcEntities::OnDatabase)
END_MESSAGE_MAP()

KedvoUiTdcEntities::KedvoUiTdcEntities(const PxDbObjectIdArray& entityIds)
    : m_entityIds(entityIds) {}

void KedvoUiTdcEntities::DoDataExchange(CDataExchange* pDX) {
    KedvoUiTdcDbObjectBase::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_ENTITY_TREE, m_tree);
    DDX_Control(pDX, IDC_KEDVO_ENTITY_LIST, m_list);
}

// The id is appended first, so length() - 1 is its index. For a block reference with two
// attributes followed by a line, the nodes get 0 for the reference, 1 and 2 for the attributes and
// 3 for the line; the index therefore does not match the position in m_entityIds.
HTREEITEM KedvoUiTdcEntities::addItem(const PxDbObject* object, HTREEITEM parent) {
    CString text;
    m_ids.append(object->objectId());
    return m_tree.InsertItem(TVIF_TEXT | TVIF_PARAM, KedvoText::objectText(object, text), 0, 0, 0,
                             0, static_cast<LPARAM>(m_ids.length() - 1), parent, TVI_LAST);
}

BOOL KedvoUiTdcEntities::OnInitDialog() {
    KedvoUiTdcDbObjectBase::OnInitDialog();
    for (int i = 0; i < m_entityIds.length(); ++i) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, m_entityIds[i], PxDb::kForRead, true) != Vstl::eOk)
            continue;
        HTREEITEM item = addItem(entity, TVI_ROOT);
        // The entity must still be open here, because its iterator is obtained from it.
        addSubEntities(entity, item);
        // Selecting a node can send TVN_SELCHANGED at once, before the list has its columns; the
        // showItemProperties(0) after the column setup fills the list properly.
        if (i == 0)
            m_tree.SelectItem(item);
        entity->close();
    }
    setUpFieldValueColumns(m_list);
    showItemProperties(0);
    return TRUE;
}

namespace {

// The iterator over an entity's attributes or vertices; null for entities without any.
PxDbObjectIterator* subEntityIterator(const PxDbEntity* entity) {
    if (const auto* reference = kedvoKindOf<const PxDbBlockReference>(entity))
        return reference->attributeIterator();
    if (const auto* polyline = kedvoKindOf<const PxDb2dPolyline>(entity))
        return polyline->vertexIterator();
    if (const auto* polyline = kedvoKindOf<const PxDb3dPolyline>(entity))
        return polyline->vertexIterator();
    if (const auto* mesh = kedvoKindOf<const PxDbPolyFaceMesh>(entity))
        return mesh->vertexIterator();
    if (const auto* mesh = kedvoKindOf<const PxDbPolygonMesh>(entity))
        return mesh->vertexIterator();
    return nullptr;
}

} // namespace

void KedvoUiTdcEntities::addSubEntities(const PxDbEntity* entity, HTREEITEM item) {
    std::unique_ptr<PxDbObjectIterator> iterator(subEntityIterator(entity));
    if (iterator == nullptr)
        return;
    // The ids are gathered first and the iterator is freed, so that it is gone before the first
    // sub-entity is opened. One that fails to open is reported and skipped, and the rest still get
    // their nodes.
    PxDbObjectIdArray ids;
    for (iterator->start(); !iterator->done(); iterator->step())
        ids.append(iterator->objectId());
    iterator.reset();
    for (int i = 0; i < ids.length(); ++i) {
        PxDbObject* subEntity = nullptr;
        if (Vstl::ErrorStatus es = pxdbOpenObject(subEntity, ids[i], PxDb::kForRead, true);
            es != Vstl::eOk) {
            KedvoTools::printErrorStatus(es);
            continue;
        }
        addItem(subEntity, item);
        subEntity->close();
    }
}

void KedvoUiTdcEntities::OnSelChangedTree(NMHDR* header, LRESULT* result) {
    const auto* notify = reinterpret_cast<const NMTREEVIEW*>(header);
    *result = 0;
    if (notify->itemNew.hItem == nullptr)
        return;
    showItemProperties(static_cast<int>(notify->itemNew.lParam));
}

void KedvoUiTdcEntities::collectListedIds(PxDbObjectIdArray& ids) const {
    for (const PxDbObjectId& id : m_ids) {
        if (!id.isNull())
            ids.append(id);
    }
}

bool KedvoUiTdcEntities::selectListedObject(PxDbObjectId id) {
    return selectTreeObject(m_tree, m_ids, id);
}

bool KedvoUiTdcEntities::showUnlistedObject(PxDbObjectId id) {
    m_tree.SelectItem(nullptr);
    showObjectOfId(id, m_list);
    return true;
}

void KedvoUiTdcEntities::showItemProperties(int index) {
    showObjectOfId(index >= 0 && index < m_ids.length() ? m_ids[index] : PxDbObjectId::kNull,
                   m_list);
}
