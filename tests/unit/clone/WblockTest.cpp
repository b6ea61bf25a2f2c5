/*
 * Tests cloning from one database into another: wblock, for a selection, a block or the whole
 * drawing, and wblockCloneObjects, which adds to a given owner. The fixture links entities to a
 * layer, that layer to a linetype and a text to a style, so a test can check that hard pointers
 * are followed and lead into the destination. CloneEventLog records the notifications in order and
 * can refuse the translation, which is how rollback is tested. LayerClash runs one scenario under
 * several rules for duplicate names, and CarryAlong clones an extra object from inside a
 * notification.
 */
#include "CloneTestSupport.h"

#include "PxDbUndoController.h"

#include <algorithm>
#include <memory>
#include <ostream>

namespace {

// A source drawing with a layer, a linetype and a text style in use, one layer that nothing
// uses, and a block.
class Wblock : public CloneTest {
protected:
    void SetUp() override {
        CloneTest::SetUp();
        dashed = addLinetype(*db, "Dashed");
        // Walls points to Dashed, so an entity on Walls needs two records: the layer directly and
        // the linetype through it.
        walls = addLayer(*db, "Walls", 1, dashed);
        addLayer(*db, "Unused", 3);
        notes = addTextStyle(*db, "Notes");
        door = addBlock(*db, "Door");
        addLine(door, PxGePoint3d(0, 0, 0), PxGePoint3d(0, 2, 0), walls);
        line = addLine(db->modelSpaceId(), PxGePoint3d(1, 2, 3), PxGePoint3d(4, 5, 6), walls);
        text = addText(db->modelSpaceId(), "label", notes);
    }

    static bool has(const std::vector<std::string>& names, const char* name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    }

    PxDbObjectId dashed, walls, notes, door, line, text;
};

TEST_F(Wblock, ASelectionTakesTheRecordsItUsesAndNothingElse) {
    CloneEventLog events;
    PxDbDatabase* out = nullptr;
    ASSERT_EQ(db->wblock(out, PxDbObjectIdArray{line, text}, PxGePoint3d(10, 20, 0)), Vstl::eOk);
    // The caller owns the database that wblock() hands out. The unique_ptr takes it before the
    // next check, so a failing ASSERT does not leak it.
    std::unique_ptr<PxDbDatabase> result(out);

    EXPECT_EQ(recordNames(out->layerTableId()), (std::vector<std::string>{"0", "Walls"}));
    EXPECT_EQ(recordNames(out->linetypeTableId()),
              (std::vector<std::string>{"ByBlock", "ByLayer", "Continuous", "Dashed"}));
    EXPECT_EQ(recordNames(out->textStyleTableId()),
              (std::vector<std::string>{"Standard", "Notes"}));
    // Door is missing because neither the line nor the text refers to it.
    EXPECT_EQ(recordNames(out->blockTableId()),
              (std::vector<std::string>{"*Model_Space", "*Paper_Space"}));

    const PxDbObjectIdArray entities = entitiesOf(out->modelSpaceId());
    ASSERT_EQ(entities.length(), 2);
    const PxDbObjectId outWalls = findRecord(out->layerTableId(), "Walls");
    // Compared with the id found in the new drawing, so a pointer still leading to the source's
    // Walls would fail.
    EXPECT_EQ(layerOf(entities[0]), outWalls);
    EXPECT_EQ(layerColor(outWalls), 1);
    const auto* layer = PxDbLayerTableRecord::cast(PxDbDatabase::residentObject(outWalls));
    EXPECT_EQ(layer->linetypeObjectId(), findRecord(out->linetypeTableId(), "Dashed"))
        << "the layer's own hard pointer followed too";
    const auto* label = PxDbText::cast(PxDbDatabase::residentObject(entities[1]));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->textStyle(), findRecord(out->textStyleTableId(), "Notes"));
    const auto* copied = PxDbLine::cast(PxDbDatabase::residentObject(entities[0]));
    EXPECT_EQ(copied->startPoint(), PxGePoint3d(1, 2, 3)) << "coordinates are kept";
    EXPECT_EQ(out->insbase(), PxGePoint3d(10, 20, 0)) << "the base point is the drawing's base";

