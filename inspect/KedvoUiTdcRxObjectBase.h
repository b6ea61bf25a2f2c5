// The base of every property page: rows of a field and a value, collected in two parallel
// lists and shown in a report list with the columns "Field" and "Value".
#pragma once

#include "CPxUiTabChildDialog.h"
#include "CStringList.h"
#include "inspect/KedvoPageRows.h"

#include <set>

class CListCtrl;

class KedvoUiTdcRxObjectBase : public CPxUiTabChildDialog {
public:
    KedvoUiTdcRxObjectBase();

    void setUpFieldValueColumns(CListCtrl& list);
    // A null field shows as an empty cell, a null value as "(NULL)" (never quoted).
    void addFieldValue(const char* field, const char* value, bool quote = false);
    void addSectionHeader(const char* className);
    // Also forgets the marks of changed rows.
    void clearFieldValues();
    // Marked rows show their field as "* FIELD".
    void fillFieldValueList(CListCtrl& list);
    // Rows by index, marked as changed until the rows are cleared.
    void markRows(const std::set<int>& rows) { m_markedRows = rows; }
    const std::set<int>& markedRows() const { return m_markedRows; }
    // The rows with their sections.
    KedvoPageRows pageRows() const;

    const CStringList& fields() const { return fieldTexts; }
    const CStringList& values() const { return valueTexts; }

protected:
    CStringList fieldTexts{10};
    CStringList valueTexts{10};

private:
    std::set<int> m_markedRows;
};
