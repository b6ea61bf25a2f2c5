/*
 * Builds, edits and measures loops, which are vectors that own their 2D curves. Loops are made by
 * vstlChainLoops, which joins loose curves with the help of takeCurveFrom, or by
 * vstlPolylineEdges, which turns vertices and bulges into lines and arcs. The area integrals walk
 * the boundary: spansOf cuts an edge at its span parameters, integrateSpan evaluates it at the
 * Gauss points, and addGreenTerms adds up the terms. The functions share no state; what ties them
 * together is the rule that an edge ends where the next one starts.
 */
#include "db/entities/surfaces/VstlEdgeLoop.h"

#include "PxGeCircArc2d.h"
#include "PxGeCurve3d.h"
#include "PxGeLineSeg2d.h"

#include <algorithm>
#include <cmath>

namespace {

// Ten-point Gauss-Legendre rule on [-1, 1]: exact for polynomials up to degree 19, so for the
// integrands of lines and cubic spline spans, and accurate to rounding for arc spans of at
// most a quarter turn.
constexpr double kGaussNodes[5] = {0.1488743389816312, 0.4333953941292472, 0.6794095682990244,
                                   0.8650633666889845, 0.9739065285171717};
// The rule is symmetric, so five nodes and weights serve ten points, each used at plus and minus
// its node. These five sum to 1, and the ten to 2, the length of [-1, 1].
constexpr double kGaussWeights[5] = {0.2955242247147529, 0.2692667193099963, 0.2190863625159820,
                                     0.1494513491505806, 0.0666713443086881};

// Green's theorem: each area integral as a line integral of x, y, x' and y'.
void addGreenTerms(const PxGePoint2d& p, const PxGeVector2d& d, double weight,
                   VstlAreaIntegrals& sums) {
    // The terms hold only when summed round a closed boundary; a single edge's share depends on
    // where the origin lies.
    const double x = p.x, y = p.y;
    sums.area += weight * 0.5 * (x * d.y - y * d.x);
    sums.x += weight * 0.5 * x * x * d.y;
    sums.y -= weight * 0.5 * y * y * d.x;
    sums.xx += weight * x * x * x * d.y / 3.0;
    sums.yy -= weight * y * y * y * d.x / 3.0;
    sums.xy += weight * 0.5 * x * x * y * d.y;
}

// Maps [-1, 1] onto [from, to]; half is the scale of that map and so multiplies each weight. The
// span must not reach across a knot or a longer arc, or the rule loses its accuracy.
void integrateSpan(const PxGeCurve2d& curve, double from, double to, VstlAreaIntegrals& sums) {
    const double half = 0.5 * (to - from);
    const double middle = 0.5 * (to + from);
    for (int i = 0; i < 5; ++i) {
        for (double sign : {-1.0, 1.0}) {
            PxGeVector2dArray derivatives;
            const PxGePoint2d point =
                curve.evalPoint(middle + sign * half * kGaussNodes[i], 1, derivatives);
            addGreenTerms(point, derivatives[0], kGaussWeights[i] * half, sums);
        }
    }
}

std::vector<double> spansOf(const PxGeCurve2d& curve) {
    const PxGeInterval range = curve.interval();
    std::vector<double> spans;
    curve.curve3d().getSpanParams(range.lowerBound(), range.upperBound(), spans);
    return spans;
}

// Takes the first open curve that starts or ends at the point, turned to start there.
std::unique_ptr<PxGeCurve2d> takeCurveFrom(std::vector<std::unique_ptr<PxGeCurve2d>>& open,
                                           const PxGePoint2d& point, double tolerance) {
    // The one distance serves both as the point and as the vector tolerance.
    const PxGeTol tol(tolerance, tolerance);
    for (auto it = open.begin(); it != open.end(); ++it) {
        // A curve that touches the point with both ends counts as starting there and is not
        // turned.
        const bool atStart = (*it)->startPoint().isEqualTo(point, tol);
        if (!atStart && !(*it)->endPoint().isEqualTo(point, tol))
            continue;
        std::unique_ptr<PxGeCurve2d> curve = std::move(*it);
        // The curve is moved out before its empty slot is erased. Erasing invalidates the
        // iterator, so the function has to leave the search here.
        open.erase(it);
        if (!atStart)
            curve->reverseParam();
        return curve;
    }
    return nullptr;
}

} // namespace

