// The parts a hatch keeps: its loops and the lines of its pattern.
#pragma once

#include "PxDbHatch.h"
#include "db/entities/surfaces/VstlEdgeLoop.h"

#include <vector>

struct PxDbHatch::Loop {
    std::int32_t type = PxDbHatch::kDefault;
    // A polyline loop keeps its vertices and bulges; its edges are made from them.
    std::vector<PxGePoint2d> vertices;
    std::vector<double> bulges;
    VstlEdgeLoop edges;
    // The objects the loop was made from.
    std::vector<PxDbObjectId> sources;

    bool isPolyline() const { return (type & PxDbHatch::kPolyline) != 0; }
};

// A family of parallel lines: at the angle through the base point, the next line at the
// offset along (x) and across (y) the line, each drawn with the dashes (none: solid).
struct PxDbHatch::PatternLine {
    double angle = 0.0;
    PxGePoint2d base;
    PxGeVector2d offset;
    std::vector<double> dashes;
};

struct PxDbHatch::FilledLoop {
    const Loop* loop = nullptr;
    int depth = 0;
    // Index into the filled loops; -1 for an outermost loop.
    int parent = -1;
};
