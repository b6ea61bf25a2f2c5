// The "Entities" page: a tree of entities, each with its attributes or vertices below it,
// and the properties of the chosen one.
#pragma once

#include "CListCtrl.h"
#include "CTreeCtrl.h"
#include "PxDbObjectId.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"

class PxDbEntity;

class KedvoUiTdcEntities : public KedvoUiTdcDbObjectBase {
public:
    // The ids stay the caller's; they must live as long as the page.
    explicit KedvoUiTdcEntities(const PxDbObjectIdArray& entityIds);

    BOOL OnInitDialog() override;
    void showItemProperties(int index);
    void collectListedIds(PxDbObjectIdArray& ids) const override;
    bool selectListedObject(PxDbObjectId id) override;
    bool showUnlistedObject(PxDbObjectId id) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangedTree(NMHDR* header, LRESULT* result);
    afx_msg void OnDatabase() { showDatabase(); }

private:
    HTREEITEM addItem(const PxDbObject* object, HTREEITEM parent);
    void addSubEntities(const PxDbEntity* entity, HTREEITEM item);

    const PxDbObjectIdArray& m_entityIds;
    PxDbObjectIdArray m_ids;
    CTreeCtrl m_tree;
    CListCtrl m_list;

    DECLARE_MESSAGE_MAP()
};
