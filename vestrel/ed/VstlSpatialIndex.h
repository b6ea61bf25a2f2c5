// Where the entities of a block lie in the plan view: a grid over the boxes of what each entity
// draws, so that a pick or a small window looks only at the entities near it. One index per
// block, built when a selection first asks and kept current by the database's notifications:
// an entity opened for change, changed, erased, appended is drawn again at the next question;
// a change that can move what other entities draw (a layer, a style, a block another block
// inserts, a header variable) sets the database's indexes to be built again.
#pragma once

#include "PxDbObjectId.h"
#include "PxGeBoundBlock3d.h"
#include "PxGePoint2d.h"

#include <vector>

class PxDbDatabase;

// A rectangle in the world XY plane.
struct VstlPlanBox {
    double minX = 0, minY = 0, maxX = 0, maxY = 0;

    bool overlaps(const VstlPlanBox& other) const {
        return minX <= other.maxX && other.minX <= maxX && minY <= other.maxY && other.minY <= maxY;
    }
    static VstlPlanBox around(const std::vector<PxGePoint2d>& points);
};

// The entities of the block whose drawing may reach into the box (the others cannot), in the
// block's drawing order. They are only candidates: whether one is selected is for the caller
// to test on what it draws.
std::vector<PxDbObjectId> vstlEntitiesNear(PxDbObjectId blockId, const VstlPlanBox& box);

// The box of what the block's shown entities draw (as the extents of their display lists),
// from the index without drawing them again.
PxGeBoundBlock3d vstlShownExtents(PxDbObjectId blockId);
