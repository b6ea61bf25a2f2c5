/*
 * Checks that a block reference puts the block's content in the right place, and that its extents,
 * exploded parts, grips, snaps, display and saved copies agree with that placement. The fixture's
 * block holds one point away from the block origin, so a transform that forgets the origin shows
 * up in the numbers. Further tests cover attributes, which the reference owns and takes along when
 * it is moved or erased, attribute definitions, and the rectangular array of PxDbMInsertBlock.
 * Most references live on the stack and never enter the database.
 */
#include "EntityTestSupport.h"

#include "PxDbAttribute.h"
#include "PxDbAttributeDefinition.h"
#include "PxDbBlockReference.h"
#include "PxDbMInsertBlock.h"
#include "PxDbObjectIterator.h"
#include "PxDbPoint.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

class BlockReferenceTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        // One point at (2,0,0) in a block whose origin is (1,0,0).
        blockId = addBlock("B", {new PxDbPoint(PxGePoint3d(2, 0, 0))}, PxGePoint3d(1, 0, 0));
    }

    // The single point the reference explodes into.
    PxGePoint3d explodedPoint(const PxDbBlockReference& reference) {
        // explode hands over new entities that the caller must delete. The position is copied out
        // before that happens.
        PxArray<PxDbEntity*> parts;
        EXPECT_EQ(reference.explode(parts), Vstl::eOk);
        EXPECT_EQ(parts.length(), 1);
        PxGePoint3d point = PxDbPoint::cast(parts[0])->position();
        for (int i = 0; i < parts.length(); ++i)
            delete parts[i];
        return point;
    }

    PxDbObjectId blockId;
};

// (2,0,0) less the origin is (1,0,0); scaled by 2, turned a quarter and moved to (10,10,0)
// it lands at (10,12,0).
TEST_F(BlockReferenceTest, BlockTransformPlacesTheBlockEntities) {
    PxDbBlockReference reference(PxGePoint3d(10, 10, 0), blockId);
    reference.setScaleFactors(PxGeScale3d(2.0));
    reference.setRotation(kPi / 2);
    PxGePoint3d point(2, 0, 0);
    expectNear(point.transformBy(reference.blockTransform()), PxGePoint3d(10, 12, 0));
    expectNear(explodedPoint(reference), PxGePoint3d(10, 12, 0));
    // The block holds a single point, so both corners of the extents fall on it.
    PxDbExtents extents;
    ASSERT_EQ(reference.getGeomExtents(extents), Vstl::eOk);
    expectNear(extents.minPoint(), PxGePoint3d(10, 12, 0));
    expectNear(extents.maxPoint(), PxGePoint3d(10, 12, 0));
    // A zero factor would flatten the block and leave a transform that can't be inverted, so it is
    // refused.
    EXPECT_EQ(reference.setScaleFactors(PxGeScale3d(1, 0, 1)), Vstl::eInvalidInput);
}

TEST_F(BlockReferenceTest, TransformsComposeWithTheBlockTransform) {
    PxDbBlockReference reference(PxGePoint3d(10, 10, 0), blockId);
    ASSERT_EQ(reference.transformBy(PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kZAxis)),
              Vstl::eOk);
    expectNear(reference.position(), PxGePoint3d(-10, 10, 0));
    EXPECT_NEAR(reference.rotation(), kPi / 2, 1e-12);
    // The rotation is about the world origin, so the insertion point goes from (10,10) to
    // (-10,10). The block point's offset (1,0) from it turns into (0,1), which gives (-10,11).
    expectNear(explodedPoint(reference), PxGePoint3d(-10, 11, 0));

    // A mirror in the plane x = 0 sends the point (11,10,0) of an unrotated reference to
    // (-11,10,0).
    PxDbBlockReference mirrored(PxGePoint3d(10, 10, 0), blockId);
    ASSERT_EQ(mirrored.transformBy(
                  PxGeMatrix3d::mirroring(PxGePlane(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis))),
              Vstl::eOk);
    // Only the place where the point lands is checked, not how the mirroring is shared out between
    // scale, rotation and normal.
    expectNear(explodedPoint(mirrored), PxGePoint3d(-11, 10, 0));
}

TEST_F(BlockReferenceTest, GripMovesTheReference) {
    PxDbBlockReference reference(PxGePoint3d(10, 10, 0), blockId);
    // A reference has the one grip 0. The refused move must leave the position alone: the result
    // below is (10,10) + (1,2) with nothing of the (1,0) in it.
    EXPECT_EQ(reference.moveGripPointsAt(PxIntArray{1}, PxGeVector3d(1, 0, 0)),
              Vstl::eInvalidIndex);
    ASSERT_EQ(reference.moveGripPointsAt(PxIntArray{0}, PxGeVector3d(1, 2, 0)), Vstl::eOk);
    expectNear(reference.position(), PxGePoint3d(11, 12, 0));
    PxGePoint3dArray snaps;
    PxIntArray ids;
    // The insertion snap is the reference's own position, (11,12), not the block's point, which
    // now lies at (12,12).
    reference.getOsnapPoints(PxDb::kOsModeIns, 0, {}, {}, {}, snaps, ids);
    ASSERT_EQ(snaps.length(), 1);
    expectNear(snaps[0], PxGePoint3d(11, 12, 0));
}

