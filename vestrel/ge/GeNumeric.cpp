#include "GeNumeric.h"

#include <algorithm>
#include <cmath>

namespace GeNumeric {

namespace {

constexpr double kNodes[7] = {-0.9491079123427585, -0.7415311855993945, -0.4058451513773972, 0.0,
                              0.4058451513773972,  0.7415311855993945,  0.9491079123427585};
constexpr double kWeights[7] = {0.1294849661688697, 0.2797053914892766, 0.3818300505051189,
                                0.4179591836734694, 0.3818300505051189, 0.2797053914892766,
                                0.1294849661688697};

// The rule's value and the integral of |f| by the same rule, which bounds the rounding of the
// value.
struct Estimate {
    double value = 0.0;
    double magnitude = 0.0;
};

Estimate gauss7(const std::function<double(double)>& f, double a, double b) {
    const double half = 0.5 * (b - a);
    const double mid = 0.5 * (a + b);
    Estimate sum;
    for (int i = 0; i < 7; ++i) {
        const double fi = f(mid + half * kNodes[i]);
        sum.value += kWeights[i] * fi;
        sum.magnitude += kWeights[i] * std::fabs(fi);
    }
    sum.value *= half;
    sum.magnitude *= std::fabs(half);
    return sum;
}

// Subdivisions one integral may make: far more than any smooth integrand needs, and a bound
// on the work when rounding keeps the estimates from agreeing.
constexpr int kMaxSplits = 4000;

double adapt(const std::function<double(double)>& f, double a, double b, double whole, double tol,
             int depth, int& splitsLeft) {
    const double mid = 0.5 * (a + b);
    const Estimate left = gauss7(f, a, mid);
    const Estimate right = gauss7(f, mid, b);
    // The tolerance is absolute, but never finer than the rounding of the integrand's values
    // (they carry the rounding of the coordinates they come from, which no refinement
    // removes). A sum that is not finite stays so however fine the parts.
    const double sum = left.value + right.value;
    const double noise = 1e-12 * (left.magnitude + right.magnitude);
    if (depth >= 30 || splitsLeft <= 0 || !std::isfinite(sum) ||
        std::fabs(sum - whole) <= std::max(tol, noise))
        return sum;
    --splitsLeft;
    return adapt(f, a, mid, left.value, 0.5 * tol, depth + 1, splitsLeft) +
           adapt(f, mid, b, right.value, 0.5 * tol, depth + 1, splitsLeft);
}

} // namespace

double integrate(const std::function<double(double)>& f, double a, double b, double tol) {
    if (a == b)
        return 0.0;
    int splitsLeft = kMaxSplits;
    return adapt(f, a, b, gauss7(f, a, b).value, std::max(tol, 1e-15), 0, splitsLeft);
}

double solveBracketed(const std::function<double(double)>& f,
                      const std::function<double(double)>& df, double a, double b, double start) {
    double lo = std::min(a, b);
    double hi = std::max(a, b);
    // f(hi) is not evaluated, so the caller must make sure that the sign changes over the range.
    double flo = f(lo);
    if (flo == 0.0)
        return lo;
    double t = std::clamp(start, lo, hi);
    for (int i = 0; i < 100; ++i) {
        const double ft = f(t);
        if (ft == 0.0)
            return t;
        if ((ft < 0.0) == (flo < 0.0)) {
            lo = t;
            flo = ft;
        } else {
            hi = t;
        }
        const double slope = df(t);
        double next = slope != 0.0 ? t - ft / slope : 0.5 * (lo + hi);
        // The negated test also sends a NaN step to the midpoint.
        if (!(next > lo && next < hi))
            next = 0.5 * (lo + hi);
        if (std::fabs(next - t) <= 1e-15 * (1.0 + std::fabs(t)) ||
            hi - lo <= 1e-15 * (1.0 + std::fabs(t)))
            return next;
        t = next;
    }
    return t;
}

} // namespace GeNumeric
