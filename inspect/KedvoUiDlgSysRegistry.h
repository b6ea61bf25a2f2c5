// The host's system registry as a tree of its dictionaries, with the class of the chosen
// entry.
#pragma once

#include "CPtrArray.h"
#include "CPxUiDialog.h"
#include "CTreeCtrl.h"

class PxRxObject;

class KedvoUiDlgSysRegistry : public CPxUiDialog {
public:
    explicit KedvoUiDlgSysRegistry(CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangedTree(NMHDR* header, LRESULT* result);

private:
    HTREEITEM addItem(const char* text, PxRxObject* object, HTREEITEM parent);
    // The entries of a dictionary below its item, sub-dictionaries with theirs.
    void addEntries(PxRxObject* object, HTREEITEM item);
    void showClassOf(const PxRxObject* object);

    CTreeCtrl m_tree;
    // Indexed by the tree items' data.
    CPtrArray m_objects;

    DECLARE_MESSAGE_MAP()
};
