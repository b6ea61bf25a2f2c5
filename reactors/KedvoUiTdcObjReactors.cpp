/*
 * Runs a dialog tab that attaches a monitor to objects and entities and detaches it, leaving the
 * attachment itself to the operations in m_ops. Objects come from a typed handle, a selection in
 * the drawing or the selected rows of a list. A handler changes the attachments first and then
 * refills the matching list from m_ops.attachedIds, so the rows show the real outcome. m_objectIds
 * and m_entityIds run parallel to the rows and lead from a row back to its object. The state boxes
 * are loaded from the switches at construction and written back when the main dialog is confirmed.
 */
#include "reactors/KedvoUiTdcObjReactors.h"

#include "CDataExchange.h"
#include "CString.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbHandle.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "res/resource.h"
#include "util/KedvoDocLockWrite.h"
#include "util/KedvoSelSet.h"
#include "util/KedvoText.h"
#include "util/KedvoTools.h"

#include <iterator>
#include <vector>

namespace {

constexpr int kGrowthStep = 8;

// The "Show State Dialog For" boxes, one per object notification.
struct StateBox {
    int id;
    KedvoObjEvent event;
};
// An index into this table is also the index into m_stateBoxes, in the constructor, the data
// exchange and OnMainDialogOK.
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
// The loops over the boxes run to kKedvoObjEventCount, so an event added without a row here stops
// the build instead of letting them read past the table.
static_assert(std::size(kStateBoxes) == kKedvoObjEventCount);

// Empties the list and its ids, then shows every id that can be opened (erased ones too). The
// ids kept are those of the rows shown, so a row's position names its id.
void fillList(CListBox& list, PxDbObjectIdArray& shown, const PxDbObjectIdArray& ids) {
    // The array passed as ids must not be the one passed as shown, which is emptied before ids is
    // read.
    shown.removeAll();
    list.ResetContent();
    for (const PxDbObjectId& id : ids) {
        PxDbObject* object = nullptr;
        if (pxdbOpenObject(object, id, PxDb::kForRead, true) != Vstl::eOk)
            continue;
        // An id that fails to open gets neither a row nor an entry: of the ids A, B and C with B
        // failing, rows 0 and 1 stand for A and C.
        shown.append(id);
        CString text;
        KedvoText::objectText(object, text);
        if (object->isErased())
            text += "  (erased)";
        // The list box must not sort its rows, or a text would land at a position other than that
        // of its id.
        list.AddString(text);
        object->close();
    }
}

// The ids at the selected rows of the list.
PxDbObjectIdArray selectedIds(const CListBox& list, const PxDbObjectIdArray& shown) {
    PxDbObjectIdArray ids(kGrowthStep);
    const int count = list.GetSelCount();
    // Covers an empty selection and the negative error result of the list box, which must not
    // reach the cast to an unsigned size below.
    if (count <= 0)
        return ids;
    std::vector<int> rows(static_cast<std::size_t>(count));
    list.GetSelItems(count, rows.data());
    for (int row : rows) {
        // A row without a matching id is ignored rather than read outside the array.
        if (row >= 0 && row < shown.length())
            ids.append(shown[row]);
    }
    return ids;
}

// Locks the document of each id and opens its object for write (erased ones too), reporting a
// failed open with report, and hands the object to use.
template <typename Report, typename Use>
void forEachObjectOpenForWrite(const PxDbObjectIdArray& ids, Report report, Use use) {
    for (const PxDbObjectId& id : ids) {
        // Locks anew for each id, since the ids can belong to different databases. If the lock is
        // refused, the id is skipped without a call to report.
        KedvoDocLockWrite docLock(id.database());
        if (docLock.lock() != Vstl::eOk)
            continue;
        PxDbObject* object = nullptr;
        const Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForWrite, true);
        if (es != Vstl::eOk) {
            report(es);
            continue;
        }
        // The object stays open for write just for this call. It is closed right after, so use
        // must neither close it nor keep the pointer.
        use(object);
        object->close();
    }
}

