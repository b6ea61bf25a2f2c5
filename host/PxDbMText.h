// Multiline text: contents with paragraph breaks and formatting codes, wrapped to a width
// and placed at its location by its attachment point.
#pragma once

#include "CString.h"
#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"

#include <string>
#include <vector>

namespace PxDb {
enum LineSpacingStyle { kAtLeast = 1, kExactly = 2 };
} // namespace PxDb

#define PXDB_MTEXT_FIELDS(X)                                                                       \
    X(PxGePoint3d, location, setLocation, PxGePoint3d::kOrigin, 10, (true))                        \
    X(PxDbObjectId, textStyle, setTextStyle, PxDbObjectId::kNull, 340, (true))                     \
    X(double, lineSpacingFactor, setLineSpacingFactor, 1.0, 44, (v > 0.0))
// The fields whose setters check their value.
#define PXDB_MTEXT_CHECKED_FIELDS(X)                                                               \
    X(PxGeVector3d, direction, setDirection, PxGeVector3d::kXAxis, 11, (!v.isZeroLength()))        \
    X(PxGeVector3d, normal, setNormal, PxGeVector3d::kZAxis, 210, (!v.isZeroLength()))             \
    X(double, width, setWidth, 0.0, 41, (v >= 0.0))                                                \
    X(double, textHeight, setTextHeight, 0.2, 40, (v >= 0.0))                                      \
    X(PxDbMText::AttachmentPoint, attachment, setAttachment, PxDbMText::kTopLeft, 71,              \
      (v >= PxDbMText::kTopLeft && v <= PxDbMText::kBottomRight))                                  \
    X(PxDbMText::FlowDirection, flowDirection, setFlowDirection, PxDbMText::kLtoR, 72,             \
      (v >= PxDbMText::kLtoR && v <= PxDbMText::kByStyle))                                         \
    X(PxDb::LineSpacingStyle, lineSpacingStyle, setLineSpacingStyle, PxDb::kAtLeast, 73,           \
      (v >= PxDb::kAtLeast && v <= PxDb::kExactly))                                                \
    X(CString, contents, setContents, "", 1, (true))

#define PXDB_MTEXT_CHECKED_ACCESSORS(TYPE, GET, SET, DEFAULT, CODE, CHECK)                         \
    TYPE GET() const;                                                                              \
    Vstl::ErrorStatus SET(const TYPE& value);

class PxDbMText : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbMText)

    enum AttachmentPoint {
        kTopLeft = 1,
        kTopCenter = 2,
        kTopRight = 3,
        kMiddleLeft = 4,
        kMiddleCenter = 5,
        kMiddleRight = 6,
        kBottomLeft = 7,
        kBottomCenter = 8,
        kBottomRight = 9,
    };
    enum FlowDirection { kLtoR = 1, kRtoL = 2, kTtoB = 3, kBtoT = 4, kByStyle = 5 };

    PxDbMText() = default;

    PXDB_MTEXT_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)
    PXDB_MTEXT_CHECKED_FIELDS(PXDB_MTEXT_CHECKED_ACCESSORS)
    // The angle of the direction in the plane of the normal.
    double rotation() const;
    Vstl::ErrorStatus setRotation(double rotation);
    // The contents without formatting codes, lines broken at paragraph breaks.
    CString text() const;

    // The lines as laid out: paragraphs wrapped to the width (when it is not 0).
    std::vector<std::string> lines() const;
    // The size of the laid-out text; the distance between baselines is 5/3 of the text
    // height times the line spacing factor.
    double actualWidth() const;
    double actualHeight() const;
    // The corners of the laid-out text: top left, top right, bottom left, bottom right.
    Vstl::ErrorStatus getBoundingPoints(PxGePoint3dArray& points) const;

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

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    double linePitch() const;
    // The text's coordinate system: origin at the location, X along the direction.
    PxGeMatrix3d textToWorld() const;
    // The top-left corner of the laid-out text in the text's coordinates.
    PxGePoint3d topLeft() const;

    PXDB_MTEXT_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
    PXDB_MTEXT_CHECKED_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
