// The curve entity that stands for a piece of geometry.
#include "db/entities/curves/VstlCurveFactory.h"

#include "PxDb3dPolyline.h"
#include "PxDbArc.h"
#include "PxDbCircle.h"
#include "PxDbEllipse.h"
#include "PxDbLine.h"
#include "PxDbPolyline.h"
#include "PxDbRay.h"
#include "PxDbSpline.h"
#include "PxDbXline.h"
#include "PxGeCircArc3d.h"
#include "PxGeCompositeCurve3d.h"
#include "PxGeLinearEnt3d.h"
#include "PxGeMatrix3d.h"
#include "PxGeNurbCurve3d.h"
#include "PxGePlane.h"
#include "db/entities/curves/VstlEcsAxis.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

// The bounds of the parameter range choose the entity: two bounds give a line, none an xline, and
// one a ray. The normal is used for the bounded line alone.
PxDbCurve* newLinearCurve(const PxGeLinearEnt3d& line, const PxGeVector3d* normal) {
    const PxGeInterval range = line.interval();
    if (range.isBounded()) {
        auto* entity = new PxDbLine(line.startPoint(), line.endPoint());
        // A missing or zero normal leaves the line's default, because a zero vector cannot be
        // brought to unit length.
        if (normal != nullptr && !normal->isZeroLength())
            entity->setNormal(PxGeVector3d(*normal).normalize());
        return entity;
    }
    PxGeVector3d direction = line.direction();
    if (range.isUnBounded()) {
        auto* xline = new PxDbXline();
        xline->setBasePoint(line.pointOnLine());
        xline->setUnitDir(direction);
        return xline;
    }
    // A ray bounded above runs backwards from its bound.
    auto* ray = new PxDbRay();
    const bool below = range.isBoundedBelow();
    // With direction (1,0,0) and only an upper bound of 5, the ray starts at the point for
    // parameter 5 and runs towards (-1,0,0).
    ray->setBasePoint(line.evalPoint(below ? range.lowerBound() : range.upperBound()));
    ray->setUnitDir(below ? direction : -direction);
    return ray;
}

PxDbCurve* newCircularCurve(const PxGeCircArc3d& arc) {
    const double sweep = arc.endAng() - arc.startAng();
    // The small tolerance lets a full turn with rounding error still become a circle. A circle
    // stores no start angle, so that of the arc is dropped.
    if (sweep >= 2.0 * M_PI - 1e-12)
        return new PxDbCircle(arc.center(), arc.normal(), arc.radius());
    // The geometry arc measures angles from its own reference vector, the entity from the X axis
    // derived from the normal. If the reference vector lies at 90 degrees from that axis, an arc
    // from 0 to 90 degrees is stored as 90 to 180.
    const double offset = vstlEcsAngle(arc.normal(), arc.refVec());
    return new PxDbArc(arc.center(), arc.normal(), arc.radius(), arc.startAng() + offset,
                       arc.endAng() + offset);
}

// A chain of lines and arcs in one plane as a lightweight polyline; null otherwise.
PxDbCurve* newPolyline(const PxGeCompositeCurve3d& chain, const PxGeVector3d* normal) {
    // The caller's normal wins when it has length; otherwise the chain's own plane supplies it,
    // and Z serves when there is none. The checks in the loop below still decide whether the
    // pieces fit.
    PxGeVector3d n = normal != nullptr && !normal->isZeroLength() ? *normal : PxGeVector3d();
    PxGePlane plane;
    if (n.isZeroLength()) {
        n = chain.isPlanar(plane) ? plane.normal() : PxGeVector3d::kZAxis;
    }
    n.normalize();
    const PxGeVector3d x = vstlEcsXAxis(n);
    const PxGeVector3d y = n.crossProduct(x);
    // Vertex coordinates are measured from the world origin along the derived axes, not from the
    // start of the chain. The elevation supplies the missing third coordinate.
    const auto inPlane = [&](const PxGePoint3d& p) {
        const PxGeVector3d v = p - PxGePoint3d::kOrigin;
        return PxGePoint2d(v.dotProduct(x), v.dotProduct(y));
    };
    const double elevation = (chain.startPoint() - PxGePoint3d::kOrigin).dotProduct(n);
    const PxGePlane ownPlane(PxGePoint3d::kOrigin + n * elevation, n);
    const auto inPlanePoint = [&ownPlane](const PxGePoint3d& p) { return ownPlane.isOn(p); };
    // The smart pointer frees the half-built polyline on each early return below; release hands it
    // to the caller at the end.
    auto polyline = std::make_unique<PxDbPolyline>();
    polyline->setNormal(n);
    polyline->setElevation(elevation);
    for (int i = 0; i < chain.numCurves(); ++i) {
        const PxGeCurve3d& piece = chain.curveAt(i);
        double bulge = 0.0;
        if (piece.type() == PxGe::kCircArc3d) {
            const auto& arc = static_cast<const PxGeCircArc3d&>(piece);
            if (!arc.normal().isParallelTo(n))
                return nullptr;
            const double sweep = arc.endAng() - arc.startAng();
            // The bulge is the tangent of a quarter of the sweep: a half circle gives tan(pi/4) =
            // 1. An arc whose normal points against the polyline's runs clockwise as seen from the
            // polyline's normal, hence the minus sign.
            bulge = std::tan(sweep / 4.0) * (arc.normal().dotProduct(n) > 0.0 ? 1.0 : -1.0);
        } else if (!piece.isKindOf(PxGe::kLinearEnt3d)) {
            return nullptr;
        }
        const PxGePoint3d start = piece.startPoint();
        if (!inPlanePoint(start) || !inPlanePoint(piece.endPoint()))
            return nullptr;
        // Each piece adds only its start, with the bulge of the segment that leaves it. The last
        // end point is added below for an open chain; a closed one gets the flag instead, which
        // avoids a doubled first vertex.
        polyline->addVertexAt(polyline->numVerts(), inPlane(start), bulge);
    }
    if (chain.numCurves() == 0)
        return nullptr;
    if (chain.isClosed()) {
        polyline->setClosed(true);
    } else {
        polyline->addVertexAt(polyline->numVerts(), inPlane(chain.endPoint()));
    }
    return polyline.release();
}

