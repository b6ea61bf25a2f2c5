/*
 * Builds the trace entity's planar-quad members and edge intersections from shared macros.
 */
#include "PxDbTrace.h"

#include "db/entities/other/VstlEntityEdges.h"
#include "db/entities/other/VstlPlanarQuad.h"

VSTL_DEFINE_PLANAR_QUAD(PxDbTrace, "TRACE")

VSTL_DEFINE_EDGE_INTERSECTIONS(PxDbTrace)
