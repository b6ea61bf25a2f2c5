// The base of every property page: rows of a field and a value, collected in two parallel
// lists and shown in a report list with the columns "Field" and "Value".
#pragma once

#include "CPxUiTabChildDialog.h"
#include "CStringList.h"

class CListCtrl;

class KedvoUiTdcRxObjectBase : public CPxUiTabChildDialog {
public:
    KedvoUiTdcRxObjectBase();

    void setUpFieldValueColumns(CListCtrl& list);
    // A null field shows as an empty cell, a null value as "(NULL)" (never quoted).
    void addFieldValue(const char* field, const char* value, bool quote = false);
    void addSectionHeader(const char* className);
    void clearFieldValues();
    void fillFieldValueList(CListCtrl& list);

    const CStringList& fields() const { return fieldTexts; }
    const CStringList& values() const { return valueTexts; }

protected:
    CStringList fieldTexts{10};
    CStringList valueTexts{10};
};
