/*
 * Lets the user pick a colour index from cells the dialog paints itself. OnInitDialog reads the
 * colours, takes the areas from controls placed in the dialog template and divides them into
 * cells. m_cells, subscripted by colour index, serves both OnPaint and cellAt, so what is drawn
 * and what a click finds agree. Clicks and buttons only set colorIndex and call showColor, which
 * updates the text and has the window repainted.
 */
#include "inspect/KedvoUiDlgColor.h"

#include "CDC.h"
#include "CWnd.h"
#include "PxEdInput.h"
#include "util/KedvoModuleInstance.h"
#include "res/resource.h"
#include "util/KedvoText.h"

#include <vector>

namespace {

constexpr int kPaletteEntries = 255;
constexpr int kGridColumns = 24;
constexpr int kGridRows = 5;
constexpr int kByBlock = 0;
constexpr int kByLayer = 256;

// The left (or top) margin that centres n cells of the given size in the length.
int centringMargin(int length, int cells, int cellSize) {
    // The division rounds down: a length of 245 with 24 cells of 10 leaves 5, so the margin is 2
    // and the far end keeps 3.
    return (length - cells * cellSize) / 2;
}

PALETTEENTRY entryOf(COLORREF color) {
    PALETTEENTRY entry;
    // A COLORREF keeps red in its lowest byte, then green, then blue: 0x00FF8000 gives red 0,
    // green 128 and blue 255.
    entry.peRed = static_cast<BYTE>(color & 0xFF);
    entry.peGreen = static_cast<BYTE>((color >> 8) & 0xFF);
    entry.peBlue = static_cast<BYTE>((color >> 16) & 0xFF);
    return entry;
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiDlgColor, CPxUiDialog)
ON_WM_PAINT()
ON_WM_LBUTTONDOWN()
ON_BN_CLICKED(IDC_KEDVO_COLOR_BYLAYER, &KedvoUiDlgColor::OnByLayer)
ON_BN_CLICKED(IDC_KEDVO_COLOR_BYBLOCK, &KedvoUiDlgColor::OnByBlock)
END_MESSAGE_MAP()

KedvoUiDlgColor::KedvoUiDlgColor(CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_COLOR, parent, kedvoInstance()) {}

KedvoUiDlgColor::~KedvoUiDlgColor() = default;

// Fills m_colors, with the colour of index 7 in entry 0, and builds m_palette from its first
// entries. It must run before the first paint, which uses both.
void KedvoUiDlgColor::createPalette() {
    for (int i = 0; i < static_cast<int>(m_colors.size()); ++i)
        m_colors[static_cast<std::size_t>(i)] =
            static_cast<COLORREF>(pxedGetRGB(i == 0 ? 7 : i % 256));
    // LOGPALETTE declares one entry; the storage holds all of them behind the header.
    std::vector<BYTE> storage(sizeof(LOGPALETTE) + kPaletteEntries * sizeof(PALETTEENTRY));
    auto* logical = reinterpret_cast<LOGPALETTE*>(storage.data());
    logical->palVersion = 0x300;
    logical->palNumEntries = kPaletteEntries;
    for (int i = 0; i < kPaletteEntries; ++i)
        logical->palPalEntry[i] = entryOf(m_colors[static_cast<std::size_t>(i)]);
    m_palette.CreatePalette(logical);
}

CRect KedvoUiDlgColor::controlRect(int id) const {
    CRect rect;
    if (CWnd* control = GetDlgItem(id)) {
        control->GetWindowRect(&rect);
        // GetWindowRect answers in screen coordinates, while painting and mouse clicks use client
        // coordinates.
        ScreenToClient(&rect);
    }
    return rect;
}

BOOL KedvoUiDlgColor::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    createPalette();
    m_standardRect = controlRect(IDC_KEDVO_COLOR_STANDARD);
    m_grayRect = controlRect(IDC_KEDVO_COLOR_GRAYS);
    m_upperRect = controlRect(IDC_KEDVO_COLOR_UPPER);
    m_lowerRect = controlRect(IDC_KEDVO_COLOR_LOWER);
    m_swatchRect = controlRect(IDC_KEDVO_COLOR_SWATCH);
    // The two strips take indices 1 to 9 and 250 to 255, the grids 10 to 249, so each index from 1
    // to 255 gets one cell.
    layOutStrip(m_standardRect, 1, 9);
    layOutStrip(m_grayRect, 250, 6);
    layOutGrid(m_upperRect, true);
    layOutGrid(m_lowerRect, false);
    showColor();
    return TRUE;
}

