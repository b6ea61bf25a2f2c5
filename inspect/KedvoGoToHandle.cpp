/*
 * Turns typed handle text into an object id and shows that object in the objects browser.
 * kedvoGoToHandle runs the dialog on the working database; its OnOK passes the trimmed text to
 * kedvoObjectIdOfHandle and goes on to the base class only when that returns eOk, so the id read
 * after IDOK belongs to an object that could be opened. kedvoBrowseObject then starts a browser on
 * that single id.
 */
#include "inspect/KedvoGoToHandle.h"

#include "CDataExchange.h"
#include "CWnd.h"
#include "PxDbDatabase.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbMain.h"
#include "PxDbObject.h"
#include "afxdll.h"
#include "afxwin.h"
#include "inspect/KedvoUiTdmObjects.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

#include <cctype>
#include <cstring>

namespace {

// One to sixteen hexadecimal digits.
bool isHandleText(const char* text) {
    const std::size_t length = std::strlen(text);
    if (length == 0 || length > 16)
        return false;
    for (std::size_t i = 0; i < length; ++i) {
        // isxdigit is undefined for negative values other than EOF, so a char above 127 has to be
        // made unsigned first.
        if (std::isxdigit(static_cast<unsigned char>(text[i])) == 0)
            return false;
    }
    return true;
}

} // namespace

Vstl::ErrorStatus kedvoObjectIdOfHandle(PxDbDatabase* database, const char* text,
                                        PxDbObjectId& id) {
    // Cleared first, so that a failing return leaves the caller a null id and not an old one.
    id = PxDbObjectId::kNull;
    if (database == nullptr)
        return Vstl::eNoDatabase;
    if (!isHandleText(text))
        return Vstl::eInvalidInput;
    PxDbObjectId found;
    const PxDbHandle handle(text);
    // A null handle is reported as unknown, not as malformed text.
    if (handle.isNull() || database->getPxDbObjectId(found, false, handle) != Vstl::eOk)
        return Vstl::eUnknownHandle;
    // A handle reserved for an object that never came is no object.
    PxDbObject* object = nullptr;
    // The last argument lets erased objects open too. The open only tests that an object is there,
    // so it is closed again at once.
    if (pxdbOpenObject(object, found, PxDb::kForRead, true) != Vstl::eOk)
        return Vstl::eUnknownHandle;
    object->close();
    id = found;
    return Vstl::eOk;
}

void kedvoBrowseObject(PxDbObjectId id, CWnd* parent) {
    char handle[20] = "";
    id.handle().getIntoAsciiBuffer(handle, sizeof handle);
    CString title;
    title.Format("Object %s", handle);
    PxDbObjectIdArray ids;
    ids.append(id);
    KedvoUiTdmObjects browser(ids, parent, title);
    browser.DoModal();
}

KedvoUiDlgGoToHandle::KedvoUiDlgGoToHandle(PxDbDatabase* database, CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_GOTO_HANDLE, parent, kedvoInstance()), m_database(database) {}

void KedvoUiDlgGoToHandle::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_GOTO_HANDLE_TEXT, m_handle);
}

void KedvoUiDlgGoToHandle::OnOK() {
    CString text;
    m_handle.GetWindowText(text);
    text.Trim();
    const Vstl::ErrorStatus es = kedvoObjectIdOfHandle(m_database, text, m_objectId);
    if (es != Vstl::eOk) {
        CString message;
        if (es == Vstl::eInvalidInput)
            message.Format("\"%s\" is not a handle.", text.GetString());
        else
            message.Format("No object has the handle %s.", text.GetString());
        AfxMessageBox(message, MB_ICONWARNING);
        // Selects the whole text, so that typing replaces the rejected handle.
        m_handle.SetSel(0, -1);
        m_handle.SetFocus();
        return;
    }
    CPxUiDialog::OnOK();
}

void kedvoGoToHandle(CWnd* parent) {
    // The override lasts until this function returns, so it covers the browser as well as the
    // dialog.
    CPxModuleResourceOverride resources(kedvoInstance());
    KedvoUiDlgGoToHandle dialog(pxdbHostApplicationServices()->workingDatabase(), parent);
    if (dialog.DoModal() == IDOK)
        kedvoBrowseObject(dialog.objectId(), parent);
}
