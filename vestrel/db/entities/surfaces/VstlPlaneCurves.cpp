/*
 * Carries curves between world space and the 2D coordinates of a plane. On the way in,
 * vstlPlaneEdgesOf moves a copy into plane coordinates, splits a composite, and lets addPiece
 * check that each part is flat before making a 2D edge. On the way out, vstlWorldCurveOf gives an
 * edge's world curve, which drawing and exploding both build on. Snap points are gathered in plane
 * coordinates by addEdgeSnaps and lifted afterwards. The two directions need matrices that are
 * inverses of each other.
 */
#include "db/entities/surfaces/VstlPlaneCurves.h"

#include "PxDbEntity.h"
#include "PxGeCircArc2d.h"
#include "PxGeCompositeCurve3d.h"
#include "PxGeEllipArc2d.h"
#include "PxGiWorldGeometry.h"

#include <algorithm>
#include <cmath>

namespace {

// Expects the curve in plane coordinates already, where |z| is the distance from the plane. It is
// a test by samples: 17 are asked for and both ends added, so a departure between the samples goes
// unseen.
bool staysInPlane(const PxGeCurve3d& curve, double tolerance) {
    PxGePoint3dArray points;
    curve.getSamplePoints(17, points);
    points.append(curve.startPoint());
    points.append(curve.endPoint());
    return std::all_of(points.begin(), points.end(),
                       [tolerance](const PxGePoint3d& p) { return std::abs(p.z) <= tolerance; });
}

Vstl::ErrorStatus addPiece(const PxGeCurve3d& piece, double tolerance,
                           std::vector<std::unique_ptr<PxGeCurve2d>>& edges) {
    // Checked before the conversion, because a 2D curve has no z left to test.
    if (!staysInPlane(piece, tolerance))
        return Vstl::eNonCoplanarGeometry;
    std::unique_ptr<PxGeCurve2d> edge = PxGeCurve2d::fromCurve3d(piece);
    if (edge == nullptr)
        return Vstl::eNotApplicable;
    edges.push_back(std::move(edge));
    return Vstl::eOk;
}

void addEdgeSnaps(const PxGeCurve2d& edge, PxDb::OsnapMode mode, PxGePoint2dArray& points) {
    const PxGeInterval range = edge.interval();
    // A closed edge has no distinct ends, so end and middle snaps leave it out, while quadrant
    // snaps need it closed.
    const bool closed = edge.isClosed();
    switch (mode) {
    case PxDb::kOsModeEnd:
        if (!closed)
            points.append(edge.startPoint());
        break;
    case PxDb::kOsModeMid:
        if (!closed)
            points.append(
                edge.evalPoint(edge.paramAtLength(range.lowerBound(), 0.5 * edge.length())));
        break;
    case PxDb::kOsModeCen:
        // The kind is tested first because the static cast makes no check of its own.
        if (edge.isKindOf(PxGe::kCircArc2d))
            points.append(static_cast<const PxGeCircArc2d&>(edge).center());
        else if (edge.isKindOf(PxGe::kEllipArc2d))
            points.append(static_cast<const PxGeEllipArc2d&>(edge).center());
        break;
    case PxDb::kOsModeQuad:
        // The four points lie along the plane's own x and y axes, not the world's. Arcs and
        // ellipses give none.
        if (closed && edge.isKindOf(PxGe::kCircArc2d)) {
            const auto& circle = static_cast<const PxGeCircArc2d&>(edge);
            for (const PxGeVector2d& offset :
                 {PxGeVector2d(1, 0), PxGeVector2d(0, 1), PxGeVector2d(-1, 0), PxGeVector2d(0, -1)})
                points.append(circle.center() + offset * circle.radius());
        }
        break;
    default:
        break;
    }
}

} // namespace

