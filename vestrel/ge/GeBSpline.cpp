/*
 * Finds the knot span that holds a parameter and evaluates the basis functions that are nonzero
 * there, with their derivatives. The span index from findSpan is what basisDerivatives expects as
 * its span. Neither function keeps state, and neither checks the size of the knot vector.
 */
#include "GeBSpline.h"

#include <algorithm>

namespace GeBSpline {

int findSpan(const PxGeKnotVector& knots, int degree, int n, double u) {
    // Steps back over zero-length spans at the end, so that the span returned has a width. With
    // degree 2, n = 3 and knots 0 0 0 1 2 2 2, u = 2 gives span 3, not an empty one.
    int last = n;
    while (last > degree && knots[last] >= knots[last + 1])
        --last;
    int first = degree;
    while (first < last && knots[first] >= knots[first + 1])
        ++first;
    if (u >= knots[last])
        return last;
    if (u < knots[first + 1])
        return first;
    int low = first;
    int high = last + 1;
    int mid = (low + high) / 2;
    while (u < knots[mid] || u >= knots[mid + 1]) {
        if (u < knots[mid])
            high = mid;
        else
            low = mid;
        mid = (low + high) / 2;
    }
    return mid;
}

std::vector<std::vector<double>> basisDerivatives(const PxGeKnotVector& knots, int p, int span,
                                                  double u, int numDeriv) {
    const int n = std::min(numDeriv, p);
    // One table holds two things: ndu[r][j] with r <= j is a basis value of degree j, and
    // ndu[j][r] below the diagonal is the knot difference it was divided by.
    std::vector<std::vector<double>> ndu(p + 1, std::vector<double>(p + 1, 0.0));
    std::vector<double> left(p + 1, 0.0);
    std::vector<double> right(p + 1, 0.0);
    ndu[0][0] = 1.0;
    for (int j = 1; j <= p; ++j) {
        left[j] = u - knots[span + 1 - j];
        right[j] = knots[span + j] - u;
        double saved = 0.0;
        for (int r = 0; r < j; ++r) {
            ndu[j][r] = right[r + 1] + left[j - r];
            // A zero knot difference comes from repeated knots; its quotient counts as 0.
            const double temp = ndu[j][r] != 0.0 ? ndu[r][j - 1] / ndu[j][r] : 0.0;
            ndu[r][j] = saved + right[r + 1] * temp;
            saved = left[j - r] * temp;
        }
        ndu[j][j] = saved;
    }
    std::vector<std::vector<double>> ders(numDeriv + 1, std::vector<double>(p + 1, 0.0));
    for (int j = 0; j <= p; ++j)
        ders[0][j] = ndu[j][p];
    std::vector<std::vector<double>> a(2, std::vector<double>(p + 1, 0.0));
    for (int r = 0; r <= p; ++r) {
        // Rows s1 and s2 of a hold the coefficients for derivative k - 1 and k, and swap after
        // each k.
        int s1 = 0;
        int s2 = 1;
        a[0][0] = 1.0;
        for (int k = 1; k <= n; ++k) {
            double d = 0.0;
            const int rk = r - k;
            const int pk = p - k;
            if (r >= k) {
                a[s2][0] = ndu[pk + 1][rk] != 0.0 ? a[s1][0] / ndu[pk + 1][rk] : 0.0;
                d = a[s2][0] * ndu[rk][pk];
            }
            const int j1 = rk >= -1 ? 1 : -rk;
            const int j2 = (r - 1 <= pk) ? k - 1 : p - r;
            for (int j = j1; j <= j2; ++j) {
                a[s2][j] = ndu[pk + 1][rk + j] != 0.0
                               ? (a[s1][j] - a[s1][j - 1]) / ndu[pk + 1][rk + j]
                               : 0.0;
                d += a[s2][j] * ndu[rk + j][pk];
            }
            if (r <= pk) {
                a[s2][k] = ndu[pk + 1][r] != 0.0 ? -a[s1][k - 1] / ndu[pk + 1][r] : 0.0;
                d += a[s2][k] * ndu[r][pk];
            }
            ders[k][r] = d;
            std::swap(s1, s2);
        }
    }
    // The factor runs p, p(p - 1) and so on: 3, 6, 6 for a cubic.
    double factor = p;
    for (int k = 1; k <= n; ++k) {
        for (int j = 0; j <= p; ++j)
            ders[k][j] *= factor;
        factor *= p - k;
    }
    return ders;
}

} // namespace GeBSpline
