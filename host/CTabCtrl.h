// CTabCtrl: a row of labelled tabs with one current tab.
#pragma once

#include "CWnd.h"

struct TCITEM {
    UINT mask = 0;
    DWORD dwState = 0;
    DWORD dwStateMask = 0;
    LPTSTR pszText = nullptr;
    int cchTextMax = 0;
    int iImage = 0;
    LPARAM lParam = 0;
};
inline constexpr UINT TCIF_TEXT = 0x1;
inline constexpr UINT TCIF_IMAGE = 0x2;
inline constexpr UINT TCIF_PARAM = 0x8;

class CTabCtrl : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetItemCount() const;
    LONG InsertItem(int index, LPCTSTR label);
    LONG InsertItem(int index, const TCITEM* item);
    BOOL GetItem(int index, TCITEM* item) const;
    BOOL DeleteItem(int index);
    BOOL DeleteAllItems();
    CString GetItemText(int index) const;
    int GetCurSel() const;
    // Makes index current without notifying the parent, as the system control does.
    int SetCurSel(int index);
    // The area below the tabs in which pages are shown, in the tab control's client
    // coordinates (larger: the display area to the window rectangle).
    void AdjustRect(BOOL larger, LPRECT rect) const;
};
