// Compare: the rows of an object that changed since a snapshot of it was taken, or, after
// "Compare With...", the rows in which it differs from another object, side by side.
#pragma once

#include "CListCtrl.h"
#include "CPxUiDialog.h"
#include "PxDbObjectId.h"
#include "inspect/KedvoPageRows.h"

class KedvoUiDlgCompare : public CPxUiDialog {
public:
    // snapshot holds the object's rows when the snapshot was taken; "New Snapshot" replaces
    // them. justTaken: the snapshot was taken as the dialog opened.
    KedvoUiDlgCompare(CWnd* parent, PxDbObjectId id, KedvoPageRows& snapshot, bool justTaken);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnNewSnapshot();
    afx_msg void OnCompareWith();

private:
    void setColumns(const char* before, const char* after);
    void showDifferences(const std::vector<KedvoRowDifference>& differences);
    void showSnapshotTaken();
    void showChangesSinceSnapshot();

    PxDbObjectId m_id;
    KedvoPageRows& m_snapshot;
    bool m_justTaken;
    CListCtrl m_list;

    DECLARE_MESSAGE_MAP()
};
