/*
 * Keeps one process-wide map from xref block ids to their links and searches it from either side:
 * by block directly, by loaded drawing or owning database with a scan. A block's link has to be
 * set before its forwards, since forwards given for a block without a link are dropped. A second
 * static names the block being bound; the bind scope sets and restores it, and vstlXrefBlockFor
 * prefers it.
 */
#include "db/VstlXrefLinks.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "base/VstlText.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

std::map<PxDbObjectId, VstlXrefLink>& links() {
    static std::map<PxDbObjectId, VstlXrefLink> all;
    return all;
}

PxDbObjectId& blockBeingBound() {
    static PxDbObjectId block;
    return block;
}

} // namespace

void vstlSetXrefLink(PxDbObjectId block, VstlXrefLink link) {
    links()[block] = std::move(link);
}

void vstlForgetXrefLink(PxDbObjectId block) {
    // The loaded drawing may go with the link: it leaves the map first, so that its own links
    // are forgotten while the map is whole.
    std::shared_ptr<PxDbDatabase> loaded;
    if (auto found = links().find(block); found != links().end()) {
        loaded = std::move(found->second.database);
        links().erase(found);
    }
}

void vstlForgetXrefLinksOf(const PxDbDatabase* database) {
    // The ids come as a list of their own, so erasing links in the loop does not disturb a walk
    // over the map.
    for (PxDbObjectId block : vstlLinkedBlocksOf(database))
        vstlForgetXrefLink(block);
}

void vstlSetXrefForwards(PxDbObjectId block, std::map<PxDbObjectId, PxDbObjectId> forwards) {
    if (auto found = links().find(block); found != links().end())
        found->second.forwards = std::move(forwards);
}

const VstlXrefLink* vstlXrefLink(PxDbObjectId block) {
    auto found = links().find(block);
    // The pointer leads into the map: links added for other blocks leave it valid, forgetting this
    // block ends it.
    return found != links().end() ? &found->second : nullptr;
}

std::vector<PxDbObjectId> vstlBlocksShowing(const PxDbDatabase* loaded) {
    std::vector<PxDbObjectId> blocks;
    for (const auto& [block, link] : links()) {
        if (link.database.get() == loaded)
            blocks.push_back(block);
    }
    return blocks;
}

std::vector<PxDbObjectId> vstlLinkedBlocksOf(const PxDbDatabase* database) {
    std::vector<PxDbObjectId> blocks;
    for (const auto& [block, link] : links()) {
        if (block.database() == database)
            blocks.push_back(block);
    }
    return blocks;
}

VstlXrefBindScope::VstlXrefBindScope(PxDbObjectId block) : previous_(blockBeingBound()) {
    blockBeingBound() = block;
}

VstlXrefBindScope::~VstlXrefBindScope() {
    blockBeingBound() = previous_;
}

PxDbObjectId vstlXrefBlockFor(const PxDbDatabase* loaded) {
    const std::vector<PxDbObjectId> blocks = vstlBlocksShowing(loaded);
    // When blocks 3 and 7 show the drawing, 7 is answered while it is being bound, and 3, first in
    // the map's order, otherwise.
    if (std::find(blocks.begin(), blocks.end(), blockBeingBound()) != blocks.end())
        return blockBeingBound();
    return blocks.empty() ? PxDbObjectId() : blocks.front();
}

PxDbObjectId vstlContentBlockOf(PxDbObjectId block) {
    PxDbBlockTableRecord* record = nullptr;
    if (pxdbOpenObject(record, block, PxDb::kForRead) != Vstl::eOk)
        return block;
    const bool isXref = record->isFromExternalReference();
    record->close();
    if (!isXref)
        return block;
    const VstlXrefLink* link = vstlXrefLink(block);
    // A link can exist without a usable drawing, so both the pointer and the status must agree
    // before the model space is asked for.
    if (link == nullptr || link->database == nullptr || link->status != PxDb::kXrfResolved)
        return PxDbObjectId();
    return link->database->modelSpaceId();
}
