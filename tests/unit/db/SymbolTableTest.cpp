/*
 * Checks how symbol tables accept, name, find and skip their records, and that the standard
 * objects refuse to be erased. The layer tests work through addLayer and layerNames, which open
 * the table and close it again themselves, so a test must have closed its own table pointer before
 * it calls addLayer, which needs write access. A record belongs to the caller until add succeeds;
 * from then on it is closed and no longer deleted. Layer "0" exists from the start and therefore
 * leads each list of names.
 */
#include "DbTestSupport.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbSymbolTable.h"

namespace {

class SymbolTables : public DbTest {
protected:
    // Returns the first failure, whether it came from setName or from add, so a case expects one
    // status without saying which step refused.
    Vstl::ErrorStatus addLayer(const char* name, bool hidden = false) {
        PxDbLayerTable* table = nullptr;
        EXPECT_EQ(db->getLayerTable(table, PxDb::kForWrite), Vstl::eOk);
        auto* layer = new PxDbLayerTableRecord();
        Vstl::ErrorStatus es = layer->setName(name);
        layer->setIsHidden(hidden);
        if (es == Vstl::eOk)
            es = table->add(layer);
        // A record the table took must be closed and not deleted; a refused one still belongs to
        // this function and would leak.
        if (es == Vstl::eOk)
            layer->close();
        else
            delete layer;
        table->close();
        return es;
    }
    std::vector<std::string> layerNames(bool skipHidden) {
        PxDbLayerTable* table = nullptr;
        EXPECT_EQ(db->getLayerTable(table, PxDb::kForRead), Vstl::eOk);
        PxDbLayerTableIterator* iterator = nullptr;
        table->newIterator(iterator);
        // Set for both values, so that no result rests on the iterator's default.
        iterator->setSkipHidden(skipHidden);
        std::vector<std::string> names;
        for (; !iterator->done(); iterator->step()) {
            PxDbSymbolTableRecord* record = nullptr;
            iterator->getRecord(record, PxDb::kForRead);
            // The vector takes its own copy of the name, which stays valid after the record is
            // closed.
            names.push_back(record->name());
            record->close();
        }
        delete iterator;
        table->close();
        return names;
    }
};

using Names = std::vector<std::string>;

TEST_F(SymbolTables, NamesAreUniqueWithoutCaseAndValid) {
    struct Case {
        const char* name;
        Vstl::ErrorStatus expected;
    };
    const Case cases[] = {
        {"Walls", Vstl::eOk},
        {"WALLS", Vstl::eDuplicateKey},
        {"Doors", Vstl::eOk},
        {"bad:name", Vstl::eInvalidSymbolTableName},
        {"", Vstl::eInvalidSymbolTableName},
        {"xref|Walls", Vstl::eOk},
    };
    for (const Case& c : cases)
        EXPECT_EQ(addLayer(c.name), c.expected) << c.name;
    // Refused names leave no trace, and the rest stand in the order they were added. "Walls" keeps
    // its first spelling, and "xref|Walls" counts as a different name.
    EXPECT_EQ(layerNames(true), (Names{"0", "Walls", "Doors", "xref|Walls"}));
}

TEST_F(SymbolTables, RenamingChecksTheOtherRecordsOfTheTable) {
    ASSERT_EQ(addLayer("Walls"), Vstl::eOk);
    PxDbLayerTable* table = nullptr;
    ASSERT_EQ(db->getLayerTable(table, PxDb::kForRead), Vstl::eOk);
    PxDbSymbolTableRecord* record = nullptr;
    ASSERT_EQ(table->getAt("walls", record, PxDb::kForWrite), Vstl::eOk);
    // The record stays open on its own. The renames below still check it against its siblings,
    // although this test no longer holds the table.
    table->close();
    // Layer "0" already has this name; the record itself is left out of the comparison, which is
    // why "WALLS" passes next.
    EXPECT_EQ(record->setName("0"), Vstl::eDuplicateKey);
    EXPECT_EQ(record->setName("WALLS"), Vstl::eOk) << "its own name in another case";
    EXPECT_FALSE(record->isDependent());
    record->close();
}

TEST_F(SymbolTables, LayerIteratorPassesOverHiddenLayersUnlessToldOtherwise) {
    ASSERT_EQ(addLayer("Shown"), Vstl::eOk);
    ASSERT_EQ(addLayer("Secret", true), Vstl::eOk);
    EXPECT_EQ(layerNames(true), (Names{"0", "Shown"}));
    EXPECT_EQ(layerNames(false), (Names{"0", "Shown", "Secret"}));
}

TEST_F(SymbolTables, ErasedRecordsAreSkippedAndNotFound) {
    ASSERT_EQ(addLayer("Temp"), Vstl::eOk);
    PxDbLayerTable* table = nullptr;
    ASSERT_EQ(db->getLayerTable(table, PxDb::kForRead), Vstl::eOk);
    PxDbObjectId id;
    ASSERT_EQ(table->getAt("Temp", id), Vstl::eOk);
    PxDbObject* record = nullptr;
    ASSERT_EQ(pxdbOpenObject(record, id, PxDb::kForWrite), Vstl::eOk);
    record->erase();
    record->close();
    // The table was open for read throughout the erase, and its lookup still notices at once.
    // Passing true as the third argument finds erased records as well.
    EXPECT_EQ(table->getAt("Temp", id), Vstl::eKeyNotFound);
    EXPECT_EQ(table->getAt("Temp", id, true), Vstl::eOk);
    EXPECT_FALSE(table->has("Temp"));
    table->close();
    EXPECT_EQ(layerNames(true), Names{"0"});
    EXPECT_EQ(addLayer("Temp"), Vstl::eOk) << "the name is free again";
}

// Traced through the cases: "*U" twice gives *U1 and *U2, then "*U4" is taken as asked. The next
// "*U" gets the free 3, and the one after passes over the held 4 and becomes *U5. "*X" counts
// separately and starts at 1.
TEST_F(SymbolTables, AnonymousBlocksAreNumberedAndOtherNamesKept) {
    PxDbBlockTable* table = nullptr;
    ASSERT_EQ(db->getBlockTable(table, PxDb::kForWrite), Vstl::eOk);
    // "*U" again and again is a new anonymous block each time; a numbered or longer name is
    // taken as it is, and the next number skips a name that is held.
    const struct {
        const char* asked;
        const char* given;
        Vstl::ErrorStatus expected;
    } cases[] = {
        {"*U", "*U1", Vstl::eOk},
        {"*U", "*U2", Vstl::eOk},
        {"*U4", "*U4", Vstl::eOk},
        {"*U", "*U3", Vstl::eOk},
        {"*U", "*U5", Vstl::eOk},
        {"*X", "*X1", Vstl::eOk},
        {"*U4", "*U4", Vstl::eDuplicateKey},
        {"*Ux", "*Ux", Vstl::eOk},
    };
    for (const auto& c : cases) {
        auto* block = new PxDbBlockTableRecord();
        ASSERT_EQ(block->setName(c.asked), Vstl::eOk) << c.asked;
        EXPECT_EQ(table->add(block), c.expected) << c.asked;
        // Read after add, whose choice of number it checks. A refused record keeps the name it
        // asked for.
        EXPECT_STREQ(block->name(), c.given) << c.asked;
        // Asks the block itself who owns it rather than trusting the expected status, so cleanup
        // stays right even when a case fails.
        if (block->isPersistent())
            block->close();
        else
            delete block;
    }
    table->close();
}

TEST_F(SymbolTables, TablesTakeOnlyTheirOwnRecordsAndOnlyWhenOpenForWrite) {
    PxDbLayerTable* table = nullptr;
    ASSERT_EQ(db->getLayerTable(table, PxDb::kForRead), Vstl::eOk);
    auto* linetype = new PxDbLinetypeTableRecord();
    linetype->setName("Dashed");
    // The table is open only for read, yet the answer is eWrongObjectType: the record's class is
    // checked before the open mode.
    EXPECT_EQ(table->add(linetype), Vstl::eWrongObjectType);
    auto* layer = new PxDbLayerTableRecord();
    layer->setName("Fine");
    EXPECT_EQ(table->add(layer), Vstl::eNotOpenForWrite);
    EXPECT_FALSE(layer->isPersistent());
    // Both records were refused, so they still belong to the test.
    delete linetype;
    delete layer;
    table->close();
}

} // namespace

namespace {

using StandardRecords = DbTest;

TEST_F(StandardRecords, WhatEveryDrawingNeedsCannotBeErased) {
    // The list mixes records with a table, layerTableId, since the refusal covers both.
    const PxDbObjectId kept[] = {db->layerZero(),       db->continuousLinetype(),
                                 db->byLayerLinetype(), db->modelSpaceId(),
                                 db->paperSpaceId(),    db->layerTableId()};
    for (const PxDbObjectId& id : kept) {
        PxDbObject* object = nullptr;
        ASSERT_EQ(pxdbOpenObject(object, id, PxDb::kForWrite), Vstl::eOk);
        EXPECT_EQ(object->erase(), Vstl::eCannotBeErasedByCaller) << describe(object);
        // A refused erase must not mark the object as changed, even though it is open for write.
        EXPECT_FALSE(object->isModified());
        object->close();
    }
}

} // namespace
