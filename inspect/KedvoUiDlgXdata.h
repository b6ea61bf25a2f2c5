// The xdata of an object, for one application or for all of them.
#pragma once

#include "CComboBox.h"
#include "inspect/KedvoUiDlgDxf.h"
#include "util/KedvoAppXdata.h"

class KedvoUiDlgXdata : public KedvoUiDlgDxf {
public:
    KedvoUiDlgXdata(CWnd* parent, PxDbObject* object);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelectApplication();

private:
    // Copies of the application's name node and data appended to the chain being built.
    void appendApplication(const KedvoAppXdata* app, PxResBuf*& head, PxResBuf*& tail) const;

    CComboBox m_applications;
    KedvoAppXdataList m_xdata;

    DECLARE_MESSAGE_MAP()
};