VstlAreaIntegrals& VstlAreaIntegrals::operator+=(const VstlAreaIntegrals& other) {
    area += other.area;
    x += other.x;
    y += other.y;
    xx += other.xx;
    yy += other.yy;
    xy += other.xy;
    return *this;
}

VstlEdgeLoop vstlCopyLoop(const VstlEdgeLoop& loop) {
    VstlEdgeLoop copy;
    copy.reserve(loop.size());
    for (const auto& edge : loop)
        copy.push_back(edge->copyCurve());
    return copy;
}

std::vector<VstlEdgeLoop> vstlCopyLoops(const std::vector<VstlEdgeLoop>& loops) {
    std::vector<VstlEdgeLoop> copy;
    copy.reserve(loops.size());
    for (const VstlEdgeLoop& loop : loops)
        copy.push_back(vstlCopyLoop(loop));
    return copy;
}

// Both steps are needed: reversing the order alone would leave each edge running against its
// neighbours. Edges A to B and B to A become the second and then the first, each turned, and still
// join end to start.
void vstlReverseLoop(VstlEdgeLoop& loop) {
    std::reverse(loop.begin(), loop.end());
    for (auto& edge : loop)
        edge->reverseParam();
}

bool vstlTransformLoop(VstlEdgeLoop& loop, const PxGeMatrix2d& transform) {
    // Works on a copy, because an edge may refuse after others have already been moved; the
    // caller's loop is replaced only once all have succeeded.
    VstlEdgeLoop moved = vstlCopyLoop(loop);
    for (auto& edge : moved) {
        if (!edge->transformBy(transform))
            return false;
    }
    loop = std::move(moved);
    return true;
}

double vstlLoopLength(const VstlEdgeLoop& loop) {
    double length = 0.0;
    for (const auto& edge : loop)
        length += edge->length();
    return length;
}

VstlAreaIntegrals vstlLoopIntegrals(const VstlEdgeLoop& loop) {
    VstlAreaIntegrals sums;
    for (const auto& edge : loop) {
        const std::vector<double> spans = spansOf(*edge);
        // A list of n parameters bounds n - 1 spans; writing the test as i + 1 keeps an empty list
        // from wrapping round below zero.
        for (std::size_t i = 0; i + 1 < spans.size(); ++i)
            integrateSpan(*edge, spans[i], spans[i + 1], sums);
    }
    return sums;
}

// Takes the middle of the first edge's parameter range, which need not be the middle of its
// length. The loop must have at least one edge.
PxGePoint2d vstlLoopSamplePoint(const VstlEdgeLoop& loop) {
    const PxGeInterval range = loop.front()->interval();
    return loop.front()->evalPoint(0.5 * (range.lowerBound() + range.upperBound()));
}

std::vector<PxGePoint2d> vstlLoopPolygon(const VstlEdgeLoop& loop, double deviation) {
    std::vector<PxGePoint2d> polygon;
    for (const auto& edge : loop) {
        const PxGeInterval range = edge->interval();
        PxGePoint3dArray points;
        PxGeDoubleArray params;
        edge->curve3d().getSamplePoints(range.lowerBound(), range.upperBound(), deviation, points,
                                        params);
        // The last point of an edge is the first of the next.
        for (int i = 0; i + 1 < points.length(); ++i)
            polygon.emplace_back(points[i].x, points[i].y);
    }
    return polygon;
}

bool vstlIsClosedLoop(const VstlEdgeLoop& loop, double tolerance) {
    if (loop.empty())
        return false;
    const PxGeTol tol(tolerance, tolerance);
    for (std::size_t i = 0; i < loop.size(); ++i) {
        // The remainder wraps the last edge to the first, so a loop of one edge is checked against
        // itself and must be a closed curve.
        const PxGeCurve2d& next = *loop[(i + 1) % loop.size()];
        if (!loop[i]->interval().isBounded() ||
            !loop[i]->endPoint().isEqualTo(next.startPoint(), tol))
            return false;
    }
    return true;
}

