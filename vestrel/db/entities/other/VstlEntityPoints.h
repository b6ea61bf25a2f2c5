// Shared pieces of the entities whose geometry is a few defining points: their grips,
// stretch points, snaps and extents, and the checks of a transformation they can take.
#pragma once

#include "PxArray.h"
#include "PxDbExtents.h"
#include "PxGeMatrix3d.h"
#include "PxGePoint3d.h"
#include "PxStatus.h"

#include <initializer_list>
#include <vector>

// Moves the points the indices name; eInvalidIndex (nothing moved) for an index out of range.
Vstl::ErrorStatus vstlMovePointsAt(const std::vector<PxGePoint3d*>& points,
                                   const PxIntArray& indices, const PxGeVector3d& offset);
// The points as grips (or stretch points).
void vstlAppendPoints(PxGePoint3dArray& array, std::initializer_list<PxGePoint3d> points);
// The extents of the points, grown along the normal by the thickness.
PxDbExtents vstlPointsExtents(const std::vector<PxGePoint3d>& points,
                              const PxGeVector3d& normal = PxGeVector3d::kZAxis,
                              double thickness = 0.0);
// eCannotScaleNonUniformly for a transformation that is not a uniform scale with rotation.
Vstl::ErrorStatus vstlCheckUniform(const PxGeMatrix3d& transform);
// The normal transformed and made unit again; the thickness scaled with it.
void vstlTransformNormal(const PxGeMatrix3d& transform, PxGeVector3d& normal, double& thickness);
// The angle by which the transformation turns an in-plane direction of angle 'angle'
// measured in the plane's own axes, as seen in the new plane.
double vstlTransformAngle(const PxGeMatrix3d& transform, const PxGeVector3d& normal, double angle);
// The arbitrary-axis X direction of the plane with this normal, turned by the angle.
PxGeVector3d vstlPlaneDirection(const PxGeVector3d& normal, double angle);
