/*
 * Gives each test a fresh drawing and the helpers that fill it, file entities and draw them. The
 * round trips share one path: write the entity to a filer, create an empty object of the same
 * class through isA(), read the fields into it, then compare the DWG bytes of both. The copy is
 * returned to the caller, who owns it, for further checks. Failures are recorded with EXPECT, so a
 * helper carries on after one.
 */
#include "EntityTestSupport.h"

#include "db/VstlDbMemoryFiler.h"
#include "db/VstlDbObjectState.h"
#include "gi/VstlRecordingWorldDraw.h"
#include "io/VstlDxfItemFiler.h"

#include <algorithm>

void EntityTest::SetUp() {
    PxDbObject::desc();
    db = std::make_unique<PxDbDatabase>(true, true);
}

void EntityTest::TearDown() {
    // The count is taken while the database still exists, so an object a test forgot to close is
    // reported against that test.
    EXPECT_EQ(db->numOpenObjects(), 0) << "every object a test opens is closed again";
    db.reset();
}

PxDbObjectId EntityTest::addToModelSpace(PxDbEntity* entity) {
    PxDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    PxDbObjectId id;
    EXPECT_EQ(space->appendPxDbEntity(id, entity), Vstl::eOk);
    // The entity was open from its creation; once it is closed, tests reach it by opening the
    // returned id.
    entity->close();
    space->close();
    return id;
}

PxDbObjectId EntityTest::addBlock(const char* name, std::vector<PxDbEntity*> entities,
                                  const PxGePoint3d& origin) {
    PxDbBlockTable* table = nullptr;
    EXPECT_EQ(pxdbOpenObject(table, db->blockTableId(), PxDb::kForWrite), Vstl::eOk);
    auto* block = new PxDbBlockTableRecord();
    block->setName(name);
    block->setOrigin(origin);
    PxDbObjectId blockId;
    // The block joins the table before its entities are appended, so they go into a block that
    // already belongs to the drawing.
    EXPECT_EQ(table->add(blockId, block), Vstl::eOk);
    table->close();
    for (PxDbEntity* entity : entities) {
        EXPECT_EQ(block->appendPxDbEntity(entity), Vstl::eOk);
        entity->close();
    }
    block->close();
    return blockId;
}

std::unique_ptr<PxDbEntity> dwgRoundTrip(const PxDbEntity& entity) {
    VstlDbMemoryFiler out(PxDb::kCopyFiler);
    EXPECT_EQ(entity.dwgOutFields(&out), Vstl::eOk);
    std::unique_ptr<PxDbEntity> copy(PxDbEntity::cast(entity.isA()->create()));
    VstlDbMemoryFiler in(PxDb::kCopyFiler, out.bytes());
    EXPECT_EQ(copy->dwgInFields(&in), Vstl::eOk);
    // Filing the copy again shows a field that was written but not read back, as the copy would
    // then file its default. A field that dwgOutFields leaves out goes unnoticed, since it is
    // missing from both sides.
    VstlDbMemoryFiler again(PxDb::kCopyFiler);
    EXPECT_EQ(copy->dwgOutFields(&again), Vstl::eOk);
    EXPECT_EQ(again.bytes(), out.bytes()) << entity.isA()->name() << " files unchanged";
    return copy;
}

std::unique_ptr<PxDbEntity> dxfRoundTrip(const PxDbEntity& entity) {
    VstlDxfItemFiler out(entity.database());
    EXPECT_EQ(entity.dxfOutFields(&out), Vstl::eOk);
    // The object's common part (handle and owner) is taken by the drawing's reader before it
    // hands the object its items.
    std::vector<VstlDxfItem> items = out.items();
    const auto firstSubclass = std::find_if(items.begin(), items.end(),
                                            [](const VstlDxfItem& item) { return item.code == 100; });
    // Drops everything before the first item with code 100. Without such an item the search ends
    // at the end of the list and nothing is left to read.
    items.erase(items.begin(), firstSubclass);
    VstlDxfItemFiler in(entity.database(), std::move(items));
    std::unique_ptr<PxDbEntity> copy(PxDbEntity::cast(entity.isA()->create()));
    EXPECT_EQ(copy->dxfInFields(&in), Vstl::eOk) << entity.isA()->name();
    EXPECT_TRUE(in.atEOF()) << "every item was taken";
    // The owner and the common entity properties are filed by the drawing's reader, not by
    // the class.
    copy->setPropertiesFrom(&entity);
    VstlDbObjectState::setOwner(copy.get(), entity.ownerId());
    // Comparing DWG bytes rather than DXF items also catches a value that the DXF writer itself
    // left out.
    VstlDbMemoryFiler original(PxDb::kCopyFiler);
    VstlDbMemoryFiler read(PxDb::kCopyFiler);
    entity.dwgOutFields(&original);
    copy->dwgOutFields(&read);
    EXPECT_EQ(read.bytes(), original.bytes()) << entity.isA()->name() << " reads back unchanged";
    return copy;
}

std::unique_ptr<PxDbEntity> hostDxfRoundTrip(const PxDbEntity& entity, PxDbDatabase* database) {
    VstlDxfItemFiler out(database);
    EXPECT_EQ(entity.dxfOut(&out), Vstl::eOk);
    VstlDxfItemFiler in(database, out.items());
    std::unique_ptr<PxDbEntity> copy(PxDbEntity::cast(entity.isA()->create()));
    EXPECT_EQ(copy->dxfIn(&in), Vstl::eOk) << entity.isA()->name();
    // Only the owner is set by hand. No properties are copied from the original as in
    // dxfRoundTrip, so dxfIn has to bring those back from the items.
    VstlDbObjectState::setOwner(copy.get(), entity.ownerId());
    VstlDbMemoryFiler original(PxDb::kCopyFiler);
    VstlDbMemoryFiler read(PxDb::kCopyFiler);
    entity.dwgOutFields(&original);
    copy->dwgOutFields(&read);
    EXPECT_EQ(read.bytes(), original.bytes()) << entity.isA()->name() << " reads back unchanged";
    return copy;
}

VstlDisplayList drawnList(PxDbEntity& entity) {
    VstlDisplayList list;
    VstlRecordingWorldDraw worldDraw(list);
    worldDraw.draw(entity);
    return list;
}

void expectNear(const PxGePoint3d& actual, const PxGePoint3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}

// Length counts as well as direction: (0,3,0) does not match (0,1,0).
void expectNear(const PxGeVector3d& actual, const PxGeVector3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}
