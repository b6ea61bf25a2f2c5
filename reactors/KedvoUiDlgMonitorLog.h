// The "Monitor Log" dialog: the records of the monitors' lines, filtered by monitor,
// notification and object handle, the count of each notification among them, and saving
// what is shown as JSON lines.
#pragma once

#include "CComboBox.h"
#include "CEdit.h"
#include "CListCtrl.h"
#include "CPxUiDialog.h"
#include "CString.h"
#include "reactors/KedvoMonitorLog.h"

#include <vector>

class KedvoUiDlgMonitorLog : public CPxUiDialog {
public:
    explicit KedvoUiDlgMonitorLog(CWnd* parent);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnFilterChanged() { showRecords(); }
    afx_msg void OnSave();
    afx_msg void OnClear();

private:
    void fillChoices();
    void showRecords();
    // The records the filters let through.
    std::vector<const KedvoMonitorRecord*> shownRecords();
    static CString choice(const CComboBox& box);

    CComboBox m_monitor;
    CComboBox m_notification;
    CEdit m_object;
    CListCtrl m_records;
    CListCtrl m_counts;
    CEdit m_file;

    DECLARE_MESSAGE_MAP()
};

// The command "MonitorLog".
void kedvoShowMonitorLog();
