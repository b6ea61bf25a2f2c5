/*
 * Visits a block's entities one at a time, holding each open for read only while the visitor runs.
 * The requested id is first resolved to the block whose content is shown, and that resolved id
 * goes on a per-thread stack for the length of the walk. A nested walk started from a visitor
 * looks in the same stack, so a block that reaches itself is refused at the second entry.
 */
#include "db/entities/other/VstlBlockWalk.h"

#include "db/VstlXrefLinks.h"
#include "db/VstlXrefSymbols.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace {

// The blocks being walked on this thread, outermost first.
thread_local std::vector<PxDbObjectId> walking;

// Pushes and pops in strict nesting, so the stack is restored on an early stop and also when a
// visitor throws. A copy would pop an entry it never pushed, hence the deleted copy operations.
class WalkScope {
public:
    explicit WalkScope(PxDbObjectId blockId) { walking.push_back(blockId); }
    ~WalkScope() { walking.pop_back(); }
    WalkScope(const WalkScope&) = delete;
    WalkScope& operator=(const WalkScope&) = delete;
};

} // namespace

// Compares the id as given, while the stack holds resolved ids: the id of an external reference's
// own block is not found even while the model space it shows is being walked. Walks on other
// threads are not seen.
bool vstlIsBlockBeingWalked(PxDbObjectId blockId) {
    return std::find(walking.begin(), walking.end(), blockId) != walking.end();
}

bool vstlBlockHasEntities(PxDbObjectId blockId) {
    blockId = vstlContentBlockOf(blockId);
    PxDbBlockTableRecord* block = nullptr;
    if (pxdbOpenObject(block, blockId, PxDb::kForRead) != Vstl::eOk)
        return false;
    // A reference into the open block, so the block is closed only after the search is done.
    const std::vector<PxDbObjectId>& ids = block->entityIds();
    const bool any =
        std::any_of(ids.begin(), ids.end(), [](PxDbObjectId id) { return !id.isErased(); });
    block->close();
    return any;
}

bool vstlForEachBlockEntity(PxDbObjectId blockId,
                            const std::function<bool(PxDbEntity* entity)>& visit) {
    // An external reference shows the model space of the drawing it names, its symbols seen
    // through the drawing's dependent records, without what lies on the layers those turn off
    // or freeze.
    const PxDbObjectId named = blockId;
    blockId = vstlContentBlockOf(blockId);
    if (blockId.isNull() || vstlIsBlockBeingWalked(blockId))
        return false;
    const std::set<PxDbObjectId> hidden =
        blockId != named ? vstlXrefHiddenLayers(named) : std::set<PxDbObjectId>();
    PxDbBlockTableRecord* block = nullptr;
    if (pxdbOpenObject(block, blockId, PxDb::kForRead) != Vstl::eOk)
        return false;
    // Copied, unlike in vstlBlockHasEntities, because the block is closed before the first visit
    // and the loop must not depend on it staying open or unchanged.
    const std::vector<PxDbObjectId> ids = block->entityIds();
    block->close();
    const WalkScope scope(blockId);
    // Set up only when the id was resolved to another block. Declared after the walk scope, so it
    // is undone first.
    std::optional<VstlXrefSymbolScope> symbols;
    if (blockId != named)
        symbols.emplace(named);
    for (PxDbObjectId id : ids) {
        PxDbEntity* entity = nullptr;
        if (id.isErased() || pxdbOpenObject(entity, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        if (hidden.count(entity->layerId()) > 0) {
            entity->close();
            continue;
        }
        const bool stop = visit(entity);
        entity->close();
        if (stop)
            break;
    }
    // True also after an early stop or when every entity was skipped: it tells that the walk took
    // place, not that anything was visited.
    return true;
}
