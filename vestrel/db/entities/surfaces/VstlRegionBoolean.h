// Union, intersection and difference of two regions' loops: the edges are cut where the
// boundaries cross, and the pieces on the wanted side of the other region chained again.
#pragma once

#include "PxDbRegion.h"
#include "db/entities/surfaces/VstlRegionBuilder.h"

// The loops of the combination in the first region's plane. eNonCoplanarGeometry when the
// planes differ, eGeneralModelingFailure when the boundaries run along one another.
Vstl::ErrorStatus vstlCombineRegions(PxDb::BoolOperType operation, const VstlRegionPlane& plane,
                                     const std::vector<VstlEdgeLoop>& loops,
                                     const VstlRegionPlane& otherPlane,
                                     const std::vector<VstlEdgeLoop>& otherLoops,
                                     std::vector<VstlEdgeLoop>& result);
