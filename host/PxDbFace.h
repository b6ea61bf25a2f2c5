// A 3D face: three or four vertices anywhere in space, each of the four edges visible or not.
#pragma once

#include "PxDbEntity.h"

#include <array>

class PxDbFace : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbFace)

    PxDbFace() = default;
    // A triangle when the fourth point is left out (it repeats the third).
    PxDbFace(const PxGePoint3d& point0, const PxGePoint3d& point1, const PxGePoint3d& point2);
    // These parameter names count edges from 1, while the index-based methods count from 0.
    PxDbFace(const PxGePoint3d& point0, const PxGePoint3d& point1, const PxGePoint3d& point2,
             const PxGePoint3d& point3, bool edge1Visible = true, bool edge2Visible = true,
             bool edge3Visible = true, bool edge4Visible = true);

    // Index 0 to 3; eInvalidIndex otherwise.
    Vstl::ErrorStatus getVertexAt(int index, PxGePoint3d& point) const;
    // A face stays a triangle only while vertices 2 and 3 coincide, so a caller that changes one
    // must give the other the same point.
    Vstl::ErrorStatus setVertexAt(int index, const PxGePoint3d& point);
    // Edge i runs from vertex i to vertex (i + 1) mod 4.
    Vstl::ErrorStatus isEdgeVisibleAt(int index, bool& visible) const;
    Vstl::ErrorStatus makeEdgeVisibleAt(int index);
    // Hiding sets a bit and showing clears it: with edges 1 and 3 hidden the mask is 2 + 8 = 10,
    // and showing edge 1 again leaves 8.
    Vstl::ErrorStatus makeEdgeInvisibleAt(int index);

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const override;
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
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

    // Field order and types here must match dwgInFields exactly, since DWG values carry no tags.
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    // std::array's operator[] does no range check, so an index has to be tested before it is used
    // here.
    std::array<PxGePoint3d, 4> vertices_{};
    // Bit i set: edge i invisible.
    std::int16_t invisibleEdges_ = 0;
};