    // The wblock notices enclose the deep clone, and otherWblock comes between the end of the
    // clone and endWblock.
    EXPECT_EQ(events.events,
              (Log{"wblockNotice", "beginWblock(10,20,0)", "beginDeepClone(7)",
                   "beginDeepCloneXlation", "endDeepClone", "otherWblock", "endWblock"}));
    EXPECT_EQ(recordNames(db->layerTableId()), (std::vector<std::string>{"0", "Walls", "Unused"}))
        << "the source is unchanged";
}

TEST_F(Wblock, ABlockBecomesTheModelSpaceOfTheNewDrawing) {
    PxDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(pxdbOpenObject(block, door, PxDb::kForWrite), Vstl::eOk);
    // An origin other than (0, 0, 0) lets the test see it arrive as the new drawing's insertion
    // base.
    block->setOrigin(PxGePoint3d(0, 1, 0));
    block->close();
    CloneEventLog events;
    PxDbDatabase* out = nullptr;
    ASSERT_EQ(db->wblock(out, door), Vstl::eOk);
    std::unique_ptr<PxDbDatabase> result(out);

    const PxDbObjectIdArray entities = entitiesOf(out->modelSpaceId());
    ASSERT_EQ(entities.length(), 1);
    EXPECT_EQ(recordName(layerOf(entities[0])), "Walls");
    // The contents moved up into model space, so no block named Door remains. Notes is absent as
    // well, because only the text in the source's model space uses it.
    EXPECT_FALSE(has(recordNames(out->blockTableId()), "Door"));
    EXPECT_FALSE(has(recordNames(out->textStyleTableId()), "Notes"));
    EXPECT_EQ(out->insbase(), PxGePoint3d(0, 1, 0));
    // Guards the index below; entry 0 is wblockNotice.
    ASSERT_GE(events.events.size(), 2u);
    EXPECT_EQ(events.events[1], "beginWblock(Door)");
}

TEST_F(Wblock, AReferenceTakesItsBlockAndAttributesAlong) {
    // Only the reference is selected. The block, its line, the layer and the attribute have to be
    // reached from it.
    const PxDbObjectId reference = addReference(db->modelSpaceId(), door, {"TAG"});
    PxDbDatabase* out = nullptr;
    ASSERT_EQ(db->wblock(out, PxDbObjectIdArray{reference}, PxGePoint3d()), Vstl::eOk);
    std::unique_ptr<PxDbDatabase> result(out);

    const PxDbObjectId outDoor = findRecord(out->blockTableId(), "Door");
    ASSERT_FALSE(outDoor.isNull());
    const PxDbObjectIdArray doorEntities = entitiesOf(outDoor);
    ASSERT_EQ(doorEntities.length(), 1) << "the block's contents follow it";
    EXPECT_EQ(ownerOf(doorEntities[0]), outDoor);
    EXPECT_EQ(recordName(layerOf(doorEntities[0])), "Walls");
    const auto* copy =
        PxDbBlockReference::cast(PxDbDatabase::residentObject(entitiesOf(out->modelSpaceId())[0]));
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->blockTableRecord(), outDoor);
    ASSERT_EQ(copy->numAttributes(), 1);
    PxDbObjectIterator* attributes = copy->attributeIterator();
    // The attribute must be a copy in the new drawing that is owned by the copied reference, not
    // the source's attribute carried over by id.
    EXPECT_EQ(attributes->objectId().database(), out);
    EXPECT_EQ(ownerOf(attributes->objectId()), copy->objectId());
    // The iterator belongs to the caller.
    delete attributes;
}

