// The details of one object id: its flags, handles, legacy form and databases.
#pragma once

#include "CListCtrl.h"
#include "CPxUiDialog.h"
#include "CStringList.h"
#include "PxDbObjectId.h"

class KedvoUiDlgObjectId : public CPxUiDialog {
public:
    KedvoUiDlgObjectId(PxDbObjectId objectId, CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void setUpColumns();
    void addRow(const char* field, const char* value);
    void addRow(const char* field, bool value);
    void collectRows();
    void fillList();

    CListCtrl m_list;
    PxDbObjectId m_objectId;
    CStringList m_fields;
    CStringList m_values;
};
