// CWnd: a window of the host's dialog system. The window's whole state (text, position,
// visibility, the contents of a control) lives in the host and is named by its HWND; a CWnd
// object is the class-typed view a module's code works through. A dialog's controls are
// made from its template; DDX_Control or SubclassDlgItem attaches a member object to one.
#pragma once

#include "CCmdTarget.h"
#include "CString.h"

class CDC;
class CMenu;

class CWnd : public CCmdTarget {
public:
    CWnd() = default;
    ~CWnd() override;
    CWnd(const CWnd&) = delete;
    CWnd& operator=(const CWnd&) = delete;

    HWND m_hWnd = nullptr;
    HWND GetSafeHwnd() const { return m_hWnd; }
    operator HWND() const { return m_hWnd; }

    // The object attached to hWnd, or a host-made object of the control's class.
    static CWnd* FromHandle(HWND hWnd);
    BOOL Attach(HWND hWnd);
    HWND Detach();
    BOOL SubclassDlgItem(UINT id, CWnd* parent);
    BOOL SubclassWindow(HWND hWnd);
    BOOL DestroyWindow();

    // Texts.
    void SetWindowText(LPCTSTR text);
    void GetWindowText(CString& text) const;
    int GetWindowText(LPTSTR buffer, int maxCount) const;
    int GetWindowTextLength() const;

    // Visibility, enabling, focus.
    BOOL ShowWindow(int command);
    BOOL IsWindowVisible() const;
    BOOL EnableWindow(BOOL enable = TRUE);
    BOOL IsWindowEnabled() const;
    CWnd* SetFocus();
    static CWnd* GetFocus();

    // Family.
    CWnd* GetParent() const;
    CWnd* GetDlgItem(int id) const;
    int GetDlgCtrlID() const;
    void SetDlgCtrlID(int id);
    DWORD GetStyle() const;
    DWORD GetExStyle() const;
    BOOL ModifyStyle(DWORD remove, DWORD add, UINT flags = 0);

    // Geometry in pixels: the client rectangle starts at 0,0; a window rectangle is in screen
    // coordinates (a top-level window's position is its screen position).
    void GetClientRect(LPRECT rect) const;
    void GetWindowRect(LPRECT rect) const;
    void MoveWindow(int x, int y, int width, int height, BOOL repaint = TRUE);
    void MoveWindow(LPCRECT rect, BOOL repaint = TRUE);
    BOOL SetWindowPos(const CWnd* insertAfter, int x, int y, int cx, int cy, UINT flags);
    void CenterWindow(CWnd* alternateOwner = nullptr);
    void ClientToScreen(LPPOINT point) const;
    void ClientToScreen(LPRECT rect) const;
    void ScreenToClient(LPPOINT point) const;
    void ScreenToClient(LPRECT rect) const;

    // Painting.
    void Invalidate(BOOL erase = TRUE);
    void UpdateWindow();
    BOOL RedrawWindow();
    BOOL LockWindowUpdate();
    void UnlockWindowUpdate();
    CDC* GetDC();
    int ReleaseDC(CDC* dc);

    // Dialog items.
    void SetDlgItemText(int id, LPCTSTR text);
    int GetDlgItemText(int id, CString& text) const;
    void SetDlgItemInt(int id, UINT value, BOOL isSigned = TRUE);
    UINT GetDlgItemInt(int id, BOOL* translated = nullptr, BOOL isSigned = TRUE) const;
    void CheckDlgButton(int id, UINT check);
    UINT IsDlgButtonChecked(int id) const;
    void CheckRadioButton(int firstId, int lastId, int checkId);
    int GetCheckedRadioButton(int firstId, int lastId) const;

    // Messages: sent at once to the window's object (or the host's handling of the control).
    LRESULT SendMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    BOOL PostMessage(UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
    int MessageBox(LPCTSTR text, LPCTSTR caption = nullptr, UINT type = MB_OK);

    // Message handling; a derived class overrides these or maps messages.
    virtual LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    virtual BOOL OnCommand(WPARAM wParam, LPARAM lParam);
    virtual BOOL OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result);
    virtual void PreSubclassWindow() {}
    virtual void PostNcDestroy() {}
    // Owner-drawn controls draw themselves here.
    virtual void DrawItem(LPDRAWITEMSTRUCT) {}

    // Default handlers of the mapped window messages.
    void OnPaint();
    void OnDestroy() {}
    void OnSize(UINT, int, int) {}
    void OnRButtonDown(UINT, CPoint) {}
    void OnLButtonDown(UINT, CPoint) {}
    void OnLButtonUp(UINT, CPoint) {}
    void OnLButtonDblClk(UINT, CPoint) {}
    void OnContextMenu(CWnd*, CPoint) {}
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem);

protected:
    LRESULT Default();
    virtual LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam);
    // Makes a child control of this object's class; the object then owns the window.
    BOOL CreateChild(LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent,
                     UINT id);

    bool m_bOwnsWindow = false;

private:
    const PxMessage* m_pCurrentMessage = nullptr;
};

// The host's drawing view, the parent of a module's dialogs.
CWnd* pxedGetVstlDwgView();
