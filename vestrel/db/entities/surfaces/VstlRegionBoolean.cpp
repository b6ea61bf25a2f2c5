/*
 * Combines two sets of directed loops by cutting their edges, sorting the pieces by side and
 * chaining the wanted ones again. The second set is copied into the first plane's coordinates, and
 * both sets are cut where they meet, so that the middle of a piece can speak for all of it. The
 * pieces then move by pointer from the two cut lists into one kept list. Chaining joins ends to
 * starts and turns nothing round, so the directions must already agree when it begins.
 */
#include "db/entities/surfaces/VstlRegionBoolean.h"

#include "PxGeCurveCurveInt2d.h"
#include "db/entities/surfaces/VstlLoopCrossings.h"

#include <algorithm>
#include <cmath>

namespace {

using Pieces = std::vector<std::unique_ptr<PxGeCurve2d>>;

// The other plane's coordinates in this plane's, as a 2D transformation.
PxGeMatrix2d otherToThis(const VstlRegionPlane& plane, const VstlRegionPlane& other) {
    const PxGeVector3d offset = other.origin - plane.origin;
    PxGeMatrix2d matrix;
    // The other origin and axes are measured along this plane's axes. With equal axes and the
    // other origin 5 along xAxis, the other's point (1, 2) becomes (6, 2). Opposite normals give a
    // mirroring matrix, whose negative determinant the caller tests.
    matrix.setCoordSystem(
        PxGePoint2d(offset.dotProduct(plane.xAxis), offset.dotProduct(plane.yAxis)),
        PxGeVector2d(other.xAxis.dotProduct(plane.xAxis), other.xAxis.dotProduct(plane.yAxis)),
        PxGeVector2d(other.yAxis.dotProduct(plane.xAxis), other.yAxis.dotProduct(plane.yAxis)));
    return matrix;
}

bool sharePlane(const VstlRegionPlane& plane, const VstlRegionPlane& other) {
    // The normals may be equal or opposite, since only the size of their dot product is compared
    // with 1; this needs unit normals. The allowed offset grows with the distance from the world
    // origin: an origin 1000 away allows 1e-6.
    constexpr double kTolerance = 1e-9;
    const double size =
        std::max({1.0, plane.origin.asVector().length(), other.origin.asVector().length()});
    return std::abs(std::abs(plane.normal.dotProduct(other.normal)) - 1.0) <= kTolerance &&
           std::abs((other.origin - plane.origin).dotProduct(plane.normal)) <= kTolerance * size;
}

// The edge's parameters where it meets the other loops' edges; false where they run along
// one another.
bool crossingParams(const PxGeCurve2d& edge, const std::vector<VstlEdgeLoop>& others,
                    std::vector<double>& params) {
    for (const VstlEdgeLoop& loop : others) {
        for (const auto& other : loop) {
            const PxGeCurveCurveInt2d crossings(edge, *other);
            if (crossings.overlapCount() > 0)
                return false;
            for (int i = 0; i < crossings.numIntPoints(); ++i) {
                double own = 0.0, theirs = 0.0;
                crossings.getIntParams(i, own, theirs);
                // The parameters are unsorted and can repeat, for example where the edge passes
                // through a corner shared by two edges of the other loop. The caller sorts them
                // and drops repeats.
                params.push_back(own);
            }
        }
    }
    return true;
}

// Every edge of the loops cut where it meets the others, in order along each loop.
bool splitAtCrossings(const std::vector<VstlEdgeLoop>& loops,
                      const std::vector<VstlEdgeLoop>& others, Pieces& pieces) {
    for (const VstlEdgeLoop& loop : loops) {
        for (const auto& edge : loop) {
            std::vector<double> cuts;
            if (!crossingParams(*edge, others, cuts))
                return false;
            const PxGeInterval range = edge->interval();
            const double lo = range.lowerBound(), hi = range.upperBound();
            // The margin follows the edge's parameter range, not its length: a range of 0 to 10
            // gives 1e-8.
            const double eps = 1e-9 * (hi - lo);
            std::vector<double> points = {lo};
            std::sort(cuts.begin(), cuts.end());
            // Cuts at the ends or on top of the previous cut would make empty pieces, so they are
            // skipped. A range of 0 to 10 with cuts 0, 4, 4 and 10 gives the points 0, 4 and 10,
            // hence two pieces.
            for (double cut : cuts) {
                if (cut > points.back() + eps && cut < hi - eps)
                    points.push_back(cut);
            }
            points.push_back(hi);
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                // Each piece is a trimmed copy, so the caller's loops stay whole and can serve as
                // the other side of the second split.
                std::unique_ptr<PxGeCurve2d> piece = edge->copyCurve();
                if (!piece->setInterval(PxGeInterval(points[i], points[i + 1])))
                    return false;
                pieces.push_back(std::move(piece));
            }
        }
    }
    return true;
}

