/*
 * Finds the primitive under a pick point by projecting world points into the view plane and
 * testing them against a square box around the point. The list is walked from its end, so the
 * primitive drawn last wins. hitSegment() picks the test for each kind and answers a segment index
 * or -1, which is then turned into a selection marker. A primitive with an extrusion is tested
 * where it stands and, if missed, once more at the far end of the extrusion.
 */
#include "gi/VstlHitTest.h"

#include "PxGeMatrix3d.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();

// The pick box in view-plane coordinates.
struct PickBox {
    // The bounds serve the edge tests; the centre serves the fill test, which asks about a single
    // point.
    double xMin, xMax, yMin, yMax;
    double centerX, centerY;
};

// Clips the line p + t (q - p), t in [from, to], to the box (Liang-Barsky); true when some
// of it is inside.
bool lineHitsBox(const PxGePoint3d& p, const PxGePoint3d& q, const PickBox& box, double from,
                 double to) {
    const double dx = q.x - p.x;
    const double dy = q.y - p.y;
    // Each row is one side of the box, and the side is crossed at numerator / denominator. For p
    // (0, 0), q (10, 0) and a box from (4, -1) to (6, 1), the X sides narrow t to 0.4 through 0.6,
    // which is a hit.
    const double edges[4][2] = {
        {-dx, p.x - box.xMin}, {dx, box.xMax - p.x}, {-dy, p.y - box.yMin}, {dy, box.yMax - p.y}};
    for (const auto& edge : edges) {
        const double denominator = edge[0];
        const double numerator = edge[1];
        // The line runs parallel to this side, so it is either wholly outside it or not limited by
        // it. When p equals q all four rows come here, and the test becomes point in box.
        if (denominator == 0.0) {
            if (numerator < 0.0)
                return false;
            continue;
        }
        const double t = numerator / denominator;
        if (denominator < 0.0)
            from = std::max(from, t);
        else
            to = std::min(to, t);
        if (from > to)
            return false;
    }
    return true;
}

// Even-odd test of the box centre against closed contours.
bool isInside(const std::vector<PxGePoint3d>& points, const std::vector<std::uint32_t>& sizes,
              const PickBox& box) {
    bool inside = false;
    std::size_t first = 0;
    for (std::uint32_t size : sizes) {
        // j starts at the last point, so the closing edge is covered. For size 0 the loop does not
        // run and the wrapped j goes unused.
        for (std::size_t i = 0, j = size - 1; i < size; j = i++) {
            const PxGePoint3d& a = points[first + i];
            const PxGePoint3d& b = points[first + j];
            // Comparing with > on both ends counts a vertex at the centre's height for one of its
            // edges only, and rules out horizontal edges, so the division is by a non-zero height.
            // Holes flip the result back to outside.
            if ((a.y > box.centerY) != (b.y > box.centerY) &&
                box.centerX < (b.x - a.x) * (box.centerY - a.y) / (b.y - a.y) + a.x)
                inside = !inside;
        }
        first += size;
    }
    return inside;
}

// The index of the first segment of the chain (closed: back to the start) in the box; -1.
int segmentInBox(const std::vector<PxGePoint3d>& points, std::size_t first, std::size_t size,
                 bool closed, const PickBox& box) {
    // size must be at least 1, since size - 1 would wrap for 0. A single point is tested as a line
    // of no length.
    if (size == 1)
        return lineHitsBox(points[first], points[first], box, 0.0, 1.0) ? 0 : -1;
    const std::size_t segments = closed ? size : size - 1;
    for (std::size_t i = 0; i < segments; ++i) {
        if (lineHitsBox(points[first + i], points[first + (i + 1) % size], box, 0.0, 1.0))
            return static_cast<int>(i);
    }
    return -1;
}

bool isFilled(const VstlPrimitive& primitive) {
    return primitive.traits.fillType == kPxGiFillAlways;
}

// The segment picked (0 for anything but polylines), or -1 for a miss.
int hitSegment(const VstlPrimitive& primitive, const std::vector<PxGePoint3d>& points,
               const PickBox& box) {
    switch (primitive.kind) {
    case VstlPrimitiveKind::kPolyline:
        return points.empty() ? -1 : segmentInBox(points, 0, points.size(), false, box);
    case VstlPrimitiveKind::kArc: {
        const bool closed = primitive.arc.isClosedShape();
        if (closed && isFilled(primitive) && isInside(points, {std::uint32_t(points.size())}, box))
            return 0;
        // Open even for closed shapes, because the recorder has already added the closing points.
        // The segment index is dropped, as an arc is picked as a whole.
        return segmentInBox(points, 0, points.size(), false, box) < 0 ? -1 : 0;
    }
    case VstlPrimitiveKind::kPolygon: {
        if (isFilled(primitive) && isInside(points, primitive.contourSizes, box))
            return 0;
        if (!primitive.outlined)
            return -1;
        std::size_t first = 0;
        for (std::uint32_t size : primitive.contourSizes) {
            if (size > 0 && segmentInBox(points, first, size, true, box) >= 0)
                return 0;
            first += size;
        }
        return -1;
    }
    case VstlPrimitiveKind::kText:
    case VstlPrimitiveKind::kImage:
        // The four corners count as a filled area whatever the fill type; the edge test catches a
        // box that overlaps the border from outside.
        if (isInside(points, {4}, box) || segmentInBox(points, 0, 4, true, box) >= 0)
            return 0;
        return -1;
    case VstlPrimitiveKind::kRay:
        return lineHitsBox(points[0], points[1], box, 0.0, kInfinity) ? 0 : -1;
    case VstlPrimitiveKind::kXline:
        return lineHitsBox(points[0], points[1], box, -kInfinity, kInfinity) ? 0 : -1;
    }
    return -1;
}

std::vector<PxGePoint3d> projected(const std::vector<PxGePoint3d>& points,
                                   const PxGeMatrix3d& toView, const PxGeVector3d& offset) {
    std::vector<PxGePoint3d> result;
    result.reserve(points.size());
    for (const PxGePoint3d& point : points)
        result.push_back(toView * (point + offset));
    return result;
}

} // namespace

VstlPick vstlHitTest(const VstlDisplayList& list, const PxGePoint3d& point, double aperture,
                     const PxGeVector3d& viewDirection) {
    const PxGeMatrix3d toView = PxGeMatrix3d::worldToPlane(
        viewDirection.isZeroLength() ? PxGeVector3d::kZAxis : viewDirection.normal());
    const PxGePoint3d center = toView * point;
    // A negative aperture would otherwise swap the box's bounds and make it miss.
    const double reach = std::fabs(aperture);
    const PickBox box{center.x - reach, center.x + reach, center.y - reach,
                      center.y + reach, center.x,         center.y};
    for (std::size_t index = list.primitives.size(); index-- > 0;) {
        const VstlPrimitive& primitive = list.primitives[index];
        if (!list.isInsideClip(primitive, point))
            continue;
        int segment = hitSegment(primitive, projected(primitive.points, toView, {}), box);
        if (segment < 0 && !primitive.extrusion.isZeroLength())
            segment = hitSegment(primitive,
                                 projected(primitive.points, toView, primitive.extrusion), box);
        if (segment < 0)
            continue;
        // Base marker 100 and segment 2 give marker 102; a base of -1 selects the traits' marker.
        const std::intptr_t marker = primitive.segmentMarkerBase >= 0
                                         ? primitive.segmentMarkerBase + segment
                                         : primitive.traits.selectionMarker;
        return {true, index, marker};
    }
    return {};
}
