// The DXF data of an object: one row per group code with its value.
#pragma once

#include "CListCtrl.h"
#include "CPxUiDialog.h"

#include <string>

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
    // The object's DXF data with the xdata of every application; the caller releases it.
    PxResBuf* dxfChain() const;
    // The DXF data as a JSON document: the object and its group codes with their values.
    std::string rowsJson() const;
    afx_msg void OnSaveJson();

    CListCtrl m_list;
    PxDbObject* m_object;

    DECLARE_MESSAGE_MAP()
};
