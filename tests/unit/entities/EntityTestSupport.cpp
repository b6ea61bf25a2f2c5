/*
 * Gives the entity tests a fresh drawing, several ways to file an entity and read it back, and a
 * recorder for what it draws. The item-list filer appends writes to one vector and reads them
 * through a cursor, so one object can be written first and then read from the start. The round
 * trips don't compare fields: they file the original and the copy as DWG and expect equal bytes.
 * The helpers use non-fatal expectations, so a failed check is reported in the running test and
 * the helper goes on.
 */
#include "EntityTestSupport.h"

#include "db/VstlDbMemoryFiler.h"
#include "db/VstlDbObjectState.h"
#include "gi/VstlRecordingWorldDraw.h"
#include "io/VstlDxfItemFiler.h"

#include <cstring>

Vstl::ErrorStatus ItemListDxfFiler::number(int code, std::int32_t value) {
    // Integers and bools of all widths are kept as one int32, and readItem picks the width again
    // from the group code. An unsigned 4294967295 is stored as -1.
    Item item;
    item.code = code;
    item.number = value;
    items.push_back(item);
    return Vstl::eOk;
}

Vstl::ErrorStatus ItemListDxfFiler::triple(int code, double x, double y, double z) {
    // Reals, angles and 2D or 3D values share the three slots, with 0.0 in those not needed.
    Item item;
    item.code = code;
    item.values[0] = x;
    item.values[1] = y;
    item.values[2] = z;
    items.push_back(item);
    return Vstl::eOk;
}

Vstl::ErrorStatus ItemListDxfFiler::writeString(int code, const char* value) {
    Item item;
    item.code = code;
    // A std::string can't be built from a null pointer, so null is stored as empty text and reads
    // back as empty, not as null.
    item.text = value == nullptr ? "" : value;
    items.push_back(item);
    return Vstl::eOk;
}

Vstl::ErrorStatus ItemListDxfFiler::writeObjectId(int code, const PxDbObjectId& id) {
    Item item;
    item.code = code;
    pxdbGetVezName(item.name, id);
    items.push_back(item);
    return Vstl::eOk;
}

Vstl::ErrorStatus ItemListDxfFiler::writeItem(const PxResBuf& item) {
    // The code alone decides which member of resval is valid, so the union must not be read before
    // this switch.
    switch (pxutRbValueKind(item.restype)) {
    case PxRb::ValueKind::kReal:
        return triple(item.restype, item.resval.real, 0.0, 0.0);
    case PxRb::ValueKind::kPoint:
        return triple(item.restype, item.resval.point[0], item.resval.point[1],
                      item.resval.point[2]);
    case PxRb::ValueKind::kInt16:
        return number(item.restype, item.resval.int16);
    case PxRb::ValueKind::kInt32:
        return number(item.restype, item.resval.int32);
    case PxRb::ValueKind::kString:
        return writeString(item.restype, item.resval.string);
    case PxRb::ValueKind::kName:
    case PxRb::ValueKind::kBinary:
    case PxRb::ValueKind::kNone:
        // Nothing is stored for these kinds. Object ids have to come in through writeObjectId.
        return Vstl::eNotApplicable;
    }
    return Vstl::eNotApplicable;
}

