/*
 * Reduces entities to lists of geometric curves and intersects two entities by comparing those
 * lists. vstlEntityEdges picks a conversion by class: curves are copied, outlines become line
 * segments, block references recurse through their block's entities, and anything else is drawn
 * into a display list whose primitives are turned into segments. vstlIntersectEntities then tests
 * the edges pairwise, optionally projected onto a plane, and collects each point once.
 */
#include "db/entities/other/VstlEntityEdges.h"

#include "PxDbAttribute.h"
#include "PxDbBlockReference.h"
#include "PxDbCurve.h"
#include "PxDbFace.h"
#include "PxDbFcf.h"
#include "PxDbFrame.h"
#include "PxDbImage.h"
#include "PxDbLine.h"
#include "PxDbMInsertBlock.h"
#include "PxDbMText.h"
#include "PxDbObjectIterator.h"
#include "PxDbSolid.h"
#include "PxDbText.h"
#include "PxDbTrace.h"
#include "PxDbViewport.h"
#include "PxGeLineSeg3d.h"
#include "db/entities/other/VstlBlockWalk.h"
#include "gi/VstlDisplayList.h"
#include "gi/VstlRecordingWorldDraw.h"

namespace {

std::vector<PxGePoint3d> toVector(const PxGePoint3dArray& points) {
    std::vector<PxGePoint3d> result;
    for (int i = 0; i < points.length(); ++i)
        result.push_back(points[i]);
    return result;
}

// The outline of a solid or trace: its points in the order 0, 1, 3, 2.
template <typename Quad> void quadEdges(const Quad& quad, VstlEdges& edges) {
    // The last two indices are swapped because the points are stored in zigzag order; taking them
    // as 0, 1, 2, 3 would make the outline cross itself.
    std::vector<PxGePoint3d> outline;
    for (int index : {0, 1, 3, 2}) {
        PxGePoint3d point;
        quad.getPointAt(index, point);
        outline.push_back(point);
    }
    vstlAddPolygonEdges(edges, outline, true);
}

// The visible edges of a face.
void faceEdges(const PxDbFace& face, VstlEdges& edges) {
    PxGePoint3d corners[4];
    for (int i = 0; i < 4; ++i)
        face.getVertexAt(i, corners[i]);
    for (int i = 0; i < 4; ++i) {
        bool visible = true;
        face.isEdgeVisibleAt(i, visible);
        const PxGePoint3d& from = corners[i];
        // The modulo joins corner 3 back to corner 0. Coinciding corners, as in a triangular face
        // whose last two are equal, give no edge.
        const PxGePoint3d& to = corners[(i + 1) % 4];
        if (visible && !from.isEqualTo(to))
            edges.push_back(std::make_unique<PxGeLineSeg3d>(from, to));
    }
}

void textEdges(const PxDbText& text, VstlEdges& edges) {
    PxGePoint3dArray corners;
    text.getBoundingPoints(corners);
    vstlAddPolygonEdges(edges, toVector(corners), true);
}

// The mtext's bounding points are top left, top right, bottom left, bottom right.
void mtextEdges(const PxDbMText& mtext, VstlEdges& edges) {
    PxGePoint3dArray corners;
    mtext.getBoundingPoints(corners);
    // Any other number of points adds nothing, since the fixed indices below need all four.
    if (corners.length() == 4)
        vstlAddPolygonEdges(edges, {corners[0], corners[1], corners[3], corners[2]}, true);
}

// Each row's box.
void fcfEdges(const PxDbFcf& fcf, VstlEdges& edges) {
    PxGePoint3dArray corners;
    fcf.getBoundingPoints(corners);
    // Takes the points in groups of four, so 8 points give two boxes. The i + 3 bound leaves out
    // an incomplete last group.
    for (int i = 0; i + 3 < corners.length(); i += 4)
        vstlAddPolygonEdges(edges, {corners[i], corners[i + 1], corners[i + 2], corners[i + 3]},
                            true);
}

void imageEdges(const PxDbImage& image, VstlEdges& edges) {
    PxGePoint3dArray corners;
    image.getVertices(corners);
    vstlAddPolygonEdges(edges, toVector(corners), true);
}

void frameEdges(const PxDbFrame& frame, VstlEdges& edges) {
    PxDbFrameRectangle rectangle;
    // The corners are then listed around the rectangle, because the polygon helper joins
    // neighbours in the list.
    frame.position(rectangle);
    vstlAddPolygonEdges(
        edges,
        {rectangle.upperLeft, rectangle.upperRight, rectangle.lowerRight, rectangle.lowerLeft},
        true);
}

void viewportEdges(const PxDbViewport& viewport, VstlEdges& edges) {
    const PxGePoint3d center = viewport.centerPoint();
    // The border is rebuilt from the public centre and size, in the same order round the rectangle
    // as PxDbViewport::corners().
    const PxGeVector3d half(viewport.width() / 2.0, viewport.height() / 2.0, 0.0);
    vstlAddPolygonEdges(edges,
                        {center - half, center + PxGeVector3d(half.x, -half.y, 0.0), center + half,
                         center + PxGeVector3d(-half.x, half.y, 0.0)},
                        true);
}

// The edges of the block's entities, each placed by the transform.
void blockEdges(PxDbObjectId blockId, const PxGeMatrix3d& transform, VstlEdges& edges) {
    // A nested reference comes back here through vstlEntityEdges, so inner transforms are applied
    // before outer ones. A block that is already being walked adds nothing, which ends the
    // recursion for blocks that contain themselves.
    vstlForEachBlockEntity(blockId, [&](PxDbEntity* entity) {
        VstlEdges part;
        vstlEntityEdges(*entity, part);
        for (std::unique_ptr<PxGeCurve3d>& edge : part) {
            // The edges in part are owned copies, so moving them into place leaves the entity in
            // the block unchanged.
            edge->transformBy(transform);
            edges.push_back(std::move(edge));
        }
        // Answering false keeps the walk going to the last entity.
        return false;
    });
}

void attributeEdges(const PxDbBlockReference& reference, VstlEdges& edges) {
    // The caller owns the iterator, hence the unique_ptr.
    std::unique_ptr<PxDbObjectIterator> attributes(reference.attributeIterator());
    for (; !attributes->done(); attributes->step()) {
        PxDbAttribute* attribute = nullptr;
        if (attributes->objectId().isErased() ||
            pxdbOpenObject(attribute, attributes->objectId(), PxDb::kForRead) != Vstl::eOk)
            continue;
        // Invisible attributes add no edges, but they still pass through the close below.
        if (!attribute->isInvisible())
            textEdges(*attribute, edges);
        attribute->close();
    }
}

void referenceEdges(const PxDbBlockReference& reference, VstlEdges& edges) {
    // An array repeats the block for every cell: 2 rows and 3 columns walk it six times, each with
    // its own cell transform.
    if (const auto* array = PxDbMInsertBlock::cast(&reference)) {
        for (int row = 0; row < array->rows(); ++row) {
            for (int column = 0; column < array->columns(); ++column)
                blockEdges(array->blockTableRecord(), array->cellTransform(row, column), edges);
        }
    } else {
        blockEdges(reference.blockTableRecord(), reference.blockTransform(), edges);
    }
    // Attributes are added once, not per cell, and without the block transform.
    attributeEdges(reference, edges);
}

// The straight pieces of what the entity draws: lines, outlines, arcs as drawn, text boxes.
void drawnEdges(const PxDbEntity& entity, VstlEdges& edges) {
    VstlDisplayList list;
    VstlRecordingWorldDraw worldDraw(list);
    // draw takes a non-const entity, so the constness is cast away for this call.
    worldDraw.draw(const_cast<PxDbEntity&>(entity));
    for (const VstlPrimitive& primitive : list.primitives) {
        switch (primitive.kind) {
        case VstlPrimitiveKind::kPolyline:
            // Left open: a polyline that closes already repeats its first point.
            vstlAddPolygonEdges(edges, primitive.points, false);
            break;
        case VstlPrimitiveKind::kArc:
            vstlAddPolygonEdges(edges, primitive.points, primitive.arc.isClosedShape());
            break;
        case VstlPrimitiveKind::kPolygon:
        case VstlPrimitiveKind::kText:
        case VstlPrimitiveKind::kImage: {
            std::size_t start = 0;
            std::vector<std::uint32_t> sizes = primitive.contourSizes;
            // Without contour sizes all points form one contour. With sizes 4 and 3, points 0 to 3
            // and 4 to 6 become two separate closed outlines.
            if (sizes.empty())
                sizes.push_back(static_cast<std::uint32_t>(primitive.points.size()));
            for (std::uint32_t size : sizes) {
                const auto from = primitive.points.begin() + static_cast<std::ptrdiff_t>(start);
                vstlAddPolygonEdges(edges, {from, from + size}, true);
                start += size;
            }
            break;
        }
        // Rays and xlines add no edges here.
        case VstlPrimitiveKind::kRay:
        case VstlPrimitiveKind::kXline:
            break;
        }
    }
}

// Compares with isEqualTo, so points within its tolerance count as the same. The search is linear
// over all points collected so far.
void appendUnique(PxGePoint3dArray& points, const PxGePoint3d& point) {
    for (int i = 0; i < points.length(); ++i) {
        if (points[i].isEqualTo(point))
            return;
    }
    points.append(point);
}

void intersectEdges(const PxGeCurve3d& a, const PxGeCurve3d& b, const PxGePlane* projectionPlane,
                    PxGePoint3dArray& found) {
    if (projectionPlane == nullptr) {
        a.intersectWith(b, found);
        return;
    }
    // Projected copies are intersected, so the points found lie on the plane and curves that pass
    // each other in space can still meet. If either projection yields no curve, the pair adds no
    // points.
    const std::unique_ptr<PxGeCurve3d> flatA = a.orthoProject(*projectionPlane);
    const std::unique_ptr<PxGeCurve3d> flatB = b.orthoProject(*projectionPlane);
    if (flatA != nullptr && flatB != nullptr)
        flatA->intersectWith(*flatB, found);
}

} // namespace

