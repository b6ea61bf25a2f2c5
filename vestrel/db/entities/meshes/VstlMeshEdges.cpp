/*
 * Works out snap points for meshes and moves or erases the vertices they own, reaching those
 * vertices through the owner's vertex list.
 */
#include "db/entities/meshes/VstlMeshEdges.h"

#include "PxDbObject.h"
#include "db/entities/curves/VstlOwnedVertices.h"

void vstlMeshOsnaps(PxDb::OsnapMode mode, const std::vector<PxGePoint3d>& points,
                    const std::vector<VstlMeshEdge>& edges, PxGePoint3dArray& snapPoints) {
    if (mode == PxDb::kOsModeEnd) {
        for (const PxGePoint3d& point : points)
            snapPoints.append(point);
    } else if (mode == PxDb::kOsModeMid) {
        for (const VstlMeshEdge& edge : edges)
            snapPoints.append(edge.first + (edge.second - edge.first) * 0.5);
    }
}

Vstl::ErrorStatus vstlMoveMeshVertices(const VstlOwnedVertices& vertices, int count,
                                       const PxIntArray& indices, const PxGeVector3d& offset,
                                       const std::function<bool(const PxDbVertex&)>& takesPart) {
    for (int index : indices)
        if (index < 0 || index >= count)
            return Vstl::eInvalidIndex;
    int index = 0;
    vertices.forEach(PxDb::kForWrite, [&](PxDbVertex& vertex) {
        // The count advances only when takesPart holds, as && stops before index++ otherwise. With
        // vertices A, B, C and B left out, index 1 names C. An index given twice still moves its
        // vertex once.
        if (takesPart(vertex) && indices.contains(index++))
            vertex.moveGripPointsAt(PxIntArray{0}, offset);
        return true;
    });
    return Vstl::eOk;
}

void vstlEraseOwnedVertices(const VstlOwnedVertices& vertices, bool erasing) {
    for (PxDbObjectId id : vertices.ids()) {
        PxDbObject* vertex = nullptr;
        // A vertex that cannot be opened is passed over and the rest are still handled.
        if (pxdbOpenObject(vertex, id, PxDb::kForWrite, true) != Vstl::eOk)
            continue;
        vertex->erase(erasing);
        vertex->close();
    }
}
