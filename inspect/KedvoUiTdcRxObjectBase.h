// The base of every property page: rows of a field and a value, collected in two parallel
// lists and shown in a report list with the columns "Field" and "Value".
#pragma once

#include "CPxUiTabChildDialog.h"
#include "CStringList.h"
#include "inspect/KedvoPageRows.h"

#include <set>
#include <span>
#include <string>

class CListCtrl;

class KedvoUiTdcRxObjectBase : public CPxUiTabChildDialog {
public:
    // A bit of a flags value and the row shown when it is set.
    struct FlagRow {
        int mask;
        const char* text;
    };

    KedvoUiTdcRxObjectBase();

    void setUpFieldValueColumns(CListCtrl& list);
    // A null field shows as an empty cell, a null value as "(NULL)" (never quoted).
    void addFieldValue(const char* field, const char* value, bool quote = false);
    void addSectionHeader(const char* className);
    // One row without a field per flag of the table that is set in value, in table order.
    void addSetFlagRows(std::span<const FlagRow> flags, int value);
    // Also forgets the marks of changed rows.
    void clearFieldValues();
    // Marked rows show their field as "* FIELD".
    void fillFieldValueList(CListCtrl& list);
    // Rows by index, marked as changed until the rows are cleared.
    void markRows(const std::set<int>& rows) { m_markedRows = rows; }
    const std::set<int>& markedRows() const { return m_markedRows; }
    // The rows with their sections.
    KedvoPageRows pageRows() const;

    // The rows' context menu: the chosen row, its section or every row to the clipboard as text
    // (id: ID_KEDVO_COPY_ROW, ID_KEDVO_COPY_SECTION or ID_KEDVO_COPY_PAGE), or the page saved as
    // a JSON document.
    void copyRows(UINT id);
    void savePageJson();

    const CStringList& fields() const { return fieldTexts; }
    const CStringList& values() const { return valueTexts; }

protected:
    BOOL OnCommand(WPARAM wParam, LPARAM lParam) override;
    afx_msg void OnContextMenu(CWnd* window, CPoint point);
    // The list the rows were last filled into; null before that.
    CListCtrl* rowsList() const { return m_rowsList; }
    // The page as a JSON document: its sections and their rows.
    virtual std::string pageJson() const;

    CStringList fieldTexts{10};
    CStringList valueTexts{10};

private:
    std::set<int> m_markedRows;
    CListCtrl* m_rowsList = nullptr;

    DECLARE_MESSAGE_MAP()
};