void KedvoUiDlgColor::layOutStrip(const CRect& area, int firstIndex, int count) {
    // Whole pixels only: 9 cells in a width of 200 are 22 wide, and the 2 pixels left over give a
    // margin of 1.
    const int cellWidth = area.Width() / count;
    const int left = area.left + centringMargin(area.Width(), count, cellWidth);
    for (int i = 0; i < count; ++i)
        m_cells[static_cast<std::size_t>(firstIndex + i)] =
            CRect(left + i * cellWidth, area.top, left + (i + 1) * cellWidth, area.bottom);
}

// The upper grid holds the even indices 10 to 248 (column c, row r from the top: 18 - 2r +
// 10c), the lower one the odd indices 11 to 249 (11 + 2r + 10c).
void KedvoUiDlgColor::layOutGrid(const CRect& area, bool upper) {
    const int cellWidth = area.Width() / kGridColumns;
    const int cellHeight = area.Height() / kGridRows;
    const int left = area.left + centringMargin(area.Width(), kGridColumns, cellWidth);
    const int top = area.top + centringMargin(area.Height(), kGridRows, cellHeight);
    for (int c = 0; c < kGridColumns; ++c) {
        for (int r = 0; r < kGridRows; ++r) {
            // From top to bottom, the first upper column holds 18, 16, 14, 12, 10 and the first
            // lower one 11, 13, 15, 17, 19. The last columns are 248 to 240 and 241 to 249.
            const int index = upper ? 18 - 2 * r + 10 * c : 11 + 2 * r + 10 * c;
            m_cells[static_cast<std::size_t>(index)] =
                CRect(left + c * cellWidth, top + r * cellHeight, left + (c + 1) * cellWidth,
                      top + (r + 1) * cellHeight);
        }
    }
}

// Finds the area under the point first, then the cell within it. A point in the margin around the
// cells lies in an area but in no cell, and so gives -1.
int KedvoUiDlgColor::cellAt(CPoint point) const {
    const CRect* areas[] = {&m_standardRect, &m_grayRect, &m_upperRect, &m_lowerRect};
    for (const CRect* area : areas) {
        if (!area->PtInRect(point))
            continue;
        for (int index = 1; index < static_cast<int>(m_cells.size()); ++index) {
            const CRect& cell = m_cells[static_cast<std::size_t>(index)];
            // PtInRect leaves out the right and bottom edges, so neighbouring cells never both
            // match. The corner test keeps to cells that start in the area being searched.
            if (cell.PtInRect(point) && area->PtInRect(cell.TopLeft()))
                return index;
        }
    }
    return -1;
}

// ByLayer and ByBlock show the colour of the foreground (index 7), as the palette's entry 0.
COLORREF KedvoUiDlgColor::colorOf(int index) const {
    // Besides choosing the foreground colour, this test keeps 256 from being used as a subscript,
    // since m_colors ends at 255.
    if (index <= kByBlock || index >= kByLayer)
        return m_colors[0];
    return m_colors[static_cast<std::size_t>(index)];
}

void KedvoUiDlgColor::paintCell(CDC& dc, CRect rect, int index) const {
    dc.FillSolidRect(&rect, colorOf(index));
    dc.DrawEdge(&rect, EDGE_SUNKEN, BF_RECT);
}

void KedvoUiDlgColor::OnPaint() {
    CPaintDC dc(this);
    // On a palette display the palette must be selected and realized before anything is drawn with
    // its colours.
    dc.SelectPalette(&m_palette, FALSE);
    dc.RealizePalette();
    for (int index = 1; index < kByLayer; ++index)
        paintCell(dc, m_cells[static_cast<std::size_t>(index)], index);
    // colorIndex may be 0 or 256 here; colorOf handles both, whereas the loop above stays within
    // the indices that have cells.
    paintCell(dc, m_swatchRect, colorIndex);
}

void KedvoUiDlgColor::showColor() {
    CString text;
    SetDlgItemText(IDC_KEDVO_COLOR_TEXT, KedvoText::colorIndexText(colorIndex, text));
    // FALSE skips erasing the background, which avoids flicker; the cells and the swatch are
    // painted over completely anyway.
    Invalidate(FALSE);
}

void KedvoUiDlgColor::OnLButtonDown(UINT flags, CPoint point) {
    const int index = cellAt(point);
    if (index < 0) {
        (void)flags;
        // A click outside the cells leaves the choice alone and gets the standard handling of the
        // current message.
        Default();
        return;
    }
    colorIndex = index;
    showColor();
}

// cellAt yields only 1 to 255 or -1, so ByLayer and ByBlock can be chosen only through these two
// button handlers.
void KedvoUiDlgColor::OnByLayer() {
    colorIndex = kByLayer;
    showColor();
}

void KedvoUiDlgColor::OnByBlock() {
    colorIndex = kByBlock;
    showColor();
}

void kedvoTestColor() {
    KedvoUiDlgColor dialog(pxedGetVstlDwgView());
    dialog.DoModal();
}
