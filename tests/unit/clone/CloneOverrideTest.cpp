/*
 * Exercises deep cloning from the side of a class that takes part in it. The first test runs
 * deepCloneObjects over an entity whose own subDeepClone appends a copy, fills it through a clone
 * filer, records the pair in the id mapping and then clones its partner into the same owner. The
 * library's translation afterwards turns the source ids in the copy into those of the clones. The
 * second test feeds a block reference to the filer and reads back the ids it collected.
 */
#include "CloneTestSupport.h"

#include "PxDbDeepCloneFiler.h"
#include "PxRxClass.h"

// An entity that points at a partner entity and clones it along, the way a module's class
// does it: its own subDeepClone builds the clone through the host's clone filer.
class PartneredEntity : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(PartneredEntity)

    PxDbObjectId partner() const { return partner_; }
    void setPartner(PxDbObjectId partner) {
        assertWriteEnabled();
        partner_ = partner;
    }

    // The base fields go first and the partner last, and dwgInFields reads in the same order.
    // subDeepClone copies by writing one object and reading the other, so a mismatch would corrupt
    // the copy.
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override {
        PxDbEntity::dwgOutFields(filer);
        filer->writeHardPointerId(partner_);
        return filer->filerStatus();
    }
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override {
        PxDbEntity::dwgInFields(filer);
        filer->readHardPointerId(&partner_);
        return filer->filerStatus();
    }

    Vstl::ErrorStatus subDeepClone(PxDbObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                   bool isPrimary) const override {
        clone = nullptr;
        PxDbIdPair pair(objectId(), PxDbObjectId::kNull, false);
        // A pair that already has a value means this object was cloned earlier in the same
        // operation. Returning here prevents a second copy and ends the recursion when two
        // partners point at each other.
        if (idMap.compute(pair) && !pair.value().isNull())
            return Vstl::eOk;
        auto* block = PxDbBlockTableRecord::cast(owner);
        if (block == nullptr)
            return Vstl::eInvalidOwnerObject;
        auto* copy = new PartneredEntity();
        // The copy needs an object id before it can be mapped, so it is appended first. Until that
        // succeeds no database owns it, hence the delete on failure.
        if (Vstl::ErrorStatus es = block->appendPxDbEntity(copy); es != Vstl::eOk) {
            delete copy;
            return es;
        }
        PxDbDeepCloneFiler filer;
        dwgOut(&filer);
        // Writing leaves the filer at its end, so it is rewound before the copy reads the same
        // data. After dwgIn the copy still holds the ids of the source, which is why it is then
        // marked as in flux.
        filer.seek(0, PxDb::kSeekFromStart);
        copy->dwgIn(&filer);
        copy->setPxDbObjectIdsInFlux();
        // Assigned before the partner is visited, so that a pointer back to this object finds its
        // clone. The flags say cloned, primary as the caller asked, and owner already translated.
        idMap.assign(PxDbIdPair(objectId(), copy->objectId(), true, isPrimary, true));
        clone = copy;
        if (partner_.isNull())
            return Vstl::eOk;
        PxDbObject* partner = nullptr;
        if (pxdbOpenObject(partner, partner_, PxDb::kForRead) != Vstl::eOk)
            return Vstl::eOk;
        PxDbObject* partnerClone = nullptr;
        // The partner is cloned as a primary object of the same owner, which places its copy
        // behind this one in the block. An error is returned although clone is already set.
        const Vstl::ErrorStatus es = partner->deepClone(owner, partnerClone, idMap, true);
        if (partnerClone != nullptr)
            partnerClone->close();
        partner->close();
        return es;
    }

private:
    PxDbObjectId partner_;
};

PXRX_CONS_DEFINE_MEMBERS(PartneredEntity, PxDbEntity, 0)

namespace {

class CloneOverride : public CloneTest {
protected:
    void SetUp() override {
        CloneTest::SetUp();
        PartneredEntity::rxInit();
    }
    void TearDown() override {
        // The base destroys the drawings first, so no PartneredEntity is left when its class is
        // unregistered.
        CloneTest::TearDown();
        PartneredEntity::rxUninit();
    }
};

TEST_F(CloneOverride, AClassOfItsOwnBringsItsPartnerAndIsTranslated) {
    const PxDbObjectId partner = addLine(db->modelSpaceId(), PxGePoint3d(), PxGePoint3d(1, 0, 0));
    PxDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    auto* entity = new PartneredEntity();
    PxDbObjectId id;
    ASSERT_EQ(space->appendPxDbEntity(id, entity), Vstl::eOk);
    entity->setPartner(partner);
    entity->close();
    space->close();
    const PxDbObjectId block = addBlock(*db, "Pair");

    PxDbIdMapping map;
    // Only the entity is passed in; its partner can reach the mapping through the override alone.
    PxDbObjectIdArray ids{id};
    ASSERT_EQ(db->deepCloneObjects(ids, block, map), Vstl::eOk);

    const PxDbObjectId copy = mapped(map, id);
    const PxDbObjectId partnerCopy = mapped(map, partner);
    ASSERT_TRUE(copy.isResident());
    ASSERT_TRUE(partnerCopy.isResident());
    EXPECT_EQ(entitiesOf(block), (PxDbObjectIdArray{copy, partnerCopy}));
    EXPECT_EQ(ownerOf(copy), block) << "the owner it was made for, not the one it filed";
    const auto* made = static_cast<const PartneredEntity*>(PxDbDatabase::residentObject(copy));
    EXPECT_EQ(made->partner(), partnerCopy) << "the translation found the partner's copy";
    EXPECT_FALSE(made->isPxDbObjectIdsInFlux());
}

TEST_F(CloneOverride, TheCloneFilerReportsWhatAnObjectOwnsAndPointsAt) {
    const PxDbObjectId block = addBlock(*db, "Door");
    const PxDbObjectId reference = addReference(db->modelSpaceId(), block, {"A", "B"});
    const auto* object = PxDbBlockReference::cast(PxDbDatabase::residentObject(reference));
    PxDbDeepCloneFiler filer;
    EXPECT_EQ(filer.filerType(), PxDb::kDeepCloneFiler);
    object->dwgOutFields(&filer);
    int owned = 0;
    PxDbObjectId next;
    while (filer.getNextOwnedObject(next)) {
        EXPECT_EQ(ownerOf(next), reference);
        ++owned;
    }
    EXPECT_EQ(owned, 2) << "the two attributes";
    EXPECT_FALSE(filer.moreOwnedObjects());
    bool pointsAtBlock = false;
    // Other hard pointers may turn up as well, so the loop drains them all and only asks that the
    // block is among them.
    while (filer.getNextHardObject(next))
        pointsAtBlock = pointsAtBlock || next == block;
    EXPECT_TRUE(pointsAtBlock);
    EXPECT_EQ(PxDbDeepCloneFiler(PxDb::kWblockCloneFiler).filerType(), PxDb::kWblockCloneFiler);
}

} // namespace
