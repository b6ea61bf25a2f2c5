/*
 * Carries the end span of a NURBS curve on to a new parameter. A clamped copy of the curve is
 * first given a separate Bezier piece at the end concerned, that piece is re-divided at a ratio
 * outside [0, 1], and its points and end knots are written back. The work is done on weighted
 * homogeneous points in a local definition, and the caller's curve is assigned only once the
 * rebuilt one is valid.
 */
#include "GeNurbExtend.h"

#include "PxGeNurbCurve3d.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Homogeneous = std::array<double, 4>;

// Knots are matched by exact equality, so value must be taken from the same knot vector.
int countOf(const PxGeDoubleArray& knots, double value) {
    return static_cast<int>(std::count(knots.begin(), knots.end(), value));
}

// The de Casteljau points of the Bezier polygon at s: the left polygon (the curve on [0, s])
// or the right one (on [s, 1]); s may lie outside [0, 1].
std::vector<Homogeneous> subdivide(std::vector<Homogeneous> points, double s, bool left) {
    const std::size_t p = points.size() - 1;
    std::vector<Homogeneous> out(points.size());
    out[left ? 0 : p] = left ? points.front() : points.back();
    for (std::size_t r = 1; r <= p; ++r) {
        // Going upwards in i lets the round work in place, as points[i + 1] still holds the
        // previous round's value. With two points at 0 and 10 and s = 1.5, the left polygon
        // becomes 0 and 15.
        for (std::size_t i = 0; i + r <= p; ++i)
            for (int k = 0; k < 4; ++k)
                points[i][static_cast<std::size_t>(k)] =
                    (1.0 - s) * points[i][static_cast<std::size_t>(k)] +
                    s * points[i + 1][static_cast<std::size_t>(k)];
        if (left)
            out[r] = points[0];
        else
            out[p - r] = points[p - r];
    }
    return out;
}

struct Definition {
    int degree = 1;
    bool rational = false;
    PxGeDoubleArray knots;
    std::vector<Homogeneous> points;
};

// The curve clamped at both ends, with its first or last span a Bezier piece (its inner knot
// of multiplicity degree).
bool bezierEnded(const PxGeNurbCurve3d& curve, bool atStart, Definition& definition) {
    PxGeNurbCurve3d clamped = curve;
    const PxGeInterval range = curve.interval();
    if (!clamped.hardTrimByParams(range.lowerBound(), range.upperBound()))
        return false;
    PxGeDoubleArray distinct;
    clamped.knots().getDistinctKnots(distinct);
    if (distinct.length() < 2)
        return false;
    const double inner = atStart ? distinct[1] : distinct[distinct.length() - 2];
    // For degree 3 and an inner knot that occurs once, two more insertions are needed. With only
    // two distinct knots the curve is a single span and nothing is inserted.
    const int missing = clamped.degree() - countOf(clamped.knots().getArray(), inner);
    if (distinct.length() > 2 && missing > 0 && !clamped.insertKnot(inner, missing))
        return false;
    bool periodic = false;
    PxGeKnotVector knots;
    PxGePoint3dArray points;
    PxGeDoubleArray weights;
    clamped.getDefinitionData(definition.degree, definition.rational, periodic, knots, points,
                              weights);
    definition.knots = knots.getArray();
    for (int i = 0; i < points.length(); ++i) {
        const double w = weights.isEmpty() ? 1.0 : weights[i];
        // Coordinates are multiplied by the weight so that rational curves can be blended linearly
        // too; rebuild divides it out again.
        definition.points.push_back({points[i].x * w, points[i].y * w, points[i].z * w, w});
    }
    return true;
}

bool rebuild(const Definition& definition, PxGeNurbCurve3d& curve) {
    PxGePoint3dArray points;
    PxGeDoubleArray weights;
    for (const Homogeneous& h : definition.points) {
        // Carrying a rational piece on can drive a weight to zero or below; the negated comparison
        // catches NaN as well.
        if (!(h[3] > 0.0) || !std::isfinite(h[3]))
            return false;
        points.append(PxGePoint3d(h[0] / h[3], h[1] / h[3], h[2] / h[3]));
        weights.append(h[3]);
    }
    PxGeNurbCurve3d made(definition.degree, PxGeKnotVector(definition.knots), points,
                         definition.rational ? weights : PxGeDoubleArray());
    if (!made.isValid())
        return false;
    curve = made;
    return true;
}

} // namespace

bool GeNurbExtend::extendTo(PxGeNurbCurve3d& curve, double param) {
    double period = 0.0;
    const PxGeInterval range = curve.interval();
    if (!curve.isValid() || curve.isPeriodic(period) || !std::isfinite(param))
        return false;
    const bool atStart = param < range.lowerBound();
    if (!atStart && !(param > range.upperBound()))
        return false;
    Definition definition;
    if (!bezierEnded(curve, atStart, definition))
        return false;
    const int p = definition.degree;
    const int n = static_cast<int>(definition.points.size());
    const int k = definition.knots.length();
    // This iterator stays usable for the copy back because definition.points is not resized in
    // between.
    const auto first = definition.points.begin() + (atStart ? 0 : n - p - 1);
    std::vector<Homogeneous> piece(first, first + p + 1);
    // The span's own parameters: [a, inner] at the start, [inner, b] at the end.
    const double a = atStart ? definition.knots[0] : definition.knots[k - p - 2];
    // For degree 3 and knots 0 0 0 0 1 1 1 2 2 2 2, the last span runs from knots[6] = 1 to
    // knots[10] = 2; extending to 3 gives s = 2.
    const double b = atStart ? definition.knots[p + 1] : definition.knots[k - 1];
    const double s = (param - a) / (b - a);
    piece = subdivide(piece, s, !atStart);
    std::copy(piece.begin(), piece.end(), first);
    // The p + 1 equal end knots move together, which keeps the end clamped.
    for (int i = 0; i <= p; ++i)
        definition.knots[atStart ? i : k - 1 - i] = param;
    return rebuild(definition, curve);
}
