// The smooth surfaces a polygon mesh is fitted with: the tensor product of uniform B-splines
// (or of Bezier curves) with the mesh's vertices as control points.
#pragma once

#include "PxGePoint3d.h"

#include <vector>

struct VstlSurfaceDirection {
    int count = 0;  // control points in this direction
    int degree = 0; // -1: a Bezier curve of all the points
    bool closed = false;
    int density = 0; // surface points made in this direction
};

// The control points row by row: rows.count rows of columns.count points. Returns the surface
// points row by row, rows.density rows of columns.density; an open direction runs from its
// first to its last control point, a closed one goes round once (its first point is not
// repeated).
std::vector<PxGePoint3d> vstlFitSurface(const std::vector<PxGePoint3d>& controlPoints,
                                        const VstlSurfaceDirection& rows,
                                        const VstlSurfaceDirection& columns);
