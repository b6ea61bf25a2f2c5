// CPxUiPickButton: the owner-drawn button with the host's standard pick picture (pick a point
// or an entity in the drawing); the dialog usually steps aside when it is pressed.
#pragma once

#include "CBitmap.h"
#include "CButton.h"

class CPxUiPickButton : public CButton {
public:
    // Loads the button's picture from the host's resources.
    virtual BOOL AutoLoad();
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;
    const CBitmap& GetPicture() const { return m_picture; }

protected:
    virtual LPCTSTR PictureName() const { return "VSTL_BMP_PICK"; }

private:
    CBitmap m_picture;
};
