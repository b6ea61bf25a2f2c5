#include "inspect/KedvoUiTdcRxObjectBase.h"

#include "CListCtrl.h"

namespace {

constexpr const char* kHeaderStart = "------ ";
constexpr const char* kHeaderEnd = " ------";
constexpr const char* kChangedMark = "* ";

// The class a section header row names, or "" for another row.
std::string headerClass(const CString& field, const CString& value) {
    const std::string text(field);
    const std::string start(kHeaderStart), end(kHeaderEnd);
    if (!value.IsEmpty() || text.size() < start.size() + end.size() ||
        text.compare(0, start.size(), start) != 0 ||
        text.compare(text.size() - end.size(), end.size(), end) != 0)
        return std::string();
    return text.substr(start.size(), text.size() - start.size() - end.size());
}

} // namespace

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
    header.Format("%s%s%s", kHeaderStart, className, kHeaderEnd);
    fieldTexts.AddTail(header);
    valueTexts.AddTail(CString());
}

void KedvoUiTdcRxObjectBase::clearFieldValues() {
    fieldTexts.RemoveAll();
    valueTexts.RemoveAll();
    m_markedRows.clear();
}

void KedvoUiTdcRxObjectBase::fillFieldValueList(CListCtrl& list) {
    LockWindowUpdate();
    list.DeleteAllItems();
    POSITION fieldPos = fieldTexts.GetHeadPosition();
    POSITION valuePos = valueTexts.GetHeadPosition();
    for (int row = 0; fieldPos != nullptr && valuePos != nullptr; ++row) {
        const CString& field = fieldTexts.GetNext(fieldPos);
        list.InsertItem(row, m_markedRows.count(row) != 0 ? kChangedMark + field : field);
        list.SetItemText(row, 1, valueTexts.GetNext(valuePos));
    }
    UnlockWindowUpdate();
}

KedvoPageRows KedvoUiTdcRxObjectBase::pageRows() const {
    KedvoPageRows rows;
    std::string section;
    POSITION fieldPos = fieldTexts.GetHeadPosition();
    POSITION valuePos = valueTexts.GetHeadPosition();
    while (fieldPos != nullptr && valuePos != nullptr) {
        const CString& field = fieldTexts.GetNext(fieldPos);
        const CString& value = valueTexts.GetNext(valuePos);
        KedvoPageRow row;
        row.field = static_cast<const char*>(field);
        row.value = static_cast<const char*>(value);
        if (std::string name = headerClass(field, value); !name.empty()) {
            section = name;
            row.header = true;
        }
        row.section = section;
        rows.push_back(std::move(row));
    }
    return rows;
}
