// CPxUiTabMainDialog: the tab main dialog class modules derive their tab dialogs from.
#pragma once

#include "CCvUiTabMainDialog.h"

class CPxUiTabMainDialog : public CCvUiTabMainDialog {
public:
    explicit CPxUiTabMainDialog(UINT templateId, CWnd* parent = nullptr,
                                HINSTANCE instance = nullptr)
        : CCvUiTabMainDialog(templateId, parent, instance) {}
};
