#include "PxDbTrace.h"

#include "db/entities/VstlEntityPlane.h"
#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlPlanarQuad.h"

VSTL_DEFINE_PLANAR_QUAD(PxDbTrace, "TRACE")

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbTrace)

Vstl::ErrorStatus PxDbTrace::getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const {
    return vstlPlaneOfNormal(points_[0], normal_, plane, planarity);
}
