// An owner-drawn button that shows one of the module's bitmaps. Its text names the bitmap and
// its tool tip, joined by a vertical bar ("KEDVO_BMP_REMOVE|Detach From Selected Items in List").
#pragma once

#include "CPxUiPickButton.h"
#include "CString.h"

class KedvoUiBitmapButton : public CPxUiPickButton {
public:
    // Reads the bitmap name and the tool tip from the button's text and loads the bitmap.
    BOOL AutoLoad() override;
    const CString& toolTip() const { return m_toolTip; }

protected:
    LPCTSTR PictureName() const override { return m_pictureName; }

private:
    CString m_pictureName;
    CString m_toolTip;
};
