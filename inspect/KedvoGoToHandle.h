// Finding an object by its handle, erased objects included, and opening it in the objects
// browser; the "Go To Handle" dialog that asks for the handle.
#pragma once

#include "CEdit.h"
#include "CPxUiDialog.h"
#include "CString.h"
#include "PxDbObjectId.h"
#include "PxStatus.h"

class PxDbDatabase;

// The object of a handle typed in hexadecimal. eInvalidInput when the text is no handle,
// eUnknownHandle when no object of the database has it.
Vstl::ErrorStatus kedvoObjectIdOfHandle(PxDbDatabase* database, const char* text, PxDbObjectId& id);

// The objects browser on the one object, titled with its handle; an erased object opens with
// its erased state shown.
void kedvoBrowseObject(PxDbObjectId id, CWnd* parent);

class KedvoUiDlgGoToHandle : public CPxUiDialog {
public:
    KedvoUiDlgGoToHandle(PxDbDatabase* database, CWnd* parent);

    // The object found, once the dialog ended with OK.
    PxDbObjectId objectId() const { return m_objectId; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Stays open, with a warning, while the handle names no object.
    void OnOK() override;

private:
    PxDbDatabase* m_database;
    CEdit m_handle;
    PxDbObjectId m_objectId;
};

// Asks for a handle and browses its object; the browsers' "Go To Handle..." button.
void kedvoGoToHandle(CWnd* parent);
