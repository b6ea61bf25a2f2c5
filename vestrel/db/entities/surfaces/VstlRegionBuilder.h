// Building regions from curves: the plane the curves share, their loops in it, and the loops
// sorted into faces (an outer loop and the holes directly inside it).
#pragma once

#include "PxGeCurve3d.h"
#include "PxGeMatrix3d.h"
#include "db/entities/surfaces/VstlEdgeLoop.h"

#include <vector>

struct VstlRegionPlane {
    PxGePoint3d origin;
    PxGeVector3d xAxis;
    PxGeVector3d yAxis;
    PxGeVector3d normal;
    double tolerance = 1e-9;

    PxGeMatrix3d planeToWorld() const;
    PxGeMatrix3d worldToPlane() const;
};

// The plane of the curves: its normal points to positive Z (to positive Y, then X, for a
// vertical plane); the axes follow the arbitrary-axis rule and the origin is the plane's point
// nearest the world origin. eNonCoplanarGeometry when the curves do not share a plane,
// eDegenerateGeometry when they lie on one line.
Vstl::ErrorStatus vstlFindCurvesPlane(const std::vector<const PxGeCurve3d*>& curves,
                                      VstlRegionPlane& plane);
// The curves as closed loops in the plane.
Vstl::ErrorStatus vstlLoopsInPlane(const std::vector<const PxGeCurve3d*>& curves,
                                   const VstlRegionPlane& plane, std::vector<VstlEdgeLoop>& loops);
// For each loop, how many of the others enclose it, and the innermost of them (-1 for none).
void vstlLoopNesting(const std::vector<const VstlEdgeLoop*>& loops, std::vector<int>& depths,
                     std::vector<int>& parents);
// Faces: the loops at an even depth, counter-clockwise, each followed by the loops directly
// inside it, clockwise. eDegenerateGeometry for a loop without area.
Vstl::ErrorStatus vstlFacesOfLoops(std::vector<VstlEdgeLoop> loops,
                                   std::vector<std::vector<VstlEdgeLoop>>& faces);
// Every loop closes end to end, within a tolerance of the loops' size.
bool vstlRegionLoopsAreClosed(const std::vector<VstlEdgeLoop>& loops);
