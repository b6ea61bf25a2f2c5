// Grip editing shared by the rays and construction lines.
#pragma once

#include "PxArray.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"
#include "PxStatus.h"

// The base grip (0) moves the whole line; a direction grip turns it about the base (grip 2
// lies behind the base).
Vstl::ErrorStatus vstlMoveUnboundedLineGrips(PxGePoint3d& basePoint, PxGeVector3d& unitDir,
                                             const PxGePoint3dArray& grips,
                                             const PxIntArray& indices, const PxGeVector3d& offset);
