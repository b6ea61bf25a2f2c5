/*
 * A combo box keeps its items, selection and edit text in the window record, and leaves list work
 * to the vstl_list helpers. The methods here add what is special to a combo box, above all keeping
 * the edit text in step with the selection.
 */
#include "CComboBox.h"

#include "ui/VstlListItems.h"

BOOL CComboBox::Create(DWORD style, const RECT& rect, CWnd* parent, UINT id) {
    return CreateChild("ComboBox", "", style, rect, parent, id);
}

int CComboBox::GetCount() const {
    return vstlIsWindow(m_hWnd) ? static_cast<int>(m_hWnd->items.size()) : CB_ERR;
}

int CComboBox::AddString(LPCTSTR text) {
    // The window test comes first because has() is called through the handle. InsertString()
    // passes false instead, so CBS_SORT has no say there.
    return vstl_list::insert(m_hWnd, -1, text, vstlIsWindow(m_hWnd) && m_hWnd->has(CBS_SORT));
}

int CComboBox::InsertString(int index, LPCTSTR text) {
    return vstl_list::insert(m_hWnd, index, text, false);
}

int CComboBox::DeleteString(UINT index) {
    return vstl_list::remove(m_hWnd, index);
}

void CComboBox::ResetContent() {
    vstl_list::clear(m_hWnd);
    // Otherwise the edit part would still show an item that is gone.
    if (vstlIsWindow(m_hWnd))
        m_hWnd->text.clear();
}

int CComboBox::FindString(int startAfter, LPCTSTR prefix) const {
    return vstl_list::find(m_hWnd, startAfter, prefix, false);
}

int CComboBox::FindStringExact(int startAfter, LPCTSTR text) const {
    return vstl_list::find(m_hWnd, startAfter, text, true);
}

int CComboBox::SelectString(int startAfter, LPCTSTR prefix) {
    int index = FindString(startAfter, prefix);
    // When nothing matches, the current selection and text stay as they were.
    return index < 0 ? CB_ERR : SetCurSel(index);
}

void CComboBox::GetLBText(int index, CString& text) const {
    // An index out of range gives an empty string, not an error.
    text = vstl_list::valid(m_hWnd, index) ? m_hWnd->items[static_cast<size_t>(index)].text.c_str()
                                           : "";
}

int CComboBox::GetLBTextLen(int index) const {
    return vstl_list::valid(m_hWnd, index)
               ? static_cast<int>(m_hWnd->items[static_cast<size_t>(index)].text.size())
               : CB_ERR;
}

DWORD_PTR CComboBox::GetItemData(int index) const {
    // The error value is CB_ERR cast to DWORD_PTR, so item data of that same value cannot be told
    // from a failure.
    return vstl_list::valid(m_hWnd, index) ? m_hWnd->items[static_cast<size_t>(index)].data
                                           : static_cast<DWORD_PTR>(CB_ERR);
}

int CComboBox::SetItemData(int index, DWORD_PTR data) {
    if (!vstl_list::valid(m_hWnd, index))
        return CB_ERR;
    m_hWnd->items[static_cast<size_t>(index)].data = data;
    return 0;
}

void* CComboBox::GetItemDataPtr(int index) const {
    // A bad index therefore gives CB_ERR as a pointer, not null.
    return reinterpret_cast<void*>(GetItemData(index));
}

int CComboBox::SetItemDataPtr(int index, void* data) {
    return SetItemData(index, reinterpret_cast<DWORD_PTR>(data));
}

int CComboBox::GetCurSel() const {
    return vstlIsWindow(m_hWnd) ? m_hWnd->currentSelection : CB_ERR;
}

// The edit part shows the selected item's text.
int CComboBox::SetCurSel(int index) {
    int result = vstl_list::setCurrent(m_hWnd, index);
    // An index that is not valid, such as -1, empties the text.
    if (vstlIsWindow(m_hWnd))
        m_hWnd->text = vstl_list::valid(m_hWnd, index)
                           ? m_hWnd->items[static_cast<size_t>(index)].text
                           : std::string();
    return result;
}

void CComboBox::ShowDropDown(BOOL) {}
