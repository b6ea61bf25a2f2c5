// CCvUiDialog: a dialog with a name under which the host's profile keeps its position (when
// persistent) and the column widths of its list controls.
#pragma once

#include "CCvUiBaseDialog.h"

class CListCtrl;

class CCvUiDialog : public CCvUiBaseDialog {
public:
    explicit CCvUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE instance = nullptr);

    void SetDialogName(LPCTSTR name) { m_strDialogName = name; }
    const CString& GetDialogName() const { return m_strDialogName; }
    void SetPersistency(BOOL persistent) { m_bPersistent = persistent != FALSE; }
    BOOL GetPersistency() const { return m_bPersistent ? TRUE : FALSE; }

    // Applies the column widths saved for list under the dialog name; FALSE when none are.
    BOOL GetColumnSizes(CListCtrl* list);
    // Saves the list's current column widths under the dialog name.
    BOOL SaveColumnSizes(CListCtrl* list);

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnDestroy();

private:
    CString ColumnKey(const CListCtrl* list) const;
    CString m_strDialogName;
    bool m_bPersistent = false;

    DECLARE_MESSAGE_MAP()
};
