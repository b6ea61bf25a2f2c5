// An image: a grid of pixels held by the entity and shown on the parallelogram origin,
// origin + u, origin + u + v, origin + v. u runs along the pixel rows (left to right), v up
// the columns (the bottom row of the image lies along u).
#pragma once

#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"
#include "PxGiImageBGRA32.h"

#include <vector>

#define PXDB_IMAGE_FIELDS(X)                                                                       \
    X(bool, isShown, setShown, true, 290, (true))                                                  \
    X(bool, isTransparent, setTransparent, false, 291, (true))                                     \
    X(bool, isFramed, setFramed, true, 292, (true))

class PxDbImage : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbImage)

    PxDbImage() = default;

    PXDB_IMAGE_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)

    // The placement; eInvalidInput when u or v is zero or they are parallel.
    Vstl::ErrorStatus setOrientation(const PxGePoint3d& origin, const PxGeVector3d& u,
                                     const PxGeVector3d& v);
    void getOrientation(PxGePoint3d& origin, PxGeVector3d& u, PxGeVector3d& v) const;
    // The pixels, row by row from the top, copied; eInvalidInput for a zero size or too few
    // pixels (fewer than width times height).
    Vstl::ErrorStatus setImage(std::uint32_t width, std::uint32_t height,
                               const PxGiPixelBGRA32* pixels);
    std::uint32_t imageWidth() const;
    std::uint32_t imageHeight() const;
    // The pixel at column x from the left and row y from the top; eInvalidIndex outside.
    Vstl::ErrorStatus getPixel(std::uint32_t x, std::uint32_t y, PxGiPixelBGRA32& pixel) const;
    // The corners: origin, origin + u, origin + u + v, origin + v.
    void getVertices(PxGePoint3dArray& vertices) const;

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    // Any affine transformation: the parallelogram stays one.
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    // The four corners.
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    // Moving a corner keeps the opposite one and the sides' directions.
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
    Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                          const PxGeVector3d& offset) override;
    // End points: the corners; midpoints: the sides'; centre and insertion: the middle and
    // the origin.
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    // Where the frame's sides cross the other entity.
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
    std::vector<PxGePoint3d> corners() const;

    PXDB_IMAGE_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
    PxGePoint3d origin_;
    PxGeVector3d u_ = PxGeVector3d::kXAxis;
    PxGeVector3d v_ = PxGeVector3d::kYAxis;
    std::uint32_t width_ = 0;
    std::uint32_t height_ = 0;
    std::vector<PxGiPixelBGRA32> pixels_;
};
