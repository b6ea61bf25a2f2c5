// The geometry tests of the test command group: extents, intersections, grip, stretch and
// object snap points.
#pragma once

void kedvoTestExtents();
void kedvoTestIntersect();
void kedvoTestGetGripPoints();
void kedvoTestGetStretchPoints();
void kedvoTestGetOsnapPoints();