TEST_F(BlockReferenceTest, OwnsItsAttributesAndMovesThemAlong) {
    auto* reference = new PxDbBlockReference(PxGePoint3d(10, 10, 0), blockId);
    PxDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    PxDbObjectId referenceId;
    // The reference must be in the database before it can take attributes; the unattached one
    // below is refused for that reason.
    ASSERT_EQ(space->appendPxDbEntity(referenceId, reference), Vstl::eOk);
    space->close();
    PxDbAttribute notAppended;
    EXPECT_EQ(PxDbBlockReference().appendAttribute(&notAppended), Vstl::eNotInDatabase);
    PxDbObjectId attributeId;
    auto* attribute = new PxDbAttribute(PxGePoint3d(10, 11, 0), "v", "T");
    ASSERT_EQ(reference->appendAttribute(attributeId, attribute), Vstl::eOk);
    // The owner is the reference, not the space that holds the reference.
    EXPECT_EQ(attribute->ownerId(), referenceId);
    // Closed before the transform, which has to change the attribute through its reference.
    attribute->close();

    ASSERT_EQ(reference->transformBy(PxGeMatrix3d::translation(PxGeVector3d(5, 0, 0))), Vstl::eOk);
    // The caller owns the iterator, so a unique_ptr deletes it.
    std::unique_ptr<PxDbObjectIterator> iterator(reference->attributeIterator());
    int count = 0;
    for (; !iterator->done(); iterator->step()) {
        EXPECT_EQ(iterator->objectId(), attributeId);
        ++count;
    }
    EXPECT_EQ(count, 1);
    PxDbAttribute* moved = nullptr;
    ASSERT_EQ(pxdbOpenObject(moved, attributeId, PxDb::kForRead), Vstl::eOk);
    // The attribute was placed at (10,11) and follows the reference's shift of 5 along X.
    expectNear(moved->position(), PxGePoint3d(15, 11, 0));
    moved->close();

    const VstlDisplayList list = drawnList(*reference);
    EXPECT_TRUE(list.hasAttributesSegment);
    EXPECT_EQ(list.primitives.size(), 2u) << "the block's point and the attribute's text";
    // The copy read back must still carry its attribute, which is checked on the result below.
    auto copy = dwgRoundTrip(*reference);
    dxfRoundTrip(*reference);
    hostDxfRoundTrip(*reference, db.get());
    EXPECT_EQ(PxDbBlockReference::cast(copy.get())->numAttributes(), 1);
    ASSERT_EQ(reference->erase(), Vstl::eOk);
    EXPECT_TRUE(attributeId.isErased()) << "the attribute goes with its reference";
    // erase(false) brings the reference back, and its attribute has to return with it.
    ASSERT_EQ(reference->erase(false), Vstl::eOk);
    EXPECT_FALSE(attributeId.isErased());
    reference->close();
}

TEST_F(BlockReferenceTest, OnlyConstantDefinitionsShowInAReference) {
    auto* shown = new PxDbAttributeDefinition(PxGePoint3d::kOrigin, "fixed", "C", "");
    // The constant flag is what sets the two definitions apart: a constant text is the same in
    // each reference, while the other would be supplied by an attribute.
    shown->setConstant(true);
    auto* hidden = new PxDbAttributeDefinition(PxGePoint3d::kOrigin, "asked", "A", "");
    const PxDbObjectId withDefinitions = addBlock("D", {shown, hidden});
    PxDbBlockReference reference(PxGePoint3d::kOrigin, withDefinitions);
    const VstlDisplayList list = drawnList(reference);
    ASSERT_EQ(list.primitives.size(), 1u);
    EXPECT_EQ(list.primitives[0].text.text, "fixed");
}

TEST_F(BlockReferenceTest, MInsertRepeatsTheBlockInRowsAndColumns) {
    const PxDbObjectId atOrigin = addBlock("O", {new PxDbPoint(PxGePoint3d::kOrigin)});
    // Three columns 5 apart and two rows 7 apart. The block's point is at its origin, so the
    // extents run from (0,0) to (2 * 5, 1 * 7) = (10,7).
    PxDbMInsertBlock grid(PxGePoint3d::kOrigin, atOrigin, 3, 2, 5.0, 7.0);
    PxDbExtents extents;
    ASSERT_EQ(grid.getGeomExtents(extents), Vstl::eOk);
    expectNear(extents.minPoint(), PxGePoint3d(0, 0, 0));
    expectNear(extents.maxPoint(), PxGePoint3d(10, 7, 0));
    PxArray<PxDbEntity*> parts;
    ASSERT_EQ(grid.explode(parts), Vstl::eOk);
    // One point for each of the 3 * 2 cells.
    EXPECT_EQ(parts.length(), 6);
    for (int i = 0; i < parts.length(); ++i)
        delete parts[i];
    EXPECT_FALSE(grid.treatAsPxDbBlockRefForExplode());

    // Turned a quarter, the columns run up Y and the rows towards -X.
    grid.setRotation(kPi / 2);
    grid.getGeomExtents(extents);
    // The quarter turn sends the far corner (10,7) to (-7,10), so the array now spans x from -7 to
    // 0 and y from 0 to 10.
    expectNear(extents.minPoint(), PxGePoint3d(-7, 0, 0));
    expectNear(extents.maxPoint(), PxGePoint3d(0, 10, 0));
    // An array needs at least one row. The refused call comes before the round trips, which then
    // save the turned grid.
    EXPECT_EQ(grid.setRows(0), Vstl::eInvalidInput);
    auto copy = dxfRoundTrip(grid);
    dwgRoundTrip(grid);
    EXPECT_EQ(PxDbMInsertBlock::cast(copy.get())->columns(), 3);
}
