// CButton: push buttons (plain and default), check boxes, radio buttons, group boxes, and
// owner-drawn and bitmap buttons.
#pragma once

#include "CWnd.h"

class CButton : public CWnd {
public:
    BOOL Create(LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent, UINT id);
    int GetCheck() const;
    void SetCheck(int check);
    UINT GetButtonStyle() const;
    void SetButtonStyle(UINT style, BOOL redraw = TRUE);
    HBITMAP SetBitmap(HBITMAP bitmap);
    HBITMAP GetBitmap() const;
    // A press as the user makes it: check boxes and radio buttons change, the parent hears
    // BN_CLICKED.
    void Click();
};
