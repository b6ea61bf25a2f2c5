/*
 * Keeps a report list entirely in its window handle: columns, rows with their cell texts, state
 * bits and data, the selection mark and the top row. The methods check the window and the index
 * first and answer with FALSE, 0, -1 or an empty text when there is nothing to work on. A row may
 * hold fewer texts than there are columns, and the missing cells read as empty. Inserting and
 * deleting keep cells under their columns and the selection mark on its row. State changes go
 * through SetItemState, which keeps the rules for focus and single selection.
 */
#include "CListCtrl.h"

#include "ui/PxWindowHandle.h"

#include <algorithm>

namespace {

// Also false for -1, so methods that use -1 for all rows have to test for it themselves.
bool validRow(HWND list, int index) {
    return vstlIsWindow(list) && index >= 0 && index < static_cast<int>(list->rows.size());
}

// Text width in pixels of the host's dialog font: the average character width.
int textWidth(HWND list, const std::string& text) {
    // The 12 extra pixels are added to any text, even an empty one. With baseUnitX at 6, "Name"
    // needs 4 * 6 + 12 = 36 pixels.
    return static_cast<int>(text.size()) * list->baseUnitX + 12;
}

} // namespace

BOOL CListCtrl::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild("SysListView32", "", style, rect, parent, id);
}

DWORD CListCtrl::GetExtendedStyle() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->listExStyle : 0;
}

DWORD CListCtrl::SetExtendedStyle(DWORD exStyle) {
    if (!vstlIsWindow(m_hWnd))
        return 0;
    DWORD previous = m_hWnd->listExStyle;
    m_hWnd->listExStyle = exStyle;
    return previous;
}

int CListCtrl::InsertColumn(int index, const LVCOLUMN* column) {
    if (column == nullptr)
        return -1;
    // Fields not named in the mask get defaults: an empty heading, left alignment, and -1, which
    // makes the other overload size the column by its heading.
    return InsertColumn(index, (column->mask & LVCF_TEXT) ? column->pszText : "",
                        (column->mask & LVCF_FMT) ? column->fmt : LVCFMT_LEFT,
                        (column->mask & LVCF_WIDTH) ? column->cx : -1);
}

int CListCtrl::InsertColumn(int index, LPCTSTR heading, int format, int width, int) {
    if (!vstlIsWindow(m_hWnd) || index < 0)
        return -1;
    auto& columns = m_hWnd->columns;
    // An index past the end appends: 99 in a list of three columns becomes 3, and that real
    // position is returned.
    size_t at = std::min(static_cast<size_t>(index), columns.size());
    std::string text = heading != nullptr ? heading : "";
    columns.insert(columns.begin() + static_cast<std::ptrdiff_t>(at),
                   VstlListColumn{text, width < 0 ? textWidth(m_hWnd, text) : width, format});
    // Existing cells must move along with their columns. A row with texts A and B becomes A,
    // empty, B when a column is inserted at 1. Inserting at 2 leaves that row alone, because a
    // missing cell already reads as empty.
    for (VstlListRow& row : m_hWnd->rows) {
        if (row.texts.size() > at)
            row.texts.insert(row.texts.begin() + static_cast<std::ptrdiff_t>(at), std::string());
    }
    return static_cast<int>(at);
}

BOOL CListCtrl::DeleteColumn(int index) {
    if (!vstlIsWindow(m_hWnd) || index < 0 || index >= GetColumnCount())
        return FALSE;
    m_hWnd->columns.erase(m_hWnd->columns.begin() + index);
    // The cell goes together with its column, or the later texts would slip under the wrong
    // headings. Rows too short to have that cell need no change.
    for (VstlListRow& row : m_hWnd->rows) {
        if (static_cast<int>(row.texts.size()) > index)
            row.texts.erase(row.texts.begin() + index);
    }
    return TRUE;
}

int CListCtrl::GetColumnCount() const {
    return vstlIsWindow(m_hWnd) ? static_cast<int>(m_hWnd->columns.size()) : 0;
}

