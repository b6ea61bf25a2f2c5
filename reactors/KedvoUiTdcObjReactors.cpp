#include "reactors/KedvoUiTdcObjReactorsBase.h"

#include "CDataExchange.h"
#include "CString.h"
#include "PxDbDatabase.h"
#include "PxDbHandle.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "afxwin.h"
#include "res/resource.h"
#include "util/KedvoSelSet.h"
#include "util/KedvoText.h"

#include <iterator>
#include <vector>

namespace {

constexpr int kGrowthStep = 8;

// The "Show State Dialog For" boxes, one per object notification.
struct StateBox {
    int id;
    KedvoObjEvent event;
};
const StateBox kStateBoxes[] = {
    {IDC_KEDVO_STATE_MODIFIED, KedvoObjEvent::kModified},
    {IDC_KEDVO_STATE_OBJECT_CLOSED, KedvoObjEvent::kObjectClosed},
    {IDC_KEDVO_STATE_CANCELLED, KedvoObjEvent::kCancelled},
    {IDC_KEDVO_STATE_COPIED, KedvoObjEvent::kCopied},
    {IDC_KEDVO_STATE_ERASED, KedvoObjEvent::kErased},
    {IDC_KEDVO_STATE_GOODBYE, KedvoObjEvent::kGoodbye},
    {IDC_KEDVO_STATE_OPENED_FOR_MODIFY, KedvoObjEvent::kOpenedForModify},
    {IDC_KEDVO_STATE_SUB_OBJ_MODIFIED, KedvoObjEvent::kSubObjModified},
    {IDC_KEDVO_STATE_MODIFY_UNDONE, KedvoObjEvent::kModifyUndone},
    {IDC_KEDVO_STATE_MODIFIED_XDATA, KedvoObjEvent::kModifiedXdata},
    {IDC_KEDVO_STATE_MODIFIED_GRAPHICS, KedvoObjEvent::kModifiedGraphics},
    {IDC_KEDVO_STATE_UNAPPENDED, KedvoObjEvent::kUnappended},
    {IDC_KEDVO_STATE_REAPPENDED, KedvoObjEvent::kReappended},
};
static_assert(std::size(kStateBoxes) == kKedvoObjEventCount);

// Empties the list and its ids, then shows every id that can be opened (erased ones too). The
// ids kept are those of the rows shown, so a row's position names its id.
void fillList(CListBox& list, PxDbObjectIdArray& shown, const PxDbObjectIdArray& ids) {
    shown.removeAll();
    list.ResetContent();
    for (const PxDbObjectId& id : ids) {
        PxDbObject* object = nullptr;
        if (pxdbOpenObject(object, id, PxDb::kForRead, true) != Vstl::eOk)
            continue;
        shown.append(id);
        CString text;
        KedvoText::objectText(object, text);
        if (object->isErased())
            text += "  (erased)";
        list.AddString(text);
        object->close();
    }
}

// The ids at the selected rows of the list.
PxDbObjectIdArray selectedIds(const CListBox& list, const PxDbObjectIdArray& shown) {
    PxDbObjectIdArray ids(kGrowthStep);
    const int count = list.GetSelCount();
    if (count <= 0)
        return ids;
    std::vector<int> rows(static_cast<std::size_t>(count));
    list.GetSelItems(count, rows.data());
    for (int row : rows) {
        if (row >= 0 && row < shown.length())
            ids.append(shown[row]);
    }
    return ids;
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiTdcObjReactorsBase, CPxUiTabChildDialog)
ON_BN_CLICKED(IDC_KEDVO_REACTOR_ATTACH_HANDLE, &KedvoUiTdcObjReactorsBase::OnAttachHandle)
ON_BN_CLICKED(IDC_KEDVO_REACTOR_ATTACH_ENTITY, &KedvoUiTdcObjReactorsBase::OnAttachEntity)
ON_BN_CLICKED(IDC_KEDVO_REACTOR_DETACH_ENTITY, &KedvoUiTdcObjReactorsBase::OnDetachEntity)
ON_BN_CLICKED(IDC_KEDVO_REACTOR_DETACH_SELECTED_ENTITIES,
              &KedvoUiTdcObjReactorsBase::OnDetachSelectedEntities)
ON_BN_CLICKED(IDC_KEDVO_REACTOR_DETACH_SELECTED_OBJECTS,
              &KedvoUiTdcObjReactorsBase::OnDetachSelectedObjects)
ON_LBN_SELCHANGE(IDC_KEDVO_REACTOR_OBJECTS, &KedvoUiTdcObjReactorsBase::OnSelectionChanged)
ON_LBN_SELCHANGE(IDC_KEDVO_REACTOR_ENTITIES, &KedvoUiTdcObjReactorsBase::OnSelectionChanged)
END_MESSAGE_MAP()

KedvoUiTdcObjReactorsBase::KedvoUiTdcObjReactorsBase(KedvoObjReactorEvents::Switches& switches)
    : m_switches(switches), m_objectIds(kGrowthStep), m_entityIds(kGrowthStep) {
    for (std::size_t i = 0; i < kKedvoObjEventCount; ++i)
        m_stateBoxes[i] = m_switches.isOn(kStateBoxes[i].event) ? 1 : 0;
}

void KedvoUiTdcObjReactorsBase::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_ATTACH_ENTITY, m_attachEntity);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_DETACH_ENTITY, m_detachEntity);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_DETACH_SELECTED_ENTITIES, m_detachSelectedEntities);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_DETACH_SELECTED_OBJECTS, m_detachSelectedObjects);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_OBJECTS, m_objects);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_ENTITIES, m_entities);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_HANDLE, m_handle);
    for (std::size_t i = 0; i < kKedvoObjEventCount; ++i)
        DDX_Check(pDX, kStateBoxes[i].id, m_stateBoxes[i]);
}

