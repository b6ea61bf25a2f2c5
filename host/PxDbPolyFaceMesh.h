// The polyface mesh: a complex entity that owns its vertices (positions) and then its face
// records (up to four vertex numbers each); drawn as a shell.
#pragma once

#include "PxDbObjectIterator.h"
#include "PxDbVertex.h"

#include <array>
#include <memory>

#define PXDB_POLYFACEMESHVERTEX_FIELDS(X)                                                          \
    X(PxGePoint3d, position, setPosition, PxGePoint3d::kOrigin, 10, (true))

// A position of the mesh, in world coordinates.
class PxDbPolyFaceMeshVertex : public PxDbVertex {
    PXRX_DECLARE_MEMBERS(PxDbPolyFaceMeshVertex)

    PxDbPolyFaceMeshVertex() = default;
    explicit PxDbPolyFaceMeshVertex(const PxGePoint3d& position) : position_(position) {}

    PXDB_POLYFACEMESHVERTEX_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)

    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PXDB_POLYFACEMESHVERTEX_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};

// One face of a polyface mesh: in its slots 0 to 3 the numbers (from 1) of the mesh's
// vertices, 0 for an unused slot. Edge i runs from slot i to the next used slot. A negative
// number given to the record stands for the positive one and makes the edge that starts at
// that slot invisible.
class PxDbFaceRecord : public PxDbVertex {
    PXRX_DECLARE_MEMBERS(PxDbFaceRecord)

    PxDbFaceRecord() = default;
    PxDbFaceRecord(std::int16_t vertex0, std::int16_t vertex1, std::int16_t vertex2,
                   std::int16_t vertex3 = 0);

    // Slot 0 to 3; eInvalidIndex otherwise. The number read is never negative.
    Vstl::ErrorStatus getVertexAt(int faceIndex, std::int16_t& vertexIndex) const;
    Vstl::ErrorStatus setVertexAt(int faceIndex, std::int16_t vertexIndex);
    Vstl::ErrorStatus isEdgeVisibleAt(int faceIndex, bool& visible) const;
    Vstl::ErrorStatus makeEdgeVisibleAt(int faceIndex);
    Vstl::ErrorStatus makeEdgeInvisibleAt(int faceIndex);

    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    // The numbers are filed signed, negative for a slot whose edge is invisible.
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    Vstl::ErrorStatus setEdgeVisibility(int faceIndex, bool visible);
    void setSigned(std::size_t slot, std::int16_t vertexIndex);

    std::array<std::int16_t, 4> vertices_{};
    // Bit i set: edge i invisible.
    std::int16_t invisibleEdges_ = 0;
};

class PxDbPolyFaceMesh : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbPolyFaceMesh)

    PxDbPolyFaceMesh();
    ~PxDbPolyFaceMesh() override;

    std::int16_t numVertices() const;
    std::int16_t numFaces() const;
    Vstl::ErrorStatus appendVertex(PxDbObjectId& id, PxDbPolyFaceMeshVertex* vertex);
    Vstl::ErrorStatus appendVertex(PxDbPolyFaceMeshVertex* vertex);
    // eInvalidIndex when a slot names no vertex of the mesh, eDegenerateGeometry when fewer
    // than three slots are used.
    Vstl::ErrorStatus appendFaceRecord(PxDbObjectId& id, PxDbFaceRecord* face);
    Vstl::ErrorStatus appendFaceRecord(PxDbFaceRecord* face);
    // The vertices, then the face records.
    PxDbObjectIterator* vertexIterator() const;

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    // A new mesh outside the drawing with transformed copies of the vertices.
    Vstl::ErrorStatus getTransformedCopy(const PxGeMatrix3d& transform,
                                         PxDbEntity*& copy) const override;
    // One grip per vertex, in order.
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
    Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                          const PxGeVector3d& offset) override;
    // End: the vertices the faces use; mid: the middle of each visible edge.
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    // One 3D face per face record, with its edge visibility.
    Vstl::ErrorStatus explode(PxArray<PxDbEntity*>& entities) const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

protected:
    // Vertices appended before the mesh joined a drawing join it when it is closed there.
    void subClose() override;
    Vstl::ErrorStatus subErase(bool erasing) override;

private:
    struct Face {
        std::array<std::int16_t, 4> vertices{};
        std::int16_t invisibleEdges = 0;
    };
    std::vector<PxGePoint3d> positions() const;
    std::vector<Face> faces() const;

    // The vertex objects it owns (its vertices, then its face records); defined with the
    // members.
    class Vertices;
    std::unique_ptr<Vertices> vertices_;
    std::unique_ptr<Vertices> faces_;
};
