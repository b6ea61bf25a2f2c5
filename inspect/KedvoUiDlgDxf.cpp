#include "inspect/KedvoUiDlgDxf.h"

#include "CDataExchange.h"
#include "PxDbEntData.h"
#include "PxDbMain.h"
#include "PxResBuf.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"
#include "util/KedvoRbTools.h"

KedvoUiDlgDxf::KedvoUiDlgDxf(CWnd* parent, PxDbObject* object)
    : KedvoUiDlgDxf(IDD_KEDVO_DXF, parent, object) {}

KedvoUiDlgDxf::KedvoUiDlgDxf(UINT templateId, CWnd* parent, PxDbObject* object)
    : CPxUiDialog(templateId, parent, kedvoInstance()), m_object(object) {}

void KedvoUiDlgDxf::DoDataExchange(CDataExchange* pDX) {
    CPxUiDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_DXF_LIST, m_list);
}

BOOL KedvoUiDlgDxf::OnInitDialog() {
    CPxUiDialog::OnInitDialog();
    setUpColumns();
    VstlName name = {0, 0};
    pxdbGetVezName(name, m_object->objectId());
    PxResBuf* applications = pxutBuildList(PxRb::kString, "*", 0);
    PxResBuf* chain = pxdbEntGetX(name, applications);
    pxutRelRb(applications);
    showChain(chain);
    pxutRelRb(chain);
    return TRUE;
}

void KedvoUiDlgDxf::setUpColumns() {
    CRect rect;
    m_list.GetClientRect(&rect);
    const int width = rect.right - rect.left;
    LVCOLUMN column{};
    column.mask = LVCF_WIDTH | LVCF_TEXT;
    column.cx = width / 5;
    column.pszText = const_cast<LPTSTR>("DXF Code");
    m_list.InsertColumn(0, &column);
    column.mask = LVCF_WIDTH | LVCF_TEXT | LVCF_SUBITEM;
    column.cx = width - width / 5 - GetSystemMetrics(SM_CXVSCROLL);
    column.pszText = const_cast<LPTSTR>("Value");
    column.iSubItem = 1;
    m_list.InsertColumn(1, &column);
}

void KedvoUiDlgDxf::showChain(const PxResBuf* chain) {
    m_list.DeleteAllItems();
    int row = 0;
    for (const PxResBuf* node = chain; node != nullptr; node = node->next, ++row) {
        CString code, value;
        KedvoTools::rbToText(node, code, value);
        m_list.InsertItem(row, code);
        m_list.SetItemText(row, 1, value);
    }
}