Vstl::ErrorStatus vstlPlaneEdgesOf(const PxGeCurve3d& worldCurve, const PxGeMatrix3d& worldToPlane,
                                   double tolerance,
                                   std::vector<std::unique_ptr<PxGeCurve2d>>& edges) {
    // A line or ray without end cannot be an edge of a loop.
    if (!worldCurve.interval().isBounded())
        return Vstl::eNotApplicable;
    // The caller's curve is const, so the change of coordinates is made on a copy.
    std::unique_ptr<PxGeCurve3d> local = worldCurve.copyCurve();
    if (!local->transformBy(worldToPlane))
        return Vstl::eNotApplicable;
    if (local->type() != PxGe::kCompositeCrv3d)
        return addPiece(*local, tolerance, edges);
    const auto& composite = static_cast<const PxGeCompositeCurve3d&>(*local);
    // Pieces are added in the composite's order, which keeps them end to end. When one fails,
    // those before it stay in edges, so a caller that gets an error must not use the list as a
    // whole.
    for (int i = 0; i < composite.numCurves(); ++i) {
        if (Vstl::ErrorStatus es = addPiece(composite.curveAt(i), tolerance, edges);
            es != Vstl::eOk)
            return es;
    }
    return Vstl::eOk;
}

// The result is a new curve owned by the caller; the edge keeps its plane coordinates.
std::unique_ptr<PxGeCurve3d> vstlWorldCurveOf(const PxGeCurve2d& edge,
                                              const PxGeMatrix3d& planeToWorld) {
    std::unique_ptr<PxGeCurve3d> curve = edge.curve3d().copyCurve();
    curve->transformBy(planeToWorld);
    return curve;
}

void vstlDrawLoop(PxGiWorldGeometry& geometry, const VstlEdgeLoop& loop,
                  const PxGeMatrix3d& planeToWorld) {
    for (const auto& edge : loop) {
        const std::unique_ptr<PxGeCurve3d> curve = vstlWorldCurveOf(*edge, planeToWorld);
        const PxGeInterval range = curve->interval();
        PxGePoint3dArray points;
        PxGeDoubleArray params;
        // The allowed deviation follows the curve's size: a length of 50 gives 0.005. The floor
        // keeps it above zero for a curve of almost no length.
        const double deviation = std::max(curve->length() * 1e-4, 1e-9);
        curve->getSamplePoints(range.lowerBound(), range.upperBound(), deviation, points, params);
        geometry.polyline(static_cast<std::uint32_t>(points.length()), points.asArrayPtr());
    }
}

Vstl::ErrorStatus vstlExplodeLoops(const std::vector<const VstlEdgeLoop*>& loops,
                                   const PxGeMatrix3d& planeToWorld, const PxGeVector3d& normal,
                                   PxArray<PxDbEntity*>& entities) {
    // Holds the new entities until every edge has been converted. A failure halfway deletes them
    // and leaves the caller's array untouched.
    std::vector<std::unique_ptr<PxDbEntity>> made;
    for (const VstlEdgeLoop* loop : loops) {
        for (const auto& edge : *loop) {
            // The world curve is a temporary that lives until the end of this statement, long
            // enough for the entity to be made from it.
            std::unique_ptr<PxDbEntity> curve(
                PxDbCurve::createFromGeCurve(*vstlWorldCurveOf(*edge, planeToWorld), &normal));
            if (curve == nullptr)
                return Vstl::eCannotExplodeEntity;
            made.push_back(std::move(curve));
        }
    }
    // Ownership passes to the caller here, as the array holds plain pointers.
    for (auto& curve : made)
        entities.append(curve.release());
    return Vstl::eOk;
}

void vstlLoopSnapPoints(const VstlEdgeLoop& loop, PxDb::OsnapMode mode,
                        const PxGeMatrix3d& planeToWorld, PxGePoint3dArray& points) {
    PxGePoint2dArray local;
    for (const auto& edge : loop)
        addEdgeSnaps(*edge, mode, local);
    // Plane points have z = 0 in the plane's system, so the matrix puts them on the plane in world
    // space. Points are appended to those already there, and a joint shared by two edges gives its
    // end point twice.
    for (const PxGePoint2d& point : local)
        points.append(planeToWorld * PxGePoint3d(point.x, point.y, 0.0));
}