// A chain of straight pieces that leaves every plane of its normal as a 3D polyline; null
// when a piece is not straight.
PxDbCurve* new3dPolyline(const PxGeCompositeCurve3d& chain) {
    if (chain.numCurves() == 0)
        return nullptr;
    PxGePoint3dArray points;
    for (int i = 0; i < chain.numCurves(); ++i) {
        if (!chain.curveAt(i).isKindOf(PxGe::kLinearEnt3d))
            return nullptr;
        points.append(chain.curveAt(i).startPoint());
    }
    // Three pieces give four points when open, but three when closed, as the closed flag supplies
    // the way back to the first.
    const bool closed = chain.isClosed();
    if (!closed)
        points.append(chain.endPoint());
    return new PxDb3dPolyline(PxDb::k3dSimplePoly, points, closed);
}

} // namespace

// The caller owns the new entity. Null comes back when no entity type fits and the curve is
// unbounded or has no spline form.
PxDbCurve* PxDbCurve::createFromGeCurve(const PxGeCurve3d& curve, const PxGeVector3d* normal) {
    if (curve.isKindOf(PxGe::kLinearEnt3d))
        return newLinearCurve(static_cast<const PxGeLinearEnt3d&>(curve), normal);
    switch (curve.type()) {
    case PxGe::kCircArc3d:
        return newCircularCurve(static_cast<const PxGeCircArc3d&>(curve));
    case PxGe::kEllipArc3d: {
        auto ellipse = std::make_unique<PxDbEllipse>();
        PxDbCurve* asCurve = ellipse.get();
        // An ellipse that refuses the curve is freed by its smart pointer and null is returned,
        // with no spline attempt.
        return asCurve->setFromGeCurve(curve) ? ellipse.release() : nullptr;
    }
    case PxGe::kNurbCurve3d:
        return new PxDbSpline(static_cast<const PxGeNurbCurve3d&>(curve));
    case PxGe::kCompositeCrv3d:
        // The lightweight polyline is tried first because it can hold arcs, the 3D one next for
        // straight pieces out of plane. A chain that fits neither leaves the switch and becomes a
        // spline.
        if (PxDbCurve* polyline =
                newPolyline(static_cast<const PxGeCompositeCurve3d&>(curve), normal))
            return polyline;
        if (PxDbCurve* polyline = new3dPolyline(static_cast<const PxGeCompositeCurve3d&>(curve)))
            return polyline;
        break;
    default:
        break;
    }
    if (!curve.interval().isBounded())
        return nullptr;
    const auto nurbs = curve.toNurbCurve();
    return nurbs == nullptr ? nullptr : new PxDbSpline(*nurbs);
}

std::unique_ptr<PxGeCurve3d> vstlLineChain(std::vector<PxGePoint3d> points, bool closed,
                                           std::vector<int>* pieceSegments) {
    if (closed && points.size() > 1)
        points.push_back(points.front());
    auto chain = std::make_unique<PxGeCompositeCurve3d>();
    std::vector<int> segments;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        // Points A, A, B give one piece with segment index 1. The index is recorded only after a
        // successful append, so the list stays in step with the pieces.
        if (points[i].isEqualTo(points[i + 1]))
            continue;
        // Consecutive vertices meet within the tolerance of their coordinates.
        if (chain->appendCurve(PxGeLinearEnt3d::make(points[i], points[i + 1] - points[i],
                                                     PxGeInterval(0.0, 1.0))))
            segments.push_back(static_cast<int>(i));
    }
    // Points that all coincide are that point over the parameters of all their segments.
    if (chain->numCurves() == 0 && !points.empty())
        chain->appendCurve(PxGeLinearEnt3d::make(points.front(), PxGeVector3d(),
                                                 PxGeInterval(0.0, points.size() - 1.0)));
    if (pieceSegments != nullptr)
        *pieceSegments = std::move(segments);
    return chain;
}

