// Marks a reported point with a point entity in the current space.
#pragma once

class PxGePoint3d;

void kedvoMarkPoint(const PxGePoint3d& point, int colorIndex);
