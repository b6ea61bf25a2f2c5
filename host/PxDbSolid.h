// A solid: a filled area of four points in a plane (three when the last two coincide),
// outlined in the order 0, 1, 3, 2, with a thickness along its normal.
#pragma once

#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"

#include <array>

// Holds a filled area as four indexed points, a thickness and a unit normal, and offers it to
// drawing, editing, snapping and filing through the entity overrides. The points are kept in index
// order, which is not the order of the outline, so code that walks the edges has to go 0, 1, 3, 2.
// A triangle is stored as four points too, with the last one repeated.
class PxDbSolid : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbSolid)

    PxDbSolid() = default;
    // For a unit square pass (0,0), (1,0), (0,1), (1,1): the outline 0, 1, 3, 2 then runs (0,0),
    // (1,0), (1,1), (0,1). Passing the corners in turn around the square would make two edges
    // cross.
    PxDbSolid(const PxGePoint3d& point0, const PxGePoint3d& point1, const PxGePoint3d& point2,
              const PxGePoint3d& point3);

    // Index 0 to 3; eInvalidIndex otherwise.
    Vstl::ErrorStatus getPointAt(int index, PxGePoint3d& point) const;
    // To make a triangle, set indices 2 and 3 to the same point; the edge between them then has no
    // length.
    Vstl::ErrorStatus setPointAt(int index, const PxGePoint3d& point);
    // These two fields get their accessors row by row and not from a table, so their members are
    // written by hand below. The starting values stand in both places and must be changed
    // together.
    PXDB_ENTITY_FIELD_ACCESSORS(double, thickness, setThickness, 0.0, 39, (true))
    PXDB_ENTITY_FIELD_ACCESSORS(PxGeVector3d, normal, setNormal, PxGeVector3d::kZAxis, 210,
                                (pxdbIsUnitVector(v)))

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const override;
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
    // Indices refer to the list getStretchPoints gives, so both methods must keep the same order
    // of points.
    Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                          const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    // Where its edges cross the other entity's.
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    PxGePoint3dArray& points, std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    const PxGePlane& projectionPlane, PxGePoint3dArray& points,
                                    std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    // The size is fixed at four, so valid indices are 0 to 3 even for a triangle.
    std::array<PxGePoint3d, 4> points_{};
    double thickness_ = 0.0;
    PxGeVector3d normal_ = PxGeVector3d::kZAxis;
};
