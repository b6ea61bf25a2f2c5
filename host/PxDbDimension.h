// Dimensions: the common part (style, text and its position, the block the dimension is shown
// by) and the seven kinds, each with the points that define it and the value it measures.
#pragma once

#include "CString.h"
#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"
#include "PxDbMText.h"

#include <utility>
#include <vector>

#define PXDB_DIMENSION_FIELDS(X)                                                                   \
    X(PxDbObjectId, dimensionStyle, setDimensionStyle, PxDbObjectId::kNull, 340, (true))           \
    X(PxDbObjectId, dimBlockId, setDimBlockId, PxDbObjectId::kNull, 342, (true))                   \
    X(PxGePoint3d, dimBlockPosition, setDimBlockPosition, PxGePoint3d::kOrigin, 12, (true))        \
    X(PxDbMText::AttachmentPoint, textAttachment, setTextAttachment, PxDbMText::kMiddleCenter, 71, \
      (v >= PxDbMText::kTopLeft && v <= PxDbMText::kBottomRight))                                  \
    X(PxDb::LineSpacingStyle, textLineSpacingStyle, setTextLineSpacingStyle, PxDb::kAtLeast, 72,   \
      (v >= PxDb::kAtLeast && v <= PxDb::kExactly))                                                \
    X(double, textLineSpacingFactor, setTextLineSpacingFactor, 1.0, 41, (v > 0.0))                 \
    X(double, textRotation, setTextRotation, 0.0, 53, (true))                                      \
    X(double, horizontalRotation, setHorizontalRotation, 0.0, 51, (true))                          \
    X(double, elevation, setElevation, 0.0, 38, (true))                                            \
    X(PxGeVector3d, normal, setNormal, PxGeVector3d::kZAxis, 210, (pxdbIsUnitVector(v)))
#define PXDB_DIMENSION_TEXT_FIELDS(X)                                                              \
    X(PxGePoint3d, textPosition, , PxGePoint3d::kOrigin, 11, (true))                               \
    X(bool, usingDefaultTextPosition, , true, 290, (true))                                         \
    X(CString, dimensionText, , "", 1, (true))

class PxDbDimension : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbDimension)

    PXDB_DIMENSION_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)

    // Where the text is: the position set by the user, or the kind's default place.
    PxGePoint3d textPosition() const;
    // Sets the position and uses it from now on.
    Vstl::ErrorStatus setTextPosition(const PxGePoint3d& position);
    bool isUsingDefaultTextPosition() const;
    Vstl::ErrorStatus useSetTextPosition();
    Vstl::ErrorStatus useDefaultTextPosition();
    // The user's text ("" for the measurement; "<>" stands for the measurement in it); the
    // caller releases the copy with pxutDelBuffer.
    char* dimensionText() const;
    Vstl::ErrorStatus setDimensionText(const char* text);
    // The text as shown.
    CString formattedText() const;

    // The value the dimension measures: a length, or an angle in radians.
    virtual Vstl::ErrorStatus measurement(double& value) const = 0;

    // Builds the dimension's block (an anonymous block "*D<n>") from its geometry: extension
    // lines, dimension lines, arrowheads and text, sized by the dimension style. A dimension
    // keeps its own block and rebuilds it when it is closed after a change of what it shows;
    // without forceUpdate an existing block of its own is kept. The dimension is in a database and
    // open for write.
    Vstl::ErrorStatus recomputeDimensionBlock(bool forceUpdate = true);
    // The entities the block is made of, in world coordinates (new objects the caller owns).
    std::vector<PxDbEntity*> dimensionBlockEntities() const;

    // The dimension's own block when it has one; the same entities made on the spot otherwise.
    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    Vstl::ErrorStatus getPlane(PxGePlane& plane, PxDb::Planarity& planarity) const override;
    // The defining points, then the text position.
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

    using Segment = std::pair<PxGePoint3d, PxGePoint3d>;
    // An arrowhead: its tip and the way it points.
    struct Arrowhead {
        PxGePoint3d tip;
        PxGeVector3d direction;
    };
    struct Lines {
        // Each from the measured feature to where it meets the dimension line.
        std::vector<Segment> extension;
        std::vector<Segment> dimension;
        std::vector<Arrowhead> arrowheads;
    };

protected:
    PxDbDimension() = default;
    // Rebuilds the block after the dimension's geometry or text was changed.
    void subClose() override;
    // The kind's defining points, in grip order.
    virtual std::vector<PxGePoint3d*> definingPoints() = 0;
    std::vector<PxGePoint3d> definingPointValues() const;
    // The extension and dimension lines and the arrowheads.
    virtual Lines dimensionLines() const = 0;
    virtual PxGePoint3d defaultTextPosition() const = 0;
    // Angles and lengths of the kind that a transformation changes.
    virtual void transformKindFields(const PxGeMatrix3d& transform);
    // Angular kinds show degrees.
    virtual bool isAngular() const { return false; }
    // The direction along which the text runs.
    virtual PxGeVector3d textDirection() const;

