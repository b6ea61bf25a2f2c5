// The geometry of the host's recording draws: every primitive goes into a display list in
// world coordinates (see VstlGeometryRecorder). One implementation serves world and viewport
// geometry.
#pragma once

#include "PxGiViewportGeometry.h"
#include "PxGiWorldGeometry.h"
#include "gi/VstlGeometryRecorder.h"

// Turns the draw calls a drawable makes on a world or viewport geometry into primitives on a
// display list. One template carries the shared overrides over either base interface, and two thin
// classes add what only world or only viewport geometry offers. The attributes come from the
// traits object, the output goes through the recorder, and the owner handles nested drawables and
// says when to stop. That stop answer travels back to the drawable as a return value of true.
class PxGiViewport;
class VstlRecordingTraits;

// What the geometry needs of the draw it belongs to.
class VstlDrawOwner {
public:
    // Virtual so that an implementation can be destroyed through this interface; the geometry
    // itself only holds a reference and never deletes its owner.
    virtual ~VstlDrawOwner() = default;
    // Draws the nested drawable into the same list; true when drawing is to stop.
    virtual bool drawNested(PxGiDrawable* drawable) = 0;
    // The geometry asks this through done(), so an abort reaches the drawable as the answer to a
    // primitive call, not as an exception.
    virtual bool aborted() const = 0;
};

// Draws numSegs segments of a lightweight polyline from fromIndex through the geometry (0
// segments: all from fromIndex). The database's polyline class provides it; true when
// drawing is to stop.
using VstlPlineDrawer = bool (*)(const PxDbPolyline& polyline, std::uint32_t fromIndex,
                                 std::uint32_t numSegs, PxGiGeometry& geometry);
// A plain function pointer carries no state of its own, so the drawer gets everything through its
// arguments. With fromIndex 2 and numSegs 3 it draws segments 2, 3 and 4; with numSegs 0 it goes
// on from segment 2 to the last.
void vstlSetPlineDrawer(VstlPlineDrawer drawer);

