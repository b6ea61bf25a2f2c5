#include "inspect/KedvoUiTdcRxObjectBase.h"

#include "CListCtrl.h"
#include "CMenu.h"
#include "PxUtClipboard.h"
#include "afxwin.h"
#include "inspect/KedvoJsonFile.h"
#include "res/resource.h"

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

BEGIN_MESSAGE_MAP(KedvoUiTdcRxObjectBase, CPxUiTabChildDialog)
ON_WM_CONTEXTMENU()
END_MESSAGE_MAP()

KedvoUiTdcRxObjectBase::KedvoUiTdcRxObjectBase() = default;

void KedvoUiTdcRxObjectBase::setUpFieldValueColumns(CListCtrl& list) {
    CRect rect;
    list.GetClientRect(&rect);
    const int width = rect.right - rect.left;
    list.InsertColumn(0, "Field", LVCFMT_LEFT, width / 2);
    list.InsertColumn(1, "Value", LVCFMT_LEFT, width - width / 2 - GetSystemMetrics(SM_CXVSCROLL));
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

void KedvoUiTdcRxObjectBase::addSetFlagRows(std::span<const FlagRow> flags, int value) {
    for (const FlagRow& flag : flags) {
        if ((value & flag.mask) != 0)
            addFieldValue(nullptr, flag.text);
    }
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
    m_rowsList = &list;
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

// A right click on the rows offers to copy or save them.
void KedvoUiTdcRxObjectBase::OnContextMenu(CWnd* window, CPoint point) {
    if (m_rowsList == nullptr || window == nullptr ||
        window->GetSafeHwnd() != m_rowsList->GetSafeHwnd())
        return;
    CMenu menu;
    if (!menu.LoadMenu(IDR_KEDVO_ROWS_MENU))
        return;
    if (CMenu* popup = menu.GetSubMenu(0); popup != nullptr)
        popup->TrackPopupMenu(TPM_LEFTBUTTON, point.x, point.y, this);
}

BOOL KedvoUiTdcRxObjectBase::OnCommand(WPARAM wParam, LPARAM lParam) {
    const UINT id = LOWORD(wParam);
    if (HIWORD(wParam) == 0) {
        switch (id) {
        case ID_KEDVO_COPY_ROW:
        case ID_KEDVO_COPY_SECTION:
        case ID_KEDVO_COPY_PAGE:
            copyRows(id);
            return TRUE;
        case ID_KEDVO_SAVE_PAGE_JSON:
            savePageJson();
            return TRUE;
        default:
            break;
        }
    }
    return CPxUiTabChildDialog::OnCommand(wParam, lParam);
}

void KedvoUiTdcRxObjectBase::copyRows(UINT id) {
    if (m_rowsList == nullptr)
        return;
    const KedvoPageRows rows = pageRows();
    if (id == ID_KEDVO_COPY_PAGE) {
        pxutSetClipboardText(kedvoRowsText(rows, 0, rows.size()).c_str());
        return;
    }
    const int row = m_rowsList->GetNextItem(-1, LVNI_SELECTED);
    if (row < 0 || static_cast<size_t>(row) >= rows.size()) {
        AfxMessageBox("Select a row to copy first.", MB_ICONINFORMATION);
        return;
    }
    size_t first = static_cast<size_t>(row), count = 1;
    if (id == ID_KEDVO_COPY_SECTION)
        kedvoSectionOfRow(rows, first, first, count);
    pxutSetClipboardText(kedvoRowsText(rows, first, count).c_str());
}

std::string KedvoUiTdcRxObjectBase::pageJson() const {
    return "{\n  \"sections\": " + kedvoSectionsJson(pageRows(), "  ") + "\n}";
}

void KedvoUiTdcRxObjectBase::savePageJson() {
    CString path;
    if (m_rowsList != nullptr && kedvoAskJsonFile(*this, "Save Page As JSON", path))
        kedvoWriteJsonFile(path, pageJson());
}
