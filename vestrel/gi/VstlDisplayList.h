// A display list: what a drawable drew, as primitives in world coordinates, each with the
// traits it was drawn with. Recorded by VstlRecordingWorldDraw; read for extents, picking
// and SVG export.
#pragma once

#include "PxCmEntityColor.h"
#include "PxDb.h"
#include "PxDbObjectId.h"
#include "PxGeBoundBlock3d.h"
#include "PxGePoint2d.h"
#include "PxGi.h"
#include "PxGiImageBGRA32.h"

#include <cstdint>
#include <string>
#include <vector>

struct VstlPrimitiveTraits {
    // By-block colours are resolved while drawing nested drawables; by-layer is kept.
    PxCmEntityColor color = PxCmEntityColor(PxCmEntityColor::kByLayer);
    PxDbObjectId layerId;
    PxDbObjectId linetypeId;
    PxDb::LineWeight lineWeight = PxDb::kLnWtByLayer;
    PxGiFillType fillType = kPxGiFillNever;
    double thickness = 0.0;
    double linetypeScale = 1.0;
    std::intptr_t selectionMarker = 0;
    // 255 opaque, 0 clear.
    std::uint8_t alpha = 255;
};

// An elliptical or circular arc, exact under any affine transform: the points
// center + cos(t) * majorAxis + sin(t) * minorAxis for t from startAngle to
// startAngle + sweepAngle. A circle has perpendicular axes of equal length.
struct VstlArcCurve {
    PxGePoint3d center;
    PxGeVector3d majorAxis;
    PxGeVector3d minorAxis;
    double startAngle = 0.0;
    double sweepAngle = 0.0;
    PxGiArcType arcType = kPxGiArcSimple;

    PxGePoint3d pointAt(double angle) const;
    bool isClosedCurve() const;
    // The arc closed as its arc type says (sector, chord), or a full turn.
    bool isClosedShape() const { return isClosedCurve() || arcType != kPxGiArcSimple; }
};

// A text: the local point (s, t) (s along the baseline, t up, in text-size units) lies at
// position + s * xAxis + t * yAxis. Width factor and obliquing are applied to s before.
struct VstlTextData {
    std::string text;
    std::string fontName;
    PxGePoint3d position;
    PxGeVector3d xAxis;
    PxGeVector3d yAxis;
    double height = 1.0;
    double widthFactor = 1.0;
    double obliquingAngle = 0.0;
};

struct VstlImageData {
    std::uint32_t width = 0;
    std::uint32_t height = 0;
    std::vector<PxGiPixelBGRA32> pixels;
    PxGiTransparencyMode transparencyMode = kPxGiTransparency8Bit;
};

// A clip boundary in force while primitives were drawn: a polygon in the XY plane of its clip
// space, clipping along that space's Z axis. Front and back clipping are not kept.
struct VstlClipRegion {
    PxGeMatrix3d worldToClip;
    PxGeMatrix3d clipToWorld;
    std::vector<PxGePoint2d> polygon;
    // The polygon's corners in world coordinates.
    std::vector<PxGePoint3d> boundary;
    // The region this one was pushed inside; -1 for none.
    int parent = -1;

    // True when the point, moved along the clip Z axis onto the boundary's plane, is inside.
    bool contains(const PxGePoint3d& worldPoint) const;
    // The part of the box inside the region's prism (as a box); empty when none is.
    PxGeBoundBlock3d clip(const PxGeBoundBlock3d& box) const;
};

enum class VstlPrimitiveKind {
    // Open polyline through points.
    kPolyline,
    // Closed contours (sizes in contourSizes; later contours are holes), filled by the fill
    // type, outlined unless outlined is false.
    kPolygon,
    // arc; points holds its tessellation, closed as drawn.
    kArc,
    // text; points holds the corners of its box.
    kText,
    // points[0] the start, points[1] a second point on it.
    kRay,
    kXline,
    // points: the four corners (origin, +u, +u+v, +v); the pixels in image.
    kImage,
};

struct VstlPrimitive {
    VstlPrimitiveKind kind = VstlPrimitiveKind::kPolyline;
    VstlPrimitiveTraits traits;
    std::vector<PxGePoint3d> points;
    std::vector<std::uint32_t> contourSizes;
    bool outlined = true;
    // Polylines: segment i is picked with marker segmentMarkerBase + i; -1 uses the traits.
    std::intptr_t segmentMarkerBase = -1;
    // The thickness along the primitive's normal, in world coordinates.
    PxGeVector3d extrusion;
    VstlArcCurve arc;
    VstlTextData text;
    VstlImageData image;
    // The clip region in force (an index into the list's clipRegions); -1 for none.
    int clip = -1;
};

class VstlDisplayList {
public:
    // The drawable's id when it is a database object; null otherwise.
    PxDbObjectId id;
    std::vector<VstlPrimitive> primitives;
    std::vector<VstlClipRegion> clipRegions;
    // Extents the drawable declared with setExtents, in world coordinates.
    PxGeBoundBlock3d declaredExtents;
    // Where a block reference's attributes begin (an index into primitives), when they do.
    std::size_t attributesStart = 0;
    bool hasAttributesSegment = false;

    bool isEmpty() const { return primitives.empty() && declaredExtents.isEmpty(); }
    void clear();
    // The box of every primitive but rays and construction lines, extrusions included, and of
    // the declared extents; exact for arcs, cut to the clip regions' boxes. Empty when there
    // is nothing finite.
    PxGeBoundBlock3d extents() const;
    // True when the point lies inside every clip region the primitive was drawn in.
    bool isInsideClip(const VstlPrimitive& primitive, const PxGePoint3d& worldPoint) const;
};

// The box of all the lists' extents.
PxGeBoundBlock3d vstlExtentsOf(const std::vector<VstlDisplayList>& lists);
