/*
 * Tests PxDbIdMapping on its own, without running a clone: pairs are put in by hand and read back
 * by key or through PxDbIdMappingIter. The fixture adds four lines whose ids serve as keys and
 * values, and walk() turns one pass of the iterator into a list of keys that can be compared for
 * order. The last test covers a mapping that holds no pairs and has not yet been given a database.
 */
#include "CloneTestSupport.h"

namespace {

class IdMapping : public CloneTest {
protected:
    void SetUp() override {
        CloneTest::SetUp();
        for (int i = 0; i < 4; ++i)
            ids.push_back(addLine(db->modelSpaceId(), PxGePoint3d(i, 0, 0), PxGePoint3d(i, 1, 0)));
    }
    std::vector<PxDbObjectId> walk(PxDbIdMapping& map) {
        std::vector<PxDbObjectId> keys;
        PxDbIdMappingIter pairs(map);
        for (pairs.start(); !pairs.done(); pairs.next()) {
            PxDbIdPair pair;
            // EXPECT rather than ASSERT, because ASSERT returns without a value and this function
            // has to return one.
            EXPECT_TRUE(pairs.getMap(pair));
            keys.push_back(pair.key());
        }
        return keys;
    }
    std::vector<PxDbObjectId> ids;
};

TEST_F(IdMapping, PairsAreAssignedComputedChangedAndDeleted) {
    PxDbIdMapping map;
    ASSERT_EQ(map.assign(PxDbIdPair(ids[0], ids[1], true, true, false)), Vstl::eOk);
    // The key drives the lookup; compute() overwrites the null value and the flags with those of
    // the stored pair.
    PxDbIdPair pair(ids[0], PxDbObjectId::kNull, false);
    ASSERT_TRUE(map.compute(pair));
    EXPECT_EQ(pair.value(), ids[1]);
    EXPECT_TRUE(pair.isCloned());
    EXPECT_TRUE(pair.isPrimary());
    EXPECT_FALSE(pair.isOwnerXlated());

    EXPECT_TRUE(map.change(PxDbIdPair(ids[0], ids[2], false)));
    ASSERT_TRUE(map.compute(pair));
    EXPECT_EQ(pair.value(), ids[2]);
    EXPECT_FALSE(pair.isCloned());
    EXPECT_TRUE(pair.isOwnerXlated()) << "a pair is owner-translated unless told otherwise";

    PxDbIdPair unknown(ids[3], PxDbObjectId::kNull, false);
    EXPECT_FALSE(map.compute(unknown));
    EXPECT_FALSE(map.change(unknown));
    EXPECT_FALSE(map.del(ids[3]));
    EXPECT_EQ(map.assign(PxDbIdPair()), Vstl::eNullObjectId);

    EXPECT_TRUE(map.del(ids[0]));
    EXPECT_FALSE(map.compute(pair));
    EXPECT_EQ(map.numPairs(), 0);
}

TEST_F(IdMapping, AssigningAKeyAgainReplacesItsPairInPlace) {
    PxDbIdMapping map;
    map.assign(PxDbIdPair(ids[0], ids[1], true));
    map.assign(PxDbIdPair(ids[2], ids[3], true));
    // The key keeps its first position and takes the new value, so the count is 2 and not 3.
    map.assign(PxDbIdPair(ids[0], ids[3], false));
    EXPECT_EQ(map.numPairs(), 2);
    EXPECT_EQ(walk(map), (std::vector<PxDbObjectId>{ids[0], ids[2]}));
    EXPECT_EQ(mapped(map, ids[0]), ids[3]);
}

TEST_F(IdMapping, TheIteratorWalksInAssignmentOrderAndSkipsDeletedPairs) {
    PxDbIdMapping map;
    for (const PxDbObjectId& id : ids)
        map.assign(PxDbIdPair(id, id, false));
    map.del(ids[1]);
    EXPECT_EQ(walk(map), (std::vector<PxDbObjectId>{ids[0], ids[2], ids[3]}));

    // Deleting the pair under the iterator and adding one while walking.
    PxDbIdMappingIter pairs(map);
    std::vector<PxDbObjectId> seen;
    for (pairs.start(); !pairs.done(); pairs.next()) {
        PxDbIdPair pair;
        ASSERT_TRUE(pairs.getMap(pair));
        seen.push_back(pair.key());
        // ids[1] lost its old place when it was deleted, so it now joins at the end. The walk has
        // yet to reach ids[2], which drops out, leaving 0, 3, 1.
        if (pair.key() == ids[0]) {
            map.del(ids[2]);
            map.assign(PxDbIdPair(ids[1], ids[1], true));
        }
    }
    EXPECT_EQ(seen, (std::vector<PxDbObjectId>{ids[0], ids[3], ids[1]}));
    PxDbIdPair pair;
    EXPECT_FALSE(pairs.getMap(pair)) << "a finished walk delivers nothing";
    EXPECT_FALSE(pairs.next());
}

TEST_F(IdMapping, AnEmptyMappingHasNoDatabasesAndTheDefaultContext) {
    PxDbIdMapping map;
    // Starts non-null so that the check below shows destDb() clearing the pointer when it fails.
    PxDbDatabase* database = db.get();
    EXPECT_EQ(map.destDb(database), Vstl::eNullObjectPointer);
    EXPECT_EQ(database, nullptr);
    EXPECT_EQ(map.origDb(database), Vstl::eNullObjectPointer);
    EXPECT_EQ(map.setDestDb(nullptr), Vstl::eNullObjectPointer);
    EXPECT_EQ(map.deepCloneContext(), PxDb::kDcCopy);
    EXPECT_EQ(map.duplicateRecordCloning(), PxDb::kDrcNotApplicable);
    ASSERT_EQ(map.setDestDb(other.get()), Vstl::eOk);
    EXPECT_EQ(map.destDb(database), Vstl::eOk);
    EXPECT_EQ(database, other.get());
    // done() already holds here without a call to start().
    EXPECT_TRUE(PxDbIdMappingIter(map).done());
}

} // namespace
