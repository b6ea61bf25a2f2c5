// The arbitrary-axis X direction of a normal: the reference direction of arcs, circles and
// polylines that lie in the plane of the normal.
#pragma once

#include "PxGeVector3d.h"

PxGeVector3d vstlEcsXAxis(const PxGeVector3d& normal);