private:
    // The block the dimension built and may rebuild, when the dimension's block is one.
    PxDbObjectId ownBlock() const;
    // Whether the dimension is drawn from its block (it is in a drawing and has a block of
    // its own).
    bool drawsFromBlock() const;

    PXDB_DIMENSION_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
    PXDB_DIMENSION_TEXT_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
};

// Declares a dimension kind: its field table's accessors and members and the kind's overrides.
#define PXDB_DIMENSION_KIND(CLASS, FIELDS)                                                         \
    PXRX_DECLARE_MEMBERS(CLASS)                                                                    \
    FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)                                                            \
    Vstl::ErrorStatus measurement(double& value) const override;                                   \
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;                            \
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;                                   \
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;                            \
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;                                   \
                                                                                                   \
protected:                                                                                         \
    std::vector<PxGePoint3d*> definingPoints() override;                                           \
    Lines dimensionLines() const override;                                                         \
    PxGePoint3d defaultTextPosition() const override;                                              \
                                                                                                   \
private:                                                                                           \
    FIELDS(PXDB_ENTITY_FIELD_MEMBER)                                                               \
                                                                                                   \
public:

#define PXDB_ALIGNED_DIMENSION_FIELDS(X)                                                           \
    X(PxGePoint3d, xLine1Point, setXLine1Point, PxGePoint3d::kOrigin, 13, (true))                  \
    X(PxGePoint3d, xLine2Point, setXLine2Point, PxGePoint3d::kOrigin, 14, (true))                  \
    X(PxGePoint3d, dimLinePoint, setDimLinePoint, PxGePoint3d::kOrigin, 10, (true))                \
    X(double, oblique, setOblique, 0.0, 52, (true))

class PxDbAlignedDimension : public PxDbDimension {
    PXDB_DIMENSION_KIND(PxDbAlignedDimension, PXDB_ALIGNED_DIMENSION_FIELDS)
    PxDbAlignedDimension() = default;
    PxDbAlignedDimension(const PxGePoint3d& xLine1Point, const PxGePoint3d& xLine2Point,
                         const PxGePoint3d& dimLinePoint, const char* dimText = nullptr,
                         PxDbObjectId dimStyle = PxDbObjectId::kNull);
};

#define PXDB_ROTATED_DIMENSION_FIELDS(X)                                                           \
    PXDB_ALIGNED_DIMENSION_FIELDS(X)                                                               \
    X(double, rotation, setRotation, 0.0, 50, (true))

class PxDbRotatedDimension : public PxDbDimension {
    PXDB_DIMENSION_KIND(PxDbRotatedDimension, PXDB_ROTATED_DIMENSION_FIELDS)
    PxDbRotatedDimension() = default;
    PxDbRotatedDimension(double rotation, const PxGePoint3d& xLine1Point,
                         const PxGePoint3d& xLine2Point, const PxGePoint3d& dimLinePoint,
                         const char* dimText = nullptr,
                         PxDbObjectId dimStyle = PxDbObjectId::kNull);

protected:
    void transformKindFields(const PxGeMatrix3d& transform) override;
};

#define PXDB_3POINT_ANGULAR_DIMENSION_FIELDS(X)                                                    \
    X(PxGePoint3d, centerPoint, setCenterPoint, PxGePoint3d::kOrigin, 15, (true))                  \
    X(PxGePoint3d, xLine1Point, setXLine1Point, PxGePoint3d::kOrigin, 13, (true))                  \
    X(PxGePoint3d, xLine2Point, setXLine2Point, PxGePoint3d::kOrigin, 14, (true))                  \
    X(PxGePoint3d, arcPoint, setArcPoint, PxGePoint3d::kOrigin, 10, (true))

class PxDb3PointAngularDimension : public PxDbDimension {
    PXDB_DIMENSION_KIND(PxDb3PointAngularDimension, PXDB_3POINT_ANGULAR_DIMENSION_FIELDS)
    PxDb3PointAngularDimension() = default;
    PxDb3PointAngularDimension(const PxGePoint3d& centerPoint, const PxGePoint3d& xLine1Point,
                               const PxGePoint3d& xLine2Point, const PxGePoint3d& arcPoint,
                               const char* dimText = nullptr,
                               PxDbObjectId dimStyle = PxDbObjectId::kNull);

protected:
    bool isAngular() const override { return true; }
};

