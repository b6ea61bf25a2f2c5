// The "Kedvo" page of the host's options dialog: one check box per option.
#pragma once

#include "CPxUiTabChildDialog.h"

class KedvoUiTdcOptions : public CPxUiTabChildDialog {
public:
    KedvoUiTdcOptions();
    void OnMainDialogOK() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    int showDwgFilerMessages;
    int showDeepCloneDetails;
    int showWblockCloneDetails;
    int insertDictEntriesByHand;
};
