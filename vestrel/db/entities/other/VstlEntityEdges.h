// The edges on which the intersections of an entity that is not a curve are found: the box
// of a text, the sides of a solid, trace, face, viewport or frame, the entities of a block
// reference's block placed by the reference. An entity of another class (a dimension, drawn
// from its block) gives the lines, outlines, arcs and text boxes it draws.
#pragma once

#include "PxDb.h"
#include "PxDbEntity.h"
#include "PxGeCurve3d.h"

#include <memory>
#include <vector>

using VstlEdges = std::vector<std::unique_ptr<PxGeCurve3d>>;

// The straight sides through the points, closed back to the first when asked.
void vstlAddPolygonEdges(VstlEdges& edges, const std::vector<PxGePoint3d>& points, bool closed);
// The entity's edges in world coordinates; a curve's own curve.
void vstlEntityEdges(const PxDbEntity& entity, VstlEdges& edges);
// The points where the edges of this entity meet the other entity's (both projected onto
// the plane when one is given). Only a curve argument extends (kExtendArg, kExtendBoth);
// the edges of an entity that is not a curve keep their length.
Vstl::ErrorStatus vstlIntersectEntities(const PxDbEntity& self, const PxDbEntity* other,
                                        PxDb::Intersect type, const PxGePlane* projectionPlane,
                                        PxGePoint3dArray& points);

// Defines the two intersectWith overrides of a class through its edges.
#define VSTL_DEFINE_EDGE_INTERSECTIONS(CLASS)                                                      \
    Vstl::ErrorStatus CLASS::intersectWith(const PxDbEntity* other, PxDb::Intersect type,          \
                                           PxGePoint3dArray& points, std::intptr_t, std::intptr_t) \
        const {                                                                                    \
        return vstlIntersectEntities(*this, other, type, nullptr, points);                         \
    }                                                                                              \
    Vstl::ErrorStatus CLASS::intersectWith(                                                        \
        const PxDbEntity* other, PxDb::Intersect type, const PxGePlane& projectionPlane,           \
        PxGePoint3dArray& points, std::intptr_t, std::intptr_t) const {                            \
        return vstlIntersectEntities(*this, other, type, &projectionPlane, points);                \
    }
