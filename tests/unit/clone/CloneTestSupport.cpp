/*
 * Implements the event log and the drawing helpers that the clone tests share. The log turns each
 * editor notification into a short text, so a test can compare a whole sequence with one expected
 * list. The fixture creates a source and a destination drawing before each test; the add helpers
 * fill them and leave what they made closed, while the query helpers look at resident objects
 * without opening them. TearDown depends on that discipline, because it expects no open objects in
 * either drawing.
 */
#include "CloneTestSupport.h"

#include "PxRxClass.h"

#include <cstdio>

namespace {

// The context is logged as its number: kDcObjects gives "beginDeepClone(8)" and kDcBlock gives
// "beginDeepClone(2)".
std::string contextText(const PxDbIdMapping& map) {
    return std::to_string(static_cast<int>(map.deepCloneContext()));
}

} // namespace

// Overloads of one notification get different texts, so the log also shows which of them was
// called.
void CloneEventLog::beginInsert(PxDbDatabase*, const PxGeMatrix3d&, PxDbDatabase*) {
    add("beginInsert(matrix)");
}
void CloneEventLog::beginInsert(PxDbDatabase*, const char* blockName, PxDbDatabase*) {
    add(std::string("beginInsert(") + blockName + ")");
}
void CloneEventLog::otherInsert(PxDbDatabase*, PxDbIdMapping&, PxDbDatabase*) {
    add("otherInsert");
}
void CloneEventLog::abortInsert(PxDbDatabase*) {
    add("abortInsert");
}
void CloneEventLog::endInsert(PxDbDatabase*) {
    add("endInsert");
}
void CloneEventLog::wblockNotice(PxDbDatabase*) {
    add("wblockNotice");
}
void CloneEventLog::beginWblock(PxDbDatabase*, PxDbDatabase*) {
    add("beginWblock(all)");
}
void CloneEventLog::beginWblock(PxDbDatabase*, PxDbDatabase*, PxDbObjectId blockId) {
    // The id is resolved to a name while the notification runs. One that leads to no symbol table
    // record logs as "beginWblock()".
    add("beginWblock(" + CloneTest::recordName(blockId) + ")");
}
void CloneEventLog::beginWblock(PxDbDatabase*, PxDbDatabase*, const PxGePoint3d& point) {
    char text[64];
    // %g drops trailing zeros, so the point (1, 2.5, 0) is logged as "beginWblock(1,2.5,0)". Three
    // numbers of at most 13 characters each plus the fixed text fit into the 64 bytes.
    std::snprintf(text, sizeof text, "beginWblock(%g,%g,%g)", point.x, point.y, point.z);
    add(text);
}
void CloneEventLog::otherWblock(PxDbDatabase*, PxDbIdMapping&, PxDbDatabase*) {
    add("otherWblock");
}
void CloneEventLog::abortWblock(PxDbDatabase*) {
    add("abortWblock");
}
void CloneEventLog::endWblock(PxDbDatabase*) {
    add("endWblock");
}
void CloneEventLog::beginWblockObjects(PxDbDatabase*, PxDbIdMapping&) {
    add("beginWblockObjects");
}
void CloneEventLog::beginDeepClone(PxDbDatabase*, PxDbIdMapping& map) {
    add("beginDeepClone(" + contextText(map) + ")");
}
void CloneEventLog::beginDeepCloneXlation(PxDbIdMapping&, Vstl::ErrorStatus* status) {
    add("beginDeepCloneXlation");
    // The event is logged even when the translation is refused. With the default eOk the caller's
    // status is left untouched, so the log has no influence on a clone unless a test asks for it.
    if (refuseTranslation != Vstl::eOk)
        *status = refuseTranslation;
}
void CloneEventLog::abortDeepClone(PxDbIdMapping&) {
    add("abortDeepClone");
}
void CloneEventLog::endDeepClone(PxDbIdMapping& map) {
    add("endDeepClone");
    // Counted during the notification, when the mapping is complete. Each finished clone adds one
    // entry; an aborted one adds none.
    clonedPairsAtEnd.push_back(CloneTest::clonedPairs(map));
}

// ---- fixture -------------------------------------------------------------------------------