TEST_F(Wblock, TheWholeDrawingIsCopiedUnderTheSameHandles) {
    CloneEventLog events;
    PxDbDatabase* out = nullptr;
    ASSERT_EQ(db->wblock(out), Vstl::eOk);
    std::unique_ptr<PxDbDatabase> result(out);

    EXPECT_EQ(recordNames(out->layerTableId()), recordNames(db->layerTableId()));
    EXPECT_EQ(recordNames(out->blockTableId()), recordNames(db->blockTableId()));
    PxDbObjectId copyOfLine;
    // Looks the source line's handle up in the new drawing. The id it finds must be in the copied
    // model space, which shows that the handle was kept and not given to some other object.
    ASSERT_EQ(out->getPxDbObjectId(copyOfLine, false, line.handle()), Vstl::eOk);
    EXPECT_EQ(entitiesOf(out->modelSpaceId()).length(), 2);
    EXPECT_TRUE(entitiesOf(out->modelSpaceId()).contains(copyOfLine));
    EXPECT_EQ(layerOf(copyOfLine), findRecord(out->layerTableId(), "Walls"));
    EXPECT_EQ(events.events,
              (Log{"wblockNotice", "beginWblock(all)", "beginDeepClone(7)", "beginDeepCloneXlation",
                   "endDeepClone", "otherWblock", "endWblock"}));
    // One entry, as a single clone ran. Its count of cloned pairs is set against the source's
    // number of objects, so an object that was skipped would show up as a difference.
    ASSERT_EQ(events.clonedPairsAtEnd.size(), 1u);
    EXPECT_EQ(events.clonedPairsAtEnd[0], db->approxNumObjects())
        << "every object is paired with its copy";
}

TEST_F(Wblock, AnEntityWhoseAppendWasUndoneIsNotCopied) {
    db->undoController()->beginGroup("ADD");
    addLine(door, PxGePoint3d(1, 0, 0), PxGePoint3d(1, 2, 0), walls);
    db->undoController()->endGroup();
    // Undoing the group takes the second line back out of Door, so one line is left to copy.
    ASSERT_EQ(db->undoController()->undo(), Vstl::eOk);
    PxDbDatabase* out = nullptr;
    ASSERT_EQ(db->wblock(out), Vstl::eOk);
    std::unique_ptr<PxDbDatabase> result(out);

    const auto* copy = PxDbBlockTableRecord::cast(
        PxDbDatabase::residentObject(findRecord(out->blockTableId(), "Door")));
    ASSERT_NE(copy, nullptr);
    // The id list itself is read, so a leftover id without an object behind it would be noticed
    // here.
    ASSERT_EQ(copy->entityIds().size(), 1u) << "only the block's first line";
    EXPECT_TRUE(copy->entityIds()[0].isResident());
}

// A clash of layer names between the drawings under each duplicate-record rule: the source
// layer is red, the destination's layer "Walls" blue.
struct ClashCase {
    // Appears in the name of the generated test, so it has to be unique and made of characters
    // that are valid in one.
    const char* label;
    PxDb::DuplicateRecordCloning drc;
    // The source layer's name; the destination's is Walls in each case, so the unmangling cases
    // differ in this field.
    const char* sourceName;
    // Expected name of the layer that the copied line ends up on.
    const char* layerOfCopy;
    std::uint16_t colorOfCopysLayer;
    // Expected colour of the destination's Walls after the clone. It starts as 5, and a 1 means
    // the source's record has overwritten it.
    std::uint16_t destinationWallsColor;
    // True when the layer was copied or overwritten from the source, false when an existing
    // destination layer is used as it stands.
    bool layerPairCloned;
};

class LayerClash : public CloneTest, public ::testing::WithParamInterface<ClashCase> {};

TEST_P(LayerClash, TheRuleDecidesWhichLayerTheCopyIsOn) {
    const ClashCase& c = GetParam();
    const PxDbObjectId sourceLayer = addLayer(*db, c.sourceName, 1);
    const PxDbObjectId source =
        addLine(db->modelSpaceId(), PxGePoint3d(), PxGePoint3d(1, 0, 0), sourceLayer);
    const PxDbObjectId destinationWalls = addLayer(*other, "Walls", 5);

    PxDbIdMapping map;
    PxDbObjectIdArray ids{source};
    // Just the line is passed; its layer comes along as a dependency and meets the rule under
    // test.
    ASSERT_EQ(db->wblockCloneObjects(ids, other->modelSpaceId(), map, c.drc), Vstl::eOk);

    const PxDbObjectId copy = mapped(map, source);
    ASSERT_TRUE(copy.isResident());
    EXPECT_EQ(recordName(layerOf(copy)), c.layerOfCopy);
    EXPECT_EQ(layerColor(layerOf(copy)), c.colorOfCopysLayer);
    EXPECT_EQ(layerColor(destinationWalls), c.destinationWallsColor);
    EXPECT_EQ(findRecord(other->layerTableId(), "Walls"), destinationWalls)
        << "the destination's layer keeps its id";
    // The layer has a pair in the mapping whatever the rule; what varies is the value and the
    // cloned flag. It is not primary because the caller did not ask for it.
    PxDbIdPair pair(sourceLayer, PxDbObjectId::kNull, false);
    ASSERT_TRUE(map.compute(pair));
    EXPECT_EQ(pair.value(), layerOf(copy));
    EXPECT_EQ(pair.isCloned(), c.layerPairCloned);
    EXPECT_FALSE(pair.isPrimary());
    EXPECT_EQ(map.duplicateRecordCloning(), c.drc);
}