// Opens each selected entity for write and hands it to use, which answers whether it counts.
// The count is printed with format when it is positive.
template <typename Use>
void forEachSelectedEntity(const PxDbObjectIdArray& ids, const char* format, Use use) {
    // A long because the formats passed in print it with %ld.
    long count = 0;
    for (const PxDbObjectId& id : ids) {
        PxDbEntity* entity = nullptr;
        const Vstl::ErrorStatus es = pxdbOpenObject(entity, id, PxDb::kForWrite);
        if (es != Vstl::eOk) {
            KedvoTools::printErrorStatus(es);
            continue;
        }
        // Both callers answer true for an entity they left unchanged, so the closing line counts
        // the exceptions, not the successes.
        if (use(entity))
            ++count;
        entity->close();
    }
    if (count > 0)
        pxutPrintf(format, count);
}

void printWithObjectText(const char* format, const PxDbObject* object) {
    CString text;
    pxutPrintf(format, KedvoText::objectText(object, text));
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiTdcObjReactors, CPxUiTabChildDialog)
ON_BN_CLICKED(IDC_KEDVO_REACTOR_ATTACH_HANDLE, &KedvoUiTdcObjReactors::OnAttachHandle)
ON_BN_CLICKED(IDC_KEDVO_REACTOR_ATTACH_ENTITY, &KedvoUiTdcObjReactors::OnAttachEntity)
ON_BN_CLICKED(IDC_KEDVO_REACTOR_DETACH_ENTITY, &KedvoUiTdcObjReactors::OnDetachEntity)
ON_BN_CLICKED(IDC_KEDVO_REACTOR_DETACH_SELECTED_ENTITIES,
              &KedvoUiTdcObjReactors::OnDetachSelectedEntities)
ON_BN_CLICKED(IDC_KEDVO_REACTOR_DETACH_SELECTED_OBJECTS,
              &KedvoUiTdcObjReactors::OnDetachSelectedObjects)
ON_LBN_SELCHANGE(IDC_KEDVO_REACTOR_OBJECTS, &KedvoUiTdcObjReactors::OnSelectionChanged)
ON_LBN_SELCHANGE(IDC_KEDVO_REACTOR_ENTITIES, &KedvoUiTdcObjReactors::OnSelectionChanged)
END_MESSAGE_MAP()

KedvoUiTdcObjReactors::KedvoUiTdcObjReactors(const KedvoObjMonitorOps& ops)
    : m_ops(ops), m_switches(ops.switches()), m_objectIds(kGrowthStep), m_entityIds(kGrowthStep) {
    // Runs before the dialog has a window; the first data exchange then carries these values to
    // the check boxes.
    for (std::size_t i = 0; i < kKedvoObjEventCount; ++i)
        m_stateBoxes[i] = m_switches.isOn(kStateBoxes[i].event) ? 1 : 0;
}

void KedvoUiTdcObjReactors::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabChildDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_ATTACH_ENTITY, m_attachEntity);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_DETACH_ENTITY, m_detachEntity);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_DETACH_SELECTED_ENTITIES, m_detachSelectedEntities);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_DETACH_SELECTED_OBJECTS, m_detachSelectedObjects);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_OBJECTS, m_objects);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_ENTITIES, m_entities);
    DDX_Control(pDX, IDC_KEDVO_REACTOR_HANDLE, m_handle);
    // The same loop serves both directions: pDX decides whether the values go to the boxes or come
    // back from them.
    for (std::size_t i = 0; i < kKedvoObjEventCount; ++i)
        DDX_Check(pDX, kStateBoxes[i].id, m_stateBoxes[i]);
}

