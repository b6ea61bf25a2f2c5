// Lengthening a NURBS curve past its ends: the polynomial (or rational) piece of its first or
// last knot span is carried on, so the curve keeps its shape and parameters where it was and
// goes on smoothly (every derivative continuous) to the new parameter.
#pragma once

class PxGeNurbCurve3d;

namespace GeNurbExtend {

// Extends the curve to param, below its interval (at its start) or above it (at its end).
// False, with the curve unchanged, when param lies inside the interval, the curve is periodic
// or invalid, or the weights of the carried-on piece would not stay positive.
bool extendTo(PxGeNurbCurve3d& curve, double param);

} // namespace GeNurbExtend
