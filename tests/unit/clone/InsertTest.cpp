/*
 * Tests the three forms of PxDbDatabase::insert, called on the destination with the source as an
 * argument: a whole drawing into model space under a matrix, a whole drawing as one block, and a
 * single block under a new name. The fixture fills db as the source and gives other a layer whose
 * name clashes. The tests then look at the destination's tables, entities and dictionaries. Where
 * notifications matter, a CloneEventLog is created before the insert and its list is compared
 * afterwards, for success, refusal and abort.
 */
#include "CloneTestSupport.h"

#include <algorithm>

namespace {

// The drawing to insert: a red layer "Walls" also found (blue) in the destination, a text
// style, a block with a reference to it, and a named dictionary of its own.
class Insert : public CloneTest {
protected:
    void SetUp() override {
        CloneTest::SetUp();
        walls = addLayer(*db, "Walls", 1);
        addLayer(*db, "Unused", 3);
        const PxDbObjectId notes = addTextStyle(*db, "Notes");
        door = addBlock(*db, "Door");
        addLine(door, PxGePoint3d(0, 0, 0), PxGePoint3d(0, 2, 0), walls);
        line = addLine(db->modelSpaceId(), PxGePoint3d(1, 2, 0), PxGePoint3d(4, 6, 0), walls);
        addText(db->modelSpaceId(), "label", notes);
        addReference(db->modelSpaceId(), door, {});
        addNamedDictionary(*db, "SETTINGS", "Paper");
        // Colour 5 against the source's 1, so a colour check tells which of the two layers
        // survived.
        destinationWalls = addLayer(*other, "Walls", 5);
    }

    // Adds a dictionary holding one empty record to the named objects. The new objects are still
    // open after setAt(), hence the three close() calls. A failed ASSERT leaves this helper alone,
    // and the calling test goes on.
    static void addNamedDictionary(PxDbDatabase& database, const char* name, const char* entry) {
        PxDbDictionary* named = nullptr;
        ASSERT_EQ(pxdbOpenObject(named, database.namedObjectsDictionaryId(), PxDb::kForWrite),
                  Vstl::eOk);
        auto* dictionary = new PxDbDictionary();
        PxDbObjectId id;
        ASSERT_EQ(named->setAt(name, dictionary, id), Vstl::eOk);
        auto* record = new PxDbXrecord();
        PxDbObjectId recordId;
        ASSERT_EQ(dictionary->setAt(entry, record, recordId), Vstl::eOk);
        record->close();
        dictionary->close();
        named->close();
    }

    // The status of getAt() is ignored; callers test the id, which starts out null.
    static PxDbObjectId namedEntry(PxDbDatabase& database, const char* name) {
        const auto* named =
            PxDbDictionary::cast(PxDbDatabase::residentObject(database.namedObjectsDictionaryId()));
        PxDbObjectId id;
        named->getAt(name, id);
        return id;
    }

    // Picks the first line out of mixed entities, since cast() yields null for the text and the
    // reference.
    static const PxDbLine* lineIn(const PxDbObjectIdArray& ids) {
        for (const PxDbObjectId& id : ids) {
            if (const auto* found = PxDbLine::cast(PxDbDatabase::residentObject(id)))
                return found;
        }
        return nullptr;
    }

