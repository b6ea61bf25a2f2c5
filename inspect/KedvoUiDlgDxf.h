// The DXF data of an object: one row per group code with its value.
#pragma once

#include "CListCtrl.h"
#include "CPxUiDialog.h"

class PxDbObject;
struct PxResBuf;

class KedvoUiDlgDxf : public CPxUiDialog {
public:
    // The object stays open for read, the caller's, while the dialog runs.
    KedvoUiDlgDxf(CWnd* parent, PxDbObject* object);

    BOOL OnInitDialog() override;

protected:
    KedvoUiDlgDxf(UINT templateId, CWnd* parent, PxDbObject* object);
    void DoDataExchange(CDataExchange* pDX) override;
    void setUpColumns();
    // Replaces the rows by one row per node of the chain.
    void showChain(const PxResBuf* chain);

    CListCtrl m_list;
    PxDbObject* m_object;
};
