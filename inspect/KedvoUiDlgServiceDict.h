// The service dictionary: every registered service with its class, id and whether its module
// may be unloaded, and buttons that add and remove a dependency on the chosen service.
#pragma once

#include "CListCtrl.h"
#include "CPtrArray.h"
#include "CPxUiDialog.h"
#include "CStringArray.h"

class PxRxService;

class KedvoUiDlgServiceDict : public CPxUiDialog {
public:
    explicit KedvoUiDlgServiceDict(CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnAddDependency();
    afx_msg void OnRemoveDependency();

private:
    void setUpColumns();
    void collectServices();
    void fillList();
    // The service of the selected row; null without one or for an entry that is no service.
    PxRxService* selectedService() const;
    void updateUnloadable();

    CListCtrl m_list;
    CStringArray m_names;
    CStringArray m_classes;
    CStringArray m_ids;
    CStringArray m_unloadable;
    CPtrArray m_services;

    DECLARE_MESSAGE_MAP()
};
