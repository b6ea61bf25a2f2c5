// The "Clone Set" page: the clone set of each database, with objects added by selection or
// from the browsers' context menu, and removed here.
#pragma once

#include "CListBox.h"
#include "CPxUiSelectButton.h"
#include "CPxUiTabChildDialog.h"
#include "PxDbObjectId.h"

class KedvoCloneSet;
class PxDbDatabase;

class KedvoUiTdcCloneSet : public CPxUiTabChildDialog {
public:
    KedvoUiTdcCloneSet();

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnDatabaseChanged() { showObjects(); }
    afx_msg void OnObjectsChanged() { updateButtons(); }
    afx_msg void OnShow();
    afx_msg void OnBrowse();
    afx_msg void OnRemove();
    afx_msg void OnRemoveAll();
    afx_msg void OnSelect();

private:
    PxDbDatabase* selectedDatabase() const;
    void fillDatabases();
    void selectWorkingDatabase();
    void showObjects();
    void updateButtons();

    CListBox m_databaseList;
    CListBox m_objectList;
    CPxUiSelectButton m_selectButton;
    PxArray<PxDbDatabase*> m_databases{8};
    PxDbObjectIdArray m_objectIds{8};
    KedvoCloneSet& m_cloneSet;

    DECLARE_MESSAGE_MAP()
};
