// What the image and the frames share: four corners in the order lower left (or the origin),
// lower right, upper right, upper left, and the grips, snaps, extents and outline they give.
#pragma once

#include "PxArray.h"
#include "PxDb.h"
#include "PxDbExtents.h"
#include "PxGePoint3d.h"

#include <vector>

class PxGiWorldGeometry;

PxDbExtents vstlCornersExtents(const std::vector<PxGePoint3d>& corners);
// End points: the corners; midpoints: the sides'; centre: the middle.
void vstlCornerSnaps(const std::vector<PxGePoint3d>& corners, PxDb::OsnapMode mode,
                     PxGePoint3dArray& snapPoints);
// The closed outline; true when drawing is to stop.
bool vstlDrawOutline(PxGiWorldGeometry& geometry, const std::vector<PxGePoint3d>& corners);
// True when the sides u and v span an area.
bool vstlSpansArea(const PxGeVector3d& u, const PxGeVector3d& v);