int CListCtrl::GetColumnWidth(int index) const {
    if (!vstlIsWindow(m_hWnd) || index < 0 || index >= GetColumnCount())
        return 0;
    return m_hWnd->columns[static_cast<size_t>(index)].width;
}

// LVSCW_AUTOSIZE fits the widest text of the column, LVSCW_AUTOSIZE_USEHEADER also the
// heading.
BOOL CListCtrl::SetColumnWidth(int index, int width) {
    if (!vstlIsWindow(m_hWnd) || index < 0 || index >= GetColumnCount())
        return FALSE;
    VstlListColumn& column = m_hWnd->columns[static_cast<size_t>(index)];
    // Both constants are negative, so they have to be recognised before the width is limited to 0
    // or more below.
    if (width == LVSCW_AUTOSIZE || width == LVSCW_AUTOSIZE_USEHEADER) {
        // Without the heading the search starts at 0, so LVSCW_AUTOSIZE on a list without rows
        // gives a column of width 0.
        int widest = width == LVSCW_AUTOSIZE_USEHEADER ? textWidth(m_hWnd, column.text) : 0;
        for (const VstlListRow& row : m_hWnd->rows) {
            if (static_cast<int>(row.texts.size()) > index)
                widest = std::max(widest, textWidth(m_hWnd, row.texts[static_cast<size_t>(index)]));
        }
        width = widest;
    }
    column.width = std::max(width, 0);
    return TRUE;
}

BOOL CListCtrl::GetColumn(int index, LVCOLUMN* column) const {
    if (column == nullptr || !vstlIsWindow(m_hWnd) || index < 0 || index >= GetColumnCount())
        return FALSE;
    const VstlListColumn& source = m_hWnd->columns[static_cast<size_t>(index)];
    // Format, width and column number are filled in whatever the mask says; only the text depends
    // on it and on a usable buffer.
    column->fmt = source.format;
    column->cx = source.width;
    column->iSubItem = index;
    if ((column->mask & LVCF_TEXT) && column->pszText != nullptr && column->cchTextMax > 0) {
        // One place is kept for the terminator, which string::copy does not write. With cchTextMax
        // at 5, "Description" comes back as "Desc".
        size_t count = std::min(source.text.size(), static_cast<size_t>(column->cchTextMax - 1));
        source.text.copy(column->pszText, count);
        column->pszText[count] = '\0';
    }
    return TRUE;
}

int CListCtrl::GetItemCount() const {
    return vstlIsWindow(m_hWnd) ? static_cast<int>(m_hWnd->rows.size()) : 0;
}

int CListCtrl::InsertItem(const LVITEM* item) {
    if (item == nullptr)
        return -1;
    return InsertItem(item->mask, item->iItem, item->pszText, item->state, item->stateMask,
                      item->iImage, item->lParam);
}

int CListCtrl::InsertItem(int index, LPCTSTR text) {
    return InsertItem(LVIF_TEXT, index, text, 0, 0, 0, 0);
}

// The unnamed int is the image index, which is accepted but not stored. Text and data count only
// when the mask names them; otherwise the row starts with an empty text and 0.
int CListCtrl::InsertItem(UINT mask, int index, LPCTSTR text, UINT state, UINT stateMask, int,
                          LPARAM data) {
    if (!vstlIsWindow(m_hWnd) || index < 0)
        return -1;
    auto& rows = m_hWnd->rows;
    size_t at = std::min(static_cast<size_t>(index), rows.size());
    VstlListRow row;
    row.texts.push_back((mask & LVIF_TEXT) && text != nullptr ? text : "");
    row.data = (mask & LVIF_PARAM) ? data : 0;
    rows.insert(rows.begin() + static_cast<std::ptrdiff_t>(at), std::move(row));
    // The mark stays with its row: a mark at 2 becomes 3 when a row is inserted at 1. A mark of -1
    // is below any position and stays.
    if (m_hWnd->selectionMark >= static_cast<int>(at))
        ++m_hWnd->selectionMark;
    // The state is set only after the row is in place and the mark has moved. That way selecting
    // the new row also deselects the others in a single-selection list and puts the mark on it.
    if (mask & LVIF_STATE)
        SetItemState(static_cast<int>(at), state, stateMask);
    return static_cast<int>(at);
}

