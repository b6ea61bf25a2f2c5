// Numeric building blocks of the curve algorithms: quadrature and safeguarded root finding.
#pragma once

#include <cmath>
#include <functional>

namespace GeNumeric {

// Integral of f over [a, b] by adaptive 7-point Gauss-Legendre quadrature, to an absolute
// error of about tol.
double integrate(const std::function<double(double)>& f, double a, double b, double tol);

// A root of f in [a, b] where f(a) and f(b) differ in sign: Newton steps with df, falling back
// to bisection whenever a step leaves the bracket or stalls.
double solveBracketed(const std::function<double(double)>& f,
                      const std::function<double(double)>& df, double a, double b, double start);

inline double squared(double v) {
    return v * v;
}

} // namespace GeNumeric
