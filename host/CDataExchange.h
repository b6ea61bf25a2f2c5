// Dialog data exchange: DoDataExchange moves values between a dialog's members and its
// controls in both directions, and validation refuses a value the user entered. A refused
// value shows a message box, puts the focus on the control and makes UpdateData return FALSE
// (the exchange functions after the failure do nothing), so the dialog stays open.
#pragma once

#include "CString.h"
#include "PxWinDefs.h"

class CWnd;
class CDialog;

class CDataExchange {
public:
    CDataExchange(CWnd* dialog, BOOL saveAndValidate)
        : m_bSaveAndValidate(saveAndValidate), m_pDlgWnd(dialog) {}

    BOOL m_bSaveAndValidate; // TRUE: controls to members
    CWnd* m_pDlgWnd;

    // The control the next exchange works on; null after a failure or when it is missing.
    HWND PrepareCtrl(int id);
    HWND PrepareEditCtrl(int id) { return PrepareCtrl(id); }
    // Refuses the last prepared control's value: focus to it, no further exchange.
    void Fail();
    bool Failed() const { return m_bFailed; }
    int LastControlId() const { return m_idLastControl; }

private:
    bool m_bFailed = false;
    int m_idLastControl = 0;
};

// A member object attached to the control (only when not yet attached).
void DDX_Control(CDataExchange* pDX, int id, CWnd& control);
// Check box state (0, 1, 2).
void DDX_Check(CDataExchange* pDX, int id, int& value);
// Index of the checked button of the group starting at id, -1 when none is checked.
void DDX_Radio(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, CString& value);
void DDX_Text(CDataExchange* pDX, int id, int& value);
void DDX_Text(CDataExchange* pDX, int id, UINT& value);
void DDX_Text(CDataExchange* pDX, int id, long& value);
void DDX_Text(CDataExchange* pDX, int id, double& value);
// Selected index of a combo box or list box, -1 when nothing is selected.
void DDX_CBIndex(CDataExchange* pDX, int id, int& index);
void DDX_LBIndex(CDataExchange* pDX, int id, int& index);
// Text of a combo box: its edit text, or on loading the item that starts with value.
void DDX_CBString(CDataExchange* pDX, int id, CString& value);
void DDX_LBString(CDataExchange* pDX, int id, CString& value);

void DDV_MinMaxInt(CDataExchange* pDX, int value, int minVal, int maxVal);
void DDV_MinMaxUInt(CDataExchange* pDX, UINT value, UINT minVal, UINT maxVal);
void DDV_MinMaxLong(CDataExchange* pDX, long value, long minVal, long maxVal);
void DDV_MinMaxDouble(CDataExchange* pDX, const double& value, double minVal, double maxVal);
void DDV_MaxChars(CDataExchange* pDX, const CString& value, int maxChars);
