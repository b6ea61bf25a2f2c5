#include "GeConicRoots.h"

#include "GeTolerance.h"

#include <algorithm>
#include <cmath>

namespace GeConicRoots {

namespace {

double distanceToLine(const PxGePoint3d& x, const PxGePoint3d& point, const PxGeVector3d& unit) {
    return (x - point).crossProduct(unit).length();
}

// The tolerance of a decision about points near x on the conic of the centre and (major)
// radius: the point tolerance there, or the rounding of the conic's points when that is more.
double toleranceNear(const PxGePoint3d& x, const PxGePoint3d& center, double radius,
                     const PxGeTol& tol) {
    return std::max(GeTolerance::pointTol(tol, x),
                    GeTolerance::roundingAt(GeTolerance::magnitude(center) + radius));
}

} // namespace

std::vector<Root> lineCircle(const PxGePoint3d& point, const PxGeVector3d& direction,
                             const PxGePoint3d& center, double radius, const PxGeTol& tol) {
    const PxGeVector3d e = direction.normal();
    // In the circle's own frame: the foot of the perpendicular from the centre.
    const PxGeVector3d w = point - center;
    const PxGeVector3d foot = w - e * w.dotProduct(e);
    const double dist = foot.length();
    const double pointTol = toleranceNear(center + foot, center, radius, tol);
    const double gap = dist - radius;
    if (gap > pointTol)
        return {};
    if (std::fabs(gap) <= pointTol) {
        const PxGeVector3d radial = dist > 0.0 ? foot * (radius / dist) : foot;
        return {{center + radial, true}};
    }
    const double half = std::sqrt((radius - dist) * (radius + dist));
    return {{center + foot - e * half, false}, {center + foot + e * half, false}};
}

std::vector<Root> lineEllipse(const PxGePoint3d& point, const PxGeVector3d& direction,
                              const PxGePoint3d& center, const PxGeVector3d& majorAxis,
                              const PxGeVector3d& minorAxis, double majorRadius, double minorRadius,
                              const PxGeTol& tol) {
    // In coordinates where the ellipse is the unit circle: P + t D.
    const PxGeVector3d w = point - center;
    const double px = w.dotProduct(majorAxis) / majorRadius;
    const double py = w.dotProduct(minorAxis) / minorRadius;
    const double dx = direction.dotProduct(majorAxis) / majorRadius;
    const double dy = direction.dotProduct(minorAxis) / minorRadius;
    const double dd = dx * dx + dy * dy;
    if (!(dd > 0.0))
        return {};
    const double t0 = -(px * dx + py * dy) / dd;
    const double qx = px + t0 * dx;
    const double qy = py + t0 * dy;
    const double q = std::hypot(qx, qy);
    const double pointTol = toleranceNear(point + direction * t0, center, majorRadius, tol);
    const PxGeVector3d e = direction.normal();
    // The ellipse point whose tangent runs along the line, on the line's side: the nearest
    // approach of the two.
    if (q > 0.0) {
        const PxGePoint3d nearest =
            center + majorAxis * (majorRadius * qx / q) + minorAxis * (minorRadius * qy / q);
        const double gap = distanceToLine(nearest, point, e);
        if (gap <= pointTol)
            return {{nearest, true}};
    }
    if (q >= 1.0)
        return {};
    const double half = std::sqrt((1.0 - q) * (1.0 + q) / dd);
    return {{point + direction * (t0 - half), false}, {point + direction * (t0 + half), false}};
}

bool circleCircle(const PxGePoint3d& center1, double radius1, const PxGePoint3d& center2,
                  double radius2, const PxGeVector3d& normal, const PxGeTol& tol,
                  std::vector<Root>& roots) {
    roots.clear();
    // At the coordinates of the smaller circle, where the points are.
    const double smaller = radius1 <= radius2 ? GeTolerance::magnitude(center1) + radius1
                                              : GeTolerance::magnitude(center2) + radius2;
    const double pointTol =
        std::max({GeTolerance::pointTol(tol, smaller),
                  GeTolerance::roundingAt(GeTolerance::magnitude(center1) + radius1),
                  GeTolerance::roundingAt(GeTolerance::magnitude(center2) + radius2)});
    const PxGeVector3d between = center2 - center1;
    const double d = between.length();
    if (d <= pointTol)
        return std::fabs(radius1 - radius2) > pointTol;
    const PxGeVector3d e = between / d;
    const double outerGap = d - (radius1 + radius2);
    const double innerGap = std::fabs(radius1 - radius2) - d;
    if (outerGap > pointTol || innerGap > pointTol)
        return true;
    if (std::fabs(outerGap) <= pointTol) {
        roots.push_back({center1 + e * radius1, true});
        return true;
    }
    if (std::fabs(innerGap) <= pointTol) {
        roots.push_back({center1 + e * (radius1 > radius2 ? radius1 : -radius1), true});
        return true;
    }
    // Along the line of centres to the chord, then half the chord either way; the half chord
    // from its factored form, exact for nearly touching circles.
    const double along = (d * d + radius1 * radius1 - radius2 * radius2) / (2.0 * d);
    const double product = (radius1 + radius2 + d) * (radius1 + radius2 - d) *
                           (d + radius1 - radius2) * (d - radius1 + radius2);
    const double half = std::sqrt(std::max(product, 0.0)) / (2.0 * d);
    const PxGeVector3d across = normal.crossProduct(e).normal();
    roots.push_back({center1 + e * along - across * half, false});
    roots.push_back({center1 + e * along + across * half, false});
    return true;
}

} // namespace GeConicRoots
