// Curves between the world and a plane's 2D coordinates: the edges a curve entity gives in a
// plane, the world curve of an edge, drawing edges and exploding them into curve entities.
#pragma once

#include "PxArray.h"
#include "PxDbCurve.h"
#include "PxGeCurve3d.h"
#include "PxGeMatrix3d.h"
#include "db/entities/surfaces/VstlEdgeLoop.h"

class PxGiWorldGeometry;
class PxDbEntity;

// The curve's pieces (a polyline gives its segments) as 2D edges of the plane whose
// coordinates worldToPlane gives; eNonCoplanarGeometry when the curve leaves the plane by
// more than the tolerance, eNotApplicable for an unbounded curve.
Vstl::ErrorStatus vstlPlaneEdgesOf(const PxGeCurve3d& worldCurve, const PxGeMatrix3d& worldToPlane,
                                   double tolerance,
                                   std::vector<std::unique_ptr<PxGeCurve2d>>& edges);
std::unique_ptr<PxGeCurve3d> vstlWorldCurveOf(const PxGeCurve2d& edge,
                                              const PxGeMatrix3d& planeToWorld);
// Each edge as a polyline within a small deviation of it.
void vstlDrawLoop(PxGiWorldGeometry& geometry, const VstlEdgeLoop& loop,
                  const PxGeMatrix3d& planeToWorld);
// Each edge as a curve entity (new objects appended to entities); eCannotExplodeEntity,
// with nothing appended, when an edge has no curve class.
Vstl::ErrorStatus vstlExplodeLoops(const std::vector<const VstlEdgeLoop*>& loops,
                                   const PxGeMatrix3d& planeToWorld, const PxGeVector3d& normal,
                                   PxArray<PxDbEntity*>& entities);
// The snap points of the edges: ends of the edges, middles, centres of arcs and ellipses,
// quadrants of full circles.
void vstlLoopSnapPoints(const VstlEdgeLoop& loop, PxDb::OsnapMode mode,
                        const PxGeMatrix3d& planeToWorld, PxGePoint3dArray& points);
