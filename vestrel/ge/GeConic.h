// Angle and extent helpers shared by circular and elliptical arcs.
#pragma once

#include "PxGeBoundBlock3d.h"

#include <vector>

namespace GeConic {

// The angle moved into [0, 2pi).
double normalizeAngle(double angle);
// The angle moved by full turns into [start, start + 2pi).
double angleFrom(double angle, double start);
// The end angle for a start angle: below the start it goes on by full turns, and it is cut
// to one full turn.
double sweepEnd(double start, double end);
// [from, to] cut into pieces of at most a quarter turn.
void quarterSpans(double from, double to, std::vector<double>& params);
// Extents of center + u cos t + v sin t for t in [from, to].
PxGeBoundBlock3d box(const PxGePoint3d& center, const PxGeVector3d& u, const PxGeVector3d& v,
                     double from, double to);
// center + u cos t + v sin t, with its first numDeriv derivatives by t.
PxGePoint3d evalPoint(const PxGePoint3d& center, const PxGeVector3d& u, const PxGeVector3d& v,
                      double t, int numDeriv, PxGeVector3dArray& derivatives);

} // namespace GeConic