void CloneTest::SetUp() {
    PxDbObject::desc();
    db = std::make_unique<PxDbDatabase>(true, true);
    other = std::make_unique<PxDbDatabase>(true, true);
}

void CloneTest::TearDown() {
    // Checked while the drawings still exist, so a test that forgets a close fails here, after its
    // own body has finished.
    EXPECT_EQ(db->numOpenObjects(), 0) << "every object opened in the source is closed";
    EXPECT_EQ(other->numOpenObjects(), 0) << "every object opened in the destination is closed";
    other.reset();
    db.reset();
}

namespace {

// Common path of the table helpers. The record gets its name before it is added, and once added it
// belongs to the table, so it is closed and not deleted. EXPECT is used because ASSERT can't
// return from a function that yields a value; after a failure the helper simply runs on.
PxDbObjectId addRecord(PxDbObjectId tableId, PxDbSymbolTableRecord* record, const char* name) {
    PxDbSymbolTable* table = nullptr;
    EXPECT_EQ(pxdbOpenObject(table, tableId, PxDb::kForWrite), Vstl::eOk);
    EXPECT_EQ(record->setName(name), Vstl::eOk);
    PxDbObjectId id;
    EXPECT_EQ(table->add(id, record), Vstl::eOk);
    record->close();
    table->close();
    return id;
}

// Closes the block but leaves the entity open, so callers can go on to set a layer, a style or
// attributes. Each caller must close the entity itself.
PxDbObjectId appendEntity(PxDbObjectId blockId, PxDbEntity* entity) {
    PxDbBlockTableRecord* block = nullptr;
    EXPECT_EQ(pxdbOpenObject(block, blockId, PxDb::kForWrite), Vstl::eOk);
    // Defaults come from the drawing that owns the block and are set before callers apply their
    // own layer or style; in the reverse order they could overwrite those choices.
    entity->setDatabaseDefaults(block->database());
    PxDbObjectId id;
    EXPECT_EQ(block->appendPxDbEntity(id, entity), Vstl::eOk);
    block->close();
    return id;
}

} // namespace

PxDbObjectId CloneTest::addLinetype(PxDbDatabase& database, const char* name) {
    return addRecord(database.linetypeTableId(), new PxDbLinetypeTableRecord(), name);
}

PxDbObjectId CloneTest::addLayer(PxDbDatabase& database, const char* name, std::uint16_t color,
                                 PxDbObjectId linetype) {
    auto* layer = new PxDbLayerTableRecord();
    layer->setColor(PxCmColor(color));
    // Without a linetype the layer takes the continuous one of its own drawing, so the id never
    // comes from the other database.
    layer->setLinetypeObjectId(linetype.isNull() ? database.continuousLinetype() : linetype);
    return addRecord(database.layerTableId(), layer, name);
}

PxDbObjectId CloneTest::addTextStyle(PxDbDatabase& database, const char* name) {
    return addRecord(database.textStyleTableId(), new PxDbTextStyleTableRecord(), name);
}

PxDbObjectId CloneTest::addRegApp(PxDbDatabase& database, const char* name) {
    return addRecord(database.regAppTableId(), new PxDbRegAppTableRecord(), name);
}

PxDbObjectId CloneTest::addBlock(PxDbDatabase& database, const char* name) {
    return addRecord(database.blockTableId(), new PxDbBlockTableRecord(), name);
}

PxDbObjectId CloneTest::findRecord(PxDbObjectId tableId, const char* name) {
    // Reading the resident object needs no close and leaves the open count that TearDown checks
    // unchanged. An id that is not a resident table gives a null id.
    const auto* table = PxDbSymbolTable::cast(PxDbDatabase::residentObject(tableId));
    return table ? table->findRecord(name, false) : PxDbObjectId::kNull;
}

PxDbObjectId CloneTest::addLine(PxDbObjectId blockId, const PxGePoint3d& start,
                                const PxGePoint3d& end, PxDbObjectId layer) {
    auto* line = new PxDbLine(start, end);
    const PxDbObjectId id = appendEntity(blockId, line);
    // A null layer keeps the one the database defaults gave the line.
    if (!layer.isNull()) {
        EXPECT_EQ(line->setLayer(layer), Vstl::eOk);
    }
    line->close();
    return id;
}

