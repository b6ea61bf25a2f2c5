/*
 * Loads a picture into the button and draws it. AutoLoad must have run for DrawItem to have a
 * picture to draw.
 */
#include "CPxUiPickButton.h"

#include "CDC.h"
#include "ui/PxWindowHandle.h"
#include "ui/VstlResources.h"

BOOL CPxUiPickButton::AutoLoad() {
    m_picture.DeleteObject();
    BOOL loaded = m_picture.LoadBitmap(PictureName());
    // Also after a failed load, so the window does not keep the handle of the deleted picture.
    if (vstlIsWindow(m_hWnd))
        m_hWnd->bitmap = m_picture.GetSafeHandle();
    return loaded;
}

// The picture centred in the button, inside a raised (pressed: sunken) edge.
void CPxUiPickButton::DrawItem(LPDRAWITEMSTRUCT drawItem) {
    if (drawItem == nullptr)
        return;
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    CRect rect(drawItem->rcItem);
    dc->DrawEdge(&rect, (drawItem->itemState & ODS_SELECTED) ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
    CSize size = m_picture.GetSize();
    // A 16 wide picture in a 24 wide button starts 4 from the left.
    dc->DrawBitmap(m_picture, rect.left + (rect.Width() - size.cx) / 2,
                   rect.top + (rect.Height() - size.cy) / 2, size.cx, size.cy);
}