    static bool has(const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    PxDbObjectId walls, door, line, destinationWalls;
};

TEST_F(Insert, TheDrawingArrivesTransformedAndMergedByName) {
    CloneEventLog events;
    PxGeMatrix3d shift;
    shift.setToTranslation(PxGeVector3d(10, 0, 0));
    ASSERT_EQ(other->insert(shift, db.get()), Vstl::eOk);

    const PxDbObjectIdArray entities = entitiesOf(other->modelSpaceId());
    // The line, the text and the reference. The line inside Door stays in its block and is not
    // counted here.
    ASSERT_EQ(entities.length(), 3);
    const PxDbLine* copy = lineIn(entities);
    ASSERT_NE(copy, nullptr);
    // (1, 2, 0) moved by (10, 0, 0).
    EXPECT_EQ(copy->startPoint(), PxGePoint3d(11, 2, 0));
    EXPECT_EQ(copy->layerId(), destinationWalls) << "the destination's layer wins";
    EXPECT_EQ(layerColor(destinationWalls), 5);
    // Walls keeps its place and Unused is added behind it: inserting a whole drawing brings
    // records that nothing uses.
    EXPECT_EQ(recordNames(other->layerTableId()),
              (std::vector<std::string>{"0", "Walls", "Unused"}));
    EXPECT_TRUE(has(recordNames(other->textStyleTableId()), "Notes"));
    EXPECT_EQ(recordNames(other->viewportTableId()), recordNames(db->viewportTableId()))
        << "the destination keeps its own window arrangement, not a copy beside it";
    const PxDbObjectId otherDoor = findRecord(other->blockTableId(), "Door");
    ASSERT_FALSE(otherDoor.isNull());
    EXPECT_EQ(entitiesOf(otherDoor).length(), 1) << "the block's contents came along";

    const PxDbObjectId settings = namedEntry(*other, "SETTINGS");
    ASSERT_FALSE(settings.isNull()) << "the named objects come along";
    const auto* dictionary = PxDbDictionary::cast(PxDbDatabase::residentObject(settings));
    ASSERT_NE(dictionary, nullptr);
    EXPECT_TRUE(dictionary->has("Paper"));
    const auto* layouts =
        PxDbDictionary::cast(PxDbDatabase::residentObject(other->layoutDictionaryId()));
    EXPECT_EQ(layouts->numEntries(), 2u) << "the destination keeps its own layouts only";

    // The deep clone runs nested inside the insert; otherInsert comes once the clone has ended,
    // but before endInsert.
    EXPECT_EQ(events.events,
              (Log{"beginInsert(matrix)", "beginDeepClone(10)", "beginDeepCloneXlation",
                   "endDeepClone", "otherInsert", "endInsert"}));
    EXPECT_EQ(entitiesOf(db->modelSpaceId()).length(), 3) << "the source is preserved";
    const auto* original = PxDbLine::cast(PxDbDatabase::residentObject(line));
    EXPECT_EQ(original->startPoint(), PxGePoint3d(1, 2, 0));
}

TEST_F(Insert, TheContextTellsWhetherTheSourceIsPreserved) {
    CloneEventLog events;
    // With false as the third argument the source need not be preserved, and the logged number is
    // 6 instead of 10.
    ASSERT_EQ(other->insert(PxGeMatrix3d::kIdentity, db.get(), false), Vstl::eOk);
    // Guards the index below; entry 0 is taken by beginInsert.
    ASSERT_GE(events.events.size(), 2u);
    EXPECT_EQ(events.events[1], "beginDeepClone(6)");
}

TEST_F(Insert, AnExistingDictionaryGainsOnlyTheMissingEntries) {
    // The destination's SETTINGS holds Screen and the source's holds Paper. Merging keeps the
    // destination's dictionary under its id and ends with both entries.
    addNamedDictionary(*other, "SETTINGS", "Screen");
    const PxDbObjectId before = namedEntry(*other, "SETTINGS");
    ASSERT_EQ(other->insert(PxGeMatrix3d::kIdentity, db.get()), Vstl::eOk);
    EXPECT_EQ(namedEntry(*other, "SETTINGS"), before);
    const auto* dictionary = PxDbDictionary::cast(PxDbDatabase::residentObject(before));
    EXPECT_TRUE(dictionary->has("Screen"));
    EXPECT_TRUE(dictionary->has("Paper"));
}

TEST_F(Insert, AsABlockTheModelSpaceBecomesTheBlock) {
    CloneEventLog events;
    PxDbObjectId plan;
    ASSERT_EQ(other->insert(plan, "Plan", db.get()), Vstl::eOk);
    ASSERT_EQ(plan, findRecord(other->blockTableId(), "Plan"));
    const PxDbObjectIdArray contents = entitiesOf(plan);
    EXPECT_EQ(contents.length(), 3);
    // The copies must be owned by the new block, not by the model space that their originals came
    // from.
    for (const PxDbObjectId& id : contents)
        EXPECT_EQ(ownerOf(id), plan);
    EXPECT_TRUE(entitiesOf(other->modelSpaceId()).isEmpty());
    // Door comes along because the reference now inside Plan needs it.
    EXPECT_FALSE(findRecord(other->blockTableId(), "Door").isNull());
    ASSERT_FALSE(events.events.empty());
    EXPECT_EQ(events.events.front(), "beginInsert(Plan)");
    EXPECT_EQ(events.events.back(), "endInsert");

    // A second insert under the same name redefines the block in place.
    PxDbObjectId again;
    ASSERT_EQ(other->insert(again, "Plan", db.get()), Vstl::eOk);
    EXPECT_EQ(again, plan);
    // The old contents are replaced; appending to them would give 6.
    EXPECT_EQ(entitiesOf(plan).length(), 3);
}

TEST_F(Insert, OneBlockTravelsUnderANewName) {
    CloneEventLog events;
    PxDbObjectId gate;
    ASSERT_EQ(other->insert(gate, "Door", "Gate", db.get()), Vstl::eOk);
    EXPECT_EQ(recordName(gate), "Gate");
    EXPECT_TRUE(findRecord(other->blockTableId(), "Door").isNull());
    const PxDbObjectIdArray contents = entitiesOf(gate);
    ASSERT_EQ(contents.length(), 1);
    // A layer name already present in the destination resolves to the existing record, just as
    // when a whole drawing is inserted.
    EXPECT_EQ(layerOf(contents[0]), destinationWalls);
    EXPECT_TRUE(entitiesOf(other->modelSpaceId()).isEmpty());
    EXPECT_FALSE(has(recordNames(other->layerTableId()), "Unused"))
        << "only what the block uses comes along";
    EXPECT_EQ(events.events,
              (Log{"beginInsert(Gate)", "beginDeepClone(10)", "beginDeepCloneXlation",
                   "endDeepClone", "otherInsert", "endInsert"}));
}

// Each call fails before beginInsert is sent: an unknown block, a name with an illegal character,
// a drawing inserted into itself, and a null source. The output id stays null.
TEST_F(Insert, RefusedInsertsSendNothing) {
    CloneEventLog events;
    PxDbObjectId block;
    EXPECT_EQ(other->insert(block, "Missing", "Gate", db.get()), Vstl::eKeyNotFound);
    EXPECT_EQ(other->insert(block, "Door", "no*name", db.get()), Vstl::eInvalidSymbolTableName);
    EXPECT_EQ(other->insert(PxGeMatrix3d::kIdentity, other.get()), Vstl::eSelfReference);
    EXPECT_EQ(other->insert(PxGeMatrix3d::kIdentity, nullptr), Vstl::eNullObjectPointer);
    EXPECT_TRUE(block.isNull());
    EXPECT_TRUE(events.events.empty());
}

TEST_F(Insert, AnAbortedInsertLeavesTheDestinationAsItWas) {
    addNamedDictionary(*other, "SETTINGS", "Screen");
    const std::vector<std::string> layers = recordNames(other->layerTableId());
    const std::vector<std::string> blocks = recordNames(other->blockTableId());
    // Taken after SETTINGS was added, so the count covers everything present before the insert.
    const int objects = other->approxNumObjects();
    CloneEventLog events;
    // The log answers beginDeepCloneXlation with this status, and insert() hands the same status
    // back to its caller.
    events.refuseTranslation = Vstl::eInvalidInput;
    EXPECT_EQ(other->insert(PxGeMatrix3d::kIdentity, db.get()), Vstl::eInvalidInput);
    // The inner clone is aborted first, then the insert around it.
    EXPECT_EQ(events.events, (Log{"beginInsert(matrix)", "beginDeepClone(10)",
                                  "beginDeepCloneXlation", "abortDeepClone", "abortInsert"}));
    EXPECT_EQ(recordNames(other->layerTableId()), layers);
    EXPECT_EQ(recordNames(other->blockTableId()), blocks);
    EXPECT_TRUE(entitiesOf(other->modelSpaceId()).isEmpty());
    const auto* settings =
        PxDbDictionary::cast(PxDbDatabase::residentObject(namedEntry(*other, "SETTINGS")));
    // SETTINGS exists on both sides and would have been merged, so a Paper entry here would mean a
    // half-finished merge was left behind.
    EXPECT_FALSE(settings->has("Paper"));
    EXPECT_EQ(other->approxNumObjects(), objects);
}

} // namespace
