/*
 * Asks for a text and where to look for it, searches the given objects and opens a browser on the
 * matches. kedvoFindObjects runs these steps in order and stops early on Cancel or when nothing is
 * found. OnOK checks the input, so after IDOK the options hold a trimmed, non-empty text and at
 * least one place to look.
 */
#include "inspect/KedvoUiDlgFind.h"

#include "CDataExchange.h"
#include "afxdll.h"
#include "afxwin.h"
#include "inspect/KedvoUiTdmObjects.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

KedvoUiDlgFind::KedvoUiDlgFind(CWnd* parent)
    : CPxUiDialog(IDD_KEDVO_FIND, parent, kedvoInstance()) {}

void KedvoUiDlgFind::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_KEDVO_FIND_TEXT, m_text);
    // DDX_Check exchanges int values, which is why the flags are ints here and become bool in
    // options().
    DDX_Check(pDX, IDC_KEDVO_FIND_CLASS, m_classNames);
    DDX_Check(pDX, IDC_KEDVO_FIND_NAME, m_names);
    DDX_Check(pDX, IDC_KEDVO_FIND_VALUES, m_values);
    DDX_Check(pDX, IDC_KEDVO_FIND_MATCH_CASE, m_matchCase);
}

KedvoFindOptions KedvoUiDlgFind::options() const {
    KedvoFindOptions options;
    options.text = m_text;
    options.classNames = m_classNames != 0;
    options.names = m_names != 0;
    options.values = m_values != 0;
    options.matchCase = m_matchCase != 0;
    return options;
}

void KedvoUiDlgFind::OnOK() {
    // Must come first: the checks below read the members, not the controls.
    if (!UpdateData(TRUE))
        return;
    m_text.Trim();
    if (m_text.IsEmpty()) {
        AfxMessageBox("Type the text to find.", MB_ICONWARNING);
        return;
    }
    if (m_classNames == 0 && m_names == 0 && m_values == 0) {
        AfxMessageBox("Choose where to look: the class, the name or the property values.",
                      MB_ICONWARNING);
        return;
    }
    // Ends the dialog directly, because MFC's base OnOK would read the controls again and put the
    // untrimmed text back.
    EndDialog(IDOK);
}

void kedvoFindObjects(const PxDbObjectIdArray& scope, CWnd* parent) {
    // While this object lives, resources load from this module, which covers both dialogs opened
    // below.
    CPxModuleResourceOverride resources(kedvoInstance());
    KedvoUiDlgFind dialog(parent);
    if (dialog.DoModal() != IDOK)
        return;
    const KedvoFindOptions options = dialog.options();
    PxDbObjectIdArray found;
    CStringArray notes;
    KedvoObjectFinder(options).find(scope, found, notes);
    CString text;
    if (found.length() == 0) {
        text.Format("No object matches \"%s\".", options.text.GetString());
        AfxMessageBox(text, MB_ICONINFORMATION);
        return;
    }
    text.Format("Find \"%s\": %d %s", options.text.GetString(), found.length(),
                found.length() == 1 ? "object" : "objects");
    KedvoUiTdmObjects browser(found, parent, text, &notes);
    browser.DoModal();
}
