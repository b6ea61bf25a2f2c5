/*
 * Gives list box operations on a window handle that holds all the state; the class methods here
 * work directly on it. Adding, removing and searching go through the vstl_list helpers, while the
 * rest read or write the handle's items. There are two ways of selecting: a single-selection list
 * uses currentSelection, and a multiple-selection list uses a selected flag in each item plus the
 * caret. Methods meant for one kind return LB_ERR on the other.
 */
#include "CListBox.h"

#include "ui/VstlListItems.h"

namespace {

// Either style puts the list in the mode where items carry their own selected flags.
bool multiple(HWND list) {
    return (list->style & (LBS_EXTENDEDSEL | LBS_MULTIPLESEL)) != 0;
}

} // namespace

BOOL CListBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild("ListBox", "", style, rect, parent, id);
}

int CListBox::GetCount() const {
    return vstlIsWindow(m_hWnd) ? static_cast<int>(m_hWnd->items.size()) : LB_ERR;
}

int CListBox::AddString(LPCTSTR text) {
    // The handle is tested here because has is evaluated before insert is called.
    return vstl_list::insert(m_hWnd, -1, text, vstlIsWindow(m_hWnd) && m_hWnd->has(LBS_SORT));
}

int CListBox::InsertString(int index, LPCTSTR text) {
    // Passes false for sorting, so the requested position counts even in a list with LBS_SORT.
    return vstl_list::insert(m_hWnd, index, text, false);
}

int CListBox::DeleteString(UINT index) {
    return vstl_list::remove(m_hWnd, index);
}

void CListBox::ResetContent() {
    vstl_list::clear(m_hWnd);
}

int CListBox::FindString(int startAfter, LPCTSTR prefix) const {
    return vstl_list::find(m_hWnd, startAfter, prefix, false);
}

int CListBox::FindStringExact(int startAfter, LPCTSTR text) const {
    return vstl_list::find(m_hWnd, startAfter, text, true);
}

// Returns the length of the text, so an empty item gives 0 and a bad index gives LB_ERR with text
// unchanged.
int CListBox::GetText(int index, CString& text) const {
    if (!vstl_list::valid(m_hWnd, index))
        return LB_ERR;
    text = m_hWnd->items[static_cast<size_t>(index)].text.c_str();
    return text.GetLength();
}

int CListBox::GetTextLen(int index) const {
    CString text;
    return GetText(index, text);
}

// A bad index gives LB_ERR cast to the data type, which can't be told from an item that stores
// that same value.
DWORD_PTR CListBox::GetItemData(int index) const {
    return vstl_list::valid(m_hWnd, index) ? m_hWnd->items[static_cast<size_t>(index)].data
                                           : static_cast<DWORD_PTR>(LB_ERR);
}

int CListBox::SetItemData(int index, DWORD_PTR data) {
    if (!vstl_list::valid(m_hWnd, index))
        return LB_ERR;
    m_hWnd->items[static_cast<size_t>(index)].data = data;
    return 0;
}

void* CListBox::GetItemDataPtr(int index) const {
    return reinterpret_cast<void*>(GetItemData(index));
}

int CListBox::SetItemDataPtr(int index, void* data) {
    return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
}

int CListBox::GetCurSel() const {
    if (!vstlIsWindow(m_hWnd))
        return LB_ERR;
    // A multiple-selection list has no single current item, so the caret answers, whether or not
    // that item is selected.
    return multiple(m_hWnd) ? m_hWnd->caret : m_hWnd->currentSelection;
}

int CListBox::SetCurSel(int index) {
    if (!vstlIsWindow(m_hWnd) || multiple(m_hWnd))
        return LB_ERR;
    return vstl_list::setCurrent(m_hWnd, index);
}

int CListBox::GetSel(int index) const {
    if (!vstl_list::valid(m_hWnd, index))
        return LB_ERR;
    if (!multiple(m_hWnd))
        return m_hWnd->currentSelection == index ? 1 : 0;
    return m_hWnd->items[static_cast<size_t>(index)].selected ? 1 : 0;
}

// index -1 selects or clears every item.
int CListBox::SetSel(int index, BOOL select) {
    // Single-selection lists are refused here and use SetCurSel instead.
    if (!vstlIsWindow(m_hWnd) || !multiple(m_hWnd))
        return LB_ERR;
    // Changing all items leaves the caret alone, while changing one item moves the caret to it,
    // even when it is being cleared.
    if (index == -1) {
        for (VstlListBoxItem& item : m_hWnd->items)
            item.selected = select != FALSE;
        return 0;
    }
    if (!vstl_list::valid(m_hWnd, index))
        return LB_ERR;
    m_hWnd->items[static_cast<size_t>(index)].selected = select != FALSE;
    m_hWnd->caret = index;
    return 0;
}

// Both ends are included. It stops at the first bad index and keeps the changes made so far: with
// five items, the range 3 to 6 changes 3 and 4, then returns LB_ERR. If first is above last,
// nothing changes and the result is 0.
int CListBox::SelItemRange(BOOL select, int first, int last) {
    for (int index = first; index <= last; ++index) {
        if (SetSel(index, select) == LB_ERR)
            return LB_ERR;
    }
    return 0;
}

int CListBox::GetSelCount() const {
    if (!vstlIsWindow(m_hWnd) || !multiple(m_hWnd))
        return LB_ERR;
    return static_cast<int>(
        std::count_if(m_hWnd->items.begin(), m_hWnd->items.end(),
                      [](const VstlListBoxItem& item) { return item.selected; }));
}

int CListBox::GetSelItems(int maxItems, LPINT indices) const {
    if (!vstlIsWindow(m_hWnd) || !multiple(m_hWnd) || indices == nullptr)
        return LB_ERR;
    int count = 0;
    // Writes indices in ascending order and stops at maxItems, so three selected items with room
    // for two give 2.
    for (size_t i = 0; i < m_hWnd->items.size() && count < maxItems; ++i) {
        if (m_hWnd->items[i].selected)
            indices[count++] = static_cast<int>(i);
    }
    return count;
}

int CListBox::GetCaretIndex() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->caret : LB_ERR;
}

int CListBox::SetCaretIndex(int index, BOOL) {
    if (!vstl_list::valid(m_hWnd, index))
        return LB_ERR;
    m_hWnd->caret = index;
    return 0;
}

int CListBox::GetTopIndex() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->topIndex : LB_ERR;
}

int CListBox::SetTopIndex(int index) {
    if (!vstl_list::valid(m_hWnd, index))
        return LB_ERR;
    m_hWnd->topIndex = index;
    return 0;
}

BOOL CListBox::SetTabStops() {
    return SetTabStops(32);
}

BOOL CListBox::SetTabStops(const int& stop) {
    return SetTabStops(1, &stop);
}

BOOL CListBox::SetTabStops(int count, const int* stops) {
    // A null pointer is accepted with a count of 0, which clears the tab stops. The shorter
    // overloads end up here too.
    if (!vstlIsWindow(m_hWnd) || (count > 0 && stops == nullptr))
        return FALSE;
    m_hWnd->tabStops.assign(stops, stops + count);
    return TRUE;
}