BOOL KedvoUiTdcObjReactorsBase::OnInitDialog() {
    CPxUiTabChildDialog::OnInitDialog();
    m_attachEntity.AutoLoad();
    m_detachEntity.AutoLoad();
    m_detachSelectedEntities.AutoLoad();
    m_detachSelectedObjects.AutoLoad();
    if (m_toolTips.Create(this)) {
        m_toolTips.AddTool(&m_detachSelectedEntities, m_detachSelectedEntities.toolTip());
        m_toolTips.AddTool(&m_detachSelectedObjects, m_detachSelectedObjects.toolTip());
    }
    fillObjectList();
    fillEntityList();
    return TRUE;
}

// The switches keep the boxes from one opening of the dialog to the next.
void KedvoUiTdcObjReactorsBase::OnMainDialogOK() {
    CPxUiTabChildDialog::OnMainDialogOK();
    for (std::size_t i = 0; i < kKedvoObjEventCount; ++i)
        m_switches.set(kStateBoxes[i].event, m_stateBoxes[i] != 0);
}

void KedvoUiTdcObjReactorsBase::fillObjectList() {
    PxDbObjectIdArray ids(kGrowthStep);
    getObjectIds(ids);
    fillList(m_objects, m_objectIds, ids);
    updateButtons();
}

void KedvoUiTdcObjReactorsBase::fillEntityList() {
    PxDbObjectIdArray ids(kGrowthStep);
    getEntityIds(ids);
    fillList(m_entities, m_entityIds, ids);
    updateButtons();
}

void KedvoUiTdcObjReactorsBase::updateButtons() {
    m_detachSelectedObjects.EnableWindow(m_objects.GetSelCount() > 0);
    m_detachSelectedEntities.EnableWindow(m_entities.GetSelCount() > 0);
    m_detachEntity.EnableWindow(!m_entityIds.isEmpty());
    // The owner-drawn buttons draw their pictures in their new state.
    UpdateWindow();
}

bool KedvoUiTdcObjReactorsBase::selectEntities(PxDbObjectIdArray& ids) {
    BeginEditorCommand();
    KedvoSelSet selection;
    const bool selected = selection.userSelect() == KedvoSelSet::kSelected;
    if (selected)
        selection.asArray(ids);
    CompleteEditorCommand();
    return selected && !ids.isEmpty();
}

void KedvoUiTdcObjReactorsBase::OnAttachHandle() {
    CString text;
    m_handle.GetWindowText(text);
    PxDbDatabase* database = pxdbHostApplicationServices()->workingDatabase();
    PxDbObjectId id;
    const PxDbHandle handle(text.GetString());
    if (database == nullptr || handle.isNull() ||
        database->getPxDbObjectId(id, false, handle) != Vstl::eOk) {
        CString message;
        message.Format("\"%s\" is not a valid handle.", text.GetString());
        AfxMessageBox(message, MB_ICONWARNING);
        m_handle.SetSel(0, -1);
        m_handle.SetFocus();
        return;
    }
    PxDbObjectIdArray ids(kGrowthStep);
    ids.append(id);
    attachToObjectIds(ids);
    m_handle.SetWindowText("");
    fillObjectList();
}

void KedvoUiTdcObjReactorsBase::OnAttachEntity() {
    attachToEntities();
    fillEntityList();
}

void KedvoUiTdcObjReactorsBase::OnDetachEntity() {
    detachFromEntities();
    fillEntityList();
}

void KedvoUiTdcObjReactorsBase::OnDetachSelectedEntities() {
    detachFromEntityIds(selectedIds(m_entities, m_entityIds));
    fillEntityList();
}

void KedvoUiTdcObjReactorsBase::OnDetachSelectedObjects() {
    detachFromObjectIds(selectedIds(m_objects, m_objectIds));
    fillObjectList();
}

void KedvoUiTdcObjReactorsBase::OnSelectionChanged() {
    updateButtons();
}
