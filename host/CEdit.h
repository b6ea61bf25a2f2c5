// CEdit: an edit box.
#pragma once

#include "CWnd.h"

// Adds limit, read-only and selection calls to CWnd; ReplaceSel acts on the range last selected,
// for instance by SetSel.
class CEdit : public CWnd {
public:
    BOOL Create(DWORD style, const RECT& rect, CWnd* parent, UINT id);
    void SetLimitText(UINT maxChars);
    UINT GetLimitText() const;
    void SetReadOnly(BOOL readOnly = TRUE);
    void SetSel(int start, int end, BOOL noScroll = FALSE);
    void ReplaceSel(LPCTSTR text, BOOL canUndo = FALSE);
};
