// Every registered runtime class in one list: its names, proxy flags and versions.
#pragma once

#include "CListCtrl.h"
#include "CPxUiDialog.h"
#include "CStringList.h"

class KedvoUiDlgClassDict : public CPxUiDialog {
public:
    explicit KedvoUiDlgClassDict(CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    void OnOK() override;

private:
    void setUpColumns();
    bool collectClasses();
    void fillList();

    CListCtrl m_list;
    // One list per column, row by row.
    CStringList m_names{10};
    CStringList m_dxfNames{10};
    CStringList m_appNames{10};
    CStringList m_proxyFlags{10};
    CStringList m_versions{10};
    CStringList m_maintVersions{10};
};
