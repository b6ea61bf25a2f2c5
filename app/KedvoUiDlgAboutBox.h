// The about box: the module's picture and an OK button.
#pragma once

#include "CPxUiDialog.h"

class KedvoUiDlgAboutBox : public CPxUiDialog {
public:
    explicit KedvoUiDlgAboutBox(CWnd* parent);
};

// The command "KedvoAbout": the about box, modal, with the drawing view as parent.
void kedvoShowAboutBox();
