// CListCtrl: a list view; in report mode rows of an item text and sub-item texts under
// columns with widths, with selection and focus states per row.
#pragma once

#include "CWnd.h"

class CListCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    DWORD GetExtendedStyle() const;
    DWORD SetExtendedStyle(DWORD exStyle);

    // Columns.
    int InsertColumn(int index, const LVCOLUMN* column);
    int InsertColumn(int index, LPCTSTR heading, int format = LVCFMT_LEFT, int width = -1,
                     int subItem = -1);
    BOOL DeleteColumn(int index);
    int GetColumnCount() const;
    int GetColumnWidth(int index) const;
    BOOL SetColumnWidth(int index, int width);
    BOOL GetColumn(int index, LVCOLUMN* column) const;

    // Rows.
    int GetItemCount() const;
    int InsertItem(const LVITEM* item);
    int InsertItem(int index, LPCTSTR text);
    int InsertItem(UINT mask, int index, LPCTSTR text, UINT state, UINT stateMask, int image,
                   LPARAM data);
    BOOL SetItemText(int index, int subItem, LPCTSTR text);
    CString GetItemText(int index, int subItem) const;
    BOOL SetItem(const LVITEM* item);
    BOOL GetItem(LVITEM* item) const;
    DWORD_PTR GetItemData(int index) const;
    BOOL SetItemData(int index, DWORD_PTR data);
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();

    // States: LVIS_SELECTED and LVIS_FOCUSED. A single-selection list keeps one selected row.
    UINT GetItemState(int index, UINT mask) const;
    BOOL SetItemState(int index, UINT state, UINT mask);
    UINT GetSelectedCount() const;
    int GetNextItem(int start, int flags) const;
    int GetSelectionMark() const;
    int SetSelectionMark(int index);
    BOOL EnsureVisible(int index, BOOL partialOK);
    int GetTopIndex() const;
    int GetCountPerPage() const;
};
