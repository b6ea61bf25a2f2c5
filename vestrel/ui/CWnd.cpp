/*
 * Connects CWnd objects to window handles and implements the common window operations on the
 * handle's own fields. Attach links object and window in both directions, and m_bOwnsWindow
 * decides whether the destructor destroys the window or only lets go of it. Messages run
 * synchronously: SendMessage and PostMessage both enter WindowProc, which tries OnCommand,
 * OnNotify or the message map and falls back to DefWindowProc. Painting takes the same path, since
 * UpdateWindow sends WM_PAINT and then WM_DRAWITEM for each owner-drawn button. Most operations
 * check the handle first and return a neutral value when there is no window.
 */
#include "CWnd.h"

#include "CDC.h"
#include "ui/PxWindowHandle.h"
#include "ui/VstlDialogSystem.h"

#include <cstdlib>
#include <cstring>

namespace {

// One focus for the whole program, shared by all CWnd objects.
HWND& focusWindow() {
    static HWND focus = nullptr;
    return focus;
}

// Each rect is relative to the parent, so the offsets add up: a child at (10, 20) in a window at
// (100, 50) starts at (110, 70). An owner adds nothing, as only parents are followed.
CPoint screenOrigin(HWND hWnd) {
    CPoint origin;
    for (HWND window = hWnd; window != nullptr; window = window->parent)
        origin.Offset(window->rect.left, window->rect.top);
    return origin;
}

} // namespace

CWnd::~CWnd() {
    if (!vstlIsWindow(m_hWnd))
        return;
    // An owned window goes with its object; any other window lives on and must not keep a pointer
    // to this object.
    if (m_bOwnsWindow) {
        vstlDestroyWindow(m_hWnd);
        return;
    }
    Detach();
}

CWnd* CWnd::FromHandle(HWND hWnd) {
    return vstlWindowObject(hWnd);
}

// An object holds one window at a time, so it must be detached before it can take another.
// Ownership is not claimed here; creators set m_bOwnsWindow themselves.
BOOL CWnd::Attach(HWND hWnd) {
    if (!vstlIsWindow(hWnd) || m_hWnd != nullptr)
        return FALSE;
    m_hWnd = hWnd;
    hWnd->wrapper = this;
    return TRUE;
}

HWND CWnd::Detach() {
    HWND hWnd = m_hWnd;
    // The window may have been given another wrapper since, and that link must stay.
    if (vstlIsWindow(hWnd) && hWnd->wrapper == this)
        hWnd->wrapper = nullptr;
    m_hWnd = nullptr;
    // Ownership ends too, so destroying the returned window is now up to the caller.
    m_bOwnsWindow = false;
    return hWnd;
}

BOOL CWnd::SubclassWindow(HWND hWnd) {
    if (!Attach(hWnd))
        return FALSE;
    // Runs after Attach so that an override can already use m_hWnd.
    PreSubclassWindow();
    return TRUE;
}

BOOL CWnd::SubclassDlgItem(UINT id, CWnd* parent) {
    if (parent == nullptr || !vstlIsWindow(parent->m_hWnd))
        return FALSE;
    return SubclassWindow(parent->m_hWnd->child(static_cast<int>(id)));
}

BOOL CWnd::DestroyWindow() {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    vstlDestroyWindow(m_hWnd);
    return TRUE;
}

void CWnd::SetWindowText(LPCTSTR text) {
    if (vstlIsWindow(m_hWnd))
        m_hWnd->text = text != nullptr ? text : "";
}

void CWnd::GetWindowText(CString& text) const {
    text = vstlIsWindow(m_hWnd) ? CString(m_hWnd->text) : CString();
}

int CWnd::GetWindowText(LPTSTR buffer, int maxCount) const {
    if (buffer == nullptr || maxCount <= 0)
        return 0;
    std::string text = vstlIsWindow(m_hWnd) ? m_hWnd->text : std::string();
    // With maxCount 4, "Layer" is cut to "Lay" and 3 is returned, the terminator not counted.
    size_t count = std::min(text.size(), static_cast<size_t>(maxCount - 1));
    std::memcpy(buffer, text.data(), count);
    buffer[count] = '\0';
    return static_cast<int>(count);
}

int CWnd::GetWindowTextLength() const {
    return vstlIsWindow(m_hWnd) ? static_cast<int>(m_hWnd->text.size()) : 0;
}

