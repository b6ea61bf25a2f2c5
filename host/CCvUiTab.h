// CCvUiTab: the tab control of a tab main dialog; each tab shows one page.
#pragma once

#include "CTabCtrl.h"

class CCvUiTabMainDialog;

class CCvUiTab : public CTabCtrl {
public:
    CCvUiTabMainDialog* GetMainDialog() const { return m_pMainDialog; }
    void SetMainDialog(CCvUiTabMainDialog* mainDialog) { m_pMainDialog = mainDialog; }

private:
    CCvUiTabMainDialog* m_pMainDialog = nullptr;
};
