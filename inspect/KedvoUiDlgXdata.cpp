/*
 * Shows an object's xdata in the list inherited from the DXF dialog, with a combo box to choose
 * the application. Each choice builds a temporary chain of copies from m_xdata, passes it to
 * showChain and releases it.
 */
#include "inspect/KedvoUiDlgXdata.h"

#include "CDataExchange.h"
#include "PxResBuf.h"
#include "res/resource.h"
#include "util/KedvoRbTools.h"

BEGIN_MESSAGE_MAP(KedvoUiDlgXdata, KedvoUiDlgDxf)
ON_CBN_SELENDOK(IDC_KEDVO_XDATA_APPS, &KedvoUiDlgXdata::OnSelectApplication)
END_MESSAGE_MAP()

KedvoUiDlgXdata::KedvoUiDlgXdata(CWnd* parent, PxDbObject* object)
    : KedvoUiDlgDxf(IDD_KEDVO_XDATA, parent, object), m_xdata(object) {}

void KedvoUiDlgXdata::DoDataExchange(CDataExchange* pDX) {
    KedvoUiDlgDxf::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_XDATA_APPS, m_applications);
}

BOOL KedvoUiDlgXdata::OnInitDialog() {
    // Calls past the DXF dialog's own OnInitDialog, which would fetch and show the object's DXF
    // data instead.
    CPxUiDialog::OnInitDialog();
    setUpColumns();
    m_applications.AddString("*  (All Applications)");
    for (int i = 0; i < m_xdata.length(); ++i)
        m_applications.AddString(m_xdata.at(i)->appName());
    m_applications.SetCurSel(0);
    // SetCurSel sends no notification, so the first fill has to be called directly.
    OnSelectApplication();
    return TRUE;
}

void KedvoUiDlgXdata::appendApplication(const KedvoAppXdata* app, PxResBuf*& head,
                                        PxResBuf*& tail) const {
    // Works on copies because the nodes get linked into one chain that the caller releases, while
    // m_xdata must stay whole for the next choice. The range from the name node to itself copies
    // that node alone.
    PxResBuf* copy = KedvoTools::duplicateRbRange(app->appNameItem(), app->appNameItem());
    if (PxResBuf* data = KedvoTools::duplicateRbChain(app->data().data()); copy != nullptr)
        pxutRbLast(copy)->next = data;
    else
        copy = data;
    if (copy == nullptr)
        return;
    if (tail == nullptr)
        head = copy;
    else
        tail->next = copy;
    tail = pxutRbLast(copy);
}

void KedvoUiDlgXdata::OnSelectApplication() {
    const int selection = m_applications.GetCurSel();
    PxResBuf* head = nullptr;
    PxResBuf* tail = nullptr;
    // Entry 0 stands for all applications, so the others are shifted by one: entry 2 shows at(1).
    // With nothing selected the index is -1, neither branch runs and the list is emptied.
    if (selection >= 1 && selection <= m_xdata.length()) {
        appendApplication(m_xdata.at(selection - 1), head, tail);
    } else if (selection == 0) {
        for (int i = 0; i < m_xdata.length(); ++i)
            appendApplication(m_xdata.at(i), head, tail);
    }
    showChain(head);
    pxutRelRb(head);
}
