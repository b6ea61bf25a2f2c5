#include "inspect/KedvoUiTdmLongTrans.h"

#include "inspect/KedvoUiTdcLongTrans.h"
#include "res/resource.h"

KedvoUiTdmLongTrans::KedvoUiTdmLongTrans(PxDbLongTransaction* transaction, CWnd* parent,
                                         const char* title)
    : KedvoUiTdmBase(IDD_KEDVO_TDM_DATABASE, parent, "Kedvo-LongTrans", title) {
    addPage("Long Transaction", IDD_KEDVO_TDC_LONG_TRANS,
            std::make_unique<KedvoUiTdcLongTrans>(transaction));
}

BOOL KedvoUiTdmLongTrans::OnInitDialog() {
    KedvoUiTdmBase::OnInitDialog();
    if (CWnd* find = GetDlgItem(IDC_KEDVO_FIND); find != nullptr)
        find->ShowWindow(SW_HIDE);
    return TRUE;
}
