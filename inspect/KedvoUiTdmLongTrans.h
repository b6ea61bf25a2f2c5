// The browser over one long transaction that the caller holds open.
#pragma once

#include "inspect/KedvoUiTdmBase.h"

class PxDbLongTransaction;

class KedvoUiTdmLongTrans : public KedvoUiTdmBase {
public:
    KedvoUiTdmLongTrans(PxDbLongTransaction* transaction, CWnd* parent,
                        const char* title = nullptr);

    // Find is left out: the one object shown is held open by the caller, so its rows
    // cannot be searched.
    BOOL OnInitDialog() override;
};
