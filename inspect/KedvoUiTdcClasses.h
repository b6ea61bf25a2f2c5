// The "Classes" page: the tree of registered runtime classes, and for the chosen class its
// names, versions, proxy flags and protocol extensions.
#pragma once

#include "CListBox.h"
#include "CPtrArray.h"
#include "CTreeCtrl.h"
#include "inspect/KedvoUiTdcRxObjectBase.h"

class PxRxClass;

class KedvoUiTdcClasses : public KedvoUiTdcRxObjectBase {
public:
    KedvoUiTdcClasses();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangedTree(NMHDR* header, LRESULT* result);
    afx_msg void OnShowClassDictionary();

private:
    bool collectClasses();
    void buildTree();
    // The index in the placed list of the class, or -1.
    INT_PTR placedIndexOf(const PxRxClass* aClass) const;
    void showClass(const PxRxClass* aClass);
    void showNames(const PxRxClass* aClass);
    void showProxyFlags(const PxRxClass* aClass);
    void showProtocolExtensions(const PxRxClass* aClass);
    void setControl(int id, const char* text, bool enable);

    CTreeCtrl m_tree;
    CListBox m_proxyFlags;
    CListBox m_extensions;
    CPtrArray m_unplaced;
    CPtrArray m_placed;
    CPtrArray m_placedItems;

    DECLARE_MESSAGE_MAP()
};
