// The base of the entities that show an item of another program in a rectangle of the drawing
// (OLE frames). A frame keeps the item's data as bytes, files them with the drawing, and draws
// the rectangle with the item's caption inside.
#pragma once

#include "CString.h"
#include "PxDbEntity.h"

#include <cstdint>
#include <vector>

// The corners of a frame, in world coordinates.
struct PxDbFrameRectangle {
    PxGePoint3d upperLeft;
    PxGePoint3d upperRight;
    PxGePoint3d lowerRight;
    PxGePoint3d lowerLeft;
};

class PxDbFrame : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbFrame)

    void position(PxDbFrameRectangle& rectangle) const;
    // The corners must span an area (eInvalidInput when the three first ones are in line).
    Vstl::ErrorStatus setPosition(const PxDbFrameRectangle& rectangle);

    // The item's data, copied in and out.
    std::uint32_t itemDataSize() const;
    const std::uint8_t* itemData() const;
    Vstl::ErrorStatus setItemData(const void* data, std::uint32_t size);

    // The text drawn in the rectangle.
    virtual CString caption() const = 0;

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    // The four corners, upper left first, clockwise.
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
    Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                          const PxGeVector3d& offset) override;
    // End points: the corners; midpoints: the sides'; centre: the middle.
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    // Where the rectangle's sides cross the other entity.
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

protected:
    PxDbFrame();

private:
    std::vector<PxGePoint3d> corners() const;

    PxDbFrameRectangle rectangle_;
    std::vector<std::uint8_t> data_;
};
