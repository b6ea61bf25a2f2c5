#include "CDC.h"

#include "CWnd.h"
#include "ui/PxWindowHandle.h"

namespace {

CString rectText(const RECT& rect) {
    CString text;
    // Left 10, top 20, right 110 and bottom 50 give "10,20 100x30".
    text.Format("%d,%d %dx%d", static_cast<int>(rect.left), static_cast<int>(rect.top),
                static_cast<int>(rect.right - rect.left), static_cast<int>(rect.bottom - rect.top));
    return text;
}

CString colorText(COLORREF color) {
    CString text;
    // COLORREF has red in its lowest byte, so 0x00332211 gives "#112233".
    text.Format("#%02X%02X%02X", static_cast<unsigned>(color & 0xFF),
                static_cast<unsigned>((color >> 8) & 0xFF),
                static_cast<unsigned>((color >> 16) & 0xFF));
    return text;
}

} // namespace

// The handle is the object's own address, which FromHandle() casts back. It is therefore valid
// only while this object lives.
CDC::CDC() : m_hDC(reinterpret_cast<HDC>(this)) {}

CDC::~CDC() {
    // The window may have been destroyed since BindWindow(), so it is tested again.
    if (m_bPaint && vstlIsWindow(m_hWndTarget)) {
        // Clearing first makes the record show the latest painting instead of adding to earlier
        // ones.
        m_hWndTarget->paintRecord.clear();
        for (const CString& line : m_record)
            m_hWndTarget->paintRecord.push_back(line.str());
    }
}

CDC* CDC::FromHandle(HDC dc) {
    return reinterpret_cast<CDC*>(dc);
}

void CDC::BindWindow(CWnd* window, bool paint) {
    m_hDC = reinterpret_cast<HDC>(this);
    m_hWndTarget = window != nullptr ? window->m_hWnd : nullptr;
    m_bPaint = paint;
}

void CDC::Record(const CString& line) {
    m_record.push_back(line);
}

BOOL CDC::CreateCompatibleDC(CDC*) {
    m_hDC = reinterpret_cast<HDC>(this);
    return TRUE;
}

BOOL CDC::DeleteDC() {
    m_pBitmap = nullptr;
    m_pPalette = nullptr;
    return TRUE;
}

CBitmap* CDC::SelectObject(CBitmap* bitmap) {
    // Selecting a bitmap leaves no line; its name appears when this context is the source of
    // StretchBlt().
    CBitmap* previous = m_pBitmap;
    m_pBitmap = bitmap;
    return previous;
}

CPalette* CDC::SelectPalette(CPalette* palette, BOOL) {
    CPalette* previous = m_pPalette;
    m_pPalette = palette;
    // Deselecting with null is not recorded.
    if (palette != nullptr) {
        CString line;
        line.Format("SelectPalette %d entries", palette->GetEntryCount());
        Record(line);
    }
    return previous;
}

UINT CDC::RealizePalette() {
    Record("RealizePalette");
    return m_pPalette != nullptr ? static_cast<UINT>(m_pPalette->GetEntryCount()) : 0;
}

COLORREF CDC::SetTextColor(COLORREF color) {
    Record("SetTextColor " + colorText(color));
    return 0;
}

COLORREF CDC::SetBkColor(COLORREF color) {
    Record("SetBkColor " + colorText(color));
    return 0;
}

int CDC::SetBkMode(int mode) {
    Record(mode == TRANSPARENT ? "SetBkMode transparent" : "SetBkMode opaque");
    return OPAQUE;
}

BOOL CDC::TextOut(int x, int y, const CString& text) {
    CString line;
    line.Format("TextOut %d,%d \"%s\"", x, y, text.GetString());
    Record(line);
    return TRUE;
}

int CDC::DrawText(const CString& text, LPRECT rect, UINT) {
    if (rect == nullptr)
        return 0;
    Record("DrawText " + rectText(*rect) + " \"" + text + "\"");
    return 1;
}

void CDC::FillSolidRect(LPCRECT rect, COLORREF color) {
    if (rect != nullptr)
        Record("FillSolidRect " + rectText(*rect) + " " + colorText(color));
}

BOOL CDC::Rectangle(LPCRECT rect) {
    if (rect == nullptr)
        return FALSE;
    Record("Rectangle " + rectText(*rect));
    return TRUE;
}

CPoint CDC::MoveTo(int x, int y) {
    // Moving leaves no line of its own, because LineTo() writes both ends. MoveTo(5,5) and
    // LineTo(20,5) give "LineTo 5,5 20,5", and the next line starts at 20,5.
    CPoint previous = m_position;
    m_position = CPoint(x, y);
    return previous;
}

BOOL CDC::LineTo(int x, int y) {
    CString line;
    line.Format("LineTo %d,%d %d,%d", static_cast<int>(m_position.x),
                static_cast<int>(m_position.y), x, y);
    Record(line);
    m_position = CPoint(x, y);
    return TRUE;
}

void CDC::Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight) {
    if (rect != nullptr)
        Record("Draw3dRect " + rectText(*rect) + " " + colorText(topLeft) + " " +
               colorText(bottomRight));
}

BOOL CDC::DrawEdge(LPRECT rect, UINT edge, UINT) {
    if (rect == nullptr)
        return FALSE;
    // Any edge other than EDGE_SUNKEN is written as raised.
    Record("DrawEdge " + rectText(*rect) + (edge == EDGE_SUNKEN ? " sunken" : " raised"));
    return TRUE;
}

BOOL CDC::BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD) {
    // Equal source and target sizes make this a plain copy, so both calls leave the same form of
    // line.
    return StretchBlt(x, y, width, height, source, xSrc, ySrc, width, height, SRCCOPY);
}

BOOL CDC::StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                     int srcWidth, int srcHeight, DWORD) {
    if (source == nullptr)
        return FALSE;
    // A source without a bitmap still succeeds and is recorded as "none", whereas DrawBitmap()
    // fails on a bitmap without a handle.
    CString name = source->m_pBitmap != nullptr ? source->m_pBitmap->GetName() : CString("none");
    CString line;
    line.Format("Bitmap %s %d,%d %dx%d from %d,%d %dx%d", name.GetString(), x, y, width, height,
                xSrc, ySrc, srcWidth, srcHeight);
    Record(line);
    return TRUE;
}

BOOL CDC::DrawBitmap(const CBitmap& bitmap, int x, int y, int width, int height) {
    if (bitmap.GetSafeHandle() == nullptr)
        return FALSE;
    CString line;
    line.Format("Bitmap %s %d,%d %dx%d", bitmap.GetName().GetString(), x, y, width, height);
    Record(line);
    return TRUE;
}

CPaintDC::CPaintDC(CWnd* window) {
    // Passing true is what makes the destructor hand the lines to the window.
    BindWindow(window, true);
}

CClientDC::CClientDC(CWnd* window) {
    BindWindow(window, false);
}
