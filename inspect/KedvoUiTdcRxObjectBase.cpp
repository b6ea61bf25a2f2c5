/*
 * Collects the rows of a property page in two string lists and copies them into a two-column
 * report list. A page sets the columns up once, then for each object clears the lists, adds values
 * and section headers, and fills the control. Each add appends to both lists, so equal positions
 * always belong to the same row.
 */
#include "inspect/KedvoUiTdcRxObjectBase.h"

#include "CListCtrl.h"

KedvoUiTdcRxObjectBase::KedvoUiTdcRxObjectBase() = default;

void KedvoUiTdcRxObjectBase::setUpFieldValueColumns(CListCtrl& list) {
    CRect rect;
    list.GetClientRect(&rect);
    const int width = rect.right - rect.left;
    LVCOLUMN column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.cx = width / 2;
    column.pszText = const_cast<LPTSTR>("Field");
    column.iSubItem = 0;
    list.InsertColumn(0, &column);
    // Leaves room for a vertical scroll bar: a client width of 401 with a bar of 17 gives columns
    // of 200 and 184.
    column.cx = width - width / 2 - GetSystemMetrics(SM_CXVSCROLL);
    column.pszText = const_cast<LPTSTR>("Value");
    column.iSubItem = 1;
    list.InsertColumn(1, &column);
}

void KedvoUiTdcRxObjectBase::addFieldValue(const char* field, const char* value, bool quote) {
    fieldTexts.AddTail(CString(field != nullptr ? field : ""));
    CString text;
    if (value == nullptr)
        text = "(NULL)";
    else if (quote)
        text.Format("\"%s\"", value);
    else
        text = value;
    valueTexts.AddTail(text);
}

void KedvoUiTdcRxObjectBase::addSectionHeader(const char* className) {
    CString header;
    header.Format("------ %s ------", className);
    fieldTexts.AddTail(header);
    // The empty value keeps the two lists equally long; without it later values would move up a
    // row.
    valueTexts.AddTail(CString());
}

void KedvoUiTdcRxObjectBase::clearFieldValues() {
    fieldTexts.RemoveAll();
    valueTexts.RemoveAll();
}

void KedvoUiTdcRxObjectBase::fillFieldValueList(CListCtrl& list) {
    LockWindowUpdate();
    list.DeleteAllItems();
    POSITION fieldPos = fieldTexts.GetHeadPosition();
    POSITION valuePos = valueTexts.GetHeadPosition();
    for (int row = 0; fieldPos != nullptr && valuePos != nullptr; ++row) {
        list.InsertItem(row, fieldTexts.GetNext(fieldPos));
        list.SetItemText(row, 1, valueTexts.GetNext(valuePos));
    }
    UnlockWindowUpdate();
}
