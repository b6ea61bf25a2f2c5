// CPoint, CSize and CRect: the window layer's points, sizes and rectangles, in pixels.
#pragma once

#include "PxWinDefs.h"

// Adds constructors, comparison and arithmetic to the plain POINT, SIZE and RECT structs without
// adding data members, so the objects pass wherever the structs are expected. Rectangles are
// half-open: right and bottom lie just outside, which lets widths be plain differences.
class CPoint : public POINT {
public:
    CPoint() = default;
    CPoint(int initX, int initY) {
        x = initX;
        y = initY;
    }
    CPoint(POINT point) : POINT(point) {}
    void Offset(int dx, int dy) {
        x += dx;
        y += dy;
    }
    bool operator==(const CPoint& other) const { return x == other.x && y == other.y; }
};

class CSize : public SIZE {
public:
    CSize() = default;
    CSize(int initCx, int initCy) {
        cx = initCx;
        cy = initCy;
    }
    bool operator==(const CSize& other) const { return cx == other.cx && cy == other.cy; }
};

class CRect : public RECT {
public:
    CRect() = default;
    CRect(int l, int t, int r, int b) {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    CRect(const RECT& rect) : RECT(rect) {}
    CRect(POINT topLeft, SIZE size)
        : CRect(topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy) {}

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    CPoint TopLeft() const { return CPoint(left, top); }
    CPoint BottomRight() const { return CPoint(right, bottom); }
    // Integer division drops the half pixel toward zero: edges 0 and 5 give 2, edges -3 and 0 give
    // -1.
    CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
    // Crossed edges count as empty too, since their width or height is negative.
    bool IsRectEmpty() const { return Width() <= 0 || Height() <= 0; }
    bool PtInRect(POINT point) const {
        return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
    }
    void SetRect(int l, int t, int r, int b) { *this = CRect(l, t, r, b); }
    void OffsetRect(int dx, int dy) {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }
    // Moves both opposite edges, so the width shrinks by twice dx. Nothing stops them crossing:
    // left 0, right 10 and dx 6 give 6 and 4, width -2.
    void DeflateRect(int dx, int dy) {
        left += dx;
        right -= dx;
        top += dy;
        bottom -= dy;
    }
    void InflateRect(int dx, int dy) { DeflateRect(-dx, -dy); }
    bool operator==(const CRect& other) const {
        return left == other.left && top == other.top && right == other.right &&
               bottom == other.bottom;
    }
    // Hands out this object itself, so a callee writing through the pointer changes the rectangle.
    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }
};