// Returns the previous visibility, not success.
BOOL CWnd::ShowWindow(int command) {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    BOOL wasVisible = m_hWnd->visible ? TRUE : FALSE;
    m_hWnd->visible = command != SW_HIDE;
    return wasVisible;
}

// A window counts as visible only if all its parents are visible too.
BOOL CWnd::IsWindowVisible() const {
    for (HWND window = m_hWnd; vstlIsWindow(window); window = window->parent) {
        if (!window->visible)
            return FALSE;
    }
    return vstlIsWindow(m_hWnd) ? TRUE : FALSE;
}

// Returns TRUE if the window was disabled before, so the result is the opposite of the old enabled
// flag.
BOOL CWnd::EnableWindow(BOOL enable) {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    BOOL wasDisabled = m_hWnd->enabled ? FALSE : TRUE;
    m_hWnd->enabled = enable != FALSE;
    return wasDisabled;
}

BOOL CWnd::IsWindowEnabled() const {
    return vstlIsWindow(m_hWnd) && m_hWnd->enabled ? TRUE : FALSE;
}

CWnd* CWnd::SetFocus() {
    CWnd* previous = GetFocus();
    if (!vstlIsWindow(m_hWnd))
        return previous;
    focusWindow() = m_hWnd;
    // The dialog around the window also remembers it as its focus.
    if (PxWindowHandle* dialog = m_hWnd->parent != nullptr ? m_hWnd->parent->dialog() : nullptr)
        dialog->focus = m_hWnd;
    return previous;
}

CWnd* CWnd::GetFocus() {
    return vstlWindowObject(focusWindow());
}

CWnd* CWnd::GetParent() const {
    if (!vstlIsWindow(m_hWnd))
        return nullptr;
    // A window without a parent reports its owner instead.
    return vstlWindowObject(m_hWnd->parent != nullptr ? m_hWnd->parent : m_hWnd->owner);
}

CWnd* CWnd::GetDlgItem(int id) const {
    return vstlIsWindow(m_hWnd) ? vstlWindowObject(m_hWnd->child(id)) : nullptr;
}

int CWnd::GetDlgCtrlID() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->id : 0;
}

void CWnd::SetDlgCtrlID(int id) {
    if (vstlIsWindow(m_hWnd))
        m_hWnd->id = id;
}

DWORD CWnd::GetStyle() const {
    if (!vstlIsWindow(m_hWnd))
        return 0;
    // The visible and enabled flags hold the current state, so their two style bits are rebuilt
    // from them; the stored bits may be out of date after ShowWindow or EnableWindow.
    DWORD style = m_hWnd->style & ~(WS_VISIBLE | WS_DISABLED);
    return style | (m_hWnd->visible ? WS_VISIBLE : 0) | (m_hWnd->enabled ? 0 : WS_DISABLED);
}

DWORD CWnd::GetExStyle() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->exStyle : 0;
}

BOOL CWnd::ModifyStyle(DWORD remove, DWORD add, UINT) {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    m_hWnd->style = (m_hWnd->style & ~remove) | add;
    // Keeps the flags in step with the style: removing WS_DISABLED enables the window, and adding
    // it disables the window. When a bit is both removed and added, adding wins.
    if ((remove | add) & WS_VISIBLE)
        m_hWnd->visible = (add & WS_VISIBLE) != 0;
    if ((remove | add) & WS_DISABLED)
        m_hWnd->enabled = (add & WS_DISABLED) == 0;
    return TRUE;
}

// The client area is the full window size with its origin at zero. Without a window the result is
// an empty rect, whereas GetWindowRect leaves the caller's rect unchanged.
void CWnd::GetClientRect(LPRECT rect) const {
    if (rect == nullptr)
        return;
    *rect =
        vstlIsWindow(m_hWnd) ? CRect(0, 0, m_hWnd->rect.Width(), m_hWnd->rect.Height()) : CRect();
}

void CWnd::GetWindowRect(LPRECT rect) const {
    if (rect == nullptr || !vstlIsWindow(m_hWnd))
        return;
    CPoint origin = screenOrigin(m_hWnd);
    *rect = CRect(origin, m_hWnd->rect.Size());
}

void CWnd::MoveWindow(int x, int y, int width, int height, BOOL) {
    if (!vstlIsWindow(m_hWnd))
        return;
    m_hWnd->rect = CRect(x, y, x + width, y + height);
    // Sent after the rect is stored, so a WM_SIZE handler that lays out children reads the new
    // size. It is sent even if only the position changed.
    SendMessage(WM_SIZE, SIZE_RESTORED, MAKELPARAM(width, height));
}