// Appends a segment between neighbouring points and, when closed, one from the last to the first.
// Four points give 4 sides closed and 3 open. Fewer than two points add nothing, and equal
// neighbours are skipped so that no segment has zero length.
void vstlAddPolygonEdges(VstlEdges& edges, const std::vector<PxGePoint3d>& points, bool closed) {
    const std::size_t count = points.size();
    if (count < 2)
        return;
    // Two points count as open even when closed is asked for; otherwise the same segment would be
    // added again in reverse.
    const std::size_t sides = closed && count > 2 ? count : count - 1;
    for (std::size_t i = 0; i < sides; ++i) {
        const PxGePoint3d& from = points[i];
        const PxGePoint3d& to = points[(i + 1) % count];
        if (!from.isEqualTo(to))
            edges.push_back(std::make_unique<PxGeLineSeg3d>(from, to));
    }
}

// Appends to edges without clearing it, and the first matching class decides. Attributes take the
// text branch and insert arrays the reference branch, where referenceEdges tells them apart.
void vstlEntityEdges(const PxDbEntity& entity, VstlEdges& edges) {
    // A copy, since the list owns its edges and blockEdges may transform them.
    if (const auto* curve = PxDbCurve::cast(&entity))
        edges.push_back(curve->geCurve().copyCurve());
    else if (const auto* text = PxDbText::cast(&entity))
        textEdges(*text, edges);
    else if (const auto* mtext = PxDbMText::cast(&entity))
        mtextEdges(*mtext, edges);
    else if (const auto* solid = PxDbSolid::cast(&entity))
        quadEdges(*solid, edges);
    else if (const auto* trace = PxDbTrace::cast(&entity))
        quadEdges(*trace, edges);
    else if (const auto* face = PxDbFace::cast(&entity))
        faceEdges(*face, edges);
    else if (const auto* viewport = PxDbViewport::cast(&entity))
        viewportEdges(*viewport, edges);
    else if (const auto* reference = PxDbBlockReference::cast(&entity))
        referenceEdges(*reference, edges);
    else if (const auto* fcf = PxDbFcf::cast(&entity))
        fcfEdges(*fcf, edges);
    else if (const auto* image = PxDbImage::cast(&entity))
        imageEdges(*image, edges);
    else if (const auto* frame = PxDbFrame::cast(&entity))
        frameEdges(*frame, edges);
    else
        drawnEdges(entity, edges);
}

