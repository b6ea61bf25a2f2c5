// CToolTipCtrl: the tips shown for the controls of a dialog.
#pragma once

#include "CWnd.h"

class CToolTipCtrl : public CWnd {
public:
    BOOL Create(CWnd* parent, DWORD style = 0);
    BOOL AddTool(CWnd* control, LPCTSTR text, LPCRECT rect = nullptr, UINT_PTR toolId = 0);
    void DelTool(CWnd* control, UINT_PTR toolId = 0);
    void UpdateTipText(LPCTSTR text, CWnd* control, UINT_PTR toolId = 0);
    void GetText(CString& text, CWnd* control, UINT_PTR toolId = 0) const;
    void Activate(BOOL activate);
    int GetToolCount() const;
};