void CWnd::MoveWindow(LPCRECT rect, BOOL repaint) {
    if (rect != nullptr)
        MoveWindow(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top,
                   repaint);
}

BOOL CWnd::SetWindowPos(const CWnd*, int x, int y, int cx, int cy, UINT flags) {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    CRect rect = m_hWnd->rect;
    // The two flags work separately: with SWP_NOSIZE, a 100 by 30 window moved to (5, 5) becomes
    // (5, 5, 105, 35).
    if ((flags & SWP_NOMOVE) == 0)
        rect = CRect(CPoint(x, y), rect.Size());
    if ((flags & SWP_NOSIZE) == 0)
        rect = CRect(rect.TopLeft(), CSize(cx, cy));
    // An unchanged rect sends no WM_SIZE.
    if (!(rect == m_hWnd->rect))
        MoveWindow(&rect);
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(SW_SHOW);
    if (flags & SWP_HIDEWINDOW)
        ShowWindow(SW_HIDE);
    return TRUE;
}

void CWnd::CenterWindow(CWnd* alternateOwner) {
    if (!vstlIsWindow(m_hWnd))
        return;
    CRect area(0, 0, GetSystemMetrics(SM_CXSCREEN), GetSystemMetrics(SM_CYSCREEN));
    CWnd* owner = alternateOwner != nullptr ? alternateOwner : GetParent();
    if (owner != nullptr && vstlIsWindow(owner->m_hWnd) && m_hWnd->parent == nullptr)
        owner->GetWindowRect(&area);
    // A child is centred in its parent's own coordinates, and the alternate owner is ignored.
    // Other windows use the owner's screen rect, or the screen if there is no owner.
    if (m_hWnd->parent != nullptr)
        area = CRect(0, 0, m_hWnd->parent->rect.Width(), m_hWnd->parent->rect.Height());
    CSize size = m_hWnd->rect.Size();
    // A 400 by 300 window on the 1280 by 1024 screen lands at (440, 362). The size stays the same,
    // so the rect is set directly without WM_SIZE.
    m_hWnd->rect = CRect(
        CPoint(area.left + (area.Width() - size.cx) / 2, area.top + (area.Height() - size.cy) / 2),
        size);
}

void CWnd::ClientToScreen(LPPOINT point) const {
    if (point == nullptr || !vstlIsWindow(m_hWnd))
        return;
    // There is no separate frame offset, so the client origin equals the window's top left corner.
    CPoint origin = screenOrigin(m_hWnd);
    point->x += origin.x;
    point->y += origin.y;
}

void CWnd::ClientToScreen(LPRECT rect) const {
    if (rect == nullptr || !vstlIsWindow(m_hWnd))
        return;
    CPoint origin = screenOrigin(m_hWnd);
    static_cast<CRect*>(rect)->OffsetRect(origin.x, origin.y);
}

void CWnd::ScreenToClient(LPPOINT point) const {
    if (point == nullptr || !vstlIsWindow(m_hWnd))
        return;
    CPoint origin = screenOrigin(m_hWnd);
    point->x -= origin.x;
    point->y -= origin.y;
}

void CWnd::ScreenToClient(LPRECT rect) const {
    if (rect == nullptr || !vstlIsWindow(m_hWnd))
        return;
    CPoint origin = screenOrigin(m_hWnd);
    static_cast<CRect*>(rect)->OffsetRect(-origin.x, -origin.y);
}

void CWnd::Invalidate(BOOL) {}