Vstl::ErrorStatus vstlIntersectEntities(const PxDbEntity& self, const PxDbEntity* other,
                                        PxDb::Intersect type, const PxGePlane* projectionPlane,
                                        PxGePoint3dArray& points) {
    if (other == nullptr)
        return Vstl::eNullEntityPointer;
    VstlEdges mine;
    VstlEdges theirs;
    vstlEntityEdges(self, mine);
    vstlEntityEdges(*other, theirs);
    // A curve extends itself: it meets each straight edge as a line entity.
    const auto* curve = PxDbCurve::cast(other);
    // Extension concerns the other entity only, and only when it is a curve; otherwise the edges
    // are intersected as they are.
    const bool extendCurve =
        curve != nullptr && (type == PxDb::kExtendArg || type == PxDb::kExtendBoth);
    for (const std::unique_ptr<PxGeCurve3d>& edge : mine) {
        PxGePoint3dArray found;
        if (extendCurve && edge->isKindOf(PxGe::kLineSeg3d)) {
            // From the curve's side the extension is of itself, hence kExtendThis although the
            // caller asked to extend the argument. Edges of this entity that are not straight
            // segments go the pairwise way below.
            const PxDbLine line(edge->startPoint(), edge->endPoint());
            if (projectionPlane == nullptr)
                curve->intersectWith(&line, PxDb::kExtendThis, found);
            else
                curve->intersectWith(&line, PxDb::kExtendThis, *projectionPlane, found);
        } else {
            for (const std::unique_ptr<PxGeCurve3d>& otherEdge : theirs)
                intersectEdges(*edge, *otherEdge, projectionPlane, found);
        }
        // A curve through a corner hits both edges that meet there, and the duplicate is dropped.
        // Points the caller's array held before the call are compared as well.
        for (int i = 0; i < found.length(); ++i)
            appendUnique(points, found[i]);
    }
    return Vstl::eOk;
}
