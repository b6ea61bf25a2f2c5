/*
 * Marks a point by adding a coloured point entity to the current space of the working database,
 * first making sure that the drawing's point display mode is set.
 */
#include "testcommands/KedvoTestMarkers.h"

#include "CString.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbPoint.h"
#include "PxEdInput.h"
#include "PxEdSystemVariables.h"
#include "PxResBuf.h"
#include "afxwin.h"
#include "util/KedvoTools.h"

namespace {

// Points are shown as a cross in a circle unless the drawing already shows them otherwise.
void ensurePointDisplayMode() {
    PxResBuf value{};
    // Only a nonzero mode that was read as a 16-bit value is kept; a failed read or another result
    // type goes on to set the mode.
    if (pxedGetVar("pdmode", &value) == PxEd::kNormal && value.restype == PxRb::kInt16 &&
        value.resval.int16 != 0)
        return;
    PxResBuf mode{};
    mode.restype = PxRb::kInt16;
    mode.resval.int16 = 99;
    if (pxedSetVar("pdmode", &mode) != PxEd::kNormal) {
        CString message;
        message.Format("Could not set system variable \"%s\".", "pdmode");
        AfxMessageBox(message, MB_OK | MB_ICONSTOP);
    }
}

} // namespace

void kedvoMarkPoint(const PxGePoint3d& point, int colorIndex) {
    ensurePointDisplayMode();
    auto* marker = new PxDbPoint(point);
    marker->setColorIndex(static_cast<std::uint16_t>(colorIndex), true);
    // The database takes the entity over only if adding it succeeds. After a failure it still
    // belongs to this function and is deleted; after success it is merely closed.
    if (KedvoTools::addToCurrentSpace(marker, pxdbHostApplicationServices()->workingDatabase()) !=
        Vstl::eOk)
        delete marker;
    else
        marker->close();
}