PxDbObjectId CloneTest::addText(PxDbObjectId blockId, const char* text, PxDbObjectId style) {
    auto* entity = new PxDbText(PxGePoint3d(1, 1, 0), text);
    const PxDbObjectId id = appendEntity(blockId, entity);
    EXPECT_EQ(entity->setTextStyle(style), Vstl::eOk);
    entity->close();
    return id;
}

PxDbObjectId CloneTest::addReference(PxDbObjectId spaceId, PxDbObjectId blockId,
                                     const std::vector<std::string>& tags) {
    auto* reference = new PxDbBlockReference(PxGePoint3d(5, 5, 0), blockId);
    // The reference stays open while its attributes are appended. Each attribute is then closed on
    // its own, and the reference last. The tag WIDTH gets the text "value of WIDTH".
    const PxDbObjectId id = appendEntity(spaceId, reference);
    for (const std::string& tag : tags) {
        auto* attribute = new PxDbAttribute();
        attribute->setTag(tag.c_str());
        attribute->setTextString(("value of " + tag).c_str());
        EXPECT_EQ(reference->appendAttribute(attribute), Vstl::eOk);
        attribute->close();
    }
    reference->close();
    return id;
}

std::uint16_t CloneTest::layerColor(PxDbObjectId layerId) {
    const auto* layer = PxDbLayerTableRecord::cast(PxDbDatabase::residentObject(layerId));
    // 0 is the answer for an id that leads to no layer.
    return layer ? layer->color().colorIndex() : 0;
}

std::string CloneTest::recordName(PxDbObjectId recordId) {
    const auto* record = PxDbSymbolTableRecord::cast(PxDbDatabase::residentObject(recordId));
    return record ? record->name() : "";
}

std::vector<std::string> CloneTest::recordNames(PxDbObjectId tableId) {
    std::vector<std::string> names;
    if (const auto* table = PxDbSymbolTable::cast(PxDbDatabase::residentObject(tableId))) {
        for (const PxDbObjectId& id : table->recordIds()) {
            // Erased and unloaded records are left out, so the result lists what a user of the
            // drawing would still find.
            if (id.isResident() && !id.isErased())
                names.push_back(recordName(id));
        }
    }
    return names;
}

PxDbObjectIdArray CloneTest::entitiesOf(PxDbObjectId blockId) {
    PxDbObjectIdArray ids;
    if (const auto* block = PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(blockId))) {
        for (const PxDbObjectId& id : block->entityIds()) {
            // Erased entities are skipped here, although the block's own numEntities still counts
            // them. With one live and one erased line this returns one id while numEntities says
            // 2.
            if (id.isResident() && !id.isErased())
                ids.append(id);
        }
    }
    return ids;
}

PxDbObjectId CloneTest::layerOf(PxDbObjectId entityId) {
    const auto* entity = PxDbEntity::cast(PxDbDatabase::residentObject(entityId));
    return entity ? entity->layerId() : PxDbObjectId::kNull;
}

PxDbObjectId CloneTest::ownerOf(PxDbObjectId id) {
    const PxDbObject* object = PxDbDatabase::residentObject(id);
    return object ? object->ownerId() : PxDbObjectId::kNull;
}

PxDbObjectId CloneTest::mapped(const PxDbIdMapping& map, PxDbObjectId key) {
    // compute takes the key from the pair and fills in its value. A key without a pair gives a
    // null id, so tests can compare the result directly.
    PxDbIdPair pair(key, PxDbObjectId::kNull, false);
    return map.compute(pair) ? pair.value() : PxDbObjectId::kNull;
}

int CloneTest::clonedPairs(const PxDbIdMapping& map) {
    int count = 0;
    PxDbIdMappingIter pairs(map);
    for (; !pairs.done(); pairs.next()) {
        PxDbIdPair pair;
        // A mapping can also hold pairs that were not cloned; only those flagged as clones are
        // counted.
        if (pairs.getMap(pair) && pair.isCloned())
            ++count;
    }
    return count;
}
