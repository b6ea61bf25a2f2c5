/*
 * Turns a loop into pieces along which v is monotone, so that a line of constant v meets a piece
 * at most once. The constructor passes each edge through addEdge and addSpan, which split it at
 * span ends and turning points and widen the v range. crossings then scans the pieces and lets
 * crossingU locate each hit; winding counts those hits on one side of a point. The extents
 * functions use just the v range, by turning the frame so that v measures the wanted direction.
 */
#include "db/entities/surfaces/VstlLoopCrossings.h"

#include "PxGeCurve3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// More halvings than a double has mantissa bits (53), so the interval normally shrinks to
// rounding.
constexpr int kBisections = 64;

} // namespace

// The pieces keep pointers to the loop's edges, so the loop must outlive this object and its edges
// must not change. An empty loop leaves the range inverted, with minV at plus infinity and maxV at
// minus infinity.
VstlMonotoneLoop::VstlMonotoneLoop(const VstlEdgeLoop& loop, double angle)
    : cos_(std::cos(angle)), sin_(std::sin(angle)) {
    minV_ = std::numeric_limits<double>::infinity();
    maxV_ = -minV_;
    // Each joint is evaluated once, as the start of the edge after it, so that a line through
    // a vertex sees the same value on both sides of it.
    std::vector<PxGePoint2d> joints;
    for (const auto& edge : loop)
        joints.push_back(toFrame(edge->startPoint()));
    for (std::size_t i = 0; i < loop.size(); ++i)
        addEdge(*loop[i], joints[i], joints[(i + 1) % loop.size()]);
}

PxGePoint2d VstlMonotoneLoop::toFrame(const PxGePoint2d& point) const {
    // Turns the point by minus the angle: at 90 degrees the plane point (0,1) becomes u = 1, v =
    // 0.
    return {point.x * cos_ + point.y * sin_, -point.x * sin_ + point.y * cos_};
}

PxGePoint2d VstlMonotoneLoop::fromFrame(double u, double v) const {
    return {u * cos_ - v * sin_, u * sin_ + v * cos_};
}

// The derivative of v with respect to the edge's parameter; its sign tells whether v rises or
// falls there.
double VstlMonotoneLoop::slopeV(const PxGeCurve2d& edge, double t) const {
    PxGeVector2dArray derivatives;
    edge.evalPoint(t, 1, derivatives);
    return -derivatives[0].x * sin_ + derivatives[0].y * cos_;
}

void VstlMonotoneLoop::addEdge(const PxGeCurve2d& edge, const PxGePoint2d& start,
                               const PxGePoint2d& end) {
    const PxGeInterval range = edge.interval();
    std::vector<double> spans;
    edge.curve3d().getSpanParams(range.lowerBound(), range.upperBound(), spans);
    PxGePoint2d previous = start;
    for (std::size_t i = 0; i + 1 < spans.size(); ++i) {
        const bool last = i + 2 == spans.size();
        // The last span takes the joint passed in instead of evaluating the edge's own end. The
        // two may differ by rounding, which could make a line through the joint count twice or be
        // missed.
        const PxGePoint2d next = last ? end : toFrame(edge.evalPoint(spans[i + 1]));
        addSpan(edge, spans[i], spans[i + 1], previous, next);
        previous = next;
    }
}

// A span turns by at most a quarter turn, so v has at most one turning point in it.
void VstlMonotoneLoop::addSpan(const PxGeCurve2d& edge, double t0, double t1, const PxGePoint2d& p0,
                               const PxGePoint2d& p1) {
    // A straight segment has no turning point, so its slopes are left at zero and the search below
    // is skipped.
    const bool linear = edge.isKindOf(PxGe::kLineSeg2d);
    double s0 = linear ? 0.0 : slopeV(edge, t0);
    const double s1 = linear ? 0.0 : slopeV(edge, t1);
    std::vector<std::pair<double, PxGePoint2d>> ends = {{t0, p0}};
    // Opposite signs at the ends mean that v turns in between. A slope of zero at an end gives no
    // split, since the turning point is then already a piece end.
    if (s0 * s1 < 0.0) {
        double lo = t0, hi = t1;
        for (int i = 0; i < kBisections && lo < hi; ++i) {
            const double mid = 0.5 * (lo + hi);
            // Keeps lo where the slope still has its starting sign, so the turning point stays
            // between lo and hi.
            if ((slopeV(edge, mid) < 0.0) == (s0 < 0.0))
                lo = mid;
            else
                hi = mid;
        }
        const double turn = 0.5 * (lo + hi);
        // The point is computed once and shared by the pieces on both sides, as the joints are.
        ends.emplace_back(turn, toFrame(edge.evalPoint(turn)));
    }
    ends.emplace_back(t1, p1);
    for (std::size_t i = 0; i + 1 < ends.size(); ++i) {
        Piece piece{&edge,          ends[i].first,      ends[i + 1].first,
                    ends[i].second, ends[i + 1].second, linear};
        minV_ = std::min({minV_, piece.p0.y, piece.p1.y});
        maxV_ = std::max({maxV_, piece.p0.y, piece.p1.y});
        pieces_.push_back(piece);
    }
}