// Printed in test names by its label.
void PrintTo(const ClashCase& c, std::ostream* out) {
    *out << c.label;
}

// Colours tell the outcomes apart, 1 from the source and 5 from the destination. Under MangleName
// the copy is on $0$Walls with colour 1, beside an untouched Walls. Under UnmangleName $2$Walls
// becomes Walls, which exists, so the copy takes colour 5; $2$Roof becomes Roof, which is new, so
// it keeps colour 1.
INSTANTIATE_TEST_SUITE_P(
    EachRule, LayerClash,
    ::testing::Values(
        ClashCase{"NotApplicable", PxDb::kDrcNotApplicable, "Walls", "Walls", 5, 5, false},
        ClashCase{"Ignore", PxDb::kDrcIgnore, "Walls", "Walls", 5, 5, false},
        ClashCase{"Replace", PxDb::kDrcReplace, "Walls", "Walls", 1, 1, true},
        ClashCase{"XrefMangleName", PxDb::kDrcXrefMangleName, "Walls", "XREF$0$Walls", 1, 5, true},
        ClashCase{"MangleName", PxDb::kDrcMangleName, "Walls", "$0$Walls", 1, 5, true},
        ClashCase{"UnmangleNameToAnExistingName", PxDb::kDrcUnmangleName, "$2$Walls", "Walls", 5, 5,
                  false},
        ClashCase{"UnmangleNameToANewName", PxDb::kDrcUnmangleName, "$2$Roof", "Roof", 1, 5, true}),
    [](const ::testing::TestParamInfo<ClashCase>& info) { return std::string(info.param.label); });

TEST_F(Wblock, MangledNamesTakeTheNextFreeNumber) {
    addLayer(*other, "Walls", 5);
    // With $0$Walls taken, the copied layer has to become $1$Walls.
    addLayer(*other, "$0$Walls", 6);
    PxDbIdMapping map;
    PxDbObjectIdArray ids{line};
    ASSERT_EQ(db->wblockCloneObjects(ids, other->modelSpaceId(), map, PxDb::kDrcMangleName),
              Vstl::eOk);
    EXPECT_EQ(recordName(layerOf(mapped(map, line))), "$1$Walls");
    // The number is chosen for each name, so Dashed still gets 0. It is renamed although this test
    // adds no linetype of that name to the destination.
    EXPECT_EQ(recordName(findRecord(other->linetypeTableId(), "$0$Dashed")), "$0$Dashed");
    EXPECT_FALSE(findRecord(other->linetypeTableId(), "Continuous").isNull());
    EXPECT_TRUE(findRecord(other->linetypeTableId(), "$0$Continuous").isNull())
        << "the records every drawing has are never renamed";
}

TEST_F(Wblock, CloningObjectsIntoAnotherDrawingAnnouncesTheObjectsForm) {
    CloneEventLog events;
    PxDbIdMapping map;
    PxDbObjectIdArray ids{line};
    ASSERT_EQ(db->wblockCloneObjects(ids, other->modelSpaceId(), map, PxDb::kDrcIgnore), Vstl::eOk);
    // Unlike wblock(), this call sends no wblockNotice and no closing wblock event, and
    // beginDeepClone logs 11 instead of 7.
    EXPECT_EQ(events.events, (Log{"beginWblockObjects", "beginDeepClone(11)",
                                  "beginDeepCloneXlation", "endDeepClone"}));
    // The line was asked for, so its pair is primary, and its copy is owned by the model space
    // passed in.
    PxDbIdPair pair(line, PxDbObjectId::kNull, false);
    ASSERT_TRUE(map.compute(pair));
    EXPECT_TRUE(pair.isCloned());
    EXPECT_TRUE(pair.isPrimary());
    EXPECT_EQ(pair.value().database(), other.get());
    EXPECT_EQ(ownerOf(pair.value()), other->modelSpaceId());
    // The layer tables are paired without being cloned, which gives a pointer to the source's
    // table a counterpart in the destination.
    PxDbIdPair table(db->layerTableId(), PxDbObjectId::kNull, false);
    ASSERT_TRUE(map.compute(table));
    EXPECT_EQ(table.value(), other->layerTableId()) << "tables stand for each other";
    EXPECT_FALSE(table.isCloned());
}

