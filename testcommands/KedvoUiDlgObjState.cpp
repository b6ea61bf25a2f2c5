#include "testcommands/KedvoUiDlgObjState.h"

#include "CWnd.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "util/KedvoModuleInstance.h"
#include "res/resource.h"
#include "testcommands/KedvoTestObjectText.h"
#include "util/KedvoTools.h"

namespace {

enum EndKind { kCancel, kClose, kCloseAndPage };

// The predicates in the order of their value statics.
struct Predicate {
    int controlId;
    bool (PxDbObject::*query)() const;
};

const Predicate kPredicates[] = {
    {IDC_KEDVO_OBJSTATE_NEW_OBJECT, &PxDbObject::isNewObject},
    {IDC_KEDVO_OBJSTATE_READ_ENABLED, &PxDbObject::isReadEnabled},
    {IDC_KEDVO_OBJSTATE_WRITE_ENABLED, &PxDbObject::isWriteEnabled},
    {IDC_KEDVO_OBJSTATE_NOTIFY_ENABLED, &PxDbObject::isNotifyEnabled},
    {IDC_KEDVO_OBJSTATE_MODIFIED, &PxDbObject::isModified},
    {IDC_KEDVO_OBJSTATE_MODIFIED_XDATA, &PxDbObject::isModifiedXData},
    {IDC_KEDVO_OBJSTATE_MODIFIED_GRAPHICS, &PxDbObject::isModifiedGraphics},
    {IDC_KEDVO_OBJSTATE_PROXY, &PxDbObject::isAProxy},
    {IDC_KEDVO_OBJSTATE_TRANSACTION_RESIDENT, &PxDbObject::isTransactionResident},
    {IDC_KEDVO_OBJSTATE_ERASED, &PxDbObject::isErased},
    {IDC_KEDVO_OBJSTATE_ERASE_TOGGLED, &PxDbObject::isEraseStatusToggled},
    {IDC_KEDVO_OBJSTATE_NOTIFYING, &PxDbObject::isNotifying},
    {IDC_KEDVO_OBJSTATE_UNDOING, &PxDbObject::isUndoing},
    {IDC_KEDVO_OBJSTATE_CANCELLING, &PxDbObject::isCancelling},
    {IDC_KEDVO_OBJSTATE_REALLY_CLOSING, &PxDbObject::isReallyClosing},
};

void warnErrorStatus(Vstl::ErrorStatus status) {
    CString text;
    text.Format("ZEV ERROR: %s", vstlErrorStatusText(status));
    AfxMessageBox(text, MB_OK | MB_ICONWARNING);
}

} // namespace

BEGIN_MESSAGE_MAP(KedvoUiDlgObjState, CPxUiDialog)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_OPEN_READ, &KedvoUiDlgObjState::OnOpenForRead)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_OPEN_WRITE, &KedvoUiDlgObjState::OnOpenForWrite)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_OPEN_NOTIFY, &KedvoUiDlgObjState::OnOpenForNotify)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_TEST_MODIFY, &KedvoUiDlgObjState::OnTestModify)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_UPGRADE_OPEN, &KedvoUiDlgObjState::OnUpgradeOpen)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_DOWNGRADE_OPEN, &KedvoUiDlgObjState::OnDowngradeOpen)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_UPGRADE_FROM_NOTIFY, &KedvoUiDlgObjState::OnUpgradeFromNotify)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_DOWNGRADE_TO_NOTIFY, &KedvoUiDlgObjState::OnDowngradeToNotify)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_ERASE, &KedvoUiDlgObjState::OnErase)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_UNERASE, &KedvoUiDlgObjState::OnUnErase)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_CANCEL, &KedvoUiDlgObjState::OnCancelOpen)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_CLOSE, &KedvoUiDlgObjState::OnCloseObject)
ON_BN_CLICKED(IDC_KEDVO_OBJSTATE_CLOSE_AND_PAGE, &KedvoUiDlgObjState::OnCloseAndPage)
END_MESSAGE_MAP()