BOOL CListCtrl::SetItemText(int index, int subItem, LPCTSTR text) {
    if (!validRow(m_hWnd, index) || subItem < 0)
        return FALSE;
    auto& texts = m_hWnd->rows[static_cast<size_t>(index)].texts;
    // Cells are created on demand: writing sub-item 3 of a row with one text makes it four long,
    // with 1 and 2 empty.
    if (static_cast<int>(texts.size()) <= subItem)
        texts.resize(static_cast<size_t>(subItem) + 1);
    texts[static_cast<size_t>(subItem)] = text != nullptr ? text : "";
    return TRUE;
}

CString CListCtrl::GetItemText(int index, int subItem) const {
    if (!validRow(m_hWnd, index) || subItem < 0)
        return CString();
    const auto& texts = m_hWnd->rows[static_cast<size_t>(index)].texts;
    return static_cast<int>(texts.size()) > subItem ? CString(texts[static_cast<size_t>(subItem)])
                                                    : CString();
}

BOOL CListCtrl::SetItem(const LVITEM* item) {
    if (item == nullptr || !validRow(m_hWnd, item->iItem))
        return FALSE;
    if (item->mask & LVIF_TEXT)
        SetItemText(item->iItem, item->iSubItem, item->pszText);
    if (item->mask & LVIF_PARAM)
        m_hWnd->rows[static_cast<size_t>(item->iItem)].data = item->lParam;
    if (item->mask & LVIF_STATE)
        SetItemState(item->iItem, item->state, item->stateMask);
    return TRUE;
}

BOOL CListCtrl::GetItem(LVITEM* item) const {
    if (item == nullptr || !validRow(m_hWnd, item->iItem))
        return FALSE;
    const VstlListRow& row = m_hWnd->rows[static_cast<size_t>(item->iItem)];
    if (item->mask & LVIF_PARAM)
        item->lParam = row.data;
    // Reports only the state bits the caller asked for in stateMask.
    if (item->mask & LVIF_STATE)
        item->state = row.state & item->stateMask;
    if ((item->mask & LVIF_TEXT) && item->pszText != nullptr && item->cchTextMax > 0) {
        CString text = GetItemText(item->iItem, item->iSubItem);
        // Cuts the text to fit the buffer and its terminator, as GetColumn does.
        size_t count = std::min(static_cast<size_t>(text.GetLength()),
                                static_cast<size_t>(item->cchTextMax - 1));
        text.str().copy(item->pszText, count);
        item->pszText[count] = '\0';
    }
    return TRUE;
}

DWORD_PTR CListCtrl::GetItemData(int index) const {
    return validRow(m_hWnd, index)
               ? static_cast<DWORD_PTR>(m_hWnd->rows[static_cast<size_t>(index)].data)
               : 0;
}

BOOL CListCtrl::SetItemData(int index, DWORD_PTR data) {
    if (!validRow(m_hWnd, index))
        return FALSE;
    m_hWnd->rows[static_cast<size_t>(index)].data = static_cast<LPARAM>(data);
    return TRUE;
}

BOOL CListCtrl::DeleteItem(int index) {
    if (!validRow(m_hWnd, index))
        return FALSE;
    m_hWnd->rows.erase(m_hWnd->rows.begin() + index);
    // Deleting the marked row leaves no mark. Deleting a row above it moves the mark up: with the
    // mark at 4, deleting row 2 gives 3.
    if (m_hWnd->selectionMark == index)
        m_hWnd->selectionMark = -1;
    else if (m_hWnd->selectionMark > index)
        --m_hWnd->selectionMark;
    return TRUE;
}

BOOL CListCtrl::DeleteAllItems() {
    if (!vstlIsWindow(m_hWnd))
        return FALSE;
    m_hWnd->rows.clear();
    m_hWnd->selectionMark = -1;
    return TRUE;
}

UINT CListCtrl::GetItemState(int index, UINT mask) const {
    return validRow(m_hWnd, index) ? m_hWnd->rows[static_cast<size_t>(index)].state & mask : 0;
}

