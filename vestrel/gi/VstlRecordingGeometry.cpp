/*
 * Implements the geometry calls of world and viewport draws by reducing each shape to the few
 * primitives the recorder knows. Shapes come in model coordinates, and the recorder places them
 * and stamps them with the current traits; some calls then overwrite traits on the primitive just
 * recorded, which leaves the drawable's own traits alone. Missing or degenerate input is mostly
 * skipped and the call still ends in done(), whose true result polylines() takes as a request to
 * stop. Eye and display points of viewport draws go through the view instead of the model
 * transform.
 */
#include "gi/VstlRecordingGeometry.h"

#include "PxGe.h"
#include "PxGiEdgeData.h"
#include "PxGiFaceData.h"
#include "PxGiImageBGRA32.h"
#include "PxGiPolyline.h"
#include "PxGiTextStyle.h"
#include "PxGiViewport.h"
#include "gi/VstlRecordingTraits.h"

#include <cmath>
#include <set>
#include <utility>

namespace {

// Null until a drawer is set, and shared by all geometries; pline() records nothing without it.
VstlPlineDrawer gPlineDrawer = nullptr;

// Lets callers pass a zero vector as a normal and still get a usable plane, the XY plane.
PxGeVector3d unitNormal(const PxGeVector3d& normal) {
    return normal.isZeroLength() ? PxGeVector3d::kZAxis : normal.normal();
}

// The first axis of the plane with this normal (the arbitrary-axis choice).
PxGeVector3d planeXAxis(const PxGeVector3d& normal) {
    // Taken from planeToWorld() so that shapes without a direction of their own line up with the
    // frame pushModelTransform() sets for the same normal.
    PxGePoint3d origin;
    PxGeVector3d xAxis, yAxis, zAxis;
    PxGeMatrix3d::planeToWorld(normal).getCoordSystem(origin, xAxis, yAxis, zAxis);
    return xAxis.normal();
}

// Builds the arc from two perpendicular axes of equal length, the first towards the start. Radius
// 2 about Z from the X direction with a sweep of -pi/2 gives axes (2, 0, 0) and (0, -2, 0) and a
// sweep of pi/2, so the arc ends at (0, -2, 0).
VstlArcCurve circleArc(const PxGePoint3d& center, double radius, const PxGeVector3d& normal,
                       const PxGeVector3d& startDirection, double sweep, PxGiArcType arcType) {
    const PxGeVector3d z = unitNormal(normal);
    // A start direction that leans out of the plane is flattened into it. If nothing remains,
    // because it was zero or parallel to the normal, the plane's own X axis is used.
    PxGeVector3d x = startDirection.orthoProject(z);
    x = x.isZeroLength() ? planeXAxis(z) : x.normal();
    VstlArcCurve arc;
    arc.center = center;
    arc.majorAxis = x * std::fabs(radius);
    arc.minorAxis = z.crossProduct(x) * std::fabs(radius);
    // A clockwise sweep runs counter-clockwise about the other side.
    if (sweep < 0.0)
        arc.minorAxis.negate();
    // The sign already went into the minor axis, and more than a full turn would only retrace the
    // circle.
    arc.sweepAngle = std::min(std::fabs(sweep), PxGe::kTwoPi);
    arc.arcType = arcType;
    return arc;
}

// The circle through three points; false when they are (nearly) on one line.
bool circumcircle(const PxGePoint3d& p1, const PxGePoint3d& p2, const PxGePoint3d& p3,
                  PxGePoint3d& center, PxGeVector3d& normal) {
    // Working relative to p3 reduces the problem to two vectors, with p3 added back at the end.
    const PxGeVector3d a = p1 - p3;
    const PxGeVector3d b = p2 - p3;
    const PxGeVector3d axb = a.crossProduct(b);
    const double denominator = 2.0 * axb.lengthSqrd();
    // The limit grows with both side lengths, so the test depends on the angle between the sides
    // and not on the size of the triangle. Coincident points make the left side zero, which is why
    // the comparison includes equality.
    if (denominator <= 1e-24 * a.lengthSqrd() * b.lengthSqrd())
        return false;
    // For (1, 0, 0), (0, 1, 0) and (-1, 0, 0), a is (2, 0, 0), b is (1, 1, 0) and axb is (0, 0,
    // 2). That makes u (0, 4, 0) and the denominator 8, so the centre is p3 + (1, 0, 0), the
    // origin.
    const PxGeVector3d u = b * a.lengthSqrd() - a * b.lengthSqrd();
    center = p3 + u.crossProduct(axb) / denominator;
    // Going from p1 through p2 to p3 is counter-clockwise about the normal.
    normal = (p2 - p1).crossProduct(p3 - p2).normal();
    return true;
}

// Without a counts array each polygon is placed once.
std::uint32_t countOf(std::uint32_t index, const std::uint32_t* counts) {
    return counts == nullptr ? 1 : counts[index];
}

// The traits of a mesh or shell edge or face from its data arrays.
template <typename Data>
void applyElementData(VstlPrimitive& primitive, const Data* data, std::size_t index) {
    // Without data, or without one of its arrays, the primitive keeps what the snapshot of the
    // current traits gave it.
    if (data == nullptr)
        return;
    if (data->colors() != nullptr)
        primitive.traits.color = PxCmEntityColor::fromColorIndex(data->colors()[index]);
    // Applied after the indexed colours, so a true colour wins when both arrays are given.
    if (data->trueColors() != nullptr)
        primitive.traits.color = data->trueColors()[index];
    if (data->layerIds() != nullptr)
        primitive.traits.layerId = data->layerIds()[index];
    if (data->selectionMarkers() != nullptr)
        primitive.traits.selectionMarker = data->selectionMarkers()[index];
}

// An element is hidden only when its entry says so; missing data or a missing visibility array
// means visible.
template <typename Data> bool isElementVisible(const Data* data, std::size_t index) {
    return data == nullptr || data->visibility() == nullptr ||
           data->visibility()[index] != kPxGiInvisible;
}

// A loop of a shell's face list: its vertex indices, and whether it is a hole.
struct FaceLoop {
    std::vector<std::int32_t> vertices;
    bool hole = false;
};

// False when the list is malformed (bad count, index out of range, leading hole).
bool parseFaceList(std::uint32_t numVertices, std::uint32_t faceListSize,
                   const std::int32_t* faceList, std::vector<FaceLoop>& loops) {
    // The list is a run of loops, each a count followed by that many vertex indices, with a
    // negative count for a hole in the face before it. {4, 0, 1, 2, 3, -3, 4, 5, 6} is a
    // four-sided face with a triangular hole and needs at least 7 vertices.
    std::uint32_t position = 0;
    while (position < faceListSize) {
        const std::int32_t count = faceList[position++];
        const std::uint32_t size = static_cast<std::uint32_t>(count < 0 ? -count : count);
        // Comparing with what is left of the list, instead of adding size to position, cannot
        // overflow, since position never exceeds faceListSize here.
        if (size == 0 || size > faceListSize - position || (count < 0 && loops.empty()))
            return false;
        FaceLoop loop;
        loop.hole = count < 0;
        for (std::uint32_t i = 0; i < size; ++i) {
            const std::int32_t vertex = faceList[position++];
            // Checked here so that shell() can index the vertex list without further tests. The
            // loops read so far stay in the output, and the caller must ignore them.
            if (vertex < 0 || static_cast<std::uint32_t>(vertex) >= numVertices)
                return false;
            loop.vertices.push_back(vertex);
        }
        loops.push_back(std::move(loop));
    }
    return true;
}

void addEdgeOnce(VstlGeometryRecorder& recorder,
                 std::set<std::pair<std::int32_t, std::int32_t>>& drawn,
                 const PxGePoint3d* vertices, std::int32_t from, std::int32_t to,
                 const PxGiEdgeData* edgeData, std::size_t edgeIndex) {
    // Tested before the edge is noted as drawn, so an edge hidden in one loop can still be drawn
    // by a neighbouring loop that shows it.
    if (!isElementVisible(edgeData, edgeIndex))
        return;
    // Ordering the two indices makes 3 to 7 and 7 to 3 the same key, so an edge shared by two
    // faces is recorded once, with the data of its first visible use.
    if (!drawn.insert(std::minmax(from, to)).second)
        return;
    const PxGePoint3d points[2] = {vertices[from], vertices[to]};
    // Base marker -1 makes a pick report the traits' selection marker, which the edge data may
    // replace on the next line.
    recorder.polyline(2, points, nullptr, -1);
    applyElementData(recorder.displayList().primitives.back(), edgeData, edgeIndex);
    // Linetypes are set here and not in applyElementData(), which serves faces as well.
    if (edgeData != nullptr && edgeData->linetypeIds() != nullptr)
        recorder.displayList().primitives.back().traits.linetypeId =
            edgeData->linetypeIds()[edgeIndex];
}

// The optional per-polygon arrays of a poly-polygon.
struct PolygonStyles {
    // Each array may be null and is indexed by polygon, so all placements of one polygon look the
    // same.
    const PxCmEntityColor* outlineColors;
    const PxDbObjectId* outlineTypes;
    const PxCmEntityColor* fillColors;
    const double* fillOpacities;
};

// A fill in the polygon's fill colour when it has one, then the outline.
void recordPlacedPolygon(VstlGeometryRecorder& recorder, const std::vector<PxGePoint3d>& points,
                         const PolygonStyles& styles, std::uint32_t index) {
    const std::uint32_t size = static_cast<std::uint32_t>(points.size());
    if (styles.fillColors != nullptr) {
        // The fill is a primitive of its own without an outline, so fill and outline can differ in
        // colour. Its traits are finished before the next polygon is recorded.
        VstlPrimitive& fill = recorder.polygon({size}, points.data(), false);
        fill.traits.color = styles.fillColors[index];
        fill.traits.fillType = kPxGiFillAlways;
        if (styles.fillOpacities != nullptr)
            fill.traits.alpha = static_cast<std::uint8_t>(
                std::lround(std::clamp(styles.fillOpacities[index], 0.0, 1.0) * 255.0));
    }
    VstlPrimitive& outline = recorder.polygon({size}, points.data(), true);
    // The separate fill has done the filling, and filling again would cover it with the outline's
    // colour. Without fill colours the polygon keeps the current fill type.
    if (styles.fillColors != nullptr)
        outline.traits.fillType = kPxGiFillNever;
    if (styles.outlineColors != nullptr)
        outline.traits.color = styles.outlineColors[index];
    if (styles.outlineTypes != nullptr)
        outline.traits.linetypeId = styles.outlineTypes[index];
}

} // namespace