BOOL KedvoUiTdcObjReactors::OnInitDialog() {
    // Binds the button members to their windows, which the AutoLoad calls need in order to read
    // the button texts.
    CPxUiTabChildDialog::OnInitDialog();
    m_attachEntity.AutoLoad();
    m_detachEntity.AutoLoad();
    m_detachSelectedEntities.AutoLoad();
    m_detachSelectedObjects.AutoLoad();
    // Comes after the AutoLoad calls, because they fill in the tool tip texts. If the tool tip
    // window cannot be created, the tab works without tips.
    if (m_toolTips.Create(this)) {
        m_toolTips.AddTool(&m_detachSelectedEntities, m_detachSelectedEntities.toolTip());
        m_toolTips.AddTool(&m_detachSelectedObjects, m_detachSelectedObjects.toolTip());
    }
    fillObjectList();
    fillEntityList();
    return TRUE;
}

// The switches keep the boxes from one opening of the dialog to the next.
void KedvoUiTdcObjReactors::OnMainDialogOK() {
    CPxUiTabChildDialog::OnMainDialogOK();
    for (std::size_t i = 0; i < kKedvoObjEventCount; ++i)
        m_switches.set(kStateBoxes[i].event, m_stateBoxes[i] != 0);
}

void KedvoUiTdcObjReactors::fillObjectList() {
    PxDbObjectIdArray ids(kGrowthStep);
    m_ops.attachedIds(Kind::kObject, ids);
    fillList(m_objects, m_objectIds, ids);
    updateButtons();
}

void KedvoUiTdcObjReactors::fillEntityList() {
    PxDbObjectIdArray ids(kGrowthStep);
    m_ops.attachedIds(Kind::kEntity, ids);
    fillList(m_entities, m_entityIds, ids);
    updateButtons();
}

// Has to run after a refill as well as after a click, because emptying a list also drops its
// selection.
void KedvoUiTdcObjReactors::updateButtons() {
    m_detachSelectedObjects.EnableWindow(m_objects.GetSelCount() > 0);
    m_detachSelectedEntities.EnableWindow(m_entities.GetSelCount() > 0);
    // Depends on whether any entity is listed, not on the selected rows, because this button lets
    // the user pick the entities in the drawing.
    m_detachEntity.EnableWindow(!m_entityIds.isEmpty());
    // The owner-drawn buttons draw their pictures in their new state.
    UpdateWindow();
}

// Fills ids from a selection made in the drawing and returns true only when it yields at least one
// id.
bool KedvoUiTdcObjReactors::selectEntities(PxDbObjectIdArray& ids) {
    // Hands control from the dialog to the drawing editor until CompleteEditorCommand. The two
    // calls must stay paired, which is why the outcome is kept in a variable instead of returning
    // early.
    BeginEditorCommand();
    KedvoSelSet selection;
    const bool selected = selection.userSelect() == KedvoSelSet::kSelected;
    if (selected)
        selection.asArray(ids);
    CompleteEditorCommand();
    return selected && !ids.isEmpty();
}

void KedvoUiTdcObjReactors::attachToObjectIds(const PxDbObjectIdArray& ids) {
    // Done once for the whole batch, before any object is opened for write.
    m_ops.prepareAttach(Kind::kObject);
    forEachObjectOpenForWrite(ids, m_ops.reportAttachOpenFailure, [this](PxDbObject* object) {
        const auto attached =
            m_ops.attach(Kind::kObject, object, KedvoObjMonitorOps::Report::kMessageBox);
        // Being attached already is not an error: the object stays as it is, and the operations
        // decide whether the user hears about it.
        if (attached == KedvoObjMonitorOps::Attached::kAlready && m_ops.warnsWhenAttachedAlready)
            AfxMessageBox("That object already has the reactor attached.", MB_ICONWARNING);
    });
}

