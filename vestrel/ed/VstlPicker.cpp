/*
 * Selects entities of one block by reducing what they draw to flat points and segments and testing
 * those against a pick box, polygon or fence. Region queries ask the spatial index for candidates,
 * drop those not shown, record the rest into display lists and test them; at() uses the shared hit
 * test, while inPolygon() and crossedBy() build an Outline. all(), shown() and last() take another
 * path: one walk over the block, cached in the picker, so entities added after that walk do not
 * appear in them. Both paths judge visibility and layer state through presenceOf().
 */
#include "ed/VstlPicker.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbEntity.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbMain.h"
#include "PxDbViewport.h"
#include "ed/VstlSpatialIndex.h"
#include "gi/VstlDisplayList.h"
#include "gi/VstlHitTest.h"
#include "gi/VstlRecordingWorldDraw.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace {

using Segment = std::pair<PxGePoint2d, PxGePoint2d>;

PxGePoint2d flat(const PxGePoint3d& point) {
    return PxGePoint2d(point.x, point.y);
}

// Twice the signed area of the triangle o, a, b: positive when b lies left of the direction from o
// to a, negative when right, zero when the three are in line.
double cross(const PxGePoint2d& o, const PxGePoint2d& a, const PxGePoint2d& b) {
    return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// Tests only the box spanned by a and b, so the answer means "on the segment" only once cross()
// has shown the three points to be in line.
bool onSegment(const PxGePoint2d& p, const PxGePoint2d& a, const PxGePoint2d& b) {
    return std::min(a.x, b.x) <= p.x && p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y &&
           p.y <= std::max(a.y, b.y);
}

// Two segments cross properly when the ends of each lie on opposite sides of the other. For
// (0,0)-(4,4) and (0,4)-(4,0) the values are d1 = -16, d2 = 16, d3 = 16 and d4 = -16, so they
// meet.
bool segmentsMeet(const Segment& s, const Segment& t) {
    double d1 = cross(t.first, t.second, s.first);
    double d2 = cross(t.first, t.second, s.second);
    double d3 = cross(s.first, s.second, t.first);
    double d4 = cross(s.first, s.second, t.second);
    if (((d1 > 0 && d2 < 0) || (d1 < 0 && d2 > 0)) && ((d3 > 0 && d4 < 0) || (d3 < 0 && d4 > 0)))
        return true;
    // An end that touches the other segment, or an overlap in line, gives a zero above and fails
    // the strict signs, so each zero is checked separately. The zeros are compared exactly, with
    // no tolerance.
    return (d1 == 0 && onSegment(s.first, t.first, t.second)) ||
           (d2 == 0 && onSegment(s.second, t.first, t.second)) ||
           (d3 == 0 && onSegment(t.first, s.first, s.second)) ||
           (d4 == 0 && onSegment(t.second, s.first, s.second));
}

// Even-odd rule; points on the boundary count as inside.
bool insidePolygon(const PxGePoint2d& p, const std::vector<PxGePoint2d>& polygon) {
    bool inside = false;
    for (size_t i = 0, j = polygon.size() - 1; i < polygon.size(); j = i++) {
        const PxGePoint2d& a = polygon[i];
        const PxGePoint2d& b = polygon[j];
        if (cross(a, b, p) == 0 && onSegment(p, a, b))
            return true;
        // Counts edges crossed by a ray to the right of p. The first test requires the ends to
        // differ in y, which also keeps the division from dividing by zero. In the square
        // (0,0),(4,0),(4,4),(0,4), the point (2,2) passes only the edge at x = 4, one flip, so it
        // is inside.
        if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<Segment> chain(const std::vector<PxGePoint2d>& points, bool closed) {
    std::vector<Segment> segments;
    for (size_t i = 1; i < points.size(); ++i)
        segments.emplace_back(points[i - 1], points[i]);
    // With two points the closing segment would only repeat the first one backwards. Three points
    // give two segments when open and three when closed.
    if (closed && points.size() > 2)
        segments.emplace_back(points.back(), points.front());
    return segments;
}

// The outline of what a primitive draws: its points and the segments between them.
struct Outline {
    std::vector<PxGePoint2d> points;
    std::vector<Segment> segments;
};

// Appends one contour, a run of count points from first. The run is cut off at the end of the
// points, so a count that is too large does not read past them.
void addContour(Outline& outline, const std::vector<PxGePoint3d>& points, size_t first,
                size_t count, bool closed) {
    std::vector<PxGePoint2d> flatPoints;
    for (size_t i = first; i < first + count && i < points.size(); ++i)
        flatPoints.push_back(flat(points[i]));
    std::vector<Segment> segments = chain(flatPoints, closed);
    outline.points.insert(outline.points.end(), flatPoints.begin(), flatPoints.end());
    outline.segments.insert(outline.segments.end(), segments.begin(), segments.end());
}

Outline outlineOf(const VstlDisplayList& list) {
    Outline outline;
    for (const VstlPrimitive& primitive : list.primitives) {
        switch (primitive.kind) {
        case VstlPrimitiveKind::kPolyline:
        case VstlPrimitiveKind::kRay:
        case VstlPrimitiveKind::kXline:
            addContour(outline, primitive.points, 0, primitive.points.size(), false);
            break;
        case VstlPrimitiveKind::kArc:
            addContour(outline, primitive.points, 0, primitive.points.size(),
                       primitive.arc.isClosedShape());
            break;
        case VstlPrimitiveKind::kText:
        case VstlPrimitiveKind::kImage:
            addContour(outline, primitive.points, 0, primitive.points.size(), true);
            break;
        case VstlPrimitiveKind::kPolygon: {
            size_t first = 0;
            // The contours lie one after another in the same point list. Sizes 4 and 3 give runs
            // starting at 0 and 4; closing each run by itself keeps a false segment from joining
            // two contours.
            for (std::uint32_t size : primitive.contourSizes) {
                addContour(outline, primitive.points, first, size, true);
                first += size;
            }
            break;
        }
        }
    }
    return outline;
}

bool anySegmentMeets(const Outline& outline, const std::vector<Segment>& others) {
    for (const Segment& s : outline.segments)
        for (const Segment& t : others)
            if (segmentsMeet(s, t))
                return true;
    return false;
}

// Decides on the outline alone, not on filled area: a crossing polygon drawn wholly within a large
// closed shape, touching no edge, does not select it.
bool isSelectedBy(const Outline& outline, const std::vector<PxGePoint2d>& polygon,
                  VstlRegionMode mode) {
    // Without this check an entity that draws nothing would pass the window test, as all_of is
    // true for an empty range.
    if (outline.points.empty() || polygon.size() < 3)
        return false;
    bool allInside = std::all_of(outline.points.begin(), outline.points.end(),
                                 [&](const PxGePoint2d& p) { return insidePolygon(p, polygon); });
    switch (mode) {
    case VstlRegionMode::kWindow:
        // A concave polygon can hold every point while an edge between them leaves it.
        return allInside &&
               std::all_of(outline.segments.begin(), outline.segments.end(), [&](const Segment& s) {
                   // One extra point per segment is tested. In a U-shaped polygon whose notch
                   // spans x 2 to 4, a segment from (1,5) to (5,5) has both ends inside but its
                   // middle (3,5) in the notch, so the window refuses it.
                   PxGePoint2d mid((s.first.x + s.second.x) / 2, (s.first.y + s.second.y) / 2);
                   return insidePolygon(mid, polygon);
               });
    case VstlRegionMode::kCrossing:
        return std::any_of(outline.points.begin(), outline.points.end(),
                           [&](const PxGePoint2d& p) { return insidePolygon(p, polygon); }) ||
               anySegmentMeets(outline, chain(polygon, true));
    }
    return false;
}

// Whether an entity can be selected at all (visible, its layer not frozen) and whether it is
// shown, so that points, windows and fences find it (its layer also on).
struct Presence {
    bool selectable = false;
    bool shown = false;
};

// An entity that cannot be opened is neither selectable nor shown. Everything needed from it is
// read before close(), since the pointer must not be used afterwards.
Presence presenceOf(PxDbObjectId id) {
    PxDbEntity* entity = nullptr;
    if (pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
        return {};
    bool visible = entity->visibility() == PxDb::kVisible;
    PxDbObjectId layerId = entity->layerId();
    // A layout's first viewport is the paper space view itself, not something to pick.
    const auto* viewport = PxDbViewport::cast(entity);
    const bool paperView = viewport != nullptr && viewport->number() == 1;
    entity->close();
    if (paperView)
        return {};
    PxDbLayerTableRecord* layer = nullptr;
    // If the layer cannot be opened, the entity's own visibility decides alone.
    if (!visible || pxdbOpenObject(layer, layerId, PxDb::kForRead) != Vstl::eOk)
        return {visible, visible};
    // A frozen layer clears both flags, while a layer that is merely off clears only shown; that
    // is why ALL and Last can reach entities a pick does not.
    Presence presence{!layer->isFrozen(), !layer->isFrozen() && !layer->isOff()};
    layer->close();
    return presence;
}

} // namespace

VstlPicker::VstlPicker(PxDbObjectId blockId) : blockId_(blockId) {}

const std::vector<PxDbObjectId>& VstlPicker::all() const {
    listEntities();
    return ids_;
}

const std::vector<PxDbObjectId>& VstlPicker::shown() const {
    listEntities();
    return shown_;
}

std::vector<PxDbObjectId> VstlPicker::shownNear(const std::vector<PxGePoint2d>& outline) const {
    std::vector<PxDbObjectId> near = vstlEntitiesNear(blockId_, VstlPlanBox::around(outline));
    // The index is asked by position only, so visibility and layer state are looked up anew on
    // each query and not taken from the cached lists.
    std::erase_if(near, [](PxDbObjectId id) { return !isShown(id); });
    return near;
}

void VstlPicker::listEntities() const {
    if (listed_)
        return;
    // Set before the block is opened, so a failed open leaves both lists empty and is not tried
    // again by this picker.
    listed_ = true;
    PxDbBlockTableRecord* block = nullptr;
    if (pxdbOpenObject(block, blockId_, PxDb::kForRead) != Vstl::eOk)
        return;
    PxDbBlockTableRecordIterator* iterator = nullptr;
    if (block->newIterator(iterator) == Vstl::eOk) {
        // Owns the iterator for this scope only, so it is deleted before the block is closed
        // below.
        std::unique_ptr<PxDbBlockTableRecordIterator> owner(iterator);
        for (; !iterator->done(); iterator->step()) {
            PxDbObjectId id;
            if (iterator->getEntityId(id) != Vstl::eOk)
                continue;
            Presence presence = presenceOf(id);
            if (presence.selectable)
                ids_.push_back(id);
            if (presence.shown)
                shown_.push_back(id);
        }
    }
    block->close();
}

bool VstlPicker::isShown(PxDbObjectId id) {
    return presenceOf(id).shown;
}

bool VstlPicker::draw(PxDbObjectId id, VstlDisplayList& list) {
    PxDbEntity* entity = nullptr;
    if (pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
        return false;
    VstlDrawSettings settings;
    settings.database = entity->database();
    VstlRecordingWorldDraw draw(list, settings);
    // The entity has to stay open while it draws itself into the list, hence the close only
    // afterwards.
    draw.draw(*entity);
    entity->close();
    return true;
}

std::vector<PxDbObjectId> VstlPicker::at(const PxGePoint3d& point, double aperture) const {
    std::vector<PxDbObjectId> hits;
    // The box needs a positive half width; a negative aperture would otherwise swap its corners.
    const double reach = std::fabs(aperture);
    const std::vector<PxDbObjectId> near =
        shownNear({PxGePoint2d(point.x - reach, point.y - reach),
                   PxGePoint2d(point.x + reach, point.y + reach)});
    // The candidates come in drawing order, so walking them backwards puts the entity drawn last
    // first, which callers rely on when they keep only one hit.
    for (auto it = near.rbegin(); it != near.rend(); ++it) {
        VstlDisplayList list;
        if (!draw(*it, list))
            continue;
        PxGePoint3d flatPoint(point.x, point.y, 0.0);
        if (vstlHitTest(list, flatPoint, aperture).hit)
            hits.push_back(*it);
    }
    return hits;
}

std::vector<PxDbObjectId> VstlPicker::inPolygon(const std::vector<PxGePoint2d>& polygon,
                                                VstlRegionMode mode) const {
    std::vector<PxDbObjectId> selected;
    // A window holds only what lies within the polygon's box, a crossing what reaches into it.
    for (PxDbObjectId id : shownNear(polygon)) {
        VstlDisplayList list;
        if (draw(id, list) && isSelectedBy(outlineOf(list), polygon, mode))
            selected.push_back(id);
    }
    return selected;
}

std::vector<PxDbObjectId> VstlPicker::crossedBy(const std::vector<PxGePoint2d>& fence) const {
    std::vector<PxDbObjectId> selected;
    // The fence stays open, so its last point is not joined to its first. A fence of a single
    // point has no segments and selects nothing.
    std::vector<Segment> segments = chain(fence, false);
    for (PxDbObjectId id : shownNear(fence)) {
        VstlDisplayList list;
        if (draw(id, list) && anySegmentMeets(outlineOf(list), segments))
            selected.push_back(id);
    }
    return selected;
}

PxDbObjectId VstlPicker::last() const {
    // Taken from all(), not shown(), so the result may lie on a layer that is turned off.
    const std::vector<PxDbObjectId>& ids = all();
    return ids.empty() ? PxDbObjectId() : ids.back();
}

// The corners run around the rectangle, whichever diagonal a and b form: (1,2) and (5,7) give
// (1,2), (5,2), (5,7), (1,7). Listing them crosswise would make a bow tie.
std::vector<PxGePoint2d> VstlPicker::rectangle(const PxGePoint2d& a, const PxGePoint2d& b) {
    return {a, PxGePoint2d(b.x, a.y), b, PxGePoint2d(a.x, b.y)};
}
