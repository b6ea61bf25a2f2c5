// A shape: a named symbol of a shape file drawn at a position with a size, rotation, width
// factor and obliquing. The host draws it as its name in a box of its size.
#pragma once

#include "CString.h"
#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"

#include <vector>

// Keeps a placed shape symbol as a table of fields plus a name stored apart from it. Each row
// gives a type, getter, setter, starting value, number and the condition a new value v must meet.
// The class expands the table twice, for public accessors and for private members, so a new row
// reaches both. The corners are not stored: box() derives them from the current fields, so they
// follow each change of position, size or slant.
#define PXDB_SHAPE_FIELDS(X)                                                                       \
    X(PxGePoint3d, position, setPosition, PxGePoint3d::kOrigin, 10, (true))                        \
    X(double, size, setSize, 1.0, 40, (v > 0.0))                                                   \
    X(double, rotation, setRotation, 0.0, 50, (true))                                              \
    X(double, widthFactor, setWidthFactor, 1.0, 41, (v > 0.0))                                     \
    X(double, oblique, setOblique, 0.0, 51, (true))                                                \
    X(double, thickness, setThickness, 0.0, 39, (true))                                            \
    X(PxGeVector3d, normal, setNormal, PxGeVector3d::kZAxis, 210, (pxdbIsUnitVector(v)))           \
    X(PxDbObjectId, styleId, setStyleId, PxDbObjectId::kNull, 340, (true))

class PxDbShape : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbShape)

    PxDbShape() = default;
    // Pass a size and width factor above 0, the range their table rows state. Oblique, thickness,
    // normal and style have no parameter here and are given through their setters.
    PxDbShape(const PxGePoint3d& position, double size, const char* name, double rotation = 0.0,
              double widthFactor = 1.0);

    PXDB_SHAPE_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)
    // The caller releases name's copy with pxutDelBuffer.
    char* name() const;
    // The name has no row in the table, so code that walks PXDB_SHAPE_FIELDS does not reach it and
    // must handle it separately.
    Vstl::ErrorStatus setName(const char* name);

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const override;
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
    // Both overloads are declared because overriding one alone would hide the other from callers
    // that hold a PxDbShape.
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    const PxGePlane& projectionPlane, PxGePoint3dArray& points,
                                    std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    // Must read the values in the order and types dwgOutFields writes them, so a new field has to
    // be added to both at the same place.
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    // The corners of the shape's box: size high, size times the width factor wide, slanted.
    std::vector<PxGePoint3d> box() const;

    // These values size the box: the starting size 1.0 and width factor 1.0 make it 1 by 1, while
    // size 2.0 with factor 1.5 makes it 2 high and 3 wide before the slant.
    PXDB_SHAPE_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
    CString name_;
};
