// The "Symbol Tables" page of the database browser: every symbol table with its records, the
// properties of the chosen one, and for block table records their entities and references.
#pragma once

#include "CListCtrl.h"
#include "CTreeCtrl.h"
#include "PxDbObjectId.h"
#include "PxStatus.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"

class PxDbDatabase;
class PxDbSymbolTable;

class KedvoUiTdcSymTbl : public KedvoUiTdcDbObjectBase {
public:
    explicit KedvoUiTdcSymTbl(PxDbDatabase* database);

    BOOL OnInitDialog() override;
    void showItemProperties(int index);
    // The object's rows, buttons and block controls; none for a null id.
    void showObject(PxDbObjectId id);
    void collectListedIds(PxDbObjectIdArray& ids) const override;
    bool selectListedObject(PxDbObjectId id) override;
    bool showUnlistedObject(PxDbObjectId id) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangedTree(NMHDR* header, LRESULT* result);
    afx_msg void OnEntitiesInBlock();
    afx_msg void OnReferencesToBlock();
    afx_msg void OnShowReferenceOptions();

private:
    template <typename Table> void addTable(const char* label);
    void fillTable(HTREEITEM parent, PxDbSymbolTable* table, bool sorted);
    HTREEITEM addItem(const char* text, PxDbObjectId id, HTREEITEM parent, HTREEITEM after);
    void updateBlockControls(PxDbObject* object);
    // The references of the block record: the direct ones (with "Show Nested References" also
    // those of the blocks holding them), or with withErased the erased ones.
    Vstl::ErrorStatus collectBlockReferences(PxDbObject* record, PxDbObjectIdArray& ids,
                                             bool withErased);

    PxDbDatabase* m_database;
    PxDbObjectIdArray m_ids;
    CTreeCtrl m_tree;
    CListCtrl m_list;
    int m_showErasedEntities = 0;
    int m_showNestedReferences = 0;
    int m_showErasedReferences = 0;

    DECLARE_MESSAGE_MAP()
};