// Painting happens at once: the window paints itself, then its owner-drawn buttons draw.
void CWnd::UpdateWindow() {
    if (!vstlIsWindow(m_hWnd) || m_hWnd->updateLocks > 0)
        return;
    SendMessage(WM_PAINT);
    // The handles are collected first, because a WM_DRAWITEM handler may add or remove children
    // and upset a loop over the live list.
    std::vector<HWND> ownerDrawn;
    for (const auto& child : m_hWnd->children) {
        if (child->kind == VstlWindowKind::kButton && child->buttonType() == BS_OWNERDRAW)
            ownerDrawn.push_back(child.get());
    }
    for (HWND button : ownerDrawn) {
        // An earlier button's handler may have destroyed this one.
        if (!vstlIsWindow(button))
            continue;
        CDC dc;
        DRAWITEMSTRUCT drawItem;
        drawItem.CtlType = ODT_BUTTON;
        drawItem.CtlID = static_cast<UINT>(button->id);
        drawItem.itemAction = ODA_DRAWENTIRE;
        drawItem.itemState = button->enabled ? 0 : ODS_DISABLED;
        drawItem.hwndItem = button;
        drawItem.hDC = dc.m_hDC;
        drawItem.rcItem = CRect(0, 0, button->rect.Width(), button->rect.Height());
        // Unless a message map entry handles it, this reaches OnDrawItem, which finds the control
        // by its id and calls its DrawItem.
        SendMessage(WM_DRAWITEM, static_cast<WPARAM>(button->id),
                    reinterpret_cast<LPARAM>(&drawItem));
        // What was drawn replaces the button's previous record, provided that the button survived
        // its own drawing.
        if (vstlIsWindow(button)) {
            button->paintRecord.clear();
            for (const CString& line : dc.GetRecord())
                button->paintRecord.push_back(line.str());
        }
    }
}

BOOL CWnd::RedrawWindow() {
    UpdateWindow();
    return TRUE;
}

BOOL CWnd::LockWindowUpdate() {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    // Locks are counted, so UpdateWindow paints again only after as many unlocks as locks.
    ++m_hWnd->updateLocks;
    return TRUE;
}

void CWnd::UnlockWindowUpdate() {
    if (vstlIsWindow(m_hWnd) && m_hWnd->updateLocks > 0)
        --m_hWnd->updateLocks;
}

// The caller owns the new object and has to hand it to ReleaseDC, which deletes it.
CDC* CWnd::GetDC() {
    return new CClientDC(this);
}

int CWnd::ReleaseDC(CDC* dc) {
    delete dc;
    return 1;
}

void CWnd::SetDlgItemText(int id, LPCTSTR text) {
    if (CWnd* item = GetDlgItem(id))
        item->SetWindowText(text);
}

int CWnd::GetDlgItemText(int id, CString& text) const {
    // Emptied first, so a missing control gives an empty text and length 0.
    text.Empty();
    if (CWnd* item = GetDlgItem(id))
        item->GetWindowText(text);
    return text.GetLength();
}

void CWnd::SetDlgItemInt(int id, UINT value, BOOL isSigned) {
    CString text;
    if (isSigned)
        text.Format("%d", static_cast<int>(value));
    else
        text.Format("%u", value);
    SetDlgItemText(id, text);
}

UINT CWnd::GetDlgItemInt(int id, BOOL* translated, BOOL isSigned) const {
    CString text;
    GetDlgItemText(id, text);
    char* end = nullptr;
    long value =
        isSigned ? std::strtol(text, &end, 10) : static_cast<long>(std::strtoul(text, &end, 10));
    // The number must reach the end of the text: "12" gives 12, while "12a" and an empty text give
    // 0 with translated FALSE. That flag is the only way to tell a failure from a real 0.
    bool ok = !text.IsEmpty() && end != nullptr && *end == '\0';
    if (translated != nullptr)
        *translated = ok ? TRUE : FALSE;
    return ok ? static_cast<UINT>(value) : 0;
}

void CWnd::CheckDlgButton(int id, UINT check) {
    if (vstlIsWindow(m_hWnd)) {
        if (HWND button = m_hWnd->child(id))
            button->check = static_cast<int>(check);
    }
}

UINT CWnd::IsDlgButtonChecked(int id) const {
    HWND button = vstlIsWindow(m_hWnd) ? m_hWnd->child(id) : nullptr;
    return button != nullptr ? static_cast<UINT>(button->check) : 0;
}

void CWnd::CheckRadioButton(int firstId, int lastId, int checkId) {
    if (!vstlIsWindow(m_hWnd))
        return;
    // Goes by id alone, with both ends included. A checkId outside the range clears the whole
    // group.
    for (const auto& child : m_hWnd->children) {
        if (child->id >= firstId && child->id <= lastId)
            child->check = child->id == checkId ? BST_CHECKED : BST_UNCHECKED;
    }
}

int CWnd::GetCheckedRadioButton(int firstId, int lastId) const {
    if (!vstlIsWindow(m_hWnd))
        return 0;
    for (const auto& child : m_hWnd->children) {
        if (child->id >= firstId && child->id <= lastId && child->check == BST_CHECKED)
            return child->id;
    }
    return 0;
}

