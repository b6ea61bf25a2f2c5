// CPxUiSelectButton: the owner-drawn button with the host's standard select-objects picture.
#pragma once

#include "CPxUiPickButton.h"

class CPxUiSelectButton : public CPxUiPickButton {
protected:
    LPCTSTR PictureName() const override { return "VSTL_BMP_SELECT"; }
};