void KedvoUiTdcObjReactors::attachToEntities() {
    // Runs before the selection, so it takes place even when the user then selects nothing.
    m_ops.prepareAttach(Kind::kEntity);
    PxDbObjectIdArray ids;
    if (!selectEntities(ids))
        return;
    // With three entities selected and one of them attached already, this prints two "Attached to"
    // lines and then the closing line with the count 1.
    forEachSelectedEntity(
        ids, "\n%ld entities already had the reactor attached.", [this](PxDbEntity* entity) {
            const auto attached =
                m_ops.attach(Kind::kEntity, entity, KedvoObjMonitorOps::Report::kPrint);
            if (attached == KedvoObjMonitorOps::Attached::kNow)
                printWithObjectText("\nAttached to %s", entity);
            return attached == KedvoObjMonitorOps::Attached::kAlready;
        });
}

void KedvoUiTdcObjReactors::detachFromEntities() {
    PxDbObjectIdArray ids;
    if (!selectEntities(ids))
        return;
    // The true answer marks an entity that had nothing to detach, so it goes into the closing
    // count; a detached one gets its own line instead.
    forEachSelectedEntity(ids, "\n%ld entities did not have the reactor attached.",
                          [this](PxDbEntity* entity) {
                              if (!m_ops.detachSelected(Kind::kEntity, entity))
                                  return true;
                              printWithObjectText("\nDetached from %s", entity);
                              return false;
                          });
}

// Works on rows of the lists, which can include erased objects; these are opened too, so they can
// be detached here although they cannot be picked in the drawing.
void KedvoUiTdcObjReactors::detachFromListedIds(Kind kind, const PxDbObjectIdArray& ids) {
    forEachObjectOpenForWrite(ids, &KedvoTools::alertErrorStatus, [this, kind](PxDbObject* object) {
        m_ops.detachListed(kind, object);
    });
}

void KedvoUiTdcObjReactors::OnAttachHandle() {
    CString text;
    m_handle.GetWindowText(text);
    PxDbDatabase* database = pxdbHostApplicationServices()->workingDatabase();
    PxDbObjectId id;
    const PxDbHandle handle(text.GetString());
    // The order matters: the database pointer is tested before it is used, and a text that gives a
    // null handle is not looked up. The false argument asks for an existing object instead of
    // creating an id for an unknown handle.
    if (database == nullptr || handle.isNull() ||
        database->getPxDbObjectId(id, false, handle) != Vstl::eOk) {
        CString message;
        message.Format("\"%s\" is not a valid handle.", text.GetString());
        AfxMessageBox(message, MB_ICONWARNING);
        // Leaves the rejected text in place, fully selected and with the focus, so that typing
        // replaces it.
        m_handle.SetSel(0, -1);
        m_handle.SetFocus();
        return;
    }
    // Wraps the single id in an array to share the locking, opening and reporting of
    // attachToObjectIds.
    PxDbObjectIdArray ids(kGrowthStep);
    ids.append(id);
    attachToObjectIds(ids);
    m_handle.SetWindowText("");
    fillObjectList();
}

void KedvoUiTdcObjReactors::OnAttachEntity() {
    attachToEntities();
    // Also runs after a cancelled selection; the list is then simply rebuilt from the current
    // attachments.
    fillEntityList();
}

void KedvoUiTdcObjReactors::OnDetachEntity() {
    detachFromEntities();
    fillEntityList();
}

void KedvoUiTdcObjReactors::OnDetachSelectedEntities() {
    // selectedIds returns an array of its own, so the ids to detach do not depend on m_entityIds,
    // which the refill below empties.
    detachFromListedIds(Kind::kEntity, selectedIds(m_entities, m_entityIds));
    fillEntityList();
}

void KedvoUiTdcObjReactors::OnDetachSelectedObjects() {
    // The ids must be read before the refill, which clears the selection they come from.
    detachFromListedIds(Kind::kObject, selectedIds(m_objects, m_objectIds));
    fillObjectList();
}

// Serves both lists, as updateButtons looks at the two selections together.
void KedvoUiTdcObjReactors::OnSelectionChanged() {
    updateButtons();
}
