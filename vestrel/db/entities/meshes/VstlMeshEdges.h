// Pieces both mesh classes share: the edges of what they draw, the snaps on them, and the
// moving of the vertices a list of grip indices names.
#pragma once

#include "PxArray.h"
#include "PxDb.h"
#include "PxDbVertex.h"
#include "PxGePoint3d.h"

#include <functional>
#include <utility>
#include <vector>

class VstlOwnedVertices;

using VstlMeshEdge = std::pair<PxGePoint3d, PxGePoint3d>;

// End: the points; mid: the middle of each edge; nothing for other modes.
void vstlMeshOsnaps(PxDb::OsnapMode mode, const std::vector<PxGePoint3d>& points,
                    const std::vector<VstlMeshEdge>& edges, PxGePoint3dArray& snapPoints);

// Moves the vertices the indices name by their one grip, counting only the vertices that
// take part. eInvalidIndex, nothing moved, for an index outside 0 to count - 1.
Vstl::ErrorStatus vstlMoveMeshVertices(const VstlOwnedVertices& vertices, int count,
                                       const PxIntArray& indices, const PxGeVector3d& offset,
                                       const std::function<bool(const PxDbVertex&)>& takesPart);

// Erases (or unerases) every owned vertex.
void vstlEraseOwnedVertices(const VstlOwnedVertices& vertices, bool erasing);