KedvoUiDlgObjState::KedvoUiDlgObjState(CWnd* parent, PxDbObject* object, PxDbObjectId id,
                                       const char* title)
    : CPxUiDialog(IDD_KEDVO_OBJ_STATE, parent, kedvoInstance()), m_object(object), m_objectId(id),
      m_title(title == nullptr ? "" : title) {}

KedvoUiDlgObjState::~KedvoUiDlgObjState() {
    if (!m_upgradeFromNotifyPending)
        cancelOwnOpens();
}

void KedvoUiDlgObjState::cancelOwnOpens() {
    for (; m_object != nullptr && m_ownOpens > 0; --m_ownOpens) {
        Vstl::ErrorStatus status = m_object->cancel();
        if (status == Vstl::eWasNotOpen)
            return;
        if (status != Vstl::eOk) {
            warnErrorStatus(status);
            return;
        }
        pxutPrintf("\nCalling obj->cancel().");
    }
}

BOOL KedvoUiDlgObjState::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    if (!m_title.IsEmpty())
        SetWindowText(m_title);
    refresh();
    return TRUE;
}

void KedvoUiDlgObjState::refresh() {
    if (m_object == nullptr || !m_object->isReadEnabled()) {
        SetDlgItemText(IDC_KEDVO_OBJSTATE_CLASS, "N/A");
        for (const Predicate& predicate : kPredicates)
            SetDlgItemText(predicate.controlId, "N/A");
        showStatus("Object pointer not valid, use object Id");
        return;
    }
    SetDlgItemText(IDC_KEDVO_OBJSTATE_CLASS, kedvoTestClassName(m_object));
    for (const Predicate& predicate : kPredicates)
        SetDlgItemText(predicate.controlId, (m_object->*predicate.query)() ? "True" : "False");
    showStatus("Object pointer is valid");
}

void KedvoUiDlgObjState::showStatus(const char* text) {
    SetDlgItemText(IDC_KEDVO_OBJSTATE_STATUS, text);
}

bool KedvoUiDlgObjState::checkOpen() {
    if (m_object != nullptr)
        return true;
    AfxMessageBox("The object is not open.", MB_OK | MB_ICONSTOP);
    return false;
}

bool KedvoUiDlgObjState::checkWritable() {
    if (!checkOpen())
        return false;
    if (m_object->isWriteEnabled())
        return true;
    AfxMessageBox("The object must be open for write.", MB_OK | MB_ICONSTOP);
    return false;
}

void KedvoUiDlgObjState::openObject(int mode, const char* success) {
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus status =
        pxdbOpenObject(object, m_objectId, static_cast<PxDb::OpenMode>(mode), false);
    if (status != Vstl::eOk) {
        warnErrorStatus(status);
    } else {
        m_object = object;
        ++m_ownOpens;
        showStatus(success);
    }
    refresh();
}

void KedvoUiDlgObjState::OnOpenForRead() {
    openObject(PxDb::kForRead, "Opened For Read");
}

void KedvoUiDlgObjState::OnOpenForWrite() {
    openObject(PxDb::kForWrite, "Opened For Write");
}

void KedvoUiDlgObjState::OnOpenForNotify() {
    openObject(PxDb::kForNotify, "Opened For Notify");
}

void KedvoUiDlgObjState::OnTestModify() {
    if (!checkWritable())
        return;
    auto* entity = PxDbEntity::cast(m_object);
    if (entity == nullptr) {
        AfxMessageBox("This test requires an PxDbEntity.", MB_OK | MB_ICONSTOP);
        return;
    }
    const int index = entity->colorIndex();
    entity->setColorIndex(static_cast<std::uint16_t>(index < 255 ? index + 1 : 1), true);
    AfxMessageBox("The color index was incremented as a test for modification.",
                  MB_OK | MB_ICONWARNING);
    refresh();
}

