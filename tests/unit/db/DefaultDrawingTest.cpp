/*
 * Checks what a newly created database contains: the standard records and dictionaries, the links
 * between them and the header variables that point at them. Two helpers open a symbol table or a
 * dictionary by id and return its names, which the tests compare with complete lists, so an extra
 * entry or a different order fails as well as a missing one. The tests run on the DbTest fixture,
 * which builds the drawing and afterwards checks that everything opened was closed.
 */
#include "DbTestSupport.h"

#include "PxDbDictionary.h"
#include "PxDbDimStyleTableRecord.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbLayout.h"
#include "PxDbLinetypeTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxDbTextStyleTableRecord.h"

namespace {

using DefaultDrawing = DbTest;

// Collects the record names in the order the iterator gives them. The table and its records are
// opened for read and closed again here, so callers have nothing to release.
std::vector<std::string> recordNames(PxDbObjectId tableId) {
    std::vector<std::string> names;
    PxDbSymbolTable* table = nullptr;
    EXPECT_EQ(pxdbOpenObject(table, tableId, PxDb::kForRead), Vstl::eOk);
    PxDbSymbolTableIterator* iterator = nullptr;
    table->newIterator(iterator);
    for (; !iterator->done(); iterator->step()) {
        PxDbSymbolTableRecord* record = nullptr;
        EXPECT_EQ(iterator->getRecord(record, PxDb::kForRead), Vstl::eOk);
        names.push_back(record->name());
        // An iterator step does not close the record it handed out, so it is closed inside the
        // loop; otherwise it would still count as open in TearDown.
        record->close();
    }
    // The iterator belongs to the caller and is deleted before the table it walks is closed.
    delete iterator;
    table->close();
    return names;
}

// Does for a dictionary what recordNames does for a table. Keys come out sorted under the default
// iterator, which is why "Layout1" is expected before "Model".
std::vector<std::string> keysOf(PxDbObjectId dictionaryId) {
    std::vector<std::string> keys;
    PxDbDictionary* dictionary = nullptr;
    EXPECT_EQ(pxdbOpenObject(dictionary, dictionaryId, PxDb::kForRead), Vstl::eOk);
    PxDbDictionaryIterator* iterator = dictionary->newIterator();
    for (; !iterator->done(); iterator->next())
        keys.push_back(iterator->name());
    delete iterator;
    dictionary->close();
    return keys;
}

using Names = std::vector<std::string>;

TEST_F(DefaultDrawing, HasTheStandardRecordsOfEveryTable) {
    struct Case {
        PxDbObjectId table;
        Names names;
    };
    // The view and UCS tables are expected to exist but be empty: recordNames still has to open
    // them.
    const Case cases[] = {
        {db->blockTableId(), {"*Model_Space", "*Paper_Space"}},
        {db->layerTableId(), {"0"}},
        {db->linetypeTableId(), {"ByBlock", "ByLayer", "Continuous"}},
        {db->textStyleTableId(), {"Standard"}},
        {db->dimStyleTableId(), {"Standard"}},
        {db->regAppTableId(), {"VESTREL"}},
        {db->viewportTableId(), {"*Active"}},
        {db->viewTableId(), {}},
        {db->UCSTableId(), {}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recordNames(c.table), c.names) << c.names.size();
}

TEST_F(DefaultDrawing, NamedObjectsDictionaryHoldsTheStandardDictionaries) {
    EXPECT_EQ(keysOf(db->namedObjectsDictionaryId()),
              (Names{"VSTL_GROUP", "VSTL_LAYOUT", "VSTL_MLINESTYLE", "VSTL_PLOTSETTINGS",
                     "VSTL_PLOTSTYLENAME"}));
    EXPECT_EQ(keysOf(db->layoutDictionaryId()), (Names{"Layout1", "Model"}));
    EXPECT_EQ(keysOf(db->mLStyleDictionaryId()), Names{"Standard"});
    EXPECT_EQ(keysOf(db->plotStyleNameDictionaryId()), Names{"Normal"});
    // Opening through this derived type also checks the class of the stored object, as a plain
    // dictionary has no default entry to ask for.
    PxDbDictionaryWithDefault* plotStyles = nullptr;
    ASSERT_EQ(pxdbOpenObject(plotStyles, db->plotStyleNameDictionaryId(), PxDb::kForRead),
              Vstl::eOk);
    CString name;
    EXPECT_EQ(plotStyles->nameAt(plotStyles->defaultId(), name), Vstl::eOk);
    EXPECT_EQ(name, "Normal");
    plotStyles->close();
}

// Follows the link both ways: from the model space record to its layout, and from that layout back
// to the same record.
TEST_F(DefaultDrawing, SpacesAndLayoutsNameEachOther) {
    PxDbBlockTableRecord* model = nullptr;
    ASSERT_EQ(pxdbOpenObject(model, db->modelSpaceId(), PxDb::kForRead), Vstl::eOk);
    EXPECT_TRUE(model->isLayout());
    EXPECT_FALSE(model->isAnonymous());
    PxDbLayout* layout = nullptr;
    ASSERT_EQ(pxdbOpenObject(layout, model->getLayoutId(), PxDb::kForRead), Vstl::eOk);
    const char* layoutName = nullptr;
    layout->getLayoutName(layoutName);
    EXPECT_STREQ(layoutName, "Model");
    EXPECT_EQ(layout->getBlockTableRecordId(), db->modelSpaceId());
    layout->close();
    model->close();
    EXPECT_EQ(db->currentSpaceId(), db->modelSpaceId());
}

TEST_F(DefaultDrawing, HeaderVariablesNameTheStandardRecords) {
    EXPECT_EQ(db->clayer(), db->layerZero());
    EXPECT_EQ(db->celtype(), db->byLayerLinetype());
    PxDbLayerTableRecord* layer = nullptr;
    ASSERT_EQ(pxdbOpenObject(layer, db->layerZero(), PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(layer->color().colorIndex(), 7);
    EXPECT_EQ(layer->linetypeObjectId(), db->continuousLinetype());
    layer->close();
    PxDbDimStyleTableRecord* dimStyle = nullptr;
    ASSERT_EQ(pxdbOpenObject(dimStyle, db->dimstyle(), PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(dimStyle->dimtxsty(), db->textstyle());
    dimStyle->close();
    EXPECT_TRUE(db->tdcreate().isValid());
    // The creation time comes from the system clock, so this holds only on a machine whose date is
    // set sensibly.
    EXPECT_GE(db->tdcreate().year(), 2024);
    const char* fileName = nullptr;
    EXPECT_EQ(db->getFilename(fileName), Vstl::eNotApplicable) << "never saved";
}

TEST_F(DefaultDrawing, AnEmptyDatabaseHasNoTables) {
    // The false argument leaves out the default drawing, unlike the database the fixture makes.
    PxDbDatabase empty(false, true);
    EXPECT_TRUE(empty.blockTableId().isNull());
    EXPECT_EQ(empty.approxNumObjects(), 0);
    PxDbBlockTable* table = nullptr;
    // The table id is null, so the error names that cause and not a failed open.
    EXPECT_EQ(empty.getBlockTable(table, PxDb::kForRead), Vstl::eNullObjectId);
}

TEST_F(DefaultDrawing, NewEntitiesTakeTheDatabaseDefaults) {
    ASSERT_EQ(db->setCecolor(PxCmColor(3)), Vstl::eOk);
    ASSERT_EQ(db->setCeltscale(2.5), Vstl::eOk);
    // The entity is a local that is not appended to the database, so the values checked below come
    // from the setDatabaseDefaults call alone.
    TestEntity entity;
    entity.setDatabaseDefaults(db.get());
    EXPECT_EQ(entity.layerId(), db->layerZero());
    EXPECT_EQ(entity.colorIndex(), 3);
    EXPECT_EQ(entity.linetypeScale(), 2.5);
    char* layerName = entity.layer();
    EXPECT_STREQ(layerName, "0");
    // The layer name comes back in a buffer the caller owns, to be released with this function and
    // not with delete.
    pxutDelBuffer(layerName);
}

} // namespace
