// What the "Transient Obj/Ent" and "Persistent Obj/Ent" pages of the reactor control dialog
// share: the attached objects and entities in two lists, attaching by handle or by selection,
// detaching by selection or by the selected list items, and the "Show State Dialog For"
// switches. Each page fills in the operations for its kind of monitor.
#pragma once

#include "CEdit.h"
#include "CListBox.h"
#include "CPxUiPickButton.h"
#include "CPxUiTabChildDialog.h"
#include "CToolTipCtrl.h"
#include "PxDbObjectId.h"
#include "reactors/KedvoObjReactorEvents.h"
#include "reactors/KedvoUiBitmapButton.h"

#include <array>

class KedvoUiTdcObjReactorsBase : public CPxUiTabChildDialog {
public:
    explicit KedvoUiTdcObjReactorsBase(KedvoObjReactorEvents::Switches& switches);

    BOOL OnInitDialog() override;
    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

    virtual void getObjectIds(PxDbObjectIdArray& ids) = 0;
    virtual void getEntityIds(PxDbObjectIdArray& ids) = 0;
    virtual void attachToObjectIds(const PxDbObjectIdArray& ids) = 0;
    virtual void attachToEntities() = 0;
    virtual void detachFromEntities() = 0;
    virtual void detachFromEntityIds(const PxDbObjectIdArray& ids) = 0;
    virtual void detachFromObjectIds(const PxDbObjectIdArray& ids) = 0;

    // Runs the selection of any entities with the dialogs stepped aside; false when nothing
    // was selected.
    bool selectEntities(PxDbObjectIdArray& ids);

    afx_msg void OnAttachHandle();
    afx_msg void OnAttachEntity();
    afx_msg void OnDetachEntity();
    afx_msg void OnDetachSelectedEntities();
    afx_msg void OnDetachSelectedObjects();
    afx_msg void OnSelectionChanged();

private:
    void fillObjectList();
    void fillEntityList();
    void updateButtons();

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
