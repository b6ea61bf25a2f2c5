#include "inspect/KedvoUiTdmBase.h"

#include "CDataExchange.h"
#include "CPxUiTabChildDialog.h"
#include "inspect/KedvoGoToHandle.h"
#include "res/resource.h"
#include "util/KedvoModuleInstance.h"

BEGIN_MESSAGE_MAP(KedvoUiTdmBase, CPxUiTabMainDialog)
ON_BN_CLICKED(IDC_KEDVO_GOTO_HANDLE, &KedvoUiTdmBase::OnGoToHandle)
END_MESSAGE_MAP()

KedvoUiTdmBase::KedvoUiTdmBase(UINT templateId, CWnd* parent, const char* dialogName,
                               const char* title)
    : CPxUiTabMainDialog(templateId, parent, kedvoInstance()) {
    SetDialogName(dialogName);
    if (title != nullptr)
        m_title = title;
}

KedvoUiTdmBase::~KedvoUiTdmBase() = default;

void KedvoUiTdmBase::DoDataExchange(CDataExchange* pDX) {
    CPxUiTabMainDialog::DoDataExchange(pDX);
    DDX_Control(pDX, IDC_KEDVO_TAB, m_tab);
}

void KedvoUiTdmBase::addPage(const char* label, UINT templateId,
                             std::unique_ptr<CPxUiTabChildDialog> page) {
    if (page != nullptr)
        m_pages.push_back(Page{label, templateId, std::move(page)});
}

BOOL KedvoUiTdmBase::OnInitDialog() {
    CPxUiTabMainDialog::OnInitDialog();
    if (!m_title.IsEmpty())
        SetWindowText(m_title);
    SetVstlTabPointer(&m_tab);
    int index = 0;
    for (Page& page : m_pages)
        AddTab(index++, page.label, page.templateId, page.page.get());
    return TRUE;
}

void KedvoUiTdmBase::OnGoToHandle() {
    kedvoGoToHandle(this);
}
