// A chooser over a list of named definitions (name and id): one row per entry with its name
// and, for dictionary records, their description. The caller sets title and message before
// running it and reads selectedId after OK.
#pragma once

#include "CListCtrl.h"
#include "CPxUiDialog.h"
#include "CString.h"
#include "PxDbObjectId.h"

class SdStrObjIdList;

class KedvoUiDlgGenericDefId : public CPxUiDialog {
public:
    // The list stays the caller's; currentId is preselected when the list holds it.
    KedvoUiDlgGenericDefId(CWnd* parent, SdStrObjIdList& list, PxDbObjectId currentId);
    // Takes the pseudo entries "*VARIES*" and "*NONE*" out of the list again.
    ~KedvoUiDlgGenericDefId() override;

    BOOL OnInitDialog() override;
    // The id of the entry at currentIndex; null when the index is outside the list.
    PxDbObjectId selectedId() const;

    CString title;
    CString message;
    int currentIndex = 0;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnItemChangedList(NMHDR* header, LRESULT* result);
    afx_msg void OnDblClkList(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    void setUpColumns();
    void fillList();
    void selectCurrent();

    CListCtrl m_list;
    SdStrObjIdList& m_entries;
};