TEST_F(Wblock, ATranslationRefusedByAReactorLeavesTheDestinationAsItWas) {
    addLayer(*other, "Walls", 5);
    const std::vector<std::string> layersBefore = recordNames(other->layerTableId());
    const int objectsBefore = other->approxNumObjects();
    CloneEventLog events;
    // Makes the log refuse at the translation step, when the copies have been started but the
    // clone has not ended.
    events.refuseTranslation = Vstl::eInvalidInput;
    PxDbIdMapping map;
    PxDbObjectIdArray ids{line, text};
    // Replace is the demanding rule here, since it overwrites an existing record. Undoing it takes
    // more than removing what was added: Walls must get colour 5 back.
    EXPECT_EQ(db->wblockCloneObjects(ids, other->modelSpaceId(), map, PxDb::kDrcReplace),
              Vstl::eInvalidInput);
    EXPECT_EQ(events.events, (Log{"beginWblockObjects", "beginDeepClone(11)",
                                  "beginDeepCloneXlation", "abortDeepClone"}));
    EXPECT_EQ(recordNames(other->layerTableId()), layersBefore);
    EXPECT_EQ(layerColor(findRecord(other->layerTableId(), "Walls")), 5)
        << "the replaced record has its own state back";
    EXPECT_TRUE(entitiesOf(other->modelSpaceId()).isEmpty());
    EXPECT_TRUE(findRecord(other->textStyleTableId(), "Notes").isNull());
    // The count shows that no half-made copy stays behind in the destination.
    EXPECT_EQ(other->approxNumObjects(), objectsBefore);
}

TEST_F(Wblock, AFailedWblockSendsTheAbortAndHandsOutNothing) {
    CloneEventLog events;
    PxDbObject* object = nullptr;
    ASSERT_EQ(pxdbOpenObject(object, text, PxDb::kForWrite), Vstl::eOk);
    // Erases the second of the two selected entities, so the call fails on a selection whose first
    // entity is still valid.
    object->erase();
    object->close();
    PxDbDatabase* out = nullptr;
    EXPECT_EQ(db->wblock(out, PxDbObjectIdArray{line, text}, PxGePoint3d()), Vstl::eWasErased);
    EXPECT_EQ(out, nullptr);
    // The failure comes before translation, so beginDeepCloneXlation is missing. The clone is
    // aborted first, then the wblock around it.
    EXPECT_EQ(events.events, (Log{"wblockNotice", "beginWblock(0,0,0)", "beginDeepClone(7)",
                                  "abortDeepClone", "abortWblock"}));
}

// Carries one more object along while a wblock translates, with the destination database as
// its owner, as a module does with objects it wants to travel with every wblock.
class CarryAlong : public CloneEventLog {
public:
    // Has to be set before the wblock starts, since the notification opens this id.
    PxDbObjectId carried;
    // Id of the copy in the destination; it stays null if no copy was made.
    PxDbObjectId clone;
    void beginDeepCloneXlation(PxDbIdMapping& map, Vstl::ErrorStatus* status) override {
        // The base class runs first so that the event is still recorded.
        CloneEventLog::beginDeepCloneXlation(map, status);
        PxDbDatabase* destination = nullptr;
        map.destDb(destination);
        PxDbObject* object = nullptr;
        // A failed ASSERT leaves just this callback; the wblock that called it carries on.
        ASSERT_EQ(pxdbOpenObject(object, carried, PxDb::kForRead), Vstl::eOk);
        PxDbObject* copy = nullptr;
        EXPECT_EQ(object->wblockClone(destination, copy, map, false), Vstl::eOk);
        // The copy comes back open. Its id is taken first, then it is closed.
        if (copy != nullptr) {
            clone = copy->objectId();
            copy->close();
        }
        object->close();
    }
};

