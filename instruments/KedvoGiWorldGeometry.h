// World geometry that draws nothing: every primitive an entity emits prints its call line
// and, when parameter values are shown, one line per value it was given.
#pragma once

#include "PxGiWorldGeometry.h"

// Takes the place of a display when an entity draws itself: the entity calls these overrides as it
// would for real graphics, and the calls turn into printed text. The members fall into model
// transform pushes and pops, drawing primitives, and clip, extents and attribute calls. No data
// member is declared here, so whatever has to last between a push and its pop is not kept in this
// class. Two overrides are complete in the header and leave no output: rectangle reports success
// and startAttributesSegment does nothing.
class KedvoGiWorldGeometry : public PxGiWorldGeometry {
    PXRX_DECLARE_MEMBERS(KedvoGiWorldGeometry)

    KedvoGiWorldGeometry() = default;
    ~KedvoGiWorldGeometry() override;

    // The matrix goes out through the reference argument, as there is no return value to signal a
    // failure with.
    void getModelToWorldTransform(PxGeMatrix3d& modelToWorld) const override;
    void getWorldToModelTransform(PxGeMatrix3d& worldToModel) const override;
    // popModelTransform takes no argument, so a pop can only refer to the latest push; pushes of
    // either overload and pops have to pair up in nested order.
    bool pushModelTransform(const PxGeMatrix3d& matrix) override;
    bool pushModelTransform(const PxGeVector3d& normal) override;
    bool popModelTransform() override;
    // Unlike the model transform pushes, these return a matrix, not a bool. The type of the second
    // argument alone picks the overload.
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
    // arcType comes last in both overloads, so a call may leave it out and get kPxGiArcSimple. C++
    // takes a default argument from the static type the call is made through, so a default changed
    // only here would not reach calls made through the base class.
    bool circularArc(const PxGePoint3d& start, const PxGePoint3d& point, const PxGePoint3d& end,
                     PxGiArcType arcType = kPxGiArcSimple) override;
    bool circularArc(const PxGePoint3d& center, double radius, const PxGeVector3d& normal,
                     const PxGeVector3d& startVector, double sweepAngle,
                     PxGiArcType arcType = kPxGiArcSimple) override;
    bool polyline(const PxGiPolyline& polyline) override;
    // normal is a pointer so that it can be absent and has to be tested before it is read;
    // baseSubEntMarker is signed, which lets -1 be its default.
    bool polyline(std::uint32_t numPoints, const PxGePoint3d* vertexList,
                  const PxGeVector3d* normal = nullptr,
                  std::intptr_t baseSubEntMarker = -1) override;
    bool polylines(std::uint32_t numPolylines, const PxGiPolyline* polylines) override;
    bool polygon(std::uint32_t numPoints, const PxGePoint3d* vertexList) override;
    // The last four arrays default to null independently of each other, so each needs its own
    // test: a caller can give fillColors and still pass nullptr for both outline arrays.
    bool polyPolygon(std::uint32_t numPolygonIndices, const std::uint32_t* numPolygonPositions,
                     const PxGePoint3d* polygonPositions, const std::uint32_t* numPolygonPoints,
                     const PxGePoint3d* polygonPoints,
                     const PxCmEntityColor* outlineColors = nullptr,
                     const PxDbObjectId* outlineTypes = nullptr,
                     const PxCmEntityColor* fillColors = nullptr,
                     const double* fillOpacities = nullptr) override;
    // No vertex count is passed: the length of vertexList follows from rows and columns, 3 by 4
    // giving 12 points.
    bool mesh(std::uint32_t rows, std::uint32_t columns, const PxGePoint3d* vertexList,
              const PxGiEdgeData* edgeData = nullptr, const PxGiFaceData* faceData = nullptr,
              const PxGiVertexData* vertexData = nullptr) override;
    bool shell(std::uint32_t numVertices, const PxGePoint3d* vertexList, std::uint32_t faceListSize,
               const std::int32_t* faceList, const PxGiEdgeData* edgeData = nullptr,
               const PxGiFaceData* faceData = nullptr, const PxGiVertexData* vertexData = nullptr,
               const resbuf* resBuf = nullptr) override;
    // Here the message comes with a length; the overload below gets the bare pointer, so there the
    // terminating zero is the only end mark.
    bool text(const PxGePoint3d& position, const PxGeVector3d& normal,
              const PxGeVector3d& direction, const char* message, std::int32_t length, bool raw,
              const PxGiTextStyle& textStyle) override;
    bool text(const PxGePoint3d& position, const PxGeVector3d& normal,
              const PxGeVector3d& direction, double height, double width, double oblique,
              const char* message) override;
    bool xline(const PxGePoint3d& firstPoint, const PxGePoint3d& secondPoint) override;
    bool ray(const PxGePoint3d& start, const PxGePoint3d& otherPoint) override;
    bool pline(const PxDbPolyline& polyline, std::uint32_t fromIndex = 0,
               std::uint32_t numSegs = 0) override;
    // The nested drawable is not drawn; true keeps the caller from drawing further ones.
    bool draw(PxGiDrawable* drawable) override;
    bool image(const PxGiImageBGRA32& imageSource, const PxGePoint3d& position,
               const PxGeVector3d& u, const PxGeVector3d& v,
               PxGiTransparencyMode transparencyMode = kPxGiTransparency8Bit) override;
    bool rowOfDots(int count, const PxGePoint3d& start, const PxGeVector3d& step) override;
    bool ellipticalArc(const PxGePoint3d& center, const PxGeVector3d& normal,
                       double majorAxisLength, double minorAxisLength, double startDegreeInRads,
                       double endDegreeInRads, double tiltDegreeInRads,
                       PxGiArcType arcType = kPxGiArcSimple) override;
    bool pushClipBoundary(PxGiClipBoundary* boundary) override;
    void popClipBoundary() override;
    // worldLine and pointList keep the host's: they come here as two-point polylines.
    // A rectangle is neither printed nor drawn.
    bool rectangle(const PxGePoint3d&, const PxGeVector3d&, const PxGeVector3d&,
                   PxGiFillType) override {
        // A caller that checks the result carries on as if the rectangle had been drawn, and the
        // printed record shows no trace of it.
        return true;
    }
    bool edge(const PxGeCurve2dPtrArray& edge) override;

    void setExtents(const PxGePoint3d* newExtents) override;
    // The start of a segment leaves no line, so the calls before and after it run together in the
    // printed record.
    void startAttributesSegment() override {}
    void setModelToWorldTransform(const PxGeMatrix3d& modelToWorld) override;
};
