// The "Dictionaries" page: the tree of a root or extension dictionary with every nested
// dictionary, the properties of the chosen entry, renaming and deleting entries, and the
// hard-owner switch and merge style of dictionaries.
#pragma once

#include "CComboBox.h"
#include "CListCtrl.h"
#include "CTreeCtrl.h"
#include "PxDbObjectId.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"

class PxDbDictionary;

class KedvoUiTdcDict : public KedvoUiTdcDbObjectBase {
public:
    // isRoot: the database's named object dictionary, else an extension dictionary.
    KedvoUiTdcDict(PxDbObjectId dictionaryId, bool isRoot);

    BOOL OnInitDialog() override;
    void showItemProperties(int index);
    // The object's rows, buttons and dictionary controls; a box when it cannot be opened.
    void showObject(PxDbObjectId id);
    void collectListedIds(PxDbObjectIdArray& ids) const override;
    bool selectListedObject(PxDbObjectId id) override;
    bool showUnlistedObject(PxDbObjectId id) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangedTree(NMHDR* header, LRESULT* result);
    afx_msg void OnEndLabelEdit(NMHDR* header, LRESULT* result);
    afx_msg void OnKeyDownTree(NMHDR* header, LRESULT* result);
    afx_msg void OnHardOwner();
    afx_msg void OnMergeStyle();

private:
    HTREEITEM addItem(const char* text, PxDbObjectId id, HTREEITEM parent);
    void fillDictionary(HTREEITEM item, PxDbObjectId id);
    void updateDictionaryControls(PxDbObject* object);
    // Opens the current object for write as a dictionary; null (after the box) otherwise.
    PxDbDictionary* openCurrentDictionaryForWrite();
    bool renameEntry(const char* oldName, const char* newName);
    void deleteSelectedEntry();

    PxDbObjectId m_dictionaryId;
    bool m_isRoot;
    PxDbObjectIdArray m_ids;
    int m_selectedIndex = 0;
    CTreeCtrl m_tree;
    CListCtrl m_list;
    CComboBox m_mergeStyle;
    int m_hardOwner = 0;

    DECLARE_MESSAGE_MAP()
};