void vstlSetPlineDrawer(VstlPlineDrawer drawer) {
    gPlineDrawer = drawer;
}

template <typename Base>
VstlRecordingGeometry<Base>::VstlRecordingGeometry(VstlDrawOwner& owner,
                                                   VstlRecordingTraits& traits,
                                                   VstlDisplayList& list, double deviation)
    : owner_(owner), traits_(traits), recorder_(list, traits, deviation) {}

template <typename Base>
void VstlRecordingGeometry<Base>::getModelToWorldTransform(PxGeMatrix3d& modelToWorld) const {
    modelToWorld = recorder_.modelToWorld();
}

template <typename Base>
void VstlRecordingGeometry<Base>::getWorldToModelTransform(PxGeMatrix3d& worldToModel) const {
    worldToModel = recorder_.worldToModel();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::pushModelTransform(const PxGeMatrix3d& matrix) {
    recorder_.pushTransform(matrix);
    return true;
}

template <typename Base>
bool VstlRecordingGeometry<Base>::pushModelTransform(const PxGeVector3d& normal) {
    // Points that follow are read in the coordinates of the plane with this normal.
    recorder_.pushTransform(PxGeMatrix3d::planeToWorld(unitNormal(normal)));
    return true;
}

template <typename Base> bool VstlRecordingGeometry<Base>::popModelTransform() {
    return recorder_.popTransform();
}

template <typename Base>
PxGeMatrix3d VstlRecordingGeometry<Base>::pushPositionTransform(PxGiPositionTransformBehavior,
                                                                const PxGePoint3d& offset) {
    const PxGeMatrix3d transform = PxGeMatrix3d::translation(offset.asVector());
    // The same model-space shift serves every behaviour. The caller gets back just this step, not
    // the combined transform, and undoes it with popModelTransform().
    recorder_.pushTransform(transform);
    return transform;
}

template <typename Base>
PxGeMatrix3d
VstlRecordingGeometry<Base>::pushPositionTransform(PxGiPositionTransformBehavior behavior,
                                                   const PxGePoint2d& offset) {
    return pushPositionTransform(behavior, PxGePoint3d(offset.x, offset.y, 0.0));
}

template <typename Base>
PxGeMatrix3d VstlRecordingGeometry<Base>::pushScaleTransform(PxGiScaleTransformBehavior,
                                                             const PxGePoint3d& extents) {
    const PxGeMatrix3d transform =
        PxGeMatrix3d::scaling(PxGeScale3d(extents.x, extents.y, extents.z));
    recorder_.pushTransform(transform);
    return transform;
}

template <typename Base>
PxGeMatrix3d VstlRecordingGeometry<Base>::pushScaleTransform(PxGiScaleTransformBehavior behavior,
                                                             const PxGePoint2d& extents) {
    // A Z factor of 1 keeps depths as they are and does not flatten the model space, which would
    // make the transform singular.
    return pushScaleTransform(behavior, PxGePoint3d(extents.x, extents.y, 1.0));
}

template <typename Base>
PxGeMatrix3d
VstlRecordingGeometry<Base>::pushOrientationTransform(PxGiOrientationTransformBehavior) {
    // Nothing turns, but an entry is still pushed so that the caller's matching pop removes this
    // one and not the transform beneath it.
    recorder_.pushTransform(PxGeMatrix3d::kIdentity);
    return PxGeMatrix3d::kIdentity;
}

template <typename Base>
bool VstlRecordingGeometry<Base>::circle(const PxGePoint3d& firstPoint,
                                         const PxGePoint3d& secondPoint,
                                         const PxGePoint3d& thirdPoint) {
    PxGePoint3d center;
    PxGeVector3d normal;
    // Three points on one line have no circle, so nothing is recorded.
    if (!circumcircle(firstPoint, secondPoint, thirdPoint, center, normal))
        return done();
    return circle(center, center.distanceTo(firstPoint), normal);
}

template <typename Base>
bool VstlRecordingGeometry<Base>::circle(const PxGePoint3d& center, double radius,
                                         const PxGeVector3d& normal) {
    // The empty start vector leaves it to circleArc() to begin at the plane's X axis.
    recorder_.arc(circleArc(center, radius, normal, PxGeVector3d(), PxGe::kTwoPi, kPxGiArcSimple),
                  unitNormal(normal));
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::circularArc(const PxGePoint3d& start, const PxGePoint3d& point,
                                              const PxGePoint3d& end, PxGiArcType arcType) {
    PxGePoint3d center;
    PxGeVector3d normal;
    // With the points on one line the arc becomes the straight segment from start to end, whatever
    // the arc type.
    if (!circumcircle(start, point, end, center, normal)) {
        const PxGePoint3d line[2] = {start, end};
        return polyline(2, line, nullptr, -1);
    }
    const PxGeVector3d startVector = start - center;
    // The normal is chosen so that the path through the middle point is counter-clockwise, which
    // makes this angle go the right way round. From (1, 0, 0) through (0, -1, 0) to (0, 1, 0) the
    // normal is -Z and the sweep is 3 pi / 2. A zero angle is taken as a full turn below.
    const double sweep = startVector.angleTo(end - center, normal);
    return circularArc(center, startVector.length(), normal, startVector,
                       sweep == 0.0 ? PxGe::kTwoPi : sweep, arcType);
}

template <typename Base>
bool VstlRecordingGeometry<Base>::circularArc(const PxGePoint3d& center, double radius,
                                              const PxGeVector3d& normal,
                                              const PxGeVector3d& startVector, double sweepAngle,
                                              PxGiArcType arcType) {
    recorder_.arc(circleArc(center, radius, normal, startVector, sweepAngle, arcType),
                  unitNormal(normal));
    return done();
}

template <typename Base> bool VstlRecordingGeometry<Base>::polyline(const PxGiPolyline& polyline) {
    // The parameter hides the method of the same name, hence the explicit this.
    return this->polyline(polyline.points(), polyline.vertexList(), polyline.normal(),
                          polyline.baseSubEntMarker());
}

template <typename Base>
bool VstlRecordingGeometry<Base>::polyline(std::uint32_t numPoints, const PxGePoint3d* vertexList,
                                           const PxGeVector3d* normal,
                                           std::intptr_t baseSubEntMarker) {
    recorder_.polyline(numPoints, vertexList, normal, baseSubEntMarker);
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::polylines(std::uint32_t numPolylines,
                                            const PxGiPolyline* polylines) {
    // A null array draws nothing, and the first polyline that asks to stop ends the loop.
    for (std::uint32_t i = 0; polylines != nullptr && i < numPolylines; ++i) {
        if (polyline(polylines[i]))
            return true;
    }
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::polygon(std::uint32_t numPoints, const PxGePoint3d* vertexList) {
    if (numPoints > 0 && vertexList != nullptr)
        recorder_.polygon({numPoints}, vertexList, true);
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::polyPolygon(
    std::uint32_t numPolygonIndices, const std::uint32_t* numPolygonPositions,
    const PxGePoint3d* polygonPositions, const std::uint32_t* numPolygonPoints,
    const PxGePoint3d* polygonPoints, const PxCmEntityColor* outlineColors,
    const PxDbObjectId* outlineTypes, const PxCmEntityColor* fillColors,
    const double* fillOpacities) {
    if (numPolygonPoints == nullptr || polygonPoints == nullptr)
        return done();
    // The points of all polygons lie one after another, and so do the positions. With point counts
    // {4, 3} and position counts {2, 1}, the first four points are drawn at positions 0 and 1 and
    // the next three at position 2.
    const PxGePoint3d* points = polygonPoints;
    const PxGePoint3d* positions = polygonPositions;
    for (std::uint32_t polygonIndex = 0; polygonIndex < numPolygonIndices; ++polygonIndex) {
        const std::uint32_t size = numPolygonPoints[polygonIndex];
        const std::uint32_t placements =
            positions == nullptr ? 1 : countOf(polygonIndex, numPolygonPositions);
        for (std::uint32_t placement = 0; placement < placements; ++placement) {
            // Without positions the polygon is drawn once, where its points are.
            const PxGeVector3d offset =
                positions == nullptr ? PxGeVector3d() : positions[placement].asVector();
            std::vector<PxGePoint3d> placed;
            for (std::uint32_t i = 0; i < size; ++i)
                placed.push_back(points[i] + offset);
            recordPlacedPolygon(recorder_, placed,
                                {outlineColors, outlineTypes, fillColors, fillOpacities},
                                polygonIndex);
        }
        // Moved on once per polygon and after all its placements, since each placement reads the
        // same points.
        points += size;
        if (positions != nullptr)
            positions += placements;
    }
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::mesh(std::uint32_t rows, std::uint32_t columns,
                                       const PxGePoint3d* vertexList, const PxGiEdgeData* edgeData,
                                       const PxGiFaceData* faceData, const PxGiVertexData*) {
    if (vertexList == nullptr || rows == 0 || columns == 0)
        return done();
    auto vertex = [&](std::uint32_t row, std::uint32_t column) {
        return vertexList[row * columns + column];
    };
    for (std::uint32_t row = 0; row + 1 < rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column) {
            // Faces are numbered row by row, with one fewer per row than there are columns. In a
            // mesh of 3 rows and 4 columns, the cell at row 1, column 2 is face 5.
            const std::size_t face = row * (columns - 1) + column;
            if (!isElementVisible(faceData, face))
                continue;
            // The corners go round the cell; taking the second row from left to right would give a
            // crossed quad.
            const PxGePoint3d quad[4] = {vertex(row, column), vertex(row, column + 1),
                                         vertex(row + 1, column + 1), vertex(row + 1, column)};
            applyElementData(recorder_.polygon({4}, quad, false), faceData, face);
        }
    }
    // In a grid no pair of vertices comes up twice; the set is needed because shell() uses the
    // same helper.
    std::set<std::pair<std::int32_t, std::int32_t>> drawn;
    auto index = [&](std::uint32_t row, std::uint32_t column) {
        return static_cast<std::int32_t>(row * columns + column);
    };
    for (std::uint32_t row = 0; row < rows; ++row) {
        for (std::uint32_t column = 0; column + 1 < columns; ++column)
            addEdgeOnce(recorder_, drawn, vertexList, index(row, column), index(row, column + 1),
                        edgeData, row * (columns - 1) + column);
    }
    // Edge data lists the edges along the rows first, then those along the columns. With 3 rows
    // and 4 columns the row edges are 0 to 8, and the edge down from row 0 in column 1 is 9 + 1 *
    // 2 + 0 = 11.
    const std::size_t columnEdgesStart = std::size_t(rows) * (columns - 1);
    for (std::uint32_t column = 0; column < columns; ++column) {
        for (std::uint32_t row = 0; row + 1 < rows; ++row)
            addEdgeOnce(recorder_, drawn, vertexList, index(row, column), index(row + 1, column),
                        edgeData, columnEdgesStart + column * (rows - 1) + row);
    }
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::shell(std::uint32_t numVertices, const PxGePoint3d* vertexList,
                                        std::uint32_t faceListSize, const std::int32_t* faceList,
                                        const PxGiEdgeData* edgeData, const PxGiFaceData* faceData,
                                        const PxGiVertexData*, const resbuf*) {
    std::vector<FaceLoop> loops;
    // A malformed list rejects the whole shell, so no part of it is drawn.
    if (vertexList == nullptr || faceList == nullptr ||
        !parseFaceList(numVertices, faceListSize, faceList, loops))
        return done();
    std::size_t face = 0;
    // A face is an outer loop with the holes that follow it, and face data is counted by face, not
    // by loop. Loops outer, hole, outer make face 0 from the first two and face 1 from the third.
    // Hidden faces are counted too, which keeps the later ones in step with their data.
    for (std::size_t first = 0; first < loops.size(); ++face) {
        std::size_t end = first + 1;
        while (end < loops.size() && loops[end].hole)
            ++end;
        if (isElementVisible(faceData, face)) {
            std::vector<std::uint32_t> sizes;
            std::vector<PxGePoint3d> points;
            // Gathers the loops into the layout polygon() reads, the outer contour first and its
            // holes after it.
            for (std::size_t loop = first; loop < end; ++loop) {
                sizes.push_back(static_cast<std::uint32_t>(loops[loop].vertices.size()));
                for (std::int32_t vertex : loops[loop].vertices)
                    points.push_back(vertexList[vertex]);
            }
            applyElementData(recorder_.polygon(sizes, points.data(), false), faceData, face);
        }
        first = end;
    }
    std::set<std::pair<std::int32_t, std::int32_t>> drawn;
    std::size_t edgeIndex = 0;
    // Edges are numbered through all loops in list order, holes included. The number advances even
    // for edges that are hidden or already drawn, so two triangles use entries 0 to 2 and 3 to 5
    // although they share an edge.
    for (const FaceLoop& loop : loops) {
        for (std::size_t i = 0; i < loop.vertices.size(); ++i, ++edgeIndex)
            addEdgeOnce(recorder_, drawn, vertexList, loop.vertices[i],
                        loop.vertices[(i + 1) % loop.vertices.size()], edgeData, edgeIndex);
    }
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::text(const PxGePoint3d& position, const PxGeVector3d& normal,
                                       const PxGeVector3d& direction, const char* message,
                                       std::int32_t length, bool raw,
                                       const PxGiTextStyle& textStyle) {
    if (message != nullptr)
        recorder_.text(position, normal, direction, message, length, raw, textStyle);
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::text(const PxGePoint3d& position, const PxGeVector3d& normal,
                                       const PxGeVector3d& direction, double height, double width,
                                       double oblique, const char* message) {
    if (message == nullptr)
        return done();
    // The width factor has to start at 1, because the natural width is measured with this style.
    PxGiTextStyle style("monospace", height, 1.0, oblique);
    // A width other than 0 is the width the whole text is fitted to.
    const double naturalWidth =
        PxGiTextStyle::characterCount(message, -1, false) * style.characterAdvance();
    // Five characters with an advance of 2 are 10 wide, so a width of 20 sets a factor of 2. The
    // second condition keeps an empty message from dividing by zero.
    if (width > 0.0 && naturalWidth > 0.0)
        style.setXScale(width / naturalWidth);
    recorder_.text(position, normal, direction, message, -1, false, style);
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::xline(const PxGePoint3d& firstPoint,
                                        const PxGePoint3d& secondPoint) {
    // Two equal points give no direction, so there is no line to record; ray() follows the same
    // rule.
    if (firstPoint != secondPoint)
        recorder_.infiniteLine(VstlPrimitiveKind::kXline, firstPoint, secondPoint);
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::ray(const PxGePoint3d& start, const PxGePoint3d& otherPoint) {
    if (start != otherPoint)
        recorder_.infiniteLine(VstlPrimitiveKind::kRay, start, otherPoint);
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::pline(const PxDbPolyline& polyline, std::uint32_t fromIndex,
                                        std::uint32_t numSegs) {
    // The drawer gets this geometry to draw on, so what it draws is recorded here with the current
    // transform and traits. True from the drawer is passed on at once.
    if (gPlineDrawer != nullptr && gPlineDrawer(polyline, fromIndex, numSegs, *this))
        return true;
    return done();
}

template <typename Base> bool VstlRecordingGeometry<Base>::draw(PxGiDrawable* drawable) {
    if (drawable == nullptr)
        return done();
    // Nested drawables are the owner's business, and its answer goes back to the caller unchanged.
    return owner_.drawNested(drawable);
}

template <typename Base>
bool VstlRecordingGeometry<Base>::image(const PxGiImageBGRA32& imageSource,
                                        const PxGePoint3d& position, const PxGeVector3d& u,
                                        const PxGeVector3d& v,
                                        PxGiTransparencyMode transparencyMode) {
    if (imageSource.image() == nullptr || imageSource.width() == 0 || imageSource.height() == 0)
        return done();
    VstlImageData image;
    image.width = imageSource.width();
    image.height = imageSource.height();
    image.transparencyMode = transparencyMode;
    // The pixels are copied, so the display list does not depend on the source image afterwards.
    // Widening before the multiplication keeps the pixel count from wrapping at 32 bits.
    image.pixels.assign(imageSource.image(),
                        imageSource.image() + std::size_t(image.width) * image.height);
    // The corners go round the image, as the hit test reads them as one closed contour.
    const PxGePoint3d corners[4] = {position, position + u, position + u + v, position + v};
    recorder_.image(corners, std::move(image));
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::rowOfDots(int count, const PxGePoint3d& start,
                                            const PxGeVector3d& step) {
    for (int i = 0; i < count; ++i) {
        // Each dot is a polyline of one point. Multiplying by i, not adding step repeatedly, keeps
        // rounding errors from building up along the row.
        const PxGePoint3d dot = start + step * i;
        recorder_.polyline(1, &dot, nullptr, -1);
    }
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::ellipticalArc(const PxGePoint3d& center,
                                                const PxGeVector3d& normal, double majorAxisLength,
                                                double minorAxisLength, double startDegreeInRads,
                                                double endDegreeInRads, double tiltDegreeInRads,
                                                PxGiArcType arcType) {
    const PxGeVector3d z = unitNormal(normal);
    const PxGeVector3d x = planeXAxis(z);
    const PxGeVector3d y = z.crossProduct(x);
    // The tilt turns the major axis within the plane, counter-clockwise from the plane's X axis;
    // the minor axis then follows at a right angle.
    const PxGeVector3d major = x * std::cos(tiltDegreeInRads) + y * std::sin(tiltDegreeInRads);
    VstlArcCurve arc;
    arc.center = center;
    arc.majorAxis = major * majorAxisLength;
    arc.minorAxis = z.crossProduct(major) * minorAxisLength;
    arc.startAngle = startDegreeInRads;
    // The arc runs counter-clockwise from start to end. From 350 to 10 degrees the remainder is
    // -340, and adding a full turn gives 20; equal angles give 0 and so become a full ellipse.
    double sweep = std::fmod(endDegreeInRads - startDegreeInRads, PxGe::kTwoPi);
    if (sweep <= 0.0)
        sweep += PxGe::kTwoPi;
    arc.sweepAngle = sweep;
    arc.arcType = arcType;
    recorder_.arc(arc, z);
    return done();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::pushClipBoundary(PxGiClipBoundary* boundary) {
    // After false nothing was pushed, so the caller must not pop: popClipBoundary() would take off
    // an earlier region pushed by the same drawable.
    return boundary != nullptr && recorder_.pushClip(*boundary);
}

template <typename Base> void VstlRecordingGeometry<Base>::popClipBoundary() {
    recorder_.popClip();
}

template <typename Base>
bool VstlRecordingGeometry<Base>::rectangle(const PxGePoint3d& corner, const PxGeVector3d& xSide,
                                            const PxGeVector3d& ySide, PxGiFillType fill) {
    // The fifth point closes the outline for the polyline; the polygon below reads the first four
    // and closes itself.
    const PxGePoint3d points[5] = {corner, corner + xSide, corner + xSide + ySide, corner + ySide,
                                   corner};
    if (fill == kPxGiFillNever)
        return polyline(5, points, nullptr, -1);
    VstlPrimitive& primitive = recorder_.polygon({4}, points, true);
    // Any fill type but kPxGiFillNever ends up as a filled rectangle, whatever the current traits
    // say.
    primitive.traits.fillType = kPxGiFillAlways;
    return done();
}

template <typename Base> bool VstlRecordingGeometry<Base>::edge(const PxGeCurve2dPtrArray& edge) {
    // Joins the curves, in the order given, into one loop in the model XY plane.
    std::vector<PxGePoint3d> points;
    for (const std::unique_ptr<PxGeCurve2d>& curve : edge) {
        if (curve == nullptr)
            continue;
        const PxGeInterval range = curve->interval();
        PxGePoint2dArray samples;
        PxGeDoubleArray params;
        // Sampled with the recorder's deviation, the value that also governs how finely arcs are
        // divided.
        curve->getSamplePoints(range.lowerBound(), range.upperBound(), recorder_.deviation(),
                               samples, params);
        for (int i = 0; i < samples.length(); ++i) {
            const PxGePoint3d point(samples[i].x, samples[i].y, 0.0);
            // Where one curve ends and the next begins, the shared point is kept once. Four sides
            // of a square sampled at their ends give 8 samples and 5 points.
            if (points.empty() || points.back() != point)
                points.push_back(point);
        }
    }
    // A contour closes by itself, so the repeated start goes too, leaving 4 points for the square.
    if (points.size() > 1 && points.front() == points.back())
        points.pop_back();
    if (!points.empty())
        recorder_.polygon({static_cast<std::uint32_t>(points.size())}, points.data(), true);
    return done();
}

// The member definitions live in this source file, so a further base class needs its own line here
// before other sources can link to it.
template class VstlRecordingGeometry<PxGiWorldGeometry>;
template class VstlRecordingGeometry<PxGiViewportGeometry>;

void VstlRecordingWorldGeometry::setExtents(const PxGePoint3d* newExtents) {
    if (newExtents != nullptr)
        recorder_.declareExtents(newExtents[0], newExtents[1]);
}

void VstlRecordingWorldGeometry::startAttributesSegment() {
    VstlDisplayList& list = recorder_.displayList();
    // What is recorded from this index on belongs to the attributes. A second call moves the start
    // forward.
    list.attributesStart = list.primitives.size();
    list.hasAttributesSegment = true;
}

void VstlRecordingWorldGeometry::setModelToWorldTransform(const PxGeMatrix3d& modelToWorld) {
    // Replaces the top of the stack without pushing, so the next successful pop discards it and
    // brings back the transform beneath.
    recorder_.setModelToWorld(modelToWorld);
}

VstlRecordingViewportGeometry::VstlRecordingViewportGeometry(VstlDrawOwner& owner,
                                                             VstlRecordingTraits& traits,
                                                             VstlDisplayList& list,
                                                             double deviation,
                                                             const PxGiViewport& viewport)
    : VstlRecordingGeometry(owner, traits, list, deviation), viewport_(viewport) {}

bool VstlRecordingViewportGeometry::eyePoints(std::uint32_t numPoints, const PxGePoint3d* points,
                                              bool closed) {
    if (points == nullptr || numPoints == 0)
        return done();
    // Eye coordinates already place the points relative to the view, so they go straight to world
    // and the model transform is left out.
    PxGeMatrix3d eyeToWorld;
    viewport_.getEyeToWorldTransform(eyeToWorld);
    std::vector<PxGePoint3d> world;
    for (std::uint32_t i = 0; i < numPoints; ++i)
        world.push_back(eyeToWorld * points[i]);
    recorder_.worldPolyline(std::move(world), closed);
    return done();
}

bool VstlRecordingViewportGeometry::displayPoints(std::uint32_t numPoints,
                                                  const PxGePoint3d* points, bool closed) {
    if (points == nullptr)
        return done();
    PxGePoint2d lowerLeft;
    PxGePoint2d upperRight;
    viewport_.getViewportDcCorners(lowerLeft, upperRight);
    const double pixel = viewport_.pixelSize();
    // The eye origin is taken to lie in the middle of the viewport. With corners (0, 0) and (600,
    // 400) and a pixel size of 0.025, display point (400, 100) becomes eye point (2.5, -2.5, 0).
    // The depth of display points is not used.
    const PxGePoint2d middle((lowerLeft.x + upperRight.x) / 2.0,
                             (lowerLeft.y + upperRight.y) / 2.0);
    std::vector<PxGePoint3d> eye;
    for (std::uint32_t i = 0; i < numPoints; ++i)
        eye.emplace_back((points[i].x - middle.x) * pixel, (points[i].y - middle.y) * pixel, 0.0);
    // A count of zero gets this far and is turned away by eyePoints().
    return eyePoints(numPoints, eye.data(), closed);
}

bool VstlRecordingViewportGeometry::polylineEye(std::uint32_t numPoints,
                                                const PxGePoint3d* points) {
    return eyePoints(numPoints, points, false);
}

bool VstlRecordingViewportGeometry::polygonEye(std::uint32_t numPoints, const PxGePoint3d* points) {
    return eyePoints(numPoints, points, true);
}

bool VstlRecordingViewportGeometry::polylineDc(std::uint32_t numPoints, const PxGePoint3d* points) {
    return displayPoints(numPoints, points, false);
}

bool VstlRecordingViewportGeometry::polygonDc(std::uint32_t numPoints, const PxGePoint3d* points) {
    return displayPoints(numPoints, points, true);
}
