// What a paper-space viewport shows of model space, drawn into a display list in paper
// coordinates and clipped to the viewport, as an export of the layout shows it.
#pragma once

#include "PxDbObjectId.h"

class VstlDisplayList;

// False when the id is not a viewport that shows model space: not a viewport, switched off,
// or the layout's own overall viewport.
bool vstlDrawViewportContent(PxDbObjectId viewportId, VstlDisplayList& list);