// Whether each piece lies in the area the loops bound: 1 inside, 0 outside, -1 on their
// boundary (which the operation cannot decide).
std::vector<int> sidesOf(const Pieces& pieces, const std::vector<VstlEdgeLoop>& area,
                         double tolerance) {
    std::vector<VstlMonotoneLoop> monotone;
    for (const VstlEdgeLoop& loop : area)
        monotone.emplace_back(loop, 0.0);
    std::vector<int> sides;
    for (const auto& piece : pieces) {
        const PxGeInterval range = piece->interval();
        // The ends of a piece may lie on the area's boundary, where inside and outside are
        // undecided, so the middle is tested instead.
        const PxGePoint2d middle =
            piece->evalPoint(0.5 * (range.lowerBound() + range.upperBound()));
        bool onBoundary = false;
        for (const VstlEdgeLoop& loop : area) {
            for (const auto& edge : loop)
                onBoundary = onBoundary || edge->distanceTo(middle) <= tolerance;
        }
        int winding = 0;
        // The sum over all loops lets holes cancel their outer loop: a point counted +1 by the
        // outer loop and -1 by a hole sums to 0 and is outside. This relies on holes running the
        // other way from outer loops.
        for (const VstlMonotoneLoop& boundary : monotone)
            winding += boundary.winding(middle);
        sides.push_back(onBoundary ? -1 : (winding > 0 ? 1 : 0));
    }
    return sides;
}

// Moves the pieces on the wanted side into the result, turned around when asked.
bool keep(Pieces& pieces, const std::vector<int>& sides, int wanted, bool reverse, Pieces& result) {
    // The two lists match by index. A moved piece leaves a null pointer behind, so the list must
    // not be used again after this call.
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (sides[i] < 0)
            return false;
        if (sides[i] != wanted)
            continue;
        if (reverse)
            pieces[i]->reverseParam();
        result.push_back(std::move(pieces[i]));
    }
    return true;
}

// Chains pieces head to tail into closed loops, keeping each piece's direction.
bool chainOriented(Pieces pieces, double tolerance, std::vector<VstlEdgeLoop>& loops) {
    const PxGeTol tol(tolerance, tolerance);
    while (!pieces.empty()) {
        VstlEdgeLoop loop;
        loop.push_back(std::move(pieces.front()));
        pieces.erase(pieces.begin());
        // The start is taken once, before the loop grows. A piece that ends where it starts, such
        // as a full circle, closes at once and skips the search.
        const PxGePoint2d start = loop.front()->startPoint();
        while (!loop.back()->endPoint().isEqualTo(start, tol)) {
            const PxGePoint2d end = loop.back()->endPoint();
            const auto next = std::find_if(pieces.begin(), pieces.end(), [&](const auto& piece) {
                return piece->startPoint().isEqualTo(end, tol);
            });
            if (next == pieces.end())
                return false;
            // The piece is moved out before its emptied slot is erased; the erase makes the
            // iterator invalid.
            loop.push_back(std::move(*next));
            pieces.erase(next);
        }
        loops.push_back(std::move(loop));
    }
    return true;
}

} // namespace

// Finished loops are added to result, which is not cleared first. When no piece is wanted, as for
// the intersection of regions that lie apart, the status is eOk and no loop is added.
Vstl::ErrorStatus vstlCombineRegions(PxDb::BoolOperType operation, const VstlRegionPlane& plane,
                                     const std::vector<VstlEdgeLoop>& loops,
                                     const VstlRegionPlane& otherPlane,
                                     const std::vector<VstlEdgeLoop>& otherLoops,
                                     std::vector<VstlEdgeLoop>& result) {
    if (!otherLoops.empty() && !loops.empty() && !sharePlane(plane, otherPlane))
        return Vstl::eNonCoplanarGeometry;
    const PxGeMatrix2d toThis = otherToThis(plane, otherPlane);
    std::vector<VstlEdgeLoop> others = vstlCopyLoops(otherLoops);
    for (VstlEdgeLoop& loop : others) {
        vstlTransformLoop(loop, toThis);
        // Seen from the other side the other region's loops run the other way.
        if (toThis.det() < 0.0)
            vstlReverseLoop(loop);
    }
    std::vector<const VstlEdgeLoop*> all;
    for (const VstlEdgeLoop& loop : loops)
        all.push_back(&loop);
    for (const VstlEdgeLoop& loop : others)
        all.push_back(&loop);
    // One tolerance, taken from both regions together, serves the boundary test and the chaining;
    // a size of 100 gives 1e-5.
    const double tolerance = 1e-7 * vstlLoopsSize(all);
    Pieces own, theirs;
    if (!splitAtCrossings(loops, others, own) || !splitAtCrossings(others, loops, theirs))
        return Vstl::eGeneralModelingFailure;
    const std::vector<int> ownSides = sidesOf(own, others, tolerance);
    const std::vector<int> theirSides = sidesOf(theirs, loops, tolerance);
    // Union keeps what lies outside the other region, intersection what lies inside it;
    // a difference keeps this region's outside part and the other's inside part turned.
    const int ownWanted = operation == PxDb::kBoolIntersect ? 1 : 0;
    const int theirWanted = operation == PxDb::kBoolUnite ? 0 : 1;
    // Take the square from (0, 0) to (2, 2) minus the one from (1, 1) to (3, 3), both
    // counter-clockwise. The first keeps its path up to (2, 1) and from (1, 2) on; the second's
    // inside part, turned, runs (2, 1), (1, 1), (1, 2) and fills the gap.
    Pieces kept;
    if (!keep(own, ownSides, ownWanted, false, kept) ||
        !keep(theirs, theirSides, theirWanted, operation == PxDb::kBoolSubtract, kept) ||
        !chainOriented(std::move(kept), tolerance, result))
        return Vstl::eGeneralModelingFailure;
    return Vstl::eOk;
}
