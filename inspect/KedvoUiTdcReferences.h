// The "References" page: the ids an object refers to, under the four kinds of reference.
#pragma once

#include "CListCtrl.h"
#include "CTreeCtrl.h"
#include "PxDbObjectId.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"

class KedvoUiTdcReferences : public KedvoUiTdcDbObjectBase {
public:
    // The arrays stay the caller's; they must live as long as the page.
    KedvoUiTdcReferences(const PxDbObjectIdArray& hardPointers,
                         const PxDbObjectIdArray& softPointers,
                         const PxDbObjectIdArray& hardOwnership,
                         const PxDbObjectIdArray& softOwnership);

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
    HTREEITEM addItem(const char* text, PxDbObjectId id, HTREEITEM parent);
    void addKind(const char* label, const PxDbObjectIdArray& ids, bool select);

    const PxDbObjectIdArray& m_hardPointers;
    const PxDbObjectIdArray& m_softPointers;
    const PxDbObjectIdArray& m_hardOwnership;
    const PxDbObjectIdArray& m_softOwnership;
    PxDbObjectIdArray m_ids;
    CTreeCtrl m_tree;
    CListCtrl m_list;

    DECLARE_MESSAGE_MAP()
};
