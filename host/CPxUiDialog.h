// CPxUiDialog: the dialog class modules derive their dialogs from.
#pragma once

#include "CCvUiDialog.h"

class CPxUiDialog : public CCvUiDialog {
public:
    explicit CPxUiDialog(UINT templateId, CWnd* parent = nullptr, HINSTANCE instance = nullptr)
        : CCvUiDialog(templateId, parent, instance) {}
};
