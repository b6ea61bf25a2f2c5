// The primitives a drawable emits, shared by world and viewport geometry. Points are in the
// drawable's model coordinates: the model transforms pushed map them to the world. A
// primitive answers true when the drawing is to stop (the regeneration was aborted), false
// otherwise; the push operations answer true when the transform was pushed.
#pragma once

#include "PxGeCurve2d.h"
#include "PxGeMatrix3d.h"
#include "PxGePoint2d.h"
#include "PxGi.h"
#include "PxRxObject.h"

#include <cstdint>

class PxCmEntityColor;
class PxDbObjectId;
class PxDbPolyline;
class PxGiDrawable;
class PxGiEdgeData;
class PxGiFaceData;
class PxGiImageBGRA32;
class PxGiPolyline;
class PxGiTextStyle;
class PxGiVertexData;
struct PxGiClipBoundary;
struct resbuf;

class PxGiGeometry : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxGiGeometry)

    virtual void getModelToWorldTransform(PxGeMatrix3d& modelToWorld) const = 0;
    virtual void getWorldToModelTransform(PxGeMatrix3d& worldToModel) const = 0;
    // Composes the matrix with the current model transform (the new transform acts first).
    virtual bool pushModelTransform(const PxGeMatrix3d& matrix) = 0;
    // The coordinate system of the plane with this normal (arbitrary axes, origin kept).
    virtual bool pushModelTransform(const PxGeVector3d& normal) = 0;
    virtual bool popModelTransform() = 0;
    // These three push the transform they answer; pop it with popModelTransform.
    virtual PxGeMatrix3d pushPositionTransform(PxGiPositionTransformBehavior behavior,
                                               const PxGePoint3d& offset) = 0;
    virtual PxGeMatrix3d pushPositionTransform(PxGiPositionTransformBehavior behavior,
                                               const PxGePoint2d& offset) = 0;
    // Scales by the extents' coordinates.
    virtual PxGeMatrix3d pushScaleTransform(PxGiScaleTransformBehavior behavior,
                                            const PxGePoint3d& extents) = 0;
    virtual PxGeMatrix3d pushScaleTransform(PxGiScaleTransformBehavior behavior,
                                            const PxGePoint2d& extents) = 0;
    virtual PxGeMatrix3d pushOrientationTransform(PxGiOrientationTransformBehavior behavior) = 0;

    virtual bool circle(const PxGePoint3d& firstPoint, const PxGePoint3d& secondPoint,
                        const PxGePoint3d& thirdPoint) = 0;
    virtual bool circle(const PxGePoint3d& center, double radius, const PxGeVector3d& normal) = 0;
    // From the first through the second to the third point.
    virtual bool circularArc(const PxGePoint3d& start, const PxGePoint3d& point,
                             const PxGePoint3d& end, PxGiArcType arcType = kPxGiArcSimple) = 0;
    // Counter-clockwise about the normal from the start vector by the sweep angle (radians).
    virtual bool circularArc(const PxGePoint3d& center, double radius, const PxGeVector3d& normal,
                             const PxGeVector3d& startVector, double sweepAngle,
                             PxGiArcType arcType = kPxGiArcSimple) = 0;
    virtual bool polyline(const PxGiPolyline& polyline) = 0;
    // baseSubEntMarker -1 for none; otherwise segment i has the marker baseSubEntMarker + i.
    virtual bool polyline(std::uint32_t numPoints, const PxGePoint3d* vertexList,
                          const PxGeVector3d* normal = nullptr,
                          std::intptr_t baseSubEntMarker = -1) = 0;
    virtual bool polylines(std::uint32_t numPolylines, const PxGiPolyline* polylines) = 0;
    // A closed polygon, filled when the fill type is kPxGiFillAlways.
    virtual bool polygon(std::uint32_t numPoints, const PxGePoint3d* vertexList) = 0;
    // numPolygonIndices polygons; polygon i has numPolygonPoints[i] points, taken in turn from
    // polygonPoints, and is drawn at numPolygonPositions[i] positions (offsets), taken in turn
    // from polygonPositions. The per-polygon arrays outlineColors, outlineTypes (linetype
    // ids), fillColors and fillOpacities (0 clear to 1 opaque) may be null: the traits apply.
    virtual bool
    polyPolygon(std::uint32_t numPolygonIndices, const std::uint32_t* numPolygonPositions,
                const PxGePoint3d* polygonPositions, const std::uint32_t* numPolygonPoints,
                const PxGePoint3d* polygonPoints, const PxCmEntityColor* outlineColors = nullptr,
                const PxDbObjectId* outlineTypes = nullptr,
                const PxCmEntityColor* fillColors = nullptr,
                const double* fillOpacities = nullptr) = 0;
    // rows by columns vertices, row by row; faces row by row.
    virtual bool mesh(std::uint32_t rows, std::uint32_t columns, const PxGePoint3d* vertexList,
                      const PxGiEdgeData* edgeData = nullptr,
                      const PxGiFaceData* faceData = nullptr,
                      const PxGiVertexData* vertexData = nullptr) = 0;
    // The face list holds, for each face, its vertex count followed by its vertex indices; a
    // negative count makes the loop a hole of the face before it.
    virtual bool shell(std::uint32_t numVertices, const PxGePoint3d* vertexList,
                       std::uint32_t faceListSize, const std::int32_t* faceList,
                       const PxGiEdgeData* edgeData = nullptr,
                       const PxGiFaceData* faceData = nullptr,
                       const PxGiVertexData* vertexData = nullptr,
                       const resbuf* resBuf = nullptr) = 0;
    // length -1 for the whole text; raw texts are drawn without control-code translation.
    virtual bool text(const PxGePoint3d& position, const PxGeVector3d& normal,
                      const PxGeVector3d& direction, const char* message, std::int32_t length,
                      bool raw, const PxGiTextStyle& textStyle) = 0;
    virtual bool text(const PxGePoint3d& position, const PxGeVector3d& normal,
                      const PxGeVector3d& direction, double height, double width, double oblique,
                      const char* message) = 0;
    // An infinite line through both points.
    virtual bool xline(const PxGePoint3d& firstPoint, const PxGePoint3d& secondPoint) = 0;
    // A half line from the start through the other point.
    virtual bool ray(const PxGePoint3d& start, const PxGePoint3d& otherPoint) = 0;
    // numSegs segments of the lightweight polyline from the vertex fromIndex (0: all).
    virtual bool pline(const PxDbPolyline& polyline, std::uint32_t fromIndex = 0,
                       std::uint32_t numSegs = 0) = 0;
    // Draws a nested drawable under the current transform and traits.
    virtual bool draw(PxGiDrawable* drawable) = 0;
    // The image fills the parallelogram position, position + u, position + u + v,
    // position + v; u runs along the pixel rows, v up the columns.
    virtual bool image(const PxGiImageBGRA32& imageSource, const PxGePoint3d& position,
                       const PxGeVector3d& u, const PxGeVector3d& v,
                       PxGiTransparencyMode transparencyMode = kPxGiTransparency8Bit) = 0;
    // count points from start, each step further.
    virtual bool rowOfDots(int count, const PxGePoint3d& start, const PxGeVector3d& step) = 0;
    // Angles in radians; the major axis is turned by the tilt from the plane's X axis.
    virtual bool ellipticalArc(const PxGePoint3d& center, const PxGeVector3d& normal,
                               double majorAxisLength, double minorAxisLength,
                               double startDegreeInRads, double endDegreeInRads,
                               double tiltDegreeInRads, PxGiArcType arcType = kPxGiArcSimple) = 0;
    virtual bool pushClipBoundary(PxGiClipBoundary* boundary) = 0;
    virtual void popClipBoundary() = 0;
    // A line given in world coordinates.
    virtual bool worldLine(const PxGePoint3d points[2]);
    // Single points; normals and markers are optional, one per point.
    virtual bool pointList(std::uint32_t numPoints, const PxGePoint3d* positions,
                           const PxGeVector3d* normals = nullptr,
                           const std::intptr_t* subEntMarkers = nullptr);
    // The parallelogram corner, corner + xSide, corner + xSide + ySide, corner + ySide:
    // filled (kPxGiFillAlways) or as a closed outline (kPxGiFillNever).
    virtual bool rectangle(const PxGePoint3d& corner, const PxGeVector3d& xSide,
                           const PxGeVector3d& ySide, PxGiFillType fill) = 0;
    // A closed boundary of 2D curves in the model's XY plane, filled by the fill type.
    virtual bool edge(const PxGeCurve2dPtrArray& edge) = 0;
};
