// CListBox: a list of texts with item data; single, multiple or extended selection, and tab
// stops for columns separated by '\t'.
#pragma once

#include "CWnd.h"

inline constexpr int LB_ERR = -1;

class CListBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCount() const;
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int FindString(int startAfter, LPCTSTR prefix) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int GetText(int index, CString& text) const;
    int GetTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);
    // Single selection.
    int GetCurSel() const;
    int SetCurSel(int index);
    // Multiple and extended selection.
    int GetSel(int index) const;
    int SetSel(int index, BOOL select = TRUE);
    int SelItemRange(BOOL select, int first, int last);
    int GetSelCount() const;
    int GetSelItems(int maxItems, LPINT indices) const;
    int GetCaretIndex() const;
    int SetCaretIndex(int index, BOOL scroll = TRUE);
    int GetTopIndex() const;
    int SetTopIndex(int index);
    // Tab stops in dialog units; without arguments every 32 units.
    BOOL SetTabStops();
    BOOL SetTabStops(const int& stop);
    BOOL SetTabStops(int count, const int* stops);
};
