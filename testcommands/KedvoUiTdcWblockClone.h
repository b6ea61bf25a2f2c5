// The "Wblock Clone" page: wblocks the source's clone set, one of its block definitions or
// the whole drawing, and shows the result or inserts it into the destination drawing.
#pragma once

#include "CComboBox.h"
#include "CListBox.h"
#include "CPxUiPickButton.h"
#include "CPxUiTabChildDialog.h"
#include "PxDbObjectId.h"
#include "PxGePoint3d.h"
#include "PxStatus.h"
#include "util/SdStrObjIdList.h"

#include <functional>

class KedvoCloneSet;
class PxDbDatabase;

class KedvoUiTdcWblockClone : public CPxUiTabChildDialog {
public:
    KedvoUiTdcWblockClone();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSourceChanged();
    afx_msg void OnDestinationChanged() { applySourceDestinationRule(); }
    afx_msg void OnSelectBasePoint();
    afx_msg void OnWblockCloneSet();
    afx_msg void OnWblockBlock();
    afx_msg void OnWblockAll();

private:
    PxDbDatabase* sourceDatabase() const;
    // Null for "** TEMP DATABASE **".
    PxDbDatabase* destinationDatabase() const;
    void applySourceDestinationRule();
    void showBasePoint();
    // Locks the source, runs the wblock and delivers what it made.
    void wblockAndDeliver(const std::function<Vstl::ErrorStatus(PxDbDatabase*&)>& wblock);
    void deliver(PxDbDatabase* wblocked);

    CListBox m_sourceList;
    CListBox m_destinationList;
    CPxUiPickButton m_pickButton;
    CComboBox m_blockCombo;
    PxArray<PxDbDatabase*> m_databases{8};
    KedvoCloneSet& m_cloneSet;
    PxGePoint3d m_basePoint;
    SdStrObjIdList m_blockNames{true};
    int m_blockIndex = 0;
    BOOL m_forceWblockDatabaseCopy = FALSE;
    BOOL m_saveResult = FALSE;

    DECLARE_MESSAGE_MAP()
};
