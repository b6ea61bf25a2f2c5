// Closed loops of 2D edges in a plane, shared by hatches and regions: copying, reversing,
// transforming, length, the area integrals of the enclosed area, chaining curves into loops
// and the edges of a polyline with bulges.
#pragma once

#include "PxGeCurve2d.h"
#include "PxGeMatrix2d.h"
#include "PxGePoint2d.h"
#include "PxStatus.h"

#include <memory>
#include <vector>

using VstlEdgeLoop = std::vector<std::unique_ptr<PxGeCurve2d>>;

// The integrals over the area a loop encloses of 1, x, y, x^2, y^2 and x y: positive for a
// counter-clockwise loop, negative for a clockwise one.
struct VstlAreaIntegrals {
    double area = 0.0;
    double x = 0.0;
    double y = 0.0;
    double xx = 0.0;
    double yy = 0.0;
    double xy = 0.0;

    VstlAreaIntegrals& operator+=(const VstlAreaIntegrals& other);
};

VstlEdgeLoop vstlCopyLoop(const VstlEdgeLoop& loop);
std::vector<VstlEdgeLoop> vstlCopyLoops(const std::vector<VstlEdgeLoop>& loops);
// The same loop run the other way.
void vstlReverseLoop(VstlEdgeLoop& loop);
// False (the loop unchanged) when an edge cannot take the transformation.
bool vstlTransformLoop(VstlEdgeLoop& loop, const PxGeMatrix2d& transform);
double vstlLoopLength(const VstlEdgeLoop& loop);
VstlAreaIntegrals vstlLoopIntegrals(const VstlEdgeLoop& loop);
// A point on the loop away from the joints between its edges.
PxGePoint2d vstlLoopSamplePoint(const VstlEdgeLoop& loop);
// The loop as a polygon whose chords stay within the deviation; the first point is not
// repeated at the end.
std::vector<PxGePoint2d> vstlLoopPolygon(const VstlEdgeLoop& loop, double deviation);
// Each edge starts where the one before it ends, and the last ends at the first's start.
bool vstlIsClosedLoop(const VstlEdgeLoop& loop, double tolerance);
// Closed curves become loops of their own; open curves are chained end to end (turned
// around where needed) into closed loops. eNotClosedPath when an open curve is left over.
Vstl::ErrorStatus vstlChainLoops(std::vector<std::unique_ptr<PxGeCurve2d>> curves, double tolerance,
                                 std::vector<VstlEdgeLoop>& loops);
// The segments of a polyline: a line for a zero bulge, else an arc; bulge = tan(angle / 4),
// positive counter-clockwise. The last vertex joins the first when closed.
VstlEdgeLoop vstlPolylineEdges(const std::vector<PxGePoint2d>& vertices,
                               const std::vector<double>& bulges, bool closed);
// A length typical of the loops' size, for tolerances and sampling.
double vstlLoopsSize(const std::vector<const VstlEdgeLoop*>& loops);
