#include "CloneTestSupport.h"

namespace {

// Layers, linetypes and blocks, some in use and some not.
class Purge : public CloneTest {
protected:
    void SetUp() override {
        CloneTest::SetUp();
        dashed = addLinetype(*db, "Dashed");
        dotted = addLinetype(*db, "Dotted");
        usedLayer = addLayer(*db, "Used", 1, dashed);
        idleLayer = addLayer(*db, "Idle", 2, dotted);
        erasedUseLayer = addLayer(*db, "OnlyErased", 3);
        usedBlock = addBlock(*db, "Used");
        idleBlock = addBlock(*db, "Idle");
        addLine(idleBlock, PxGePoint3d(), PxGePoint3d(1, 0, 0), usedLayer);
        addLine(db->modelSpaceId(), PxGePoint3d(), PxGePoint3d(1, 0, 0), usedLayer);
        addReference(db->modelSpaceId(), usedBlock, {});
        const PxDbObjectId gone =
            addLine(db->modelSpaceId(), PxGePoint3d(), PxGePoint3d(0, 1, 0), erasedUseLayer);
        PxDbObject* object = nullptr;
        EXPECT_EQ(pxdbOpenObject(object, gone, PxDb::kForWrite), Vstl::eOk);
        object->erase();
        object->close();
    }

    PxDbObjectId dashed, dotted, usedLayer, idleLayer, erasedUseLayer, usedBlock, idleBlock;
};

TEST_F(Purge, OnlyTheUnreferencedIdsStay) {
    PxDbObjectIdArray ids{dashed,
                          dotted,
                          usedLayer,
                          idleLayer,
                          erasedUseLayer,
                          usedBlock,
                          idleBlock,
                          db->layerZero(),
                          db->continuousLinetype(),
                          db->modelSpaceId(),
                          db->paperSpaceId()};
    ASSERT_EQ(db->purge(ids), Vstl::eOk);
    // Dotted is still used by the idle layer; the idle block's contents keep "Used" in use.
    EXPECT_EQ(ids, (PxDbObjectIdArray{idleLayer, erasedUseLayer, idleBlock}));
}

TEST_F(Purge, TheCurrentLayerIsInUse) {
    ASSERT_EQ(db->setClayer(idleLayer), Vstl::eOk);
    PxDbObjectIdArray ids{idleLayer, erasedUseLayer};
    ASSERT_EQ(db->purge(ids), Vstl::eOk);
    EXPECT_EQ(ids, (PxDbObjectIdArray{erasedUseLayer}));
}

TEST_F(Purge, HardReferencesAreCounted) {
    const PxDbObjectIdArray ids{usedLayer, dashed, idleBlock, usedBlock, erasedUseLayer, usedLayer};
    std::uint32_t counts[6] = {99, 99, 99, 99, 99, 99};
    ASSERT_EQ(db->countHardReferences(ids, counts), Vstl::eOk);
    // Used: the two lines; Dashed: the layer Used; the idle block: nothing; the used
    // block: its reference; an id asked for twice is counted in both places.
    EXPECT_EQ(counts[0], 2u);
    EXPECT_EQ(counts[1], 1u);
    EXPECT_EQ(counts[2], 0u);
    EXPECT_EQ(counts[3], 1u);
    EXPECT_EQ(counts[4], 0u) << "erased objects do not count";
    EXPECT_EQ(counts[5], 2u);
    EXPECT_EQ(db->countHardReferences(ids, nullptr), Vstl::eNullObjectPointer);
}

} // namespace
