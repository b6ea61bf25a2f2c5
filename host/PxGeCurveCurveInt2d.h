// The intersections of two 2D curves: points with the parameters on both curves and how the
// curves meet there, and the ranges where they coincide.
#pragma once

#include "PxGeCurve2d.h"

class PxGeCurveCurveInt2d {
public:
    PxGeCurveCurveInt2d(const PxGeCurve2d& curve1, const PxGeCurve2d& curve2,
                        const PxGeTol& tol = PxGeContext::gTol);

    int numIntPoints() const { return static_cast<int>(points_.size()); }
    PxGePoint2d intPoint(int i) const { return points_[static_cast<size_t>(i)].point; }
    void getIntParams(int i, double& param1, double& param2) const;
    PxGe::IntersectKind intersectKind(int i) const { return points_[static_cast<size_t>(i)].kind; }
    int overlapCount() const { return static_cast<int>(overlaps_.size()); }
    void getOverlapRanges(int i, PxGeInterval& range1, PxGeInterval& range2) const;

private:
    struct Point {
        PxGePoint2d point;
        double param1;
        double param2;
        PxGe::IntersectKind kind;
    };
    struct Overlap {
        PxGeInterval range1;
        PxGeInterval range2;
    };
    std::vector<Point> points_;
    std::vector<Overlap> overlaps_;
};
