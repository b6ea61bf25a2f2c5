// The polygon mesh: a complex entity whose vertices, M rows of N each, form a grid of
// quadrilaterals, open or closed in either direction; it can be fitted with a smooth surface.
#pragma once

#include "PxDbObjectIterator.h"
#include "PxDbVertex.h"

#include <memory>

namespace PxDb {
enum PolyMeshType {
    kSimpleMesh = 0,
    kQuadSurfaceMesh = 5,
    kCubicSurfaceMesh = 6,
    kBezierSurfaceMesh = 8,
};
} // namespace PxDb

// Position in world coordinates. A simple vertex is a point of an unfitted mesh, a control
// vertex one of a fitted mesh's defining grid (the fitted surface's points are kept by the
// mesh itself).
#define PXDB_POLYGONMESHVERTEX_FIELDS(X)                                                           \
    X(PxGePoint3d, position, setPosition, PxGePoint3d::kOrigin, 10, (true))                        \
    X(PxDb::Vertex3dType, vertexType, setVertexType, PxDb::k3dSimpleVertex, 70,                    \
      (v >= PxDb::k3dSimpleVertex && v <= PxDb::k3dFitVertex))

class PxDbPolygonMeshVertex : public PxDbVertex {
    PXRX_DECLARE_MEMBERS(PxDbPolygonMeshVertex)

    PxDbPolygonMeshVertex() = default;
    explicit PxDbPolygonMeshVertex(const PxGePoint3d& position) : position_(position) {}

    PXDB_POLYGONMESHVERTEX_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)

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
    PXDB_POLYGONMESHVERTEX_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};

class PxDbPolygonMesh : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbPolygonMesh)

    PxDbPolygonMesh();
    // The vertices row by row, mSize rows of nSize (a size below 2 is taken as 2).
    PxDbPolygonMesh(PxDb::PolyMeshType type, std::int16_t mSize, std::int16_t nSize,
                    const PxGePoint3dArray& vertices, bool mClosed = false, bool nClosed = false);
    ~PxDbPolygonMesh() override;

    // The surface kind surfaceFit() fits; the mesh stays as it is until then.
    PxDb::PolyMeshType polyMeshType() const;
    Vstl::ErrorStatus setPolyMeshType(PxDb::PolyMeshType type);

    // Sizes 2 to 32767 (eInvalidInput otherwise); set them before the vertices are appended.
    std::int16_t mSize() const;
    Vstl::ErrorStatus setMSize(std::int16_t size);
    std::int16_t nSize() const;
    Vstl::ErrorStatus setNSize(std::int16_t size);

    bool isMClosed() const;
    Vstl::ErrorStatus makeMClosed();
    Vstl::ErrorStatus makeMOpen();
    bool isNClosed() const;
    Vstl::ErrorStatus makeNClosed();
    Vstl::ErrorStatus makeNOpen();

    // The number of surface points a fit makes in each direction: 2 to 200.
    std::int16_t mSurfaceDensity() const;
    Vstl::ErrorStatus setMSurfaceDensity(std::int16_t density);
    std::int16_t nSurfaceDensity() const;
    Vstl::ErrorStatus setNSurfaceDensity(std::int16_t density);

    Vstl::ErrorStatus appendVertex(PxDbObjectId& id, PxDbPolygonMeshVertex* vertex);
    Vstl::ErrorStatus appendVertex(PxDbPolygonMeshVertex* vertex);
    PxDbObjectIterator* vertexIterator() const;

    // Drops the surface points of a fit; the defining grid becomes the mesh again.
    Vstl::ErrorStatus straighten();
    // Fits the mesh's surface kind at its densities (a simple mesh cannot be fitted:
    // eInvalidInput); with a kind and densities, those are taken first. The defining grid
    // must hold mSize times nSize vertices (eDegenerateGeometry otherwise).
    Vstl::ErrorStatus surfaceFit();
    Vstl::ErrorStatus surfaceFit(PxDb::PolyMeshType type, std::int16_t mDensity,
                                 std::int16_t nDensity);

    // Drawn as a mesh of the surface points when fitted, else of the grid; a closed direction
    // repeats its first row or column at the end.
    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    // A new mesh outside the drawing with transformed copies of the vertices.
    Vstl::ErrorStatus getTransformedCopy(const PxGeMatrix3d& transform,
                                         PxDbEntity*& copy) const override;
    // One grip per vertex of the defining grid, row by row.
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
    Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                          const PxGeVector3d& offset) override;
    // End: the points of the drawn mesh; mid: the middle of each drawn edge.
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    // One 3D face per quadrilateral of the drawn mesh.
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
    // The drawn grid: rows of columns points, closed directions already repeated.
    struct Grid {
        std::uint32_t rows = 0;
        std::uint32_t columns = 0;
        std::vector<PxGePoint3d> points;
    };
    std::vector<PxGePoint3d> gridPoints() const;
    Grid drawnGrid() const;
    Vstl::ErrorStatus fit();
    void markVertices(PxDb::Vertex3dType type);

    // The vertices it owns; defined with the members.
    class Vertices;
    std::unique_ptr<Vertices> vertices_;
    PxDb::PolyMeshType polyMeshType_ = PxDb::kSimpleMesh;
    std::int16_t mSize_ = 2;
    std::int16_t nSize_ = 2;
    std::int16_t mDensity_ = 6;
    std::int16_t nDensity_ = 6;
    bool mClosed_ = false;
    bool nClosed_ = false;
    // The surface points of the last fit, fitRows_ rows of fitColumns_ (none when the mesh is
    // not fitted). A fit keeps its points; moving a grip fits again.
    std::int16_t fitRows_ = 0;
    std::int16_t fitColumns_ = 0;
    std::vector<PxGePoint3d> fitPoints_;
};
