// The intersections of two 3D curves: every point with its parameters on both curves and how
// the curves meet there, and the parameter ranges where they coincide. Computed once, on
// construction.
#pragma once

#include "PxGeCurve3d.h"

class PxGeCurveCurveInt3d {
public:
    PxGeCurveCurveInt3d(const PxGeCurve3d& curve1, const PxGeCurve3d& curve2,
                        const PxGeTol& tol = PxGeContext::gTol);

    const PxGeCurve3d& curve1() const { return curve1_; }
    const PxGeCurve3d& curve2() const { return curve2_; }

    // Points in the order of the first curve's parameter.
    int numIntPoints() const { return static_cast<int>(points_.size()); }
    PxGePoint3d intPoint(int i) const { return points_[static_cast<size_t>(i)].point; }
    void getIntParams(int i, double& param1, double& param2) const;
    PxGe::IntersectKind intersectKind(int i) const { return points_[static_cast<size_t>(i)].kind; }

    int overlapCount() const { return static_cast<int>(overlaps_.size()); }
    void getOverlapRanges(int i, PxGeInterval& range1, PxGeInterval& range2) const;

    struct Point {
        PxGePoint3d point;
        double param1 = 0.0;
        double param2 = 0.0;
        PxGe::IntersectKind kind = PxGe::kXCross;
    };
    struct Overlap {
        PxGeInterval range1;
        PxGeInterval range2;
    };

private:
    const PxGeCurve3d& curve1_;
    const PxGeCurve3d& curve2_;
    std::vector<Point> points_;
    std::vector<Overlap> overlaps_;
};
