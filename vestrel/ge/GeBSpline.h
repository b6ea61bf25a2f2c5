// B-spline basis functions (de Boor / Cox recursion) shared by evaluation, knot insertion and
// interpolation.
#pragma once

#include "PxGeKnotVector.h"

#include <vector>

namespace GeBSpline {

// The knot span index i with knots[i] <= u < knots[i+1] among the spans of the curve's
// domain (the first or last span for a parameter outside it); n is the last control point.
int findSpan(const PxGeKnotVector& knots, int degree, int n, double u);

// ders[k][j]: the k-th derivative of the basis function span - degree + j at u, for k up to
// numDeriv (derivatives above the degree are zero).
std::vector<std::vector<double>> basisDerivatives(const PxGeKnotVector& knots, int degree, int span,
                                                  double u, int numDeriv);

} // namespace GeBSpline
