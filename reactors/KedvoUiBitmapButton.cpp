/*
 * Splits the button's text before the base AutoLoad runs, so that PictureName already gives the
 * bitmap name; without a bar the tool tip is empty.
 */
#include "reactors/KedvoUiBitmapButton.h"

BOOL KedvoUiBitmapButton::AutoLoad() {
    CString text;
    GetWindowText(text);
    const int bar = text.Find('|');
    m_pictureName = bar < 0 ? text : text.Left(bar);
    m_toolTip = bar < 0 ? CString() : text.Mid(bar + 1);
    return CPxUiPickButton::AutoLoad();
}
