/*
 * Checks copying entities into a block space and moving the copies by a matrix. Each test fills
 * the current space of a new document through KedvoTools, runs the clone call, then compares the
 * printed messages with what the space contains. A ScriptedInput with no answers serves only to
 * capture those messages. Entities are closed as soon as their ids are known, and later access
 * goes through the ids.
 */
#include "PxDbAttribute.h"
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbHostApplicationServices.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "ScriptedInput.h"
#include "ap/VstlDocManager.h"
#include "util/KedvoTools.h"

#include <gtest/gtest.h>

namespace {

class CloneAndTransform : public ::testing::Test {
protected:
    // The document has to be created first, since the working database and its current space are
    // taken from it.
    void SetUp() override {
        vstlDocManager().appContextNewDocument(nullptr);
        database = pxdbHostApplicationServices()->workingDatabase();
        modelSpaceId = database->currentSpaceId();
    }
    // Closing all documents gives the next test a fresh drawing, so its counts start at zero.
    void TearDown() override { vstlDocManager().closeAll(); }

    // Reads the id while the entity is still open, then closes it, so that the clone call can open
    // the entity by id.
    PxDbObjectId add(PxDbEntity* entity) {
        EXPECT_EQ(KedvoTools::addToCurrentSpace(entity, database), Vstl::eOk);
        PxDbObjectId id = entity->objectId();
        entity->close();
        return id;
    }

    // Counts by walking the space with an iterator, which the caller must delete; the space is
    // closed again so that later calls can open it.
    int modelSpaceCount() {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, modelSpaceId, PxDb::kForRead), Vstl::eOk);
        int count = 0;
        PxDbBlockTableRecordIterator* iterator = nullptr;
        space->newIterator(iterator);
        for (; !iterator->done(); iterator->step())
            ++count;
        delete iterator;
        space->close();
        return count;
    }

    PxDbDatabase* database = nullptr;
    PxDbObjectId modelSpaceId;
};

TEST_F(CloneAndTransform, MovesThePrimaryClonesAndNamesEveryClone) {
    PxDbObjectId lineId = add(new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(10, 0, 0)));
    PxDbObjectId circleId = add(new PxDbCircle(PxGePoint3d(5, 5, 0), PxGeVector3d::kZAxis, 2));
    PxDbObjectIdArray ids;
    ids.append(lineId);
    ids.append(circleId);

    ScriptedInput input({});
    const PxGeMatrix3d shift = PxGeMatrix3d::translation(PxGeVector3d(0, 100, 0));
    EXPECT_EQ(KedvoTools::cloneAndTransformSet(database, ids, modelSpaceId, shift), Vstl::eOk);
    // One line per clone, in the order of the ids, naming its class. Both carry "And Transformed"
    // because they were asked for directly.
    EXPECT_EQ(input.output,
              "\nCloned And Transformed: PxDbLine\nCloned And Transformed: PxDbCircle");
    // Two originals and two clones.
    EXPECT_EQ(modelSpaceCount(), 4);

    PxDbLine* original = nullptr;
    ASSERT_EQ(pxdbOpenObject(original, lineId, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(original->startPoint(), PxGePoint3d(0, 0, 0)) << "the original stays in place";
    original->close();
}

TEST_F(CloneAndTransform, ASingleEntityGoesThroughTheSetForm) {
    PxDbObjectId lineId = add(new PxDbLine(PxGePoint3d(1, 1, 0), PxGePoint3d(2, 1, 0)));
    ScriptedInput input({});
    const PxGeMatrix3d shift = PxGeMatrix3d::translation(PxGeVector3d(3, 0, 0));
    EXPECT_EQ(KedvoTools::cloneAndTransform(database, lineId, modelSpaceId, shift), Vstl::eOk);
    EXPECT_EQ(input.output, "\nCloned And Transformed: PxDbLine");

    PxDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(pxdbOpenObject(space, modelSpaceId, PxDb::kForRead), Vstl::eOk);
    PxDbBlockTableRecordIterator* iterator = nullptr;
    // With false the iterator starts at the end of the space, so the first entity it gives is the
    // clone, which was added after the original line.
    space->newIterator(iterator, false);
    PxDbEntity* last = nullptr;
    ASSERT_EQ(iterator->getEntity(last, PxDb::kForRead), Vstl::eOk);
    delete iterator;
    space->close();
    PxDbLine* clone = PxDbLine::cast(last);
    ASSERT_NE(clone, nullptr);
    // The start point (1, 1, 0) shifted by 3 along x gives (4, 1, 0); the untouched original would
    // still show x = 1.
    EXPECT_EQ(clone->startPoint(), PxGePoint3d(4, 1, 0));
    // clone and last point to the same object, so a single close is enough.
    clone->close();
}

TEST_F(CloneAndTransform, OwnedEntitiesFollowWithoutBeingTransformedTwice) {
    PxDbBlockTableRecord* block = nullptr;
    PxDbObjectId blockId;
    ASSERT_EQ(KedvoTools::defineBlock("Tag", block, blockId, database), Vstl::eOk);
    block->close();
    auto* reference = new PxDbBlockReference(PxGePoint3d(0, 0, 0), blockId);
    ASSERT_EQ(KedvoTools::addToCurrentSpace(reference, database), Vstl::eOk);
    // The attribute belongs to the reference and not to the space, so it reaches the clone call
    // only through its owner.
    auto* attribute = new PxDbAttribute(PxGePoint3d(1, 0, 0), "A-1", "NO");
    ASSERT_EQ(reference->appendAttribute(attribute), Vstl::eOk);
    attribute->close();
    PxDbObjectId referenceId = reference->objectId();
    reference->close();

    ScriptedInput input({});
    const PxGeMatrix3d shift = PxGeMatrix3d::translation(PxGeVector3d(5, 0, 0));
    EXPECT_EQ(KedvoTools::cloneAndTransform(database, referenceId, modelSpaceId, shift), Vstl::eOk);
    // The attribute's line lacks "And Transformed": it is copied along with its owner, and the
    // matrix is not applied to it on its own. A shift of 5 applied twice would move it by 10.
    EXPECT_EQ(input.output, "\nCloned And Transformed: PxDbBlockReference\nCloned: PxDbAttribute");
}

TEST_F(CloneAndTransform, AFailedCloneIsReportedAndReturned) {
    PxDbObjectIdArray ids;
    // A default-constructed id refers to no object, which makes the clone call fail.
    ids.append(PxDbObjectId());
    ScriptedInput input({});
    EXPECT_NE(KedvoTools::cloneAndTransformSet(database, ids, modelSpaceId, PxGeMatrix3d()),
              Vstl::eOk);
    // Searching with rfind from position 0 can match only at the start, so this tests the prefix
    // and leaves the error name after it open.
    EXPECT_EQ(input.output.rfind("\nZEV ERROR: ", 0), 0u) << input.output;
    EXPECT_EQ(modelSpaceCount(), 0);
}

} // namespace
