// A single line of text: its string and style, where and how it is placed (position,
// alignment point and modes, rotation, height, width factor, obliquing, mirroring) and the
// plane it lies in.
#pragma once

#include "CString.h"
#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"

namespace PxDb {
enum TextHorzMode {
    kTextLeft = 0,
    kTextCenter = 1,
    kTextRight = 2,
    kTextAlign = 3,
    kTextMid = 4,
    kTextFit = 5,
};
enum TextVertMode { kTextBase = 0, kTextBottom = 1, kTextVertMid = 2, kTextTop = 3 };
} // namespace PxDb

#define PXDB_TEXT_FIELDS(X)                                                                        \
    X(double, thickness, setThickness, 0.0, 39, (true))                                            \
    X(double, oblique, setOblique, 0.0, 51, (true))                                                \
    X(double, rotation, setRotation, 0.0, 50, (true))                                              \
    X(double, height, setHeight, 0.2, 40, (v > 0.0))                                               \
    X(double, widthFactor, setWidthFactor, 1.0, 41, (v > 0.0))                                     \
    X(PxGeVector3d, normal, setNormal, PxGeVector3d::kZAxis, 210, (pxdbIsUnitVector(v)))           \
    X(PxDbObjectId, textStyle, setTextStyle, PxDbObjectId::kNull, 340, (true))
// The fields with accessors of their own.
#define PXDB_TEXT_PLACEMENT_FIELDS(X)                                                              \
    X(CString, textString, setTextString, "", 1, (true))                                           \
    X(PxGePoint3d, position, setPosition, PxGePoint3d::kOrigin, 10, (true))                        \
    X(PxGePoint3d, alignmentPoint, setAlignmentPoint, PxGePoint3d::kOrigin, 11, (true))            \
    X(PxDb::TextHorzMode, horizontalMode, setHorizontalMode, PxDb::kTextLeft, 72,                  \
      (v >= PxDb::kTextLeft && v <= PxDb::kTextFit))                                               \
    X(PxDb::TextVertMode, verticalMode, setVerticalMode, PxDb::kTextBase, 73,                      \
      (v >= PxDb::kTextBase && v <= PxDb::kTextTop))                                               \
    X(std::int16_t, generationFlags, setGenerationFlags, 0, 71, (true))

class PxDbText : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbText)

    PxDbText() = default;
    PxDbText(const PxGePoint3d& position, const char* text,
             PxDbObjectId style = PxDbObjectId::kNull, double height = 0.0, double rotation = 0.0);

    PXDB_TEXT_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)

    // The caller releases textString's copy with pxutDelBuffer.
    char* textString() const;
    const char* textStringConst() const;
    Vstl::ErrorStatus setTextString(const char* text);

    // The text's first point; for modes other than left-baseline, aligned and fitted it
    // follows from the alignment point (adjustAlignment).
    PxGePoint3d position() const;
    Vstl::ErrorStatus setPosition(const PxGePoint3d& position);
    // The point the text is aligned at (the second point for aligned and fitted text).
    PxGePoint3d alignmentPoint() const;
    Vstl::ErrorStatus setAlignmentPoint(const PxGePoint3d& point);
    bool isDefaultAlignment() const;
    PxDb::TextHorzMode horizontalMode() const;
    Vstl::ErrorStatus setHorizontalMode(PxDb::TextHorzMode mode);
    PxDb::TextVertMode verticalMode() const;
    Vstl::ErrorStatus setVerticalMode(PxDb::TextVertMode mode);
    bool isMirroredInX() const;
    Vstl::ErrorStatus mirrorInX(bool mirror);
    bool isMirroredInY() const;
    Vstl::ErrorStatus mirrorInY(bool mirror);
    // Places the text by its alignment: the position from the alignment point and the
    // text's size; for aligned and fitted text the rotation (and the height or the width
    // factor) from the two points.
    Vstl::ErrorStatus adjustAlignment(const PxDbDatabase* database = nullptr);

    // The four corners of the text's box, in world coordinates: lower left, lower right,
    // upper right, upper left.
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

protected:
    // The text's coordinate system: origin at the position, X along the baseline, Y up
    // the characters (mirroring applied), Z the normal.
    PxGeMatrix3d textToWorld() const;
    // The width and height of the text's box.
    double boxWidth() const;
    // Draws the string as this text's placement would; the attribute definition draws its
    // tag this way.
    bool drawString(PxGiWorldDraw* worldDraw, const char* text) const;
    // The subclass marker and fields, for the classes built on text.
    void dxfOutTextFields(PxDbDxfFiler* filer) const;

private:
    bool usesAlignmentPoint() const;

    PXDB_TEXT_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
    PXDB_TEXT_PLACEMENT_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};
