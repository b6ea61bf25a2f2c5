// A loop seen in a frame turned by an angle (u along the direction of the angle, v across
// it), cut into pieces along which v only rises or only falls. Answers where lines of
// constant v cross the loop, which is how hatch lines are clipped and how a point is tested
// against a loop.
#pragma once

#include "PxDbExtents.h"
#include "PxGeMatrix3d.h"
#include "db/entities/surfaces/VstlEdgeLoop.h"

#include <vector>

struct VstlCrossing {
    double u = 0.0;
    // +1 where the loop runs towards larger v, -1 towards smaller.
    int direction = 0;
};

class VstlMonotoneLoop {
public:
    VstlMonotoneLoop(const VstlEdgeLoop& loop, double angle);

    // The crossings with the line v = value, unsorted. A line through a vertex counts once
    // where the loop passes it and not at all where it only touches it (half-open rule).
    void crossings(double v, std::vector<VstlCrossing>& out) const;
    // The loop's winding number about the point (given in plane coordinates).
    int winding(const PxGePoint2d& point) const;
    double minV() const { return minV_; }
    double maxV() const { return maxV_; }
    // Frame coordinates of a plane point, and back.
    PxGePoint2d toFrame(const PxGePoint2d& point) const;
    PxGePoint2d fromFrame(double u, double v) const;

private:
    struct Piece {
        const PxGeCurve2d* curve = nullptr;
        double t0 = 0.0;
        double t1 = 0.0;
        PxGePoint2d p0; // frame coordinates at t0 and t1
        PxGePoint2d p1;
        bool linear = false;
    };

    void addEdge(const PxGeCurve2d& edge, const PxGePoint2d& start, const PxGePoint2d& end);
    void addSpan(const PxGeCurve2d& edge, double t0, double t1, const PxGePoint2d& p0,
                 const PxGePoint2d& p1);
    double slopeV(const PxGeCurve2d& edge, double t) const;
    double crossingU(const Piece& piece, double v) const;

    double cos_ = 1.0;
    double sin_ = 0.0;
    std::vector<Piece> pieces_;
    double minV_ = 0.0;
    double maxV_ = 0.0;
};

// The largest value of a x + b y over the loops.
double vstlLargestAlong(const std::vector<const VstlEdgeLoop*>& loops, double a, double b);
// The world box of loops in the plane whose coordinate system the matrix gives (an origin and
// two in-plane axis columns); exact for every kind of edge.
PxDbExtents vstlPlaneLoopsExtents(const std::vector<const VstlEdgeLoop*>& loops,
                                  const PxGeMatrix3d& planeToWorld);