double VstlMonotoneLoop::crossingU(const Piece& piece, double v) const {
    if (piece.linear) {
        // The divisor cannot be zero: crossings calls this only for pieces whose ends lie on
        // different sides of v.
        const double f = (v - piece.p0.y) / (piece.p1.y - piece.p0.y);
        return piece.p0.x + f * (piece.p1.x - piece.p0.x);
    }
    double lo = piece.t0, hi = piece.t1;
    const bool rising = piece.p1.y > piece.p0.y;
    PxGePoint2d point = piece.p0;
    for (int i = 0; i < kBisections; ++i) {
        const double mid = 0.5 * (lo + hi);
        if (mid == lo || mid == hi)
            break;
        point = toFrame(piece.curve->evalPoint(mid));
        // Keeps lo on the side of v where the piece starts, whether it rises or falls.
        if ((point.y <= v) == rising)
            lo = mid;
        else
            hi = mid;
    }
    return toFrame(piece.curve->evalPoint(0.5 * (lo + hi))).x;
}

void VstlMonotoneLoop::crossings(double v, std::vector<VstlCrossing>& out) const {
    for (const Piece& piece : pieces_) {
        // An end exactly on v counts as not above. With v = 1, pieces from 0 to 1 and 1 to 2 give
        // one crossing, from the second. A peak at 1 gives none, and a dip down to 1 gives two at
        // the same u with opposite directions, which cancel in the winding number.
        const bool above0 = piece.p0.y > v;
        const bool above1 = piece.p1.y > v;
        if (above0 == above1)
            continue;
        out.push_back({crossingU(piece, v), above1 ? 1 : -1});
    }
}

int VstlMonotoneLoop::winding(const PxGePoint2d& point) const {
    const PxGePoint2d local = toFrame(point);
    std::vector<VstlCrossing> found;
    crossings(local.y, found);
    int winding = 0;
    for (const VstlCrossing& crossing : found) {
        // Counts along the ray towards larger u. A counter-clockwise loop rises on that side of an
        // inside point, giving +1; for a point outside, the directions cancel to 0.
        if (crossing.u > local.x)
            winding += crossing.direction;
    }
    return winding;
}

// Measures a x + b y as v in a turned frame, times the length of (a, b). For a = 3 and b = 4, v is
// (3x + 4y) / 5 and the result is 5 times the largest v. Without loops a nonzero direction gives
// minus infinity.
double vstlLargestAlong(const std::vector<const VstlEdgeLoop*>& loops, double a, double b) {
    const double length = std::hypot(a, b);
    // The value is then 0 at every point, and there is no direction to turn the frame to.
    if (length == 0.0)
        return 0.0;
    // The frame's v axis (-sin, cos) is the direction.
    const double angle = std::atan2(-a, b);
    double largest = -std::numeric_limits<double>::infinity();
    for (const VstlEdgeLoop* loop : loops)
        largest = std::max(largest, VstlMonotoneLoop(*loop, angle).maxV());
    return largest * length;
}

PxDbExtents vstlPlaneLoopsExtents(const std::vector<const VstlEdgeLoop*>& loops,
                                  const PxGeMatrix3d& planeToWorld) {
    PxDbExtents extents;
    if (loops.empty())
        return extents;
    // World coordinate k is origin[k] + x[k] u + y[k] v, linear over the plane.
    double low[3], high[3];
    for (int k = 0; k < 3; ++k) {
        const double origin = planeToWorld(k, 3);
        const double a = planeToWorld(k, 0), b = planeToWorld(k, 1);
        high[k] = origin + vstlLargestAlong(loops, a, b);
        // The smallest value of a x + b y is minus the largest of -a x - b y. For an axis at right
        // angles to the plane both are 0, and low and high meet at the origin's coordinate.
        low[k] = origin - vstlLargestAlong(loops, -a, -b);
    }
    extents.set(PxGePoint3d(low[0], low[1], low[2]), PxGePoint3d(high[0], high[1], high[2]));
    return extents;
}
