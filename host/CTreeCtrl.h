// CTreeCtrl: a tree view of items with texts and item data; items inserted last, first or
// sorted, selected, expanded, their children sorted, labels edited and items deleted.
#pragma once

#include "CWnd.h"

class CEdit;

class CTreeCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);

    HTREEITEM InsertItem(LPCTSTR text, HTREEITEM parent = TVI_ROOT,
                         HTREEITEM insertAfter = TVI_LAST);
    HTREEITEM InsertItem(UINT mask, LPCTSTR text, int image, int selectedImage, UINT state,
                         UINT stateMask, LPARAM data, HTREEITEM parent, HTREEITEM insertAfter);
    BOOL DeleteItem(HTREEITEM item);
    BOOL DeleteAllItems();
    UINT GetCount() const;

    CString GetItemText(HTREEITEM item) const;
    BOOL SetItemText(HTREEITEM item, LPCTSTR text);
    DWORD_PTR GetItemData(HTREEITEM item) const;
    BOOL SetItemData(HTREEITEM item, DWORD_PTR data);
    BOOL GetItem(TVITEM* item) const;
    UINT GetItemState(HTREEITEM item, UINT mask) const;

    HTREEITEM GetRootItem() const;
    HTREEITEM GetParentItem(HTREEITEM item) const;
    HTREEITEM GetChildItem(HTREEITEM item) const;
    HTREEITEM GetNextSiblingItem(HTREEITEM item) const;
    HTREEITEM GetPrevSiblingItem(HTREEITEM item) const;
    HTREEITEM GetNextItem(HTREEITEM item, UINT code) const;
    BOOL ItemHasChildren(HTREEITEM item) const;

    HTREEITEM GetSelectedItem() const;
    BOOL SelectItem(HTREEITEM item);
    BOOL Expand(HTREEITEM item, UINT code);
    BOOL EnsureVisible(HTREEITEM item);
    // Sorts the children of item (TVI_ROOT: the top level) by text.
    BOOL SortChildren(HTREEITEM item);

    // Label editing (TVS_EDITLABELS): the edit box shows the item's text until EndEditLabelNow.
    CEdit* EditLabel(HTREEITEM item);
    CEdit* GetEditControl() const;
    BOOL EndEditLabelNow(BOOL cancel);
};