#define PXDB_2LINE_ANGULAR_DIMENSION_FIELDS(X)                                                     \
    X(PxGePoint3d, xLine1Start, setXLine1Start, PxGePoint3d::kOrigin, 13, (true))                  \
    X(PxGePoint3d, xLine1End, setXLine1End, PxGePoint3d::kOrigin, 14, (true))                      \
    X(PxGePoint3d, xLine2Start, setXLine2Start, PxGePoint3d::kOrigin, 15, (true))                  \
    X(PxGePoint3d, xLine2End, setXLine2End, PxGePoint3d::kOrigin, 10, (true))                      \
    X(PxGePoint3d, arcPoint, setArcPoint, PxGePoint3d::kOrigin, 16, (true))

class PxDb2LineAngularDimension : public PxDbDimension {
    PXDB_DIMENSION_KIND(PxDb2LineAngularDimension, PXDB_2LINE_ANGULAR_DIMENSION_FIELDS)
    PxDb2LineAngularDimension() = default;
    PxDb2LineAngularDimension(const PxGePoint3d& xLine1Start, const PxGePoint3d& xLine1End,
                              const PxGePoint3d& xLine2Start, const PxGePoint3d& xLine2End,
                              const PxGePoint3d& arcPoint, const char* dimText = nullptr,
                              PxDbObjectId dimStyle = PxDbObjectId::kNull);

protected:
    bool isAngular() const override { return true; }

private:
    // Where the two lines meet; false for parallel lines.
    bool vertex(PxGePoint3d& point) const;
};

#define PXDB_DIAMETRIC_DIMENSION_FIELDS(X)                                                         \
    X(PxGePoint3d, chordPoint, setChordPoint, PxGePoint3d::kOrigin, 15, (true))                    \
    X(PxGePoint3d, farChordPoint, setFarChordPoint, PxGePoint3d::kOrigin, 10, (true))              \
    X(double, leaderLength, setLeaderLength, 0.0, 40, (v >= 0.0))

class PxDbDiametricDimension : public PxDbDimension {
    PXDB_DIMENSION_KIND(PxDbDiametricDimension, PXDB_DIAMETRIC_DIMENSION_FIELDS)
    PxDbDiametricDimension() = default;
    PxDbDiametricDimension(const PxGePoint3d& chordPoint, const PxGePoint3d& farChordPoint,
                           double leaderLength, const char* dimText = nullptr,
                           PxDbObjectId dimStyle = PxDbObjectId::kNull);

protected:
    void transformKindFields(const PxGeMatrix3d& transform) override;
};

#define PXDB_RADIAL_DIMENSION_FIELDS(X)                                                            \
    X(PxGePoint3d, center, setCenter, PxGePoint3d::kOrigin, 10, (true))                            \
    X(PxGePoint3d, chordPoint, setChordPoint, PxGePoint3d::kOrigin, 15, (true))                    \
    X(double, leaderLength, setLeaderLength, 0.0, 40, (v >= 0.0))

class PxDbRadialDimension : public PxDbDimension {
    PXDB_DIMENSION_KIND(PxDbRadialDimension, PXDB_RADIAL_DIMENSION_FIELDS)
    PxDbRadialDimension() = default;
    PxDbRadialDimension(const PxGePoint3d& center, const PxGePoint3d& chordPoint,
                        double leaderLength, const char* dimText = nullptr,
                        PxDbObjectId dimStyle = PxDbObjectId::kNull);

protected:
    void transformKindFields(const PxGeMatrix3d& transform) override;
};

#define PXDB_ORDINATE_DIMENSION_FIELDS(X)                                                          \
    X(PxGePoint3d, origin, setOrigin, PxGePoint3d::kOrigin, 10, (true))                            \
    X(PxGePoint3d, definingPoint, setDefiningPoint, PxGePoint3d::kOrigin, 13, (true))              \
    X(PxGePoint3d, leaderEndPoint, setLeaderEndPoint, PxGePoint3d::kOrigin, 14, (true))            \
    X(bool, usingXAxis, setUsingXAxis, true, 291, (true))

class PxDbOrdinateDimension : public PxDbDimension {
    PXDB_DIMENSION_KIND(PxDbOrdinateDimension, PXDB_ORDINATE_DIMENSION_FIELDS)
    PxDbOrdinateDimension() = default;
    PxDbOrdinateDimension(bool useXAxis, const PxGePoint3d& definingPoint,
                          const PxGePoint3d& leaderEndPoint, const char* dimText = nullptr,
                          PxDbObjectId dimStyle = PxDbObjectId::kNull);

    bool isUsingXAxis() const { return usingXAxis(); }
    bool isUsingYAxis() const { return !usingXAxis(); }
    Vstl::ErrorStatus useXAxis() { return setUsingXAxis(true); }
    Vstl::ErrorStatus useYAxis() { return setUsingXAxis(false); }
};
