// CDC: a device context. Nothing is rasterised; every drawing call is recorded as one line of
// text ("TextOut 4,2 \"OK\""), and a window's painting keeps the record of its last paint.
#pragma once

#include "CBitmap.h"
#include "CRect.h"
#include "CString.h"

#include <vector>

class CWnd;

inline constexpr int TRANSPARENT = 1;
inline constexpr int OPAQUE = 2;
inline constexpr DWORD SRCCOPY = 0x00CC0020;
inline constexpr UINT DT_LEFT = 0x0;
inline constexpr UINT DT_CENTER = 0x1;
inline constexpr UINT DT_RIGHT = 0x2;
inline constexpr UINT DT_VCENTER = 0x4;
inline constexpr UINT DT_SINGLELINE = 0x20;
inline constexpr UINT EDGE_RAISED = 0x5;
inline constexpr UINT EDGE_SUNKEN = 0xA;
inline constexpr UINT BF_RECT = 0xF;

class CDC : public CObject {
public:
    CDC();
    ~CDC() override;
    CDC(const CDC&) = delete;
    CDC& operator=(const CDC&) = delete;

    HDC m_hDC = nullptr;
    static CDC* FromHandle(HDC dc);

    BOOL CreateCompatibleDC(CDC* other);
    BOOL DeleteDC();

    CBitmap* SelectObject(CBitmap* bitmap);
    CPalette* SelectPalette(CPalette* palette, BOOL forceBackground);
    UINT RealizePalette();
    COLORREF SetTextColor(COLORREF color);
    COLORREF SetBkColor(COLORREF color);
    int SetBkMode(int mode);

    BOOL TextOut(int x, int y, const CString& text);
    int DrawText(const CString& text, LPRECT rect, UINT format);
    void FillSolidRect(LPCRECT rect, COLORREF color);
    BOOL Rectangle(LPCRECT rect);
    CPoint MoveTo(int x, int y);
    BOOL LineTo(int x, int y);
    void Draw3dRect(LPCRECT rect, COLORREF topLeft, COLORREF bottomRight);
    BOOL DrawEdge(LPRECT rect, UINT edge, UINT flags);
    BOOL BitBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc, DWORD rop);
    BOOL StretchBlt(int x, int y, int width, int height, CDC* source, int xSrc, int ySrc,
                    int srcWidth, int srcHeight, DWORD rop);
    // Draws a bitmap directly (the device-independent pixel copy).
    BOOL DrawBitmap(const CBitmap& bitmap, int x, int y, int width, int height);

    // What was drawn, one line per call, in order.
    const std::vector<CString>& GetRecord() const { return m_record; }

protected:
    void Record(const CString& line);
    void BindWindow(CWnd* window, bool paint);

private:
    std::vector<CString> m_record;
    CBitmap* m_pBitmap = nullptr;
    CPalette* m_pPalette = nullptr;
    CPoint m_position;
    HWND m_hWndTarget = nullptr;
    bool m_bPaint = false;
};

// The device context of a WM_PAINT: its record becomes the window's paint record.
class CPaintDC : public CDC {
public:
    explicit CPaintDC(CWnd* window);
};

// A device context on a window's client area outside painting.
class CClientDC : public CDC {
public:
    explicit CClientDC(CWnd* window);
};
