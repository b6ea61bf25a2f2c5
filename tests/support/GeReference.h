// Reference computations for the geometry property tests, written independently of the
// library: a portable random sequence and de Boor's algorithm for NURBS curves.
#pragma once

#include "PxGeNurbCurve3d.h"
#include "PxGePoint3d.h"
#include "PxGeVector3d.h"

#include <cmath>
#include <cstdint>
#include <vector>

namespace GeReference {

// splitmix64: the same sequence on every platform.
class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next() {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    double uniform(double lo, double hi) {
        return lo + (hi - lo) * static_cast<double>(next() >> 11) * 0x1.0p-53;
    }
    int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
    bool chance(double p) { return uniform(0, 1) < p; }
    // A magnitude spread over decades from lo to hi.
    double decades(double lo, double hi) { return std::exp(uniform(std::log(lo), std::log(hi))); }
    PxGeVector3d unitVector() {
        for (;;) {
            const PxGeVector3d v(uniform(-1, 1), uniform(-1, 1), uniform(-1, 1));
            if (v.length() > 0.1 && v.length() <= 1.0)
                return v / v.length();
        }
    }

private:
    std::uint64_t state_;
};

// A NURBS curve as plain data: degree, knots, control points and (when rational) weights.
struct Spline {
    int degree = 3;
    std::vector<double> knots;
    std::vector<PxGePoint3d> points;
    std::vector<double> weights; // empty: not rational

    PxGeNurbCurve3d toCurve() const {
        PxGeDoubleArray k;
        for (double x : knots)
            k.append(x);
        PxGePoint3dArray p;
        for (const PxGePoint3d& x : points)
            p.append(x);
        PxGeDoubleArray w;
        for (double x : weights)
            w.append(x);
        return PxGeNurbCurve3d(degree, PxGeKnotVector(k), p, w);
    }
    double start() const { return knots[static_cast<size_t>(degree)]; }
    double end() const { return knots[points.size()]; }
};

// de Boor's algorithm on the homogeneous control points of the span, taken relative to the
// span's first control point so that curves far from the origin keep their digits.
inline PxGePoint3d deBoor(const Spline& s, double t) {
    const int p = s.degree;
    const int n = static_cast<int>(s.points.size());
    int k = p;
    while (k + 1 < n && t >= s.knots[static_cast<size_t>(k + 1)])
        ++k;
    const PxGePoint3d anchor = s.points[static_cast<size_t>(k - p)];
    std::vector<PxGeVector3d> d;
    std::vector<double> w;
    for (int j = 0; j <= p; ++j) {
        const auto i = static_cast<size_t>(j + k - p);
        const double wi = s.weights.empty() ? 1.0 : s.weights[i];
        d.push_back((s.points[i] - anchor) * wi);
        w.push_back(wi);
    }
    for (int r = 1; r <= p; ++r) {
        for (int j = p; j >= r; --j) {
            const double lo = s.knots[static_cast<size_t>(j + k - p)];
            const double hi = s.knots[static_cast<size_t>(j + 1 + k - r)];
            const double alpha = hi > lo ? (t - lo) / (hi - lo) : 0.0;
            const auto at = static_cast<size_t>(j);
            d[at] = d[at - 1] * (1.0 - alpha) + d[at] * alpha;
            w[at] = w[at - 1] * (1.0 - alpha) + w[at] * alpha;
        }
    }
    return anchor + d[static_cast<size_t>(p)] / w[static_cast<size_t>(p)];
}

} // namespace GeReference
