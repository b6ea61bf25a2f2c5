#include "PxDbSolid.h"

#include "db/entities/VstlEntityPlane.h"
#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlPlanarQuad.h"

VSTL_DEFINE_PLANAR_QUAD(PxDbSolid, "SOLID")

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbSolid)

Vstl::ErrorStatus PxDbSolid::getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const {
    return vstlPlaneOfNormal(points_[0], normal_, plane, planarity);
}
