// A 3D solid. The host models the solids its commands make: a box of three edge lengths,
// placed by a rigid motion with a uniform scale; an empty solid has no geometry yet.
#pragma once

#include "PxDbEntity.h"

#include <array>

class PxDb3dSolid : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDb3dSolid)

    PxDb3dSolid() = default;

    // A box centred at the origin with edges along the world axes; all lengths positive.
    Vstl::ErrorStatus createBox(double xLen, double yLen, double zLen);
    bool isNull() const { return !hasBox_; }

    // The surface area; eNotApplicable for an empty solid.
    Vstl::ErrorStatus getArea(double& area) const;
    // Mass properties at unit density: moments and products of inertia about the world
    // axes (products in the order xy, yz, zx, as the integrals of x y, y z and z x), the
    // principal moments about the centroid with their axes, the radii of gyration of the
    // world moments, and the world extents.
    Vstl::ErrorStatus getMassProp(double& volume, PxGePoint3d& centroid, double momInertia[3],
                                  double prodInertia[3], double prinMoments[3],
                                  PxGeVector3d prinAxes[3], double radiiGyration[3],
                                  PxDbExtents& extents) const;

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    // Rigid motions, mirrors and uniform scales.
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
    // The eight corners in world coordinates; bit 0 of the index picks +x, bit 1 +y, bit 2 +z.
    std::array<PxGePoint3d, 8> corners() const;

    bool hasBox_ = false;
    double lengths_[3] = {0.0, 0.0, 0.0};
    // Box coordinates to world.
    PxGeMatrix3d placement_;
};