Vstl::ErrorStatus ItemListDxfFiler::readItem(PxResBuf* out) {
    if (atEOF())
        return Vstl::eEndOfObject;
    // The cursor moves on before the item is decoded; pushBackItem takes that step back.
    Item& item = items[next_++];
    *out = PxResBuf{};
    out->restype = static_cast<std::int16_t>(item.code);
    switch (pxutRbValueKind(item.code)) {
    case PxRb::ValueKind::kReal:
        out->resval.real = item.values[0];
        break;
    case PxRb::ValueKind::kPoint:
        // This copies three doubles, so a 2D point comes back with the z of 0.0 it was stored
        // with.
        std::memcpy(out->resval.point, item.values, sizeof item.values);
        break;
    case PxRb::ValueKind::kInt16:
        out->resval.int16 = static_cast<std::int16_t>(item.number);
        break;
    case PxRb::ValueKind::kInt32:
        out->resval.int32 = item.number;
        break;
    case PxRb::ValueKind::kString:
        // Points into the stored item, so the string is valid only while items is left unchanged,
        // and the reader must not free it.
        out->resval.string = item.text.data();
        break;
    case PxRb::ValueKind::kName:
        out->resval.name[0] = item.name[0];
        out->resval.name[1] = item.name[1];
        break;
    case PxRb::ValueKind::kBinary:
    case PxRb::ValueKind::kNone:
        // The item still counts as taken: the result is eOk with just restype set.
        break;
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus ItemListDxfFiler::pushBackItem() {
    // At the first item there is nothing to give back, and the unsigned cursor would wrap below
    // zero.
    if (next_ == 0)
        return Vstl::eInvalidInput;
    --next_;
    return Vstl::eOk;
}

bool ItemListDxfFiler::atSubclassData(const char* subClassName) {
    // A marker is taken only when its name matches. On a mismatch the cursor stays put, so another
    // class name can be tried. The end is tested first to keep the index in range.
    if (atEOF() || items[next_].code != 100 || items[next_].text != subClassName)
        return false;
    ++next_;
    return true;
}

void ItemListDxfFiler::startAtFirstSubclass() {
    // Stops on the marker without taking it, so that atSubclassData can still match it. With no
    // marker in the list the cursor ends at atEOF.
    while (next_ < items.size() && items[next_].code != 100)
        ++next_;
}

void EntityTest::SetUp() {
    PxDbObject::desc();
    db = std::make_unique<PxDbDatabase>(true, true);
}

void EntityTest::TearDown() {
    // Asked before the reset, since the count comes from the database itself.
    EXPECT_EQ(db->numOpenObjects(), 0) << "every object a test opens is closed again";
    db.reset();
}

PxDbObjectId EntityTest::addToModelSpace(PxDbEntity* entity) {
    PxDbBlockTableRecord* space = nullptr;
    EXPECT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    PxDbObjectId id;
    EXPECT_EQ(space->appendPxDbEntity(id, entity), Vstl::eOk);
    // The entity is still open after being appended. From here on callers work with the id and
    // reopen the object to change it.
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
    EXPECT_EQ(table->add(blockId, block), Vstl::eOk);
    // The table is needed only until it holds the record. The record stays open, as the entities
    // are appended to it next.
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
    // Creates the object from the runtime class, so a derived entity passed by base reference gets
    // a copy of its own kind.
    std::unique_ptr<PxDbEntity> copy(PxDbEntity::cast(entity.isA()->create()));
    VstlDbMemoryFiler in(PxDb::kCopyFiler, out.bytes());
    EXPECT_EQ(copy->dwgInFields(&in), Vstl::eOk);
    VstlDbMemoryFiler again(PxDb::kCopyFiler);
    EXPECT_EQ(copy->dwgOutFields(&again), Vstl::eOk);
    // A field that is neither filed nor read stays unnoticed here, as both byte vectors lack it.
    EXPECT_EQ(again.bytes(), out.bytes()) << entity.isA()->name() << " files unchanged";
    return copy;
}

std::unique_ptr<PxDbEntity> dxfRoundTrip(const PxDbEntity& entity) {
    ItemListDxfFiler filer;
    EXPECT_EQ(entity.dxfOutFields(&filer), Vstl::eOk);
    std::unique_ptr<PxDbEntity> copy(PxDbEntity::cast(entity.isA()->create()));
    filer.startAtFirstSubclass();
    EXPECT_EQ(copy->dxfInFields(&filer), Vstl::eOk) << entity.isA()->name();
    // Items left over would mean that the reader stopped early.
    EXPECT_TRUE(filer.atEOF()) << "every item was taken";
    // The owner and the common entity properties are filed by the drawing's reader, not by
    // the class.
    copy->setPropertiesFrom(&entity);
    VstlDbObjectState::setOwner(copy.get(), entity.ownerId());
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
    // dxfOut and dxfIn carry the common properties too, so only the owner is set by hand before
    // the bytes are compared.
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

void expectNear(const PxGeVector3d& actual, const PxGeVector3d& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-9);
    EXPECT_NEAR(actual.y, expected.y, 1e-9);
    EXPECT_NEAR(actual.z, expected.z, 1e-9);
}