PxGeVector3d vstlTransformedPlaneNormal(const PxGeMatrix3d& planeToWorld,
                                        const PxGeMatrix3d& transform) {
    PxGePoint3d origin;
    PxGeVector3d x;
    PxGeVector3d y;
    PxGeVector3d z;
    planeToWorld.getCoordSystem(origin, x, y, z);
    // Both axes are brought to unit length before the cross product, so the 1e-12 test below
    // measures the angle between them and not the scale of the transform.
    const PxGeVector3d u = (transform * x).normal();
    const PxGeVector3d v = (transform * y).normal();
    PxGeVector3d normal = u.crossProduct(v);
    if (normal.length() <= 1e-12)
        return {};
    normal.normalize();
    // Mirroring Z leaves the X and Y axes as they are, so the cross product is still (0,0,1); the
    // negative determinant turns it to (0,0,-1).
    return transform.det() < 0.0 ? -normal : normal;
}

double vstlChainToGeParam(const std::vector<int>& pieceSegments, int segments, double param) {
    if (segments <= 0)
        return 0.0;
    if (pieceSegments.empty()) // a chain of one point
        return param;
    // Take pieces for segments 0 and 2 out of three segments. Parameter 2.5 finds piece 1 and
    // gives 1.5, while 1.5 lies in the skipped segment 1 and gives 1.0. The clamp keeps the lookup
    // in range, and param - segment still carries any excess: 3.5 gives 2.5.
    const int segment = std::clamp(static_cast<int>(std::floor(param)), 0, segments - 1);
    const auto piece = std::lower_bound(pieceSegments.begin(), pieceSegments.end(), segment);
    // Segments between repeats after the last piece sit at the chain's end; beyond the last
    // vertex the parameter runs on along the last piece.
    if (piece == pieceSegments.end())
        return static_cast<double>(pieceSegments.size()) + std::max(0.0, param - segments);
    const auto index = static_cast<double>(piece - pieceSegments.begin());
    // A segment between repeated vertices has no piece: it sits where the next piece starts.
    return *piece == segment ? index + (param - segment) : index;
}

// Reverses vstlChainToGeParam except within skipped segments, which had collapsed to one value.
// With pieces for segments 0 and 2 of three, 1.5 returns 2.5, but 1.0 returns 2.0 for the whole of
// segment 1.
double vstlChainFromGeParam(const std::vector<int>& pieceSegments, int segments, double geParam) {
    const auto pieces = static_cast<int>(pieceSegments.size());
    if (pieces == 0 || geParam <= 0.0) // no pieces: a chain of one point
        return segments <= 0 ? 0.0 : geParam;
    if (geParam >= pieces)
        return segments + (geParam - pieces);
    const int piece = static_cast<int>(std::floor(geParam));
    return pieceSegments[static_cast<size_t>(piece)] + (geParam - piece);
}

std::unique_ptr<PxGeCurve3d> vstlControlSpline(std::vector<PxGePoint3d> points, int degree,
                                               bool closed) {
    // Two points are not closed, since that would only lead back over the same line.
    if (closed && points.size() > 2)
        points.push_back(points.front());
    if (points.size() < 2)
        return vstlLineChain(points, false);
    // A spline needs at least one more control point than its degree, so three points lower a
    // cubic to degree 2.
    degree = std::min(degree, static_cast<int>(points.size()) - 1);
    const int n = static_cast<int>(points.size());
    PxGeDoubleArray knots;
    // Repeating the end knots degree + 1 times makes the curve start and end on its outer control
    // points. Five points of degree 3 give 0,0,0,0,1,2,2,2,2: nine knots, which is points plus
    // degree plus one.
    for (int i = 0; i <= degree; ++i)
        knots.append(0.0);
    for (int i = 1; i < n - degree; ++i)
        knots.append(static_cast<double>(i));
    for (int i = 0; i <= degree; ++i)
        knots.append(static_cast<double>(n - degree));
    PxGePoint3dArray controlPoints;
    for (const PxGePoint3d& point : points)
        controlPoints.append(point);
    return std::make_unique<PxGeNurbCurve3d>(degree, PxGeKnotVector(knots), controlPoints);
}
