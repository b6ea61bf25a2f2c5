// The vertices of the complex polylines and meshes: entities owned by their polyline or mesh,
// each holding one position of it. PxDbVertex is the common base of every vertex class.
#pragma once

#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"

// Gives the vertices of 2D and 3D polylines a common base and two concrete classes that hold the
// data. Each concrete class expands its field table twice, once for accessors and once for
// members, so a row in the table supplies both. The base takes part in DXF filing only, while the
// concrete classes override both DWG and DXF filing. A 2D vertex is placed in its polyline's
// coordinate system and a 3D vertex in the world, which decides what each can do without its
// owner.
class PxDbVertex : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbVertex)

    PxDbVertex();
    ~PxDbVertex() override;

    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;
};

namespace PxDb {
enum Vertex2dType {
    k2dVertex = 0,
    k2dSplineCtlVertex = 1,
    k2dSplineFitVertex = 2,
    k2dCurveFitVertex = 3,
};
enum Vertex3dType {
    k3dSimpleVertex = 0,
    k3dControlVertex = 1,
    k3dFitVertex = 2,
};
} // namespace PxDb

// Position in the coordinate system of the owning 2D polyline (its z is the elevation).
#define PXDB_2DVERTEX_FIELDS(X)                                                                    \
    X(PxGePoint3d, position, setPosition, PxGePoint3d::kOrigin, 10, (true))                        \
    X(double, startWidth, setStartWidth, 0.0, 40, (v >= 0.0))                                      \
    X(double, endWidth, setEndWidth, 0.0, 41, (v >= 0.0))                                          \
    X(double, bulge, setBulge, 0.0, 42, (true))                                                    \
    X(bool, isTangentUsed, setTangentUsed, false, 290, (true))                                     \
    X(double, tangent, setTangent, 0.0, 50, (true))                                                \
    X(PxDb::Vertex2dType, vertexType, setVertexType, PxDb::k2dVertex, 70,                          \
      (v >= PxDb::k2dVertex && v <= PxDb::k2dCurveFitVertex))

class PxDb2dVertex : public PxDbVertex {
    PXRX_DECLARE_MEMBERS(PxDb2dVertex)

    PxDb2dVertex() = default;
    // The bulge describes the segment that starts here: 0 is straight, 1 a half circle, and the
    // sign gives the direction.
    PxDb2dVertex(const PxGePoint3d& position, double bulge = 0.0, double startWidth = 0.0,
                 double endWidth = 0.0, double tangent = 0.0);

    PXDB_2DVERTEX_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)
    void useTangent() { setTangentUsed(true); }
    // Only the flag is cleared. The tangent is a separate field, needed because an angle of 0 is
    // itself a valid tangent.
    void ignoreTangent() { setTangentUsed(false); }

    // Moving grips isn't overridden here: a world offset would first have to be brought into the
    // owning polyline's system.
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PXDB_2DVERTEX_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};

// Position in world coordinates.
#define PXDB_3DPOLYLINEVERTEX_FIELDS(X)                                                            \
    X(PxGePoint3d, position, setPosition, PxGePoint3d::kOrigin, 10, (true))                        \
    X(PxDb::Vertex3dType, vertexType, setVertexType, PxDb::k3dSimpleVertex, 70,                    \
      (v >= PxDb::k3dSimpleVertex && v <= PxDb::k3dFitVertex))

class PxDb3dPolylineVertex : public PxDbVertex {
    PXRX_DECLARE_MEMBERS(PxDb3dPolylineVertex)

    PxDb3dPolylineVertex() = default;
    // The type stays k3dSimpleVertex from its member default. The name position_ is the table's
    // getter name with an underscore added.
    explicit PxDb3dPolylineVertex(const PxGePoint3d& position) : position_(position) {}

    PXDB_3DPOLYLINEVERTEX_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)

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
    PXDB_3DPOLYLINEVERTEX_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
