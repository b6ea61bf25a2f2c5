/*
 * Runs the shared intersection routine once on construction and keeps its points and overlap
 * ranges for later lookup by index.
 */
#include "PxGeCurveCurveInt3d.h"

#include "GeIntersect.h"

PxGeCurveCurveInt3d::PxGeCurveCurveInt3d(const PxGeCurve3d& curve1, const PxGeCurve3d& curve2,
                                         const PxGeTol& tol)
    : curve1_(curve1), curve2_(curve2) {
    GeIntersect::intersect(curve1, curve2, tol, points_, overlaps_);
}

// Parameters come back in constructor order, curve1 first; i must be a valid point index.
void PxGeCurveCurveInt3d::getIntParams(int i, double& param1, double& param2) const {
    param1 = points_[static_cast<size_t>(i)].param1;
    param2 = points_[static_cast<size_t>(i)].param2;
}

void PxGeCurveCurveInt3d::getOverlapRanges(int i, PxGeInterval& range1,
                                           PxGeInterval& range2) const {
    range1 = overlaps_[static_cast<size_t>(i)].range1;
    range2 = overlaps_[static_cast<size_t>(i)].range2;
}
