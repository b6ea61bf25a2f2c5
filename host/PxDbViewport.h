// A viewport: a window of a layout onto model space, with its view, clipping, snap, grid and
// UCS settings, its plot style sheet and the layers frozen in it.
#pragma once

#include "CString.h"
#include "PxDbEntity.h"
#include "PxDbEntityFieldTable.h"
#include "PxGePoint2d.h"
#include "PxGeVector2d.h"

#include <vector>

// The viewport's settings (group codes of their DXF items).
#define PXDB_VIEWPORT_FIELDS(X)                                                                    \
    X(PxGePoint3d, centerPoint, setCenterPoint, PxGePoint3d::kOrigin, 10, (true))                  \
    X(PxGePoint3d, viewTarget, setViewTarget, PxGePoint3d::kOrigin, 17, (true))                    \
    X(PxGeVector3d, viewDirection, setViewDirection, PxGeVector3d::kZAxis, 16,                     \
      (!v.isZeroLength()))                                                                         \
    X(double, viewHeight, setViewHeight, 1.0, 45, (v > 0.0))                                       \
    X(PxGePoint2d, viewCenter, setViewCenter, PxGePoint2d::kOrigin, 12, (true))                    \
    X(double, twistAngle, setTwistAngle, 0.0, 51, (true))                                          \
    X(double, lensLength, setLensLength, 50.0, 42, (v > 0.0))                                      \
    X(double, frontClipDistance, setFrontClipDistance, 0.0, 43, (true))                            \
    X(double, backClipDistance, setBackClipDistance, 0.0, 44, (true))                              \
    X(std::uint16_t, circleSides, setCircleSides, 1000, 72, (v >= 1 && v <= 20000))                \
    X(double, snapAngle, setSnapAngle, 0.0, 50, (true))                                            \
    X(PxGePoint2d, snapBasePoint, setSnapBasePoint, PxGePoint2d::kOrigin, 13, (true))              \
    X(PxGeVector2d, snapIncrement, setSnapIncrement, PxGeVector2d(0.5, 0.5), 14, (true))           \
    X(std::uint16_t, snapIsoPair, setSnapIsoPair, 0, 73, (true))                                   \
    X(PxGeVector2d, gridIncrement, setGridIncrement, PxGeVector2d(0.5, 0.5), 15, (true))           \
    X(double, customScale, setCustomScale, 1.0, 147, (v > 0.0))                                    \
    X(PxDbViewport::StandardScaleType, standardScale, setStandardScale, PxDbViewport::kScaleToFit, \
      170, (v >= PxDbViewport::kScaleToFit && v <= PxDbViewport::k100_1 && v != 5))                \
    X(PxDbObjectId, nonRectClipEntityId, setNonRectClipEntityId, PxDbObjectId::kNull, 340, (true)) \
    X(PxDbObjectId, ucsName, setUcsName, PxDbObjectId::kNull, 345, (true))                         \
    X(double, elevation, setElevation, 0.0, 146, (true))
// The on/off settings: isX and setX(bool).
#define PXDB_VIEWPORT_SWITCHES(X)                                                                  \
    X(bool, isFrontClipOn, setFrontClip, false, 291, (true))                                       \
    X(bool, isBackClipOn, setBackClip, false, 292, (true))                                         \
    X(bool, isFrontClipAtEyeOn, setFrontClipAtEye, false, 293, (true))                             \
    X(bool, isPerspectiveOn, setPerspective, false, 294, (true))                                   \
    X(bool, isUcsFollowModeOn, setUcsFollowMode, false, 295, (true))                               \
    X(bool, isUcsIconVisible, setUcsIconVisible, true, 296, (true))                                \
    X(bool, isUcsIconAtOrigin, setUcsIconAtOrigin, false, 297, (true))                             \
    X(bool, isSnapOn, setSnap, false, 298, (true))                                                 \
    X(bool, isSnapIsometric, setSnapIsometric, false, 299, (true))                                 \
    X(bool, isGridOn, setGrid, false, 280, (true))                                                 \
    X(bool, hiddenLinesRemoved, setHiddenLinesRemoved, false, 281, (true))                         \
    X(bool, isLocked, setLocked, false, 282, (true))                                               \
    X(bool, isTransparent, setTransparent, false, 283, (true))                                     \
    X(bool, isNonRectClipOn, setNonRectClip, false, 284, (true))                                   \
    X(bool, isUcsSavedWithViewport, setUcsPerViewport, false, 285, (true))