// A new Base must declare each virtual marked override below with the same signature, or the
// instantiation does not compile. Calls that exist in just one of the interfaces therefore belong
// in the derived classes.
template <typename Base> class VstlRecordingGeometry : public Base {
public:
    // The owner and the traits are kept as references, so both must outlive the geometry.
    VstlRecordingGeometry(VstlDrawOwner& owner, VstlRecordingTraits& traits, VstlDisplayList& list,
                          double deviation);

    // Hands out the geometry's own recorder, not a copy, so a change made through it affects what
    // is recorded afterwards.
    VstlGeometryRecorder& recorder() { return recorder_; }

    void getModelToWorldTransform(PxGeMatrix3d& modelToWorld) const override;
    void getWorldToModelTransform(PxGeMatrix3d& worldToModel) const override;
    // Pushes nest and each needs its own popModelTransform: after pushing A and then B, one pop
    // leaves A in force. A missing pop would shift whatever is drawn next.
    bool pushModelTransform(const PxGeMatrix3d& matrix) override;
    bool pushModelTransform(const PxGeVector3d& normal) override;
    bool popModelTransform() override;
    PxGeMatrix3d pushPositionTransform(PxGiPositionTransformBehavior behavior,
                                       const PxGePoint3d& offset) override;
    PxGeMatrix3d pushPositionTransform(PxGiPositionTransformBehavior behavior,
                                       const PxGePoint2d& offset) override;
    PxGeMatrix3d pushScaleTransform(PxGiScaleTransformBehavior behavior,
                                    const PxGePoint3d& extents) override;
    PxGeMatrix3d pushScaleTransform(PxGiScaleTransformBehavior behavior,
                                    const PxGePoint2d& extents) override;
    PxGeMatrix3d pushOrientationTransform(PxGiOrientationTransformBehavior behavior) override;

    bool circle(const PxGePoint3d& firstPoint, const PxGePoint3d& secondPoint,
                const PxGePoint3d& thirdPoint) override;
    bool circle(const PxGePoint3d& center, double radius, const PxGeVector3d& normal) override;
    bool circularArc(const PxGePoint3d& start, const PxGePoint3d& point, const PxGePoint3d& end,
                     PxGiArcType arcType) override;
    bool circularArc(const PxGePoint3d& center, double radius, const PxGeVector3d& normal,
                     const PxGeVector3d& startVector, double sweepAngle,
                     PxGiArcType arcType) override;
    bool polyline(const PxGiPolyline& polyline) override;
    bool polyline(std::uint32_t numPoints, const PxGePoint3d* vertexList,
                  const PxGeVector3d* normal, std::intptr_t baseSubEntMarker) override;
    bool polylines(std::uint32_t numPolylines, const PxGiPolyline* polylines) override;
    bool polygon(std::uint32_t numPoints, const PxGePoint3d* vertexList) override;
    bool polyPolygon(std::uint32_t numPolygonIndices, const std::uint32_t* numPolygonPositions,
                     const PxGePoint3d* polygonPositions, const std::uint32_t* numPolygonPoints,
                     const PxGePoint3d* polygonPoints, const PxCmEntityColor* outlineColors,
                     const PxDbObjectId* outlineTypes, const PxCmEntityColor* fillColors,
                     const double* fillOpacities) override;
    bool mesh(std::uint32_t rows, std::uint32_t columns, const PxGePoint3d* vertexList,
              const PxGiEdgeData* edgeData, const PxGiFaceData* faceData,
              const PxGiVertexData* vertexData) override;
    bool shell(std::uint32_t numVertices, const PxGePoint3d* vertexList, std::uint32_t faceListSize,
               const std::int32_t* faceList, const PxGiEdgeData* edgeData,
               const PxGiFaceData* faceData, const PxGiVertexData* vertexData,
               const resbuf* resBuf) override;
    bool text(const PxGePoint3d& position, const PxGeVector3d& normal,
              const PxGeVector3d& direction, const char* message, std::int32_t length, bool raw,
              const PxGiTextStyle& textStyle) override;
    bool text(const PxGePoint3d& position, const PxGeVector3d& normal,
              const PxGeVector3d& direction, double height, double width, double oblique,
              const char* message) override;
    // The two points only fix the position and direction of an unbounded line; neither is an end
    // of it.
    bool xline(const PxGePoint3d& firstPoint, const PxGePoint3d& secondPoint) override;
    // The line ends at start only; otherPoint gives the direction and is not a second end.
    bool ray(const PxGePoint3d& start, const PxGePoint3d& otherPoint) override;
    // The arguments match those of VstlPlineDrawer, whose extra last argument is the geometry that
    // receives the segments.
    bool pline(const PxDbPolyline& polyline, std::uint32_t fromIndex,
               std::uint32_t numSegs) override;
    // The counterpart on the owner is drawNested, with the same argument and the same meaning of
    // true.
    bool draw(PxGiDrawable* drawable) override;
    bool image(const PxGiImageBGRA32& imageSource, const PxGePoint3d& position,
               const PxGeVector3d& u, const PxGeVector3d& v,
               PxGiTransparencyMode transparencyMode) override;
    // The count is a signed int, unlike the unsigned counts of the other primitives, so zero and
    // negative values can arrive here.
    bool rowOfDots(int count, const PxGePoint3d& start, const PxGeVector3d& step) override;
    // The three angles are radians in spite of "Degree" in their names: a quarter turn is about
    // 1.5708, not 90.
    bool ellipticalArc(const PxGePoint3d& center, const PxGeVector3d& normal,
                       double majorAxisLength, double minorAxisLength, double startDegreeInRads,
                       double endDegreeInRads, double tiltDegreeInRads,
                       PxGiArcType arcType) override;
    // Pairs with popClipBoundary, which returns nothing and so cannot report a stop.
    bool pushClipBoundary(PxGiClipBoundary* boundary) override;
    void popClipBoundary() override;
    bool rectangle(const PxGePoint3d& corner, const PxGeVector3d& xSide, const PxGeVector3d& ySide,
                   PxGiFillType fill) override;
    bool edge(const PxGeCurve2dPtrArray& edge) override;

protected:
    // What a primitive answers once recorded.
    bool done() const { return owner_.aborted(); }

    VstlDrawOwner& owner_;
    // Shared with the drawable, which changes it between primitives; a primitive must take its
    // snapshot when it is recorded, since later settings overwrite the values.
    VstlRecordingTraits& traits_;
    // Held by value, so a reference obtained from recorder() is valid only as long as the geometry
    // lives.
    VstlGeometryRecorder recorder_;
};

// Needs no state beyond that of the template, so it inherits the constructor and adds only the
// overrides particular to world geometry.
class VstlRecordingWorldGeometry : public VstlRecordingGeometry<PxGiWorldGeometry> {
public:
    using VstlRecordingGeometry::VstlRecordingGeometry;

    void setExtents(const PxGePoint3d* newExtents) override;
    void startAttributesSegment() override;
    void setModelToWorldTransform(const PxGeMatrix3d& modelToWorld) override;
};

// Keeps the viewport because points given in eye or display coordinates mean nothing without it,
// while the list holds world coordinates.
class VstlRecordingViewportGeometry : public VstlRecordingGeometry<PxGiViewportGeometry> {
public:
    VstlRecordingViewportGeometry(VstlDrawOwner& owner, VstlRecordingTraits& traits,
                                  VstlDisplayList& list, double deviation,
                                  const PxGiViewport& viewport);

    bool polylineEye(std::uint32_t numPoints, const PxGePoint3d* points) override;
    bool polygonEye(std::uint32_t numPoints, const PxGePoint3d* points) override;
    bool polylineDc(std::uint32_t numPoints, const PxGePoint3d* points) override;
    bool polygonDc(std::uint32_t numPoints, const PxGePoint3d* points) override;

private:
    // The closed flag tells a polygon from a polyline, so one helper can serve both calls for eye
    // coordinates.
    bool eyePoints(std::uint32_t numPoints, const PxGePoint3d* points, bool closed);
    // Does for display coordinates what eyePoints does for eye coordinates.
    bool displayPoints(std::uint32_t numPoints, const PxGePoint3d* points, bool closed);

    // A reference, so the viewport must outlive the geometry.
    const PxGiViewport& viewport_;
};
