// CComboBox: a drop-down (editable) or drop-list combo box, optionally sorted, with item
// data.
#pragma once

#include "CWnd.h"

// Wraps a combo box window whose entries are addressed by index: the index that a find or add call
// returns is what the text, item data and selection calls take. CB_ERR is -1, below the first
// index 0, so it can't be mistaken for an entry.
inline constexpr int CB_ERR = -1;

class CComboBox : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCount() const;
    int AddString(LPCTSTR text);
    int InsertString(int index, LPCTSTR text);
    int DeleteString(UINT index);
    void ResetContent();
    int FindString(int startAfter, LPCTSTR prefix) const;
    int FindStringExact(int startAfter, LPCTSTR text) const;
    int SelectString(int startAfter, LPCTSTR prefix);
    void GetLBText(int index, CString& text) const;
    int GetLBTextLen(int index) const;
    DWORD_PTR GetItemData(int index) const;
    int SetItemData(int index, DWORD_PTR data);
    void* GetItemDataPtr(int index) const;
    int SetItemDataPtr(int index, void* data);
    int GetCurSel() const;
    int SetCurSel(int index);
    void ShowDropDown(BOOL show = TRUE);
};
