/*
 * Checks how a block reports the references made to it: directly, through other blocks, and
 * erased. Small helpers add blocks and references to a fresh database and close whatever they
 * open; the single test then queries one block three ways.
 */
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

PxDbObjectId addBlock(PxDbDatabase& database, const char* name) {
    PxDbBlockTable* table = nullptr;
    EXPECT_EQ(database.getBlockTable(table, PxDb::kForWrite), Vstl::eOk);
    // The table takes the record over in add, so it is closed here and not deleted.
    auto* block = new PxDbBlockTableRecord();
    block->setName(name);
    PxDbObjectId id;
    EXPECT_EQ(table->add(id, block), Vstl::eOk);
    block->close();
    table->close();
    return id;
}

PxDbObjectId addReference(PxDbObjectId spaceId, PxDbObjectId blockId) {
    PxDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(pxdbOpenObject(space, spaceId, PxDb::kForWrite), Vstl::eOk);
    auto* reference = new PxDbBlockReference(PxGePoint3d(1, 2, 0), blockId);
    PxDbObjectId id;
    EXPECT_EQ(space->appendPxDbEntity(id, reference), Vstl::eOk);
    reference->close();
    space->close();
    return id;
}

PxArray<PxDbObjectId> referencesOf(PxDbObjectId blockId, bool directOnly, bool erased) {
    PxDbBlockTableRecord* block = nullptr;
    EXPECT_EQ(pxdbOpenObject(block, blockId, PxDb::kForRead), Vstl::eOk);
    PxArray<PxDbObjectId> ids;
    // Erased references have a query of their own, which takes no directOnly; that argument is
    // ignored on this branch.
    if (erased)
        block->getErasedBlockReferenceIds(ids);
    else
        block->getBlockReferenceIds(ids, directOnly);
    block->close();
    return ids;
}

// Door is inserted twice in model space, where one reference is then erased, and once inside Wall,
// which is itself inserted in model space.
TEST(BlockReferenceIds, FindTheReferencesOfABlockDirectNestedAndErased) {
    auto database = std::make_unique<PxDbDatabase>(true, true);
    PxDbObjectId door = addBlock(*database, "Door");
    PxDbObjectId wall = addBlock(*database, "Wall");
    PxDbObjectId kept = addReference(database->modelSpaceId(), door);
    PxDbObjectId erased = addReference(database->modelSpaceId(), door);
    PxDbObjectId nested = addReference(wall, door);
    PxDbObjectId wallInModel = addReference(database->modelSpaceId(), wall);
    PxDbEntity* entity = nullptr;
    ASSERT_EQ(pxdbOpenObject(entity, erased, PxDb::kForWrite), Vstl::eOk);
    entity->erase();
    entity->close();

    PxArray<PxDbObjectId> direct = referencesOf(door, true, false);
    // The live references that name Door itself: one in model space and one inside Wall.
    EXPECT_EQ(direct.length(), 2);
    EXPECT_TRUE(direct.contains(kept));
    EXPECT_TRUE(direct.contains(nested));
    PxArray<PxDbObjectId> all = referencesOf(door, false, false);
    // The two direct ones plus the reference to Wall, which brings a door with it.
    EXPECT_EQ(all.length(), 3);
    EXPECT_TRUE(all.contains(wallInModel)) << "the wall that holds a door shows it too";
    PxArray<PxDbObjectId> gone = referencesOf(door, true, true);
    // Must stop the test on failure, since the next line reads the first element.
    ASSERT_EQ(gone.length(), 1);
    EXPECT_EQ(gone[0], erased);
}

} // namespace
