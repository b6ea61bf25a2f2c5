/*
 * Computes the boxes of recorded primitives and tests points against nested clip regions. Each
 * primitive is boxed in world coordinates, cut by its own clip region and then by each parent in
 * turn, and merged into the list's extents. Clip regions do their work in their own clip space,
 * reached through worldToClip.
 */
#include "gi/VstlDisplayList.h"

#include "PxGe.h"

#include <algorithm>
#include <cmath>

namespace {

// True when the angle lies on the arc (angles taken modulo a full turn).
bool isOnSweep(const VstlArcCurve& arc, double angle) {
    // fmod keeps the sign of its first argument, so negative offsets are moved up by a full turn.
    // For a start of 350 degrees and an angle of 10, the offset is -340 and becomes 20, which is
    // on the arc if the sweep is at least 20.
    double offset = std::fmod(angle - arc.startAngle, PxGe::kTwoPi);
    if (offset < 0.0)
        offset += PxGe::kTwoPi;
    return offset <= arc.sweepAngle;
}

void extendByArc(PxGeBoundBlock3d& box, const VstlArcCurve& arc) {
    // Between its ends an arc can reach a box side only where a coordinate peaks, so the ends and
    // the peaks on the sweep are enough.
    box.extend(arc.pointAt(arc.startAngle));
    box.extend(arc.pointAt(arc.startAngle + arc.sweepAngle));
    if (arc.arcType == kPxGiArcSector)
        box.extend(arc.center);
    for (int axis = 0; axis < 3; ++axis) {
        // d/dt (cos t * a + sin t * b) = 0 at t = atan2(b, a) and half a turn further.
        const double extreme = std::atan2(arc.minorAxis[axis], arc.majorAxis[axis]);
        for (double angle : {extreme, extreme + PxGe::kPi}) {
            if (isOnSweep(arc, angle))
                box.extend(arc.pointAt(angle));
        }
    }
}

PxGeBoundBlock3d primitiveBox(const VstlPrimitive& primitive) {
    PxGeBoundBlock3d box;
    if (primitive.kind == VstlPrimitiveKind::kArc) {
        extendByArc(box, primitive.arc);
    } else {
        for (const PxGePoint3d& point : primitive.points)
            box.extend(point);
    }
    if (!box.isEmpty() && !primitive.extrusion.isZeroLength()) {
        const PxGeVector3d& e = primitive.extrusion;
        // Extrusion is a straight shift, so the box at both ends covers everything in between.
        box.extend(PxGeBoundBlock3d(box.minPoint() + e, box.maxPoint() + e));
    }
    return box;
}

PxGeBoundBlock3d transformed(const PxGeBoundBlock3d& box, const PxGeMatrix3d& transform) {
    PxGeBoundBlock3d result = box;
    return result.transformBy(transform);
}

} // namespace

bool VstlClipRegion::contains(const PxGePoint3d& worldPoint) const {
    const PxGePoint3d p = worldToClip * worldPoint;
    bool inside = false;
    // j trails i and starts at the last corner, so the closing edge is tested too.
    for (std::size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PxGePoint2d& a = polygon[i];
        const PxGePoint2d& b = polygon[j];
        // Each edge to the right of the point flips the result. Comparing with > on both ends
        // counts a shared corner once and rules out horizontal edges, so the division is never by
        // zero. For a square from 0 to 2 and the point (1, 1), only the edge at x = 2 flips it.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

PxGeBoundBlock3d VstlClipRegion::clip(const PxGeBoundBlock3d& box) const {
    const PxGeBoundBlock3d local = transformed(box, worldToClip);
    PxGePoint3d low = local.minPoint();
    PxGePoint3d high = local.maxPoint();
    // The polygon needs at least one corner here. Only its bounding rectangle is used, so the
    // result may be larger than the part really inside, and the box is not cut along Z.
    double xMin = polygon[0].x, xMax = polygon[0].x, yMin = polygon[0].y, yMax = polygon[0].y;
    for (const PxGePoint2d& corner : polygon) {
        xMin = std::min(xMin, corner.x), xMax = std::max(xMax, corner.x);
        yMin = std::min(yMin, corner.y), yMax = std::max(yMax, corner.y);
    }
    low.x = std::max(low.x, xMin), high.x = std::min(high.x, xMax);
    low.y = std::max(low.y, yMin), high.y = std::min(high.y, yMax);
    if (low.x > high.x || low.y > high.y)
        return {};
    return transformed(PxGeBoundBlock3d(low, high), clipToWorld);
}

PxGePoint3d VstlArcCurve::pointAt(double angle) const {
    return center + majorAxis * std::cos(angle) + minorAxis * std::sin(angle);
}

bool VstlArcCurve::isClosedCurve() const {
    // The small margin lets a full turn that lost a little to rounding still count as closed.
    return sweepAngle >= PxGe::kTwoPi - 1e-12;
}

void VstlDisplayList::clear() {
    primitives.clear();
    clipRegions.clear();
    declaredExtents = PxGeBoundBlock3d();
    attributesStart = 0;
    hasAttributesSegment = false;
}

PxGeBoundBlock3d VstlDisplayList::extents() const {
    // Declared extents are taken as they are, without clipping.
    PxGeBoundBlock3d box = declaredExtents;
    for (const VstlPrimitive& primitive : primitives) {
        if (primitive.kind == VstlPrimitiveKind::kRay ||
            primitive.kind == VstlPrimitiveKind::kXline)
            continue;
        PxGeBoundBlock3d part = primitiveBox(primitive);
        // The walk goes from the innermost region outwards and relies on each parent chain ending
        // in -1. It stops once nothing is left, so clip is not handed an empty box.
        for (int region = primitive.clip; region >= 0 && !part.isEmpty();
             region = clipRegions[std::size_t(region)].parent)
            part = clipRegions[std::size_t(region)].clip(part);
        box.extend(part);
    }
    return box;
}

bool VstlDisplayList::isInsideClip(const VstlPrimitive& primitive,
                                   const PxGePoint3d& worldPoint) const {
    for (int region = primitive.clip; region >= 0;
         region = clipRegions[std::size_t(region)].parent) {
        if (!clipRegions[std::size_t(region)].contains(worldPoint))
            return false;
    }
    return true;
}

PxGeBoundBlock3d vstlExtentsOf(const std::vector<VstlDisplayList>& lists) {
    PxGeBoundBlock3d box;
    for (const VstlDisplayList& list : lists) {
        const PxGeBoundBlock3d part = list.extents();
        if (!part.isEmpty())
            box.extend(part);
    }
    return box;
}
