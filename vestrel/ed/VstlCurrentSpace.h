// The space the commands of a drawing work in: model space on the Model tab and inside a
// paper space viewport entered with MSPACE, else the paper space of the current layout.
#pragma once

#include "PxDbObjectId.h"
#include "PxStatus.h"

#include <vector>

class PxDbDatabase;

PxDbObjectId vstlCurrentSpaceId(const PxDbDatabase* database);
// The viewport the user works in; null on the Model tab, in paper space itself, and once the
// viewport was erased, switched off or its layout is no longer current.
PxDbObjectId vstlActiveViewport(const PxDbDatabase* database);
// Enters an on viewport of the current paper space (eInvalidInput for any other entity);
// the null id leaves it.
Vstl::ErrorStatus vstlSetActiveViewport(const PxDbDatabase* database, PxDbObjectId viewport);
// CVPORT: 2 on the Model tab, 1 in paper space, else the entered viewport's number.
int vstlCurrentViewportNumber(const PxDbDatabase* database);
// The on viewports of the current paper space the user can enter, in drawing order (the
// paper space's own overall viewport, number 1, is not one of them).
std::vector<PxDbObjectId> vstlEnterableViewports(const PxDbDatabase* database);
