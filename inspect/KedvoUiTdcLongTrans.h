// The "Long Transaction" page: one long transaction that the caller holds open.
#pragma once

#include "CListCtrl.h"
#include "CTreeCtrl.h"
#include "PxDbObjectId.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"

class PxDbLongTransaction;

class KedvoUiTdcLongTrans : public KedvoUiTdcDbObjectBase {
public:
    // The transaction stays open, the caller's, while the page lives.
    explicit KedvoUiTdcLongTrans(PxDbLongTransaction* transaction);

    BOOL OnInitDialog() override;
    void showItemProperties(int index);
    void collectListedIds(PxDbObjectIdArray& ids) const override;
    bool selectListedObject(PxDbObjectId id) override;

    // The object is already open: the buttons neither open nor close it.
    void showDxf() override;
    void showExtensionDictionary() override;
    void showReactors() override;
    void showXdata() override;
    void showDatabase() override;
    void showDocument() override;
    bool collectReferences(PxDbObjectIdArray& hardPointers, PxDbObjectIdArray& softPointers,
                           PxDbObjectIdArray& hardOwnership,
                           PxDbObjectIdArray& softOwnership) override;
    // The id mapping of the check-out or check-in in progress, when there is one.
    virtual void showIdMap();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangedTree(NMHDR* header, LRESULT* result);
    afx_msg void OnShowIdMap() { showIdMap(); }

private:
    PxDbLongTransaction* m_transaction;
    PxDbObjectIdArray m_ids;
    CTreeCtrl m_tree;
    CListCtrl m_list;

    DECLARE_MESSAGE_MAP()
};