// index -1 changes every row. Selecting a row of a single-selection list clears the others,
// and one row at most has the focus.
BOOL CListCtrl::SetItemState(int index, UINT state, UINT mask) {
    if (!vstlIsWindow(m_hWnd) || (index != -1 && !validRow(m_hWnd, index)))
        return FALSE;
    auto& rows = m_hWnd->rows;
    bool single = m_hWnd->has(LVS_SINGLESEL);
    for (size_t i = 0; i < rows.size(); ++i) {
        bool target = index == -1 || static_cast<int>(i) == index;
        if (target) {
            // Only bits in mask change. A focused and selected row given state 0 with mask
            // LVIS_SELECTED loses the selection and keeps the focus.
            rows[i].state = (rows[i].state & ~mask) | (state & mask);
            continue;
        }
        // Other rows lose the focus only when this call gives it to the target; taking it away
        // from the target leaves them as they are.
        if ((mask & LVIS_FOCUSED) && (state & LVIS_FOCUSED))
            rows[i].state &= ~LVIS_FOCUSED;
        if (single && (mask & LVIS_SELECTED) && (state & LVIS_SELECTED))
            rows[i].state &= ~LVIS_SELECTED;
    }
    // Only selecting one particular row moves the mark; deselecting it or changing all rows at
    // once does not.
    if (index != -1 && (mask & LVIS_SELECTED) && (state & LVIS_SELECTED))
        m_hWnd->selectionMark = index;
    return TRUE;
}

UINT CListCtrl::GetSelectedCount() const {
    if (!vstlIsWindow(m_hWnd))
        return 0;
    return static_cast<UINT>(
        std::count_if(m_hWnd->rows.begin(), m_hWnd->rows.end(),
                      [](const VstlListRow& row) { return (row.state & LVIS_SELECTED) != 0; }));
}

int CListCtrl::GetNextItem(int start, int flags) const {
    if (!vstlIsWindow(m_hWnd))
        return -1;
    // Other flags are ignored. If both of these are given, a row needs both, and if neither is
    // given the next row matches whatever its state.
    UINT wanted = static_cast<UINT>(flags) & (LVNI_SELECTED | LVNI_FOCUSED);
    // The search begins after start, so -1 begins at the first row, and passing in the last result
    // walks through the matches one by one.
    for (int i = start + 1; i < GetItemCount(); ++i) {
        if ((m_hWnd->rows[static_cast<size_t>(i)].state & wanted) == wanted)
            return i;
    }
    return -1;
}

int CListCtrl::GetSelectionMark() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->selectionMark : -1;
}

int CListCtrl::SetSelectionMark(int index) {
    if (!vstlIsWindow(m_hWnd))
        return -1;
    int previous = m_hWnd->selectionMark;
    m_hWnd->selectionMark = index;
    return previous;
}

// Scrolls so that the row is among the rows shown.
BOOL CListCtrl::EnsureVisible(int index, BOOL) {
    if (!validRow(m_hWnd, index))
        return FALSE;
    // At least one row is assumed. With 0, a very low list would scroll to index + 1, just past
    // the wanted row.
    int perPage = std::max(GetCountPerPage(), 1);
    if (index < m_hWnd->topIndex)
        m_hWnd->topIndex = index;
    else if (index >= m_hWnd->topIndex + perPage)
        m_hWnd->topIndex = index - perPage + 1;
    return TRUE;
}

int CListCtrl::GetTopIndex() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->topIndex : 0;
}

// Rows are one line of the dialog font high, below a header of the same height.
int CListCtrl::GetCountPerPage() const {
    if (!vstlIsWindow(m_hWnd))
        return 0;
    int rowHeight = m_hWnd->baseUnitY + 2;
    // The header takes one row height off first. With baseUnitY at 13 a row is 15 high, so a
    // height of 100 shows (100 - 15) / 15 = 5 full rows. The lower limit covers lists shorter than
    // their header.
    return std::max((m_hWnd->rect.Height() - rowHeight) / rowHeight, 0);
}
