// A feature control frame: rows of boxed cells holding geometric tolerance symbols and values.
// The text holds the rows separated by "\n" and the cells of a row separated by "%%v"; a cell
// "{\Fgdt;j}" names a tolerance symbol by its letter. The frame is sized by its dimension style
// (text height and gap) and placed with the middle of its first row's left side at the
// location, the rows running along the direction in the plane of the normal.
#pragma once

#include "CString.h"
#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"

#define PXDB_FCF_FIELDS(X)                                                                         \
    X(PxGePoint3d, location, setLocation, PxGePoint3d::kOrigin, 10, (true))                        \
    X(PxDbObjectId, dimensionStyle, setDimensionStyle, PxDbObjectId::kNull, 340, (true))
#define PXDB_FCF_ORIENTATION_FIELDS(X)                                                             \
    X(PxGeVector3d, normal, , PxGeVector3d::kZAxis, 210, (pxdbIsUnitVector(v)))                    \
    X(PxGeVector3d, direction, , PxGeVector3d::kXAxis, 11, (!v.isZeroLength()))                    \
    X(double, scale, , 1.0, 41, (v > 0.0))                                                         \
    X(CString, text, , "", 1, (true))

class PxDbFcf : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbFcf)

    PxDbFcf() = default;
    PxDbFcf(const char* text, const PxGePoint3d& location, const PxGeVector3d& normal,
            const PxGeVector3d& direction);

    PXDB_FCF_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)
    PxGeVector3d normal() const;
    // The unit direction of the rows.
    PxGeVector3d direction() const;
    // The normal and a direction in its plane; eInvalidInput for a zero or parallel pair.
    Vstl::ErrorStatus setOrientation(const PxGeVector3d& normal, const PxGeVector3d& direction);

    // The text of all rows (lineNo -1) or of row lineNo (from 0); null for a row that does not
    // exist. The caller releases the copy with pxutDelBuffer.
    char* text(int lineNo = -1) const;
    Vstl::ErrorStatus setText(const char* text);

    // The corners of each row's box: upper left, upper right, lower right, lower left, row by
    // row.
    void getBoundingPoints(PxGePoint3dArray& points) const;
    // The height of the frame's text (the style's text height times its scale and the
    // frame's own scale).
    double textHeight() const;

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    // Uniform scales only: the frame grows with the scale.
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const override;
    // The location.
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    Vstl::ErrorStatus moveGripPointsAt(const PxIntArray& indices,
                                       const PxGeVector3d& offset) override;
    Vstl::ErrorStatus getStretchPoints(PxGePoint3dArray& stretchPoints) const override;
    Vstl::ErrorStatus moveStretchPointsAt(const PxIntArray& indices,
                                          const PxGeVector3d& offset) override;
    // Insertion: the location; end points: the box corners; midpoints: the box sides'.
    Vstl::ErrorStatus getOsnapPoints(PxDb::OsnapMode mode, std::intptr_t gsSelectionMark,
                                     const PxGePoint3d& pickPoint, const PxGePoint3d& lastPoint,
                                     const PxGeMatrix3d& viewTransform,
                                     PxGePoint3dArray& snapPoints,
                                     PxIntArray& geomIds) const override;
    // Where the box sides cross the other entity.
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
    PXDB_FCF_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
    PXDB_FCF_ORIENTATION_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
