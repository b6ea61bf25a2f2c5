// Walking the entities of a block for drawing, extents and intersections. A block may hold a
// reference to itself (directly or through other blocks); a walk of a block that is already
// being walked further out visits nothing, so such a block is shown once and never recursed
// into forever.
#pragma once

#include "PxDbBlockTableRecord.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"

#include <functional>

// An external reference's block is walked as the model space of the drawing it shows, and as
// empty while that drawing is not loaded.
// Calls visit with each entity of the block that is not erased, opened for read and closed
// afterwards; stops when visit answers true. False when the block was not walked (it could
// not be opened, or it is being walked already).
bool vstlForEachBlockEntity(PxDbObjectId blockId,
                            const std::function<bool(PxDbEntity* entity)>& visit);
// True while the block is being walked.
bool vstlIsBlockBeingWalked(PxDbObjectId blockId);
// True when the block holds an entity that is not erased.
bool vstlBlockHasEntities(PxDbObjectId blockId);