// The selection is one line that has nothing to do with STYLES, so whatever reaches the new
// drawing under that name came through the carried record.
TEST_F(Wblock, AnObjectCarriedAlongFindsItsDictionaryInTheNewDrawing) {
    PxDbDictionary* named = nullptr;
    ASSERT_EQ(pxdbOpenObject(named, db->namedObjectsDictionaryId(), PxDb::kForWrite), Vstl::eOk);
    auto* styles = new PxDbDictionary();
    PxDbObjectId stylesId;
    ASSERT_EQ(named->setAt("STYLES", styles, stylesId), Vstl::eOk);
    named->close();
    auto* style = new PxDbXrecord();
    PxDbObjectId styleId;
    // The dictionary must still be open for the entries to be added, so styles is closed last.
    ASSERT_EQ(styles->setAt("Bold", style, styleId), Vstl::eOk);
    auto* thin = new PxDbXrecord();
    PxDbObjectId thinId;
    ASSERT_EQ(styles->setAt("Thin", thin, thinId), Vstl::eOk);
    thin->close();
    style->close();
    styles->close();

    CarryAlong carrier;
    // Only Bold is carried; Thin stays as the control that shows whether the whole dictionary was
    // copied.
    carrier.carried = styleId;
    PxDbDatabase* out = nullptr;
    ASSERT_EQ(db->wblock(out, PxDbObjectIdArray{line}, PxGePoint3d()), Vstl::eOk);
    std::unique_ptr<PxDbDatabase> result(out);

    ASSERT_TRUE(carrier.clone.isResident());
    EXPECT_EQ(carrier.clone.database(), out);
    const auto* outNamed =
        PxDbDictionary::cast(PxDbDatabase::residentObject(out->namedObjectsDictionaryId()));
    PxDbObjectId outStyles;
    ASSERT_EQ(outNamed->getAt("STYLES", outStyles), Vstl::eOk);
    const auto* copyOfStyles = PxDbDictionary::cast(PxDbDatabase::residentObject(outStyles));
    ASSERT_NE(copyOfStyles, nullptr);
    PxDbObjectId entry;
    EXPECT_EQ(copyOfStyles->getAt("Bold", entry), Vstl::eOk);
    // The entry keeps its key and leads to the very copy made in the notification, and that copy
    // is owned by the new dictionary, not by the database passed as owner.
    EXPECT_EQ(entry, carrier.clone);
    EXPECT_EQ(ownerOf(entry), outStyles);
    EXPECT_FALSE(copyOfStyles->has("Thin")) << "only the carried entry travels";
}

TEST_F(Wblock, IntoAnExistingDrawingTheRuleOfTheCallApplies) {
    addLayer(*other, "Walls", 5);
    // A value unlike the base point of the call, so the check below can tell which of the two was
    // kept.
    ASSERT_EQ(other->setInsbase(PxGePoint3d(7, 7, 7)), Vstl::eOk);
    CloneEventLog events;
    ASSERT_EQ(db->wblock(other.get(), PxDbObjectIdArray{line}, PxGePoint3d(1, 1, 1),
                         PxDb::kDrcMangleName),
              Vstl::eOk);
    const PxDbObjectIdArray entities = entitiesOf(other->modelSpaceId());
    ASSERT_EQ(entities.length(), 1);
    EXPECT_EQ(recordName(layerOf(entities[0])), "$0$Walls");
    // The base point (1, 1, 1) is reported in beginWblock but does not replace the insertion base
    // of an existing drawing.
    EXPECT_EQ(other->insbase(), PxGePoint3d(7, 7, 7));
    EXPECT_EQ(events.events,
              (Log{"wblockNotice", "beginWblock(1,1,1)", "beginDeepClone(7)",
                   "beginDeepCloneXlation", "endDeepClone", "otherWblock", "endWblock"}));
    // A drawing cannot be the destination of its own wblock.
    EXPECT_EQ(db->wblock(db.get(), PxDbObjectIdArray{line}, PxGePoint3d(), PxDb::kDrcIgnore),
              Vstl::eWrongDatabase);
}

} // namespace