Vstl::ErrorStatus vstlChainLoops(std::vector<std::unique_ptr<PxGeCurve2d>> curves, double tolerance,
                                 std::vector<VstlEdgeLoop>& loops) {
    // Takes over the curves. Loops are appended to what the caller passes in, the single closed
    // curves first, and those appended before a failure stay there.
    const PxGeTol tol(tolerance, tolerance);
    std::vector<std::unique_ptr<PxGeCurve2d>> open;
    for (auto& curve : curves) {
        // An unbounded curve has no end points to chain.
        if (!curve->interval().isBounded())
            return Vstl::eNotClosedPath;
        if (curve->isClosed(tol)) {
            VstlEdgeLoop loop;
            loop.push_back(std::move(curve));
            loops.push_back(std::move(loop));
        } else {
            open.push_back(std::move(curve));
        }
    }
    while (!open.empty()) {
        VstlEdgeLoop loop;
        loop.push_back(std::move(open.front()));
        open.erase(open.begin());
        // The start is copied before the loop grows and stays the target for closing the chain.
        const PxGePoint2d start = loop.front()->startPoint();
        // The chain closes as soon as it is back at its start, even if other open curves touch
        // that point. Where several curves meet, the first in the list is taken, without trying
        // the others if that choice leads to a dead end.
        while (!loop.back()->endPoint().isEqualTo(start, tol)) {
            std::unique_ptr<PxGeCurve2d> next =
                takeCurveFrom(open, loop.back()->endPoint(), tolerance);
            if (next == nullptr)
                return Vstl::eNotClosedPath;
            loop.push_back(std::move(next));
        }
        loops.push_back(std::move(loop));
    }
    return Vstl::eOk;
}

VstlEdgeLoop vstlPolylineEdges(const std::vector<PxGePoint2d>& vertices,
                               const std::vector<double>& bulges, bool closed) {
    VstlEdgeLoop edges;
    const std::size_t count = vertices.size();
    // Four vertices give four segments when closed and three when open. No vertices give none
    // either way, so the remainder by count below is not reached with zero.
    const std::size_t segments = closed ? count : (count == 0 ? 0 : count - 1);
    for (std::size_t i = 0; i < segments; ++i) {
        const PxGePoint2d& from = vertices[i];
        const PxGePoint2d& to = vertices[(i + 1) % count];
        // Coinciding vertices have no chord direction to build an arc from, so the segment is
        // dropped along with its bulge.
        if (from.isEqualTo(to))
            continue;
        // The bulge list may be shorter than the vertices; the missing ones count as straight.
        const double bulge = i < bulges.size() ? bulges[i] : 0.0;
        if (std::abs(bulge) < 1e-12) {
            edges.push_back(std::make_unique<PxGeLineSeg2d>(from, to));
            continue;
        }
        // The arc's middle lies the sagitta (bulge times half the chord) to the right of the
        // chord for a counter-clockwise arc.
        const PxGeVector2d chord = to - from;
        const PxGePoint2d middle = from + chord * 0.5;
        // From (0,0) to (2,0) with bulge 1 the chord is (2,0) and its perpendicular (0,2), so the
        // point is (1,0) - (0,2) * 0.5 = (1,-1): a half circle below the chord, run
        // counter-clockwise.
        const PxGePoint2d onArc = middle - chord.perpVector() * (0.5 * bulge);
        edges.push_back(std::make_unique<PxGeCircArc2d>(from, onArc, to));
    }
    return edges;
}

// Takes the largest of the coordinates' magnitudes and the edges' box diagonals, so tolerances
// derived from it grow with the distance from the origin, as rounding does. A unit square with its
// lower corner at (1000,1000) gives 1001, not 1.4.
double vstlLoopsSize(const std::vector<const VstlEdgeLoop*>& loops) {
    double size = 0.0;
    for (const VstlEdgeLoop* loop : loops) {
        for (const auto& edge : *loop) {
            const PxGeBoundBlock2d box = edge->boundBlock();
            const PxGeVector2d diagonal = box.maxPoint() - box.minPoint();
            size = std::max(size, std::max(std::abs(box.maxPoint().x), std::abs(box.maxPoint().y)));
            size = std::max(size, std::max(std::abs(box.minPoint().x), std::abs(box.minPoint().y)));
            size = std::max(size, diagonal.length());
        }
    }
    // The floor of 1 keeps a tolerance scaled by the size from vanishing for tiny loops or none.
    return std::max(size, 1.0);
}