void KedvoUiDlgObjState::OnUpgradeOpen() {
    if (!checkOpen())
        return;
    Vstl::ErrorStatus status = m_object->upgradeOpen();
    if (status != Vstl::eOk)
        KedvoTools::alertErrorStatus(status);
    else
        showStatus("Upgraded To Write");
    refresh();
}

void KedvoUiDlgObjState::OnDowngradeOpen() {
    if (!checkOpen())
        return;
    Vstl::ErrorStatus status = m_object->downgradeOpen();
    if (status != Vstl::eOk)
        KedvoTools::alertErrorStatus(status);
    else
        showStatus("Downgraded From Write");
    refresh();
}

void KedvoUiDlgObjState::OnUpgradeFromNotify() {
    if (!checkOpen())
        return;
    Vstl::ErrorStatus status = m_object->upgradeFromNotify(m_wasWritable);
    if (status != Vstl::eOk) {
        KedvoTools::alertErrorStatus(status);
    } else {
        m_upgradeFromNotifyPending = true;
        showStatus("Upgraded From Notify");
    }
    refresh();
}

void KedvoUiDlgObjState::OnDowngradeToNotify() {
    if (!checkOpen())
        return;
    if (!m_upgradeFromNotifyPending) {
        AfxMessageBox("This function must have been preceded by a call to upgradeFromNotify().",
                      MB_OK | MB_ICONWARNING);
        return;
    }
    m_upgradeFromNotifyPending = false;
    Vstl::ErrorStatus status = m_object->downgradeToNotify(m_wasWritable);
    if (status != Vstl::eOk)
        KedvoTools::alertErrorStatus(status);
    else
        showStatus("Downgraded To Notify");
    refresh();
}

void KedvoUiDlgObjState::setErased(bool erasing, const char* success) {
    if (!checkWritable())
        return;
    Vstl::ErrorStatus status = m_object->erase(erasing);
    if (status != Vstl::eOk)
        KedvoTools::alertErrorStatus(status);
    else
        showStatus(success);
    refresh();
}

void KedvoUiDlgObjState::OnErase() {
    setErased(true, "Erased");
}

void KedvoUiDlgObjState::OnUnErase() {
    setErased(false, "Un-Erased");
}

void KedvoUiDlgObjState::endOpen(int kind) {
    if (!checkOpen())
        return;
    const bool reallyClosing = m_object->isReallyClosing();
    const bool modified = m_object->isModified();
    Vstl::ErrorStatus status = kind == kCancel  ? m_object->cancel()
                               : kind == kClose ? m_object->close()
                                                : m_object->closeAndPage(true);
    if (status != Vstl::eOk) {
        KedvoTools::alertErrorStatus(status);
    } else {
        if (m_ownOpens > 0)
            --m_ownOpens;
        if (kind == kCancel)
            showStatus(modified ? "Cancelled, modifications ignored" : "Cancelled");
        else
            showStatus(modified ? "Closed, modifications written to database" : "Closed");
    }
    if (reallyClosing)
        m_object = nullptr;
    refresh();
}

void KedvoUiDlgObjState::OnCancelOpen() {
    endOpen(kCancel);
}

void KedvoUiDlgObjState::OnCloseObject() {
    endOpen(kClose);
}

void KedvoUiDlgObjState::OnCloseAndPage() {
    endOpen(kCloseAndPage);
}

void kedvoTestState() {
    PxDbObjectId id;
    if (!KedvoTools::selectEntityId(id))
        return;
    KedvoUiDlgObjState dialog(pxedGetVstlDwgView(), nullptr, id);
    dialog.SetPersistency(FALSE);
    dialog.DoModal();
}

void kedvoShowObjectState(const PxDbObject* object, PxDbObjectId id, const char* label,
                          bool savePosition) {
    // The notifying object stays the notifier's; the dialog only looks at it.
    KedvoUiDlgObjState dialog(pxedGetVstlDwgView(), const_cast<PxDbObject*>(object), id, label);
    if (!savePosition)
        dialog.SetPersistency(FALSE);
    dialog.DoModal();
}
