// CPxUiTabChildDialog: the page class modules derive their tab pages from.
#pragma once

#include "CCvUiTabChildDialog.h"

class CPxUiTabChildDialog : public CCvUiTabChildDialog {
public:
    explicit CPxUiTabChildDialog(CWnd* parent = nullptr, HINSTANCE instance = nullptr)
        : CCvUiTabChildDialog(parent, instance) {}
};
