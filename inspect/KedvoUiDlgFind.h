// The "Find" dialog of the browsers: the text to look for and where to look for it.
#pragma once

#include "CPxUiDialog.h"
#include "CString.h"
#include "inspect/KedvoObjectFind.h"

class KedvoUiDlgFind : public CPxUiDialog {
public:
    explicit KedvoUiDlgFind(CWnd* parent);

    // What to find, once the dialog ended with OK.
    KedvoFindOptions options() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    // Stays open, with a warning, without a text or without a place to look.
    void OnOK() override;

private:
    CString m_text;
    int m_classNames = 1;
    int m_names = 1;
    int m_values = 1;
    int m_matchCase = 0;
};

// Asks what to find among the scope's objects and opens the objects browser on what matched;
// a box says when nothing did.
void kedvoFindObjects(const PxDbObjectIdArray& scope, CWnd* parent);