LRESULT CWnd::SendMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return WindowProc(message, wParam, lParam);
}

// There is no queue: the handler has finished by the time this returns, so callers cannot count on
// it running later.
BOOL CWnd::PostMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    WindowProc(message, wParam, lParam);
    return TRUE;
}

int CWnd::MessageBox(LPCTSTR text, LPCTSTR caption, UINT type) {
    return vstlMessageBox(text, caption, type);
}

LRESULT CWnd::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    LRESULT result = 0;
    PxMessage current{message, wParam, lParam, &result};
    // Handlers can send further messages, so the outer message is put back afterwards. Default
    // then still sees the right one, and no pointer to this local is left behind.
    const PxMessage* previous = m_pCurrentMessage;
    m_pCurrentMessage = &current;
    bool handled = false;
    if (message == WM_COMMAND)
        handled = OnCommand(wParam, lParam) != FALSE;
    else if (message == WM_NOTIFY)
        handled = OnNotify(wParam, lParam, &result) != FALSE;
    else
        handled = DispatchMessageMap(message, wParam, lParam, &result);
    if (!handled)
        result = DefWindowProc(message, wParam, lParam);
    m_pCurrentMessage = previous;
    return result;
}

BOOL CWnd::OnCommand(WPARAM wParam, LPARAM lParam) {
    // The handler's result stays in this local, so WindowProc returns 0 for a handled command.
    LRESULT result = 0;
    return DispatchMessageMap(WM_COMMAND, wParam, lParam, &result) ? TRUE : FALSE;
}

BOOL CWnd::OnNotify(WPARAM wParam, LPARAM lParam, LRESULT* result) {
    return DispatchMessageMap(WM_NOTIFY, wParam, lParam, result) ? TRUE : FALSE;
}

void CWnd::OnPaint() {
    CPaintDC dc(this);
}

void CWnd::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem) {
    if (CWnd* control = GetDlgItem(id))
        control->DrawItem(drawItem);
}

// Lets a handler pass its message on to the default processing with the original parameters.
// Outside a message it does nothing and returns 0.
LRESULT CWnd::Default() {
    if (m_pCurrentMessage == nullptr)
        return 0;
    return DefWindowProc(m_pCurrentMessage->message, m_pCurrentMessage->wParam,
                         m_pCurrentMessage->lParam);
}

LRESULT CWnd::DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DRAWITEM)
        OnDrawItem(static_cast<int>(wParam), reinterpret_cast<LPDRAWITEMSTRUCT>(lParam));
    else if (message == WM_PAINT)
        OnPaint();
    return 0;
}

// Fails if the object already has a window, the parent has none or the class name is unknown. On
// success the object owns the new window.
BOOL CWnd::CreateChild(LPCTSTR className, LPCTSTR text, DWORD style, const RECT& rect, CWnd* parent,
                       UINT id) {
    VstlControlClass controlClass = VstlControlClass::kStatic;
    if (m_hWnd != nullptr || parent == nullptr || !vstlIsWindow(parent->m_hWnd) ||
        !vstlControlClassFromName(className, controlClass))
        return FALSE;
    HWND hWnd = vstlCreateWindow(vstlWindowKindOf(controlClass), parent->m_hWnd,
                                 static_cast<int>(id), text != nullptr ? text : "", style, rect);
    Attach(hWnd);
    m_bOwnsWindow = true;
    PreSubclassWindow();
    return TRUE;
}

// Fixed values, so layout does not depend on the real screen. CenterWindow uses the first two; an
// unknown index gives 0.
int GetSystemMetrics(int index) {
    switch (index) {
    case SM_CXSCREEN:
        return 1280;
    case SM_CYSCREEN:
        return 1024;
    case SM_CXVSCROLL:
        return 17;
    case SM_CYHSCROLL:
        return 17;
    default:
        return 0;
    }
}

CWnd* pxedGetVstlDwgView() {
    static CWnd view;
    if (!vstlIsWindow(view.m_hWnd)) {
        // Attach refuses an object that still holds a handle, so the one of a destroyed window is
        // dropped first. The view is thus created on first use and again after its window is
        // destroyed.
        view.Detach();
        view.Attach(vstlCreateWindow(VstlWindowKind::kWindow, nullptr, 0, "Drawing", WS_VISIBLE,
                                     CRect(0, 0, 1024, 768)));
    }
    return &view;
}
