// The filer type the DWG filer test files the picked objects with.
#pragma once

#include "CComboBox.h"
#include "CPxUiDialog.h"

class KedvoUiDlgFilerTest : public CPxUiDialog {
public:
    explicit KedvoUiDlgFilerTest(CWnd* parent);

    BOOL OnInitDialog() override;

    // The chosen item of the filer type list.
    int m_filerTypeIndex = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
};
