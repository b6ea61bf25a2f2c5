// The "Transient Obj/Ent" and "Persistent Obj/Ent" pages of the reactor control dialog: the
// attached objects and entities in two lists, attaching by handle or by selection, detaching
// by selection or by the selected list items, and the "Show State Dialog For" switches. The
// page's table of monitor operations says which monitors it works on.
#pragma once

#include "CEdit.h"
#include "CListBox.h"
#include "CPxUiPickButton.h"
#include "CPxUiTabChildDialog.h"
#include "CToolTipCtrl.h"
#include "PxDbObjectId.h"
#include "reactors/KedvoObjMonitorOps.h"
#include "reactors/KedvoObjReactorEvents.h"
#include "reactors/KedvoUiBitmapButton.h"

#include <array>

class KedvoUiTdcObjReactors : public CPxUiTabChildDialog {
public:
    explicit KedvoUiTdcObjReactors(const KedvoObjMonitorOps& ops);

    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    afx_msg void OnAttachHandle();
    afx_msg void OnAttachEntity();
    afx_msg void OnDetachEntity();
    afx_msg void OnDetachSelectedEntities();
    afx_msg void OnDetachSelectedObjects();
    afx_msg void OnSelectionChanged();

private:
    using Kind = KedvoObjMonitorOps::Kind;

    // Runs the selection of any entities with the dialogs stepped aside; false when nothing
    // was selected.
    bool selectEntities(PxDbObjectIdArray& ids);
    void attachToObjectIds(const PxDbObjectIdArray& ids);
    void attachToEntities();
    void detachFromEntities();
    void detachFromListedIds(Kind kind, const PxDbObjectIdArray& ids);

    void fillObjectList();
    void fillEntityList();
    void updateButtons();

    const KedvoObjMonitorOps& m_ops;
    KedvoObjReactorEvents::Switches& m_switches;
    std::array<int, kKedvoObjEventCount> m_stateBoxes{};

    CPxUiPickButton m_attachEntity;
    CPxUiPickButton m_detachEntity;
    KedvoUiBitmapButton m_detachSelectedEntities;
    KedvoUiBitmapButton m_detachSelectedObjects;
    CListBox m_objects;
    CListBox m_entities;
    CEdit m_handle;
    CToolTipCtrl m_toolTips;
    // The ids behind the rows of the two lists, in list order.
    PxDbObjectIdArray m_objectIds;
    PxDbObjectIdArray m_entityIds;

    DECLARE_MESSAGE_MAP()
};
