// The "Objects" page: a flat list of objects and the properties of the chosen one.
#pragma once

#include "CListBox.h"
#include "CListCtrl.h"
#include "CStringArray.h"
#include "PxDbObjectId.h"
#include "inspect/KedvoUiTdcDbObjectBase.h"

class KedvoUiTdcObjects : public KedvoUiTdcDbObjectBase {
public:
    // The ids (and the notes shown after their entries, one per id) stay the caller's; they
    // must live as long as the page.
    explicit KedvoUiTdcObjects(const PxDbObjectIdArray& objectIds,
                               const CStringArray* notes = nullptr);

    BOOL OnInitDialog() override;
    // index: into the caller's id array.
    void showItemProperties(int index);
    virtual void selectionChanged();
    void collectListedIds(PxDbObjectIdArray& ids) const override;
    bool selectListedObject(PxDbObjectId id) override;
    bool showUnlistedObject(PxDbObjectId id) override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    afx_msg void OnSelChangeList() { selectionChanged(); }
    afx_msg void OnDatabase() { showDatabase(); }

private:
    const PxDbObjectIdArray& m_objectIds;
    const CStringArray* m_notes;
    CListBox m_objects;
    CListCtrl m_list;

    DECLARE_MESSAGE_MAP()
};
