// The colour index picker: the standard colours, the grey shades and the full palette as
// cells to click, ByLayer and ByBlock, and a swatch of the chosen colour.
#pragma once

#include "CBitmap.h"
#include "CPxUiDialog.h"
#include "CRect.h"

#include <array>

class CDC;

class KedvoUiDlgColor : public CPxUiDialog {
public:
    explicit KedvoUiDlgColor(CWnd* parent);
    ~KedvoUiDlgColor() override;

    BOOL OnInitDialog() override;

    // The chosen index: 1 to 255, 0 for ByBlock, 256 for ByLayer.
    int colorIndex = 1;

protected:
    afx_msg void OnPaint();
    afx_msg void OnLButtonDown(UINT flags, CPoint point);
    afx_msg void OnByLayer();
    afx_msg void OnByBlock();

private:
    void createPalette();
    CRect controlRect(int id) const;
    // The cells of a strip of consecutive indices, or of a palette grid.
    void layOutStrip(const CRect& area, int firstIndex, int count);
    void layOutGrid(const CRect& area, bool upper);
    // The index of the cell under the point, -1 outside every cell.
    int cellAt(CPoint point) const;
    COLORREF colorOf(int index) const;
    void paintCell(CDC& dc, CRect rect, int index) const;
    void showColor();

    CPalette m_palette;
    std::array<COLORREF, 256> m_colors{};
    // Index 0 (ByBlock) has no cell.
    std::array<CRect, 256> m_cells{};
    CRect m_standardRect;
    CRect m_grayRect;
    CRect m_upperRect;
    CRect m_lowerRect;
    CRect m_swatchRect;

    DECLARE_MESSAGE_MAP()
};

// The command "KedvoTestColor": the picker, modal, with the drawing view as parent.
void kedvoTestColor();
