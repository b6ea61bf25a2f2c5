// The reactors attached to one object: the class of every transient reactor and the handle and
// class of every persistent one.
#pragma once

#include "CListBox.h"
#include "CPxUiDialog.h"

class PxDbObject;

class KedvoUiDlgReactors : public CPxUiDialog {
public:
    // The object stays open for read while the dialog runs.
    KedvoUiDlgReactors(CWnd* parent, const PxDbObject* object);

    BOOL OnInitDialog() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    const PxDbObject* m_object;
    CListBox m_transient;
    CListBox m_persistent;
};
