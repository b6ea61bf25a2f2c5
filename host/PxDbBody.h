// A body: a boundary representation the host keeps as it was given, as polygon faces over a
// vertex list (faces may have holes), and draws by its edges.
#pragma once

#include "PxDbEntity.h"

#include <cstdint>
#include <vector>

class PxDbBody : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbBody)

    PxDbBody() = default;

    // The faces as a face list: for each face its vertex count followed by that many vertex
    // indices; a negative count starts a hole of the face before it. eInvalidInput (nothing
    // changed) for a malformed list or an index out of range.
    Vstl::ErrorStatus setFaces(const PxGePoint3dArray& vertices,
                               const PxArray<std::int32_t>& faceList);
    Vstl::ErrorStatus getFaces(PxGePoint3dArray& vertices, PxArray<std::int32_t>& faceList) const;
    bool isNull() const;
    int numVertices() const;
    // Faces without their holes.
    int numFaces() const;
    // Each edge once, however many faces share it.
    int numEdges() const;

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    // Any non-singular affine transformation.
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    // The edges as lines.
    Vstl::ErrorStatus explode(PxArray<PxDbEntity*>& entities) const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    // The vertex index pairs of the edges, each once, lower index first.
    std::vector<std::pair<std::int32_t, std::int32_t>> edges() const;

    std::vector<PxGePoint3d> vertices_;
    std::vector<std::int32_t> faceList_;
};