// Joins two rectangles: the window on the layout, given by the centre point, width and height, and
// the part of model space seen through it, given by the view fields. Most settings come from the
// two tables. Size, number, on state, UCS, orthographic views, plot style sheet and frozen layers
// are declared by hand, because their methods do more than get and set one value or they belong
// together. Code that expands the tables doesn't reach these, so filing has to name them one by
// one.
class PxDbViewport : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PxDbViewport)

    enum StandardScaleType {
        kScaleToFit = 0,
        kCustomScale = 1,
        k1_1 = 2,
        k1_2 = 3,
        k1_4 = 4,
        // Value 5 is skipped, so the enumerators must keep their explicit numbers. The scale has a
        // DXF item (group 170), and closing the gap would make a stored 6 mean 1:10 instead of
        // 1:8. A number read from a file may also match no enumerator.
        k1_8 = 6,
        k1_10 = 7,
        k1_16 = 8,
        k1_20 = 9,
        k1_30 = 10,
        k1_40 = 11,
        k1_50 = 12,
        k1_100 = 13,
        k2_1 = 14,
        k4_1 = 15,
        k8_1 = 16,
        k10_1 = 17,
        k100_1 = 18,
    };

    // A new viewport is a 1 by 1 window, switched off and without a number. Of the switches only
    // the UCS icon's visibility starts on.
    PxDbViewport() = default;

    // The expansion has to come after StandardScaleType, since the standardScale row uses the enum
    // and its kScaleToFit default. The last column of a row is its DXF group code, and no code
    // occurs twice across the two tables. A new row needs a free one: 280 to 285 and 291 to 299
    // are already used by the switches.
    PXDB_VIEWPORT_FIELDS(PXDB_ENTITY_FIELD_ACCESSORS)
    PXDB_VIEWPORT_SWITCHES(PXDB_ENTITY_FIELD_ACCESSORS)
    // Always on: zooms never regenerate.
    bool isFastZoomOn() const { return true; }

    // Both positive.
    double height() const;
    // This is the size of the window on the layout, not viewHeight, which is the height of the
    // view shown in it. A window 5 high showing a view 10 high draws at a scale of 0.5.
    Vstl::ErrorStatus setHeight(double height);
    double width() const;
    Vstl::ErrorStatus setWidth(double width);

    // The number the viewport got when it was first switched on in a layout; -1 before.
    int number() const;
    bool isOn() const;
    // Switching on numbers the viewport after the others of its layout.
    Vstl::ErrorStatus setOn();
    // The number comes from the first switching on, so being off doesn't mean having none: test
    // isOn, not number.
    Vstl::ErrorStatus setOff();

    Vstl::ErrorStatus getUcs(PxGePoint3d& origin, PxGeVector3d& xAxis, PxGeVector3d& yAxis) const;
    // Only the origin and two axes are stored. The Z axis follows as X cross Y, so swapping the
    // axes turns it round: X (1,0,0) and Y (0,1,0) give (0,0,1), the other order gives (0,0,-1).
    Vstl::ErrorStatus setUcs(const PxGePoint3d& origin, const PxGeVector3d& xAxis,
                             const PxGeVector3d& yAxis);
    bool isUcsOrthographic(PxDb::OrthographicView& view) const;
    // The UCS and the view each have an orthographic setting of their own, both starting as
    // kNonOrthoView.
    Vstl::ErrorStatus setUcsOrthographic(PxDb::OrthographicView view);
    bool isViewOrthographic(PxDb::OrthographicView& view) const;
    Vstl::ErrorStatus setViewOrthographic(PxDb::OrthographicView view);

    // eNotApplicable when no sheet is set; the effective sheet falls back to the layout's.
    Vstl::ErrorStatus plotStyleSheet(const char*& name) const;
    // This sets the viewport's own sheet only. Callers that need the sheet in force should ask
    // effectivePlotStyleSheet, which also considers the layout.
    Vstl::ErrorStatus setPlotStyleSheet(const char* name);
    Vstl::ErrorStatus effectivePlotStyleSheet(const char*& name) const;

    // The layers are kept as a list of ids in this viewport, so freezing one here says nothing
    // about other viewports.
    Vstl::ErrorStatus freezeLayersInViewport(const PxDbObjectIdArray& layerIds);
    Vstl::ErrorStatus thawLayersInViewport(const PxDbObjectIdArray& layerIds);
    Vstl::ErrorStatus thawAllLayersInViewport();
    bool isLayerFrozenInViewport(PxDbObjectId layerId) const;
    Vstl::ErrorStatus getFrozenLayerList(PxDbObjectIdArray& layerIds) const;

    bool worldDraw(PxGiWorldDraw* worldDraw) override;
    Vstl::ErrorStatus getGeomExtents(PxDbExtents& extents) const override;
    // Moves and scales it; a rotation or a non-uniform scale would leave the border
    // unaligned with the layout and is refused.
    Vstl::ErrorStatus transformBy(const PxGeMatrix3d& transform) override;
    // The four corners; a moved corner keeps the opposite one in place.
    Vstl::ErrorStatus getGripPoints(PxGePoint3dArray& gripPoints, PxIntArray& osnapModes,
                                    PxIntArray& geomIds) const override;
    // Holding the opposite corner means that the centre changes along with the size. For a 4 by 2
    // window centred at (0,0), moving the upper right corner from (2,1) by (2,0) keeps (-2,-1) in
    // place and gives width 6 and centre (1,0). Both sizes must stay positive, so a corner can't
    // be taken onto or past its opposite.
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
    // Both forms are overridden together, because in C++ overriding one alone would hide the other
    // from calls made through this class.
    Vstl::ErrorStatus intersectWith(const PxDbEntity* other, PxDb::Intersect type,
                                    const PxGePlane& projectionPlane, PxGePoint3dArray& points,
                                    std::intptr_t thisGsMarker = 0,
                                    std::intptr_t otherGsMarker = 0) const override;
    void list() const override;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    // Has to read the values in the order and with the types dwgOutFields writes them. A change to
    // one method needs the same change in the other.
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    // DXF items are recognised by group code, so the codes used for the hand-written members must
    // also differ from those in the tables.
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    // Lower left, lower right, upper right, upper left.
    std::vector<PxGePoint3d> corners() const;

    PXDB_VIEWPORT_FIELDS(PXDB_ENTITY_FIELD_MEMBER)
    PXDB_VIEWPORT_SWITCHES(PXDB_ENTITY_FIELD_MEMBER)
    double height_ = 1.0;
    double width_ = 1.0;
    // -1 marks a viewport that has never been switched on.
    std::int16_t number_ = -1;
    bool on_ = false;
    PxGePoint3d ucsOrigin_;
    PxGeVector3d ucsXAxis_ = PxGeVector3d::kXAxis;
    // There is no member for the Z axis, so nothing has to be kept in step with these two.
    PxGeVector3d ucsYAxis_ = PxGeVector3d::kYAxis;
    PxDb::OrthographicView ucsOrthoView_ = PxDb::kNonOrthoView;
    PxDb::OrthographicView viewOrthoView_ = PxDb::kNonOrthoView;
    CString plotStyleSheet_;
    // A vector neither sorts nor rejects repeated ids, so that is up to the code that adds to it.
    std::vector<PxDbObjectId> frozenLayers_;
};
