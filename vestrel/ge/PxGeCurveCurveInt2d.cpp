/*
 * Intersects two 2D curves by running the 3D intersection on their 3D forms and bringing the
 * results back to the plane. All work happens in the constructor, and the getters read the stored
 * lists.
 */
#include "PxGeCurveCurveInt2d.h"

#include "GeEmbed.h"
#include "PxGeCurveCurveInt3d.h"

PxGeCurveCurveInt2d::PxGeCurveCurveInt2d(const PxGeCurve2d& curve1, const PxGeCurve2d& curve2,
                                         const PxGeTol& tol) {
    const PxGeCurveCurveInt3d inPlane(curve1.curve3d(), curve2.curve3d(), tol);
    for (int i = 0; i < inPlane.numIntPoints(); ++i) {
        // The two zeros are filled in by the next call, which writes both parameters.
        Point p{GeEmbed::to2d(inPlane.intPoint(i)), 0.0, 0.0, inPlane.intersectKind(i)};
        inPlane.getIntParams(i, p.param1, p.param2);
        points_.push_back(p);
    }
    for (int i = 0; i < inPlane.overlapCount(); ++i) {
        Overlap o;
        inPlane.getOverlapRanges(i, o.range1, o.range2);
        overlaps_.push_back(o);
    }
}

// The index is not checked and must lie within the stored points.
void PxGeCurveCurveInt2d::getIntParams(int i, double& param1, double& param2) const {
    param1 = points_[static_cast<size_t>(i)].param1;
    param2 = points_[static_cast<size_t>(i)].param2;
}

void PxGeCurveCurveInt2d::getOverlapRanges(int i, PxGeInterval& range1,
                                           PxGeInterval& range2) const {
    range1 = overlaps_[static_cast<size_t>(i)].range1;
    range2 = overlaps_[static_cast<size_t>(i)].range2;
}
