/*
 * Computes a grid of surface points from a grid of control points. The two directions are
 * independent: each becomes a table with one row of weights per surface point, and a surface point
 * is the sum of the control points multiplied by their row and column weights. BasisWeights sets
 * up the knots once in its constructor, and at() then evaluates the weights for one t.
 * weightsAlong() picks the values of t, and vstlFitSurface() combines the two tables.
 */
#include "db/entities/meshes/VstlMeshSurface.h"

#include <algorithm>
#include <cmath>

namespace {

// The control points' weights at t in [0, 1] along one direction (one weight per control
// point), from the basis functions of a uniform knot vector: clamped at both ends for an open
// direction, periodic for a closed one.
class BasisWeights {
public:
    explicit BasisWeights(const VstlSurfaceDirection& direction) : direction_(direction) {
        const int n = direction.count;
        const bool bezier = direction.degree < 0;
        // A closed Bezier direction returns to its first point.
        points_ = bezier && direction.closed ? n + 1 : n;
        // The degree cannot exceed the points less one, so a cubic over three points becomes
        // quadratic. An open direction of 5 points and degree 2 gets the knots 0 0 0 1 2 3 3 3.
        degree_ = std::min(bezier ? points_ - 1 : direction.degree, points_ - 1);
        periodic_ = direction.closed && !bezier;
        if (periodic_) {
            // The points wrapped by the degree; knots 0, 1, ... and the range [degree, n + degree).
            for (int i = 0; i <= n + 2 * degree_; ++i)
                knots_.push_back(i);
            return;
        }
        for (int i = 0; i <= degree_; ++i)
            knots_.push_back(0.0);
        for (int i = 1; i < points_ - degree_; ++i)
            knots_.push_back(i);
        for (int i = 0; i <= degree_; ++i)
            knots_.push_back(points_ - degree_);
    }

    std::vector<double> at(double t) const {
        const int n = direction_.count;
        const double x = periodic_ ? degree_ + t * n : t * (points_ - degree_);
        const int lastSpan = periodic_ ? n + degree_ - 1 : points_ - 1;
        // At t = 1 the floor lands one span too far: with 5 open points and degree 2, x is 3, and
        // 3 + 2 = 5 is clamped to span 4, the last that is not empty.
        const int span = std::clamp(static_cast<int>(std::floor(x)) + (periodic_ ? 0 : degree_),
                                    degree_, lastSpan);
        const std::vector<double> basis = basisFunctions(span, x);
        std::vector<double> weights(static_cast<std::size_t>(n), 0.0);
        // The modulo brings wrapped points back to real ones. Weights are added, not assigned,
        // because a closed Bezier direction uses its first point at both ends of the curve.
        for (int r = 0; r <= degree_; ++r)
            weights[static_cast<std::size_t>((span - degree_ + r) % n)] +=
                basis[static_cast<std::size_t>(r)];
        return weights;
    }

private:
    // The degree + 1 basis functions that do not vanish on the span, at x.
    std::vector<double> basisFunctions(int span, double x) const {
        const auto d = static_cast<std::size_t>(degree_);
        std::vector<double> basis(d + 1, 0.0);
        std::vector<double> left(d + 1, 0.0);
        std::vector<double> right(d + 1, 0.0);
        basis[0] = 1.0;
        const auto s = static_cast<std::size_t>(span);
        for (std::size_t j = 1; j <= d; ++j) {
            left[j] = x - knots_[s + 1 - j];
            right[j] = knots_[s + j] - x;
            double saved = 0.0;
            for (std::size_t r = 0; r < j; ++r) {
                // The divisor is a knot difference that includes the chosen span, which has length
                // 1, so it is not zero.
                const double temp = basis[r] / (right[r + 1] + left[j - r]);
                basis[r] = saved + right[r + 1] * temp;
                saved = left[j - r] * temp;
            }
            basis[j] = saved;
        }
        return basis;
    }

    VstlSurfaceDirection direction_;
    int points_ = 0;
    int degree_ = 0;
    bool periodic_ = false;
    std::vector<double> knots_;
};

std::vector<std::vector<double>> weightsAlong(const VstlSurfaceDirection& direction) {
    const BasisWeights basis(direction);
    std::vector<std::vector<double>> weights;
    // Density 4 gives t = 0, 1/3, 2/3, 1 when open and 0, 1/4, 1/2, 3/4 when closed. An open
    // density of 1 has no steps and gives t = 0 alone.
    const int steps = direction.closed ? direction.density : direction.density - 1;
    for (int k = 0; k < direction.density; ++k)
        weights.push_back(basis.at(steps == 0 ? 0.0 : static_cast<double>(k) / steps));
    return weights;
}

} // namespace

std::vector<PxGePoint3d> vstlFitSurface(const std::vector<PxGePoint3d>& controlPoints,
                                        const VstlSurfaceDirection& rows,
                                        const VstlSurfaceDirection& columns) {
    const std::vector<std::vector<double>> rowWeights = weightsAlong(rows);
    const std::vector<std::vector<double>> columnWeights = weightsAlong(columns);
    std::vector<PxGePoint3d> surface;
    for (const std::vector<double>& u : rowWeights) {
        for (const std::vector<double>& v : columnWeights) {
            // The weights for one surface point add up to 1, so the sum of position vectors is
            // itself a position.
            PxGeVector3d sum;
            for (std::size_t i = 0; i < u.size(); ++i)
                for (std::size_t j = 0; j < v.size(); ++j)
                    if (u[i] != 0.0 && v[j] != 0.0)
                        sum += controlPoints[i * v.size() + j].asVector() * (u[i] * v[j]);
            surface.push_back(PxGePoint3d::kOrigin + sum);
        }
    }
    return surface;
}
