// A drawing with something of every kind a file must keep, shared by the file tests.
#pragma once

#include "IoTestSupport.h"

#include "PxDbDictionary.h"
#include "PxDbGroup.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbRegAppTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxDbXrecord.h"
#include "PxResBuf.h"

namespace {

template <typename Record, typename Table>
PxDbObjectId addRecord(PxDbDatabase& database, Table* (*)(), const char* name) {
    Table* table = nullptr;
    EXPECT_EQ(database.getSymbolTable(table, PxDb::kForWrite), Vstl::eOk);
    auto* record = new Record;
    record->setName(name);
    PxDbObjectId id;
    EXPECT_EQ(table->add(id, record), Vstl::eOk);
    record->close();
    table->close();
    return id;
}

Vstl::ErrorStatus setXData(PxDbObjectId id, PxResBuf* chain) {
    PxDbObject* object = nullptr;
    Vstl::ErrorStatus es = pxdbOpenObject(object, id, PxDb::kForWrite);
    if (es == Vstl::eOk) {
        es = object->setXData(chain);
        object->close();
    }
    pxutRelRb(chain);
    return es;
}

PxDbObjectId addToNamedDictionary(PxDbDatabase& database, const char* key, PxDbObject* object) {
    PxDbDictionary* dictionary = nullptr;
    EXPECT_EQ(pxdbOpenObject(dictionary, database.namedObjectsDictionaryId(), PxDb::kForWrite),
              Vstl::eOk);
    PxDbObjectId id;
    EXPECT_EQ(dictionary->setAt(key, object, id), Vstl::eOk);
    object->close();
    dictionary->close();
    return id;
}

class RichDrawingTest : public IoTest {
protected:
    // A drawing with something of every kind the file must keep: records of several tables,
    // xdata, an extension dictionary, an xrecord, a group, an erased entity, references between
    // objects and changed header variables and properties.
    void buildRichDrawing() {
        const PxDbObjectId walls = addRecord<PxDbLayerTableRecord>(
            *db, static_cast<PxDbLayerTable* (*)()>(nullptr), "Walls");
        addRecord<PxDbRegAppTableRecord>(*db, static_cast<PxDbRegAppTable* (*)()>(nullptr),
                                         "IOAPP");
        ASSERT_EQ(
            setXData(walls, pxutBuildList(1001, "IOAPP", 1000, "text", 1070, 12, 1040, 2.5, 0)),
            Vstl::eOk);
        first = addEntity(*db, 1.25, walls);
        const PxDbObjectId second = addEntity(*db, -7.5, first);
        const PxDbObjectId erased = addEntity(*db, 3.0, PxDbObjectId::kNull);
        PxDbObject* object = nullptr;
        ASSERT_EQ(pxdbOpenObject(object, erased, PxDb::kForWrite), Vstl::eOk);
        ASSERT_EQ(object->erase(), Vstl::eOk);
        object->close();
        ASSERT_EQ(pxdbOpenObject(object, second, PxDb::kForWrite), Vstl::eOk);
        ASSERT_EQ(object->createExtensionDictionary(), Vstl::eOk);
        object->close();

        auto* xrecord = new PxDbXrecord;
        PxResBuf* data = pxutBuildList(1, "kept", 40, 0.5, 70, 3, 0);
        xrecord->setFromRbChain(data);
        pxutRelRb(data);
        addToNamedDictionary(*db, "IO_XRECORD", xrecord);
        auto* group = new PxDbGroup("a group");
        PxDbDictionary* groups = nullptr;
        ASSERT_EQ(pxdbOpenObject(groups, db->groupDictionaryId(), PxDb::kForWrite), Vstl::eOk);
        PxDbObjectId groupId;
        ASSERT_EQ(groups->setAt("PAIR", group, groupId), Vstl::eOk);
        group->append(first);
        group->append(second);
        group->close();
        groups->close();

        ASSERT_EQ(db->setLtscale(2.5), Vstl::eOk);
        ASSERT_EQ(db->setClayer(walls), Vstl::eOk);
        ASSERT_EQ(db->setProjectName("tower"), Vstl::eOk);
    }

    PxDbObjectId first;
};

} // namespace
