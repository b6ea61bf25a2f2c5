/*
 * Lists the reactors attached to an object, transient ones by class name and persistent ones by
 * handle and class name. Everything happens in OnInitDialog, which sorts the entries of one
 * reactor array into the two list boxes.
 */
#include "inspect/KedvoUiDlgReactors.h"

#include "CDataExchange.h"
#include "CWnd.h"
#include "PxDbHandle.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxDbObjectReactor.h"
#include "PxRxClass.h"
#include "afxwin.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

namespace {

// The tab stop of the persistent list, between handle and class.
constexpr int kHandleTabStop = 45;

const char* className(const PxRxObject* object) {
    const PxRxClass* objectClass = object->isA();
    if (objectClass == nullptr) {
        AfxMessageBox("PxRxObject class has not called rxInit()!", MB_ICONERROR);
        // The placeholder keeps the reactor in its list after the message.
        return "*Unknown*";
    }
    return objectClass->name();
}

} // namespace

KedvoUiDlgReactors::KedvoUiDlgReactors(CWnd* parent, const PxDbObject* object)
    : CPxUiDialog(IDD_KEDVO_REACTORS, parent, kedvoInstance()), m_object(object) {}

void KedvoUiDlgReactors::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_TRANSIENT_REACTORS_LIST, m_transient);
    DDX_Control(pDX, IDC_KEDVO_PERSISTENT_REACTORS_LIST, m_persistent);
}

BOOL KedvoUiDlgReactors::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    m_persistent.SetTabStops(kHandleTabStop);
    const PxDbReactorArray* reactors = m_object != nullptr ? m_object->reactors() : nullptr;
    // Without an object or a reactor array, both lists stay empty.
    if (reactors == nullptr)
        return TRUE;
    for (const PxDbReactorEntry& entry : *reactors) {
        // The flag decides whether the entry is read as a pointer or as an id, so it is tested
        // before either is used.
        if (!entry.isPersistent()) {
            m_transient.AddString(className(entry.transient));
            continue;
        }
        PxDbObject* reactor = nullptr;
        // A reactor that cannot be opened is left out without a message.
        if (pxdbOpenObject(reactor, entry.persistentId, PxDb::kForRead) != Vstl::eOk)
            continue;
        char handle[64] = "";
        entry.persistentId.handle().getIntoAsciiBuffer(handle, sizeof handle);
        CString text;
        text.Format("%s\t%s", handle, className(reactor));
        m_persistent.AddString(text);
        // Closing comes after className, which needs the open object. A reactor left open for read
        // would block later opens for write.
        reactor->close();
    }
    return TRUE;
}
