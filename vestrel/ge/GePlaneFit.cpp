/*
 * Sorts a point set into straight, flat or neither: the point farthest from the first gives an
 * axis, the point farthest from that axis spans a plane with it, and a last pass measures the
 * points against that plane.
 */
#include "GePlaneFit.h"

#include "GeTolerance.h"

#include <algorithm>

namespace GePlaneFit {

Flatness fit(const PxGePoint3dArray& points, const PxGeTol& tol, PxGePlane& plane,
             PxGeLine3d& line) {
    const PxGePoint3d p0 = points.first();
    double size = 0.0;
    for (const PxGePoint3d& p : points)
        size = std::max(size, GeTolerance::magnitude(p));
    const double pointTol = GeTolerance::pointTol(tol, size);
    int far = 0;
    for (int i = 0; i < points.length(); ++i)
        if (points[i].distanceTo(p0) > points[far].distanceTo(p0))
            far = i;
    const PxGeVector3d axis = (points[far] - p0).normal();
    // Coincident points give no axis, so the X axis stands in and the set counts as linear.
    line.set(p0, axis.isZeroLength() ? PxGeVector3d::kXAxis : axis);
    int off = 0;
    double offDistance = 0.0;
    for (int i = 0; i < points.length(); ++i) {
        const double d = (points[i] - p0).crossProduct(line.direction()).length();
        if (d > offDistance) {
            offDistance = d;
            off = i;
        }
    }
    if (offDistance <= pointTol) {
        const PxGeVector3d u = line.direction();
        plane.set(p0, u, u.perpVector());
        return Flatness::kLinear;
    }
    // The off-axis distance exceeds the tolerance here, so the cross product has a usable length.
    plane.set(p0, line.direction().crossProduct(points[off] - p0).normal());
    for (const PxGePoint3d& p : points)
        if (plane.distanceTo(p) > pointTol)
            return Flatness::kNeither;
    return Flatness::kPlanar;
}

} // namespace GePlaneFit
