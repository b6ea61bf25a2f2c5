// Which entities of a block a pick, a window, a polygon or a fence selects. Entities are
// drawn into display lists as the host draws them and tested in the XY plane of the world,
// the plan view the drawing window shows. Points, windows and fences test only the entities
// the block's spatial index finds near them.
#pragma once

#include "PxDbObjectId.h"
#include "PxGePoint2d.h"
#include "PxGePoint3d.h"

#include <vector>

class VstlDisplayList;

enum class VstlRegionMode {
    kWindow,   // entirely inside the polygon
    kCrossing, // inside or crossing its boundary
};

class VstlPicker {
public:
    // Picks among the visible, unerased entities of the block: points, windows, polygons and
    // fences find those on layers that are on and thawed, all and last those on thawed layers.
    explicit VstlPicker(PxDbObjectId blockId);

    // The entities under the pick box around the point, the one drawn last first.
    std::vector<PxDbObjectId> at(const PxGePoint3d& point, double aperture) const;
    // The entities a closed polygon selects, in drawing order.
    std::vector<PxDbObjectId> inPolygon(const std::vector<PxGePoint2d>& polygon,
                                        VstlRegionMode mode) const;
    // The entities an open chain of segments crosses, in drawing order.
    std::vector<PxDbObjectId> crossedBy(const std::vector<PxGePoint2d>& fence) const;
    // The entity drawn last; null when the block has none.
    PxDbObjectId last() const;
    // Every selectable entity, in drawing order.
    const std::vector<PxDbObjectId>& all() const;
    // The entities the drawing window shows, in drawing order.
    const std::vector<PxDbObjectId>& shown() const;

    // A rectangle's corners as a polygon.
    static std::vector<PxGePoint2d> rectangle(const PxGePoint2d& a, const PxGePoint2d& b);
    // The display list of one entity; false when it cannot be opened.
    static bool draw(PxDbObjectId id, VstlDisplayList& list);
    // Whether the drawing window shows the entity (visible, its layer on and thawed).
    static bool isShown(PxDbObjectId id);

private:
    // The shown entities whose drawing may reach into the box, in drawing order.
    std::vector<PxDbObjectId> shownNear(const std::vector<PxGePoint2d>& outline) const;
    // Looks at every entity of the block once, for all() and shown().
    void listEntities() const;

    PxDbObjectId blockId_;
    mutable bool listed_ = false;
    mutable std::vector<PxDbObjectId> ids_;
    mutable std::vector<PxDbObjectId> shown_;
};
