// The object state test: one object, held by its id, whose open state the user drives by
// hand (open, upgrade, downgrade, modify, erase, cancel, close) while every state predicate
// of the object is shown.
#pragma once

#include "CPxUiDialog.h"
#include "CString.h"
#include "PxDbObjectId.h"

class PxDbObject;

class KedvoUiDlgObjState : public CPxUiDialog {
public:
    // The object may be null (it is then opened by the buttons); the title, when given,
    // replaces the caption.
    KedvoUiDlgObjState(CWnd* parent, PxDbObject* object, PxDbObjectId id,
                       const char* title = nullptr);
    ~KedvoUiDlgObjState() override;

    BOOL OnInitDialog() override;

protected:
    afx_msg void OnOpenForRead();
    afx_msg void OnOpenForWrite();
    afx_msg void OnOpenForNotify();
    afx_msg void OnTestModify();
    afx_msg void OnUpgradeOpen();
    afx_msg void OnDowngradeOpen();
    afx_msg void OnUpgradeFromNotify();
    afx_msg void OnDowngradeToNotify();
    afx_msg void OnErase();
    afx_msg void OnUnErase();
    afx_msg void OnCancelOpen();
    afx_msg void OnCloseObject();
    afx_msg void OnCloseAndPage();

private:
    void refresh();
    void showStatus(const char* text);
    void openObject(int mode, const char* success);
    // False (after the message box) when the object is not open.
    bool checkOpen();
    bool checkWritable();
    void setErased(bool erasing, const char* success);
    // Cancel, close or close and page: the one call that may end the last open.
    void endOpen(int kind);
    // Ends the opens the dialog made and did not end itself.
    void cancelOwnOpens();

    PxDbObject* m_object;
    PxDbObjectId m_objectId;
    bool m_upgradeFromNotifyPending = false;
    bool m_wasWritable = false;
    CString m_title;
    // Opens made by the buttons and not yet ended, so that teardown ends no open of others.
    int m_ownOpens = 0;

    DECLARE_MESSAGE_MAP()
};

// The command "KedvoTestState": the dialog on a picked entity.
void kedvoTestState();
// The dialog run by the monitors' state switches.
void kedvoShowObjectState(const PxDbObject* object, PxDbObjectId id, const char* label,
                          bool savePosition);
