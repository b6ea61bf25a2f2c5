// The "Host App Services" page: what the host application services object answers.
#pragma once

#include "CListCtrl.h"
#include "inspect/KedvoUiTdcRxObjectBase.h"

class KedvoUiTdcHostAppSrv : public KedvoUiTdcRxObjectBase {
public:
    KedvoUiTdcHostAppSrv() = default;

    BOOL OnInitDialog() override;
    // The rows of the host application services.
    void buildRows();

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    CListCtrl m_list;
};
