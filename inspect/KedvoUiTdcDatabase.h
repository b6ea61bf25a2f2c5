// The "Database" page of the database browser: the drawing's preview and the database's own
// properties followed by its header variables.
#pragma once

#include "CListCtrl.h"
#include "CStatic.h"
#include "PxStatus.h"
#include "inspect/KedvoUiTdcRxObjectBase.h"

class PxDbDatabase;

class KedvoUiTdcDatabase : public KedvoUiTdcRxObjectBase {
public:
    explicit KedvoUiTdcDatabase(PxDbDatabase* database);

    BOOL OnInitDialog() override;
    // Rebuilds the rows of the database.
    void buildRows();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnPaint();

private:
    void addDatabaseRows();
    void addHeaderVariableRows();
    void addStringQueryRow(const char* field, Vstl::ErrorStatus status, char* text, bool quote);

    PxDbDatabase* m_database;
    CStatic m_preview;
    CListCtrl m_list;

    DECLARE_MESSAGE_MAP()
};
