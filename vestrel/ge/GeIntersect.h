// The intersection engine behind PxGeCurveCurveInt3d.
//
// Pairs of lines are solved in closed form. When one curve has an implicit equation in its
// plane (a line, circle or ellipse) and the other lies in that plane, the equation is
// evaluated along the other curve and its sign changes are solved by safeguarded Newton
// steps; tangencies are the minima of the equation's magnitude that reach zero, found as
// roots of its derivative, so they come out as exactly as crossings. A curve leaving the
// plane is cut with the plane. Two free-form curves are subdivided: stretches whose boxes
// meet are halved until they are flat and cross at a clear angle, or are small beside the
// curves (where they run side by side), and each pair left seeds a Newton iteration on both
// parameters.
#pragma once

#include "PxGeCurveCurveInt3d.h"

namespace GeIntersect {

void intersect(const PxGeCurve3d& a, const PxGeCurve3d& b, const PxGeTol& tol,
               std::vector<PxGeCurveCurveInt3d::Point>& points,
               std::vector<PxGeCurveCurveInt3d::Overlap>& overlaps);

} // namespace GeIntersect
