/*
 * Checks deep cloning inside one drawing: what a copy takes with it, what the id mapping says
 * afterwards, which notifications go out, and what is left after a failure. The tests build a
 * source through the fixture, run the clone with a mapping, then follow source ids through that
 * mapping to the copies and compare owners, contents and entity counts. The decorated line is the
 * usual source, because it owns a chain of two further objects, so cloning one id has to produce
 * three pairs. Objects are closed again before a clone starts, except where a test holds one open
 * to force a failure.
 */
#include "CloneTestSupport.h"

namespace {

class DeepClone : public CloneTest {
protected:
    // The base set-up has to run first, because both helpers dereference db. The application name
    // is added here because decoratedLine attaches xdata under the same name.
    void SetUp() override {
        CloneTest::SetUp();
        layer = addLayer(*db, "Walls", 1);
        addRegApp(*db, "KEEPER");
    }

    // A line on the layer with xdata and an extension dictionary holding one xrecord.
    PxDbObjectId decoratedLine() {
        // Builds the ownership chain line, extension dictionary, xrecord, and leaves all three
        // closed so that a clone can open them. The line's id is returned; the other two ids go
        // into the fixture's members, so a second call in one test would overwrite them.
        const PxDbObjectId id =
            addLine(db->modelSpaceId(), PxGePoint3d(0, 0, 0), PxGePoint3d(3, 4, 0), layer);
        PxDbObject* line = nullptr;
        EXPECT_EQ(pxdbOpenObject(line, id, PxDb::kForWrite), Vstl::eOk);
        // The list holds code and value pairs and ends at the code 0: the application name, then a
        // string, then a real. The caller still owns the chain after setXData and releases it.
        PxResBuf* xdata = pxutBuildList(1001, "KEEPER", 1000, "note", 1040, 2.5, 0);
        EXPECT_EQ(line->setXData(xdata), Vstl::eOk);
        pxutRelRb(xdata);
        EXPECT_EQ(line->createExtensionDictionary(), Vstl::eOk);
        // The dictionary's id is read while the line is still open; the dictionary itself is then
        // opened separately by that id.
        extensionDictionary = line->extensionDictionary();
        line->close();
        PxDbDictionary* dictionary = nullptr;
        EXPECT_EQ(pxdbOpenObject(dictionary, extensionDictionary, PxDb::kForWrite), Vstl::eOk);
        auto* record = new PxDbXrecord();
        PxResBuf* data = pxutBuildList(1, "inside", 0);
        record->setFromRbChain(data);
        pxutRelRb(data);
        EXPECT_EQ(dictionary->setAt("DATA", record, xrecord), Vstl::eOk);
        record->close();
        dictionary->close();
        return id;
    }

    // A null owner is replaced by model space here, so a test that wants to pass a null owner must
    // call deepCloneObjects itself. With defer set, translation is left to a later call using the
    // same map.
    Vstl::ErrorStatus copy(PxDbObjectIdArray ids, PxDbIdMapping& map,
                           PxDbObjectId owner = PxDbObjectId::kNull, bool defer = false) {
        return db->deepCloneObjects(ids, owner.isNull() ? db->modelSpaceId() : owner, map, defer);
    }

    static PxDbObjectIdArray one(PxDbObjectId id) {
        PxDbObjectIdArray ids;
        ids.append(id);
        return ids;
    }

    PxDbObjectId layer;
    PxDbObjectId extensionDictionary;
    PxDbObjectId xrecord;
};

TEST_F(DeepClone, ACopyInTheDrawingTakesXdataExtensionDictionaryAndLayer) {
    const PxDbObjectId source = decoratedLine();
    PxDbIdMapping map;
    ASSERT_EQ(copy(one(source), map), Vstl::eOk);

    const PxDbObjectId clone = mapped(map, source);
    ASSERT_FALSE(clone.isNull());
    EXPECT_NE(clone, source);
    EXPECT_EQ(entitiesOf(db->modelSpaceId()).length(), 2);
    EXPECT_EQ(ownerOf(clone), db->modelSpaceId());
    EXPECT_EQ(layerOf(clone), layer) << "a hard pointer in the same drawing keeps its target";

    PxDbLine* line = nullptr;
    ASSERT_EQ(pxdbOpenObject(line, clone, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(line->endPoint(), PxGePoint3d(3, 4, 0));
    PxResBuf* xdata = line->xData("KEEPER");
    ASSERT_NE(xdata, nullptr);
    // The first buffer of the chain carries the application name, so the string "note" is in the
    // second one.
    ASSERT_NE(xdata->next, nullptr);
    EXPECT_STREQ(xdata->next->resval.string, "note");
    pxutRelRb(xdata);
    const PxDbObjectId cloneDictionary = line->extensionDictionary();
    line->close();

    // The same dictionary id is reached in two ways, from the copied line and through the mapping.
    // Agreement shows that the copy's own reference was translated and does not still point at the
    // source's dictionary.
    EXPECT_EQ(cloneDictionary, mapped(map, extensionDictionary));
    EXPECT_NE(cloneDictionary, extensionDictionary) << "the copy owns a copy of the dictionary";
    EXPECT_EQ(ownerOf(cloneDictionary), clone);
    PxDbDictionary* dictionary = nullptr;
    ASSERT_EQ(pxdbOpenObject(dictionary, cloneDictionary, PxDb::kForRead), Vstl::eOk);
    PxDbObjectId entry;
    EXPECT_EQ(dictionary->getAt("DATA", entry), Vstl::eOk);
    dictionary->close();
    EXPECT_EQ(entry, mapped(map, xrecord));
    EXPECT_NE(entry, xrecord);
    EXPECT_EQ(ownerOf(entry), cloneDictionary);
    EXPECT_EQ(ownerOf(extensionDictionary), source) << "the source keeps its own";
}

TEST_F(DeepClone, TheMappingRecordsEachCloneWithItsFlags) {
    const PxDbObjectId source = decoratedLine();
    PxDbIdMapping map;
    ASSERT_EQ(copy(one(source), map), Vstl::eOk);

    struct Expected {
        PxDbObjectId key;
        bool primary;
    };
    // The order matters: pairs are compared by position, owner before owned. Only the id passed to
    // the call is primary; the dictionary and the xrecord come along through ownership.
    const Expected expected[] = {{source, true}, {extensionDictionary, false}, {xrecord, false}};
    PxDbIdMappingIter pairs(map);
    int index = 0;
    for (; !pairs.done(); pairs.next(), ++index) {
        PxDbIdPair pair;
        ASSERT_TRUE(pairs.getMap(pair));
        // Stops the test before a fourth pair could index past the three expected entries. Too few
        // pairs are caught by the count after the loop.
        ASSERT_LT(index, 3);
        EXPECT_EQ(pair.key(), expected[index].key) << index;
        EXPECT_TRUE(pair.isCloned()) << index;
        EXPECT_EQ(pair.isPrimary(), expected[index].primary) << index;
        EXPECT_TRUE(pair.isOwnerXlated()) << index;
        EXPECT_TRUE(pair.value().isResident()) << index;
    }
    EXPECT_EQ(index, 3);
    PxDbDatabase* origin = nullptr;
    PxDbDatabase* destination = nullptr;
    EXPECT_EQ(map.origDb(origin), Vstl::eOk);
    EXPECT_EQ(map.destDb(destination), Vstl::eOk);
    EXPECT_EQ(origin, db.get());
    EXPECT_EQ(destination, db.get());
    // The map was given no context, so this is the one the call works with by default.
    EXPECT_EQ(map.deepCloneContext(), PxDb::kDcObjects);
}

TEST_F(DeepClone, AnOwnedObjectThatCannotBeReadFailsTheCloneAndLeavesNothing) {
    const PxDbObjectId block = addBlock(*db, "Door");
    const PxDbObjectId reference = addReference(db->modelSpaceId(), block, {"WIDTH"});
    PxDbBlockReference* source = nullptr;
    ASSERT_EQ(pxdbOpenObject(source, reference, PxDb::kForRead), Vstl::eOk);
    PxDbObjectIterator* attributes = source->attributeIterator();
    const PxDbObjectId attributeId = attributes->objectId();
    delete attributes;
    source->close();
    PxDbObject* attribute = nullptr;
    // The attribute stays open for write during the clone, so reading it fails with
    // eWasOpenForWrite although the block reference itself can be read. It is closed only after
    // the call.
    ASSERT_EQ(pxdbOpenObject(attribute, attributeId, PxDb::kForWrite), Vstl::eOk);

    const int before = entitiesOf(db->modelSpaceId()).length();
    PxDbIdMapping map;
    EXPECT_EQ(copy(one(reference), map), Vstl::eWasOpenForWrite);
    attribute->close();
    EXPECT_EQ(entitiesOf(db->modelSpaceId()).length(), before) << "no half copy is left";
}

TEST_F(DeepClone, ABlockReferenceTakesCopiesOfItsAttributes) {
    const PxDbObjectId block = addBlock(*db, "Door");
    addLine(block, PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0));
    const PxDbObjectId reference = addReference(db->modelSpaceId(), block, {"WIDTH", "MAKER"});
    PxDbIdMapping map;
    ASSERT_EQ(copy(one(reference), map), Vstl::eOk);

    PxDbBlockReference* clone = nullptr;
    ASSERT_EQ(pxdbOpenObject(clone, mapped(map, reference), PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(clone->blockTableRecord(), block) << "the block itself is shared";
    std::vector<std::string> tags;
    PxDbObjectIterator* attributes = clone->attributeIterator();
    for (; !attributes->done(); attributes->step()) {
        const PxDbObjectId id = attributes->objectId();
        // Looks at the resident object directly, without opening it, so there is nothing to close
        // in the loop.
        const auto* attribute = PxDbAttribute::cast(PxDbDatabase::residentObject(id));
        ASSERT_NE(attribute, nullptr);
        // The tag comes back as a buffer the caller must release, hence the copy into a string
        // first.
        char* tag = attribute->tag();
        tags.emplace_back(tag);
        pxutDelBuffer(tag);
        EXPECT_EQ(attribute->ownerId(), clone->objectId());
        EXPECT_FALSE(entitiesOf(db->modelSpaceId()).contains(id)) << "not in model space";
    }
    delete attributes;
    clone->close();
    EXPECT_EQ(tags, (std::vector<std::string>{"WIDTH", "MAKER"}));
    // One pair for the reference and one for each of its two attributes; the block and the line in
    // it are not cloned.
    EXPECT_EQ(clonedPairs(map), 3);
    EXPECT_EQ(entitiesOf(block).length(), 1) << "nothing was added to the block";
}

TEST_F(DeepClone, TheSourceHearsThatItWasCopied) {
    const PxDbObjectId source = decoratedLine();
    CopyLog reactor;
    PxDbObject* line = nullptr;
    ASSERT_EQ(pxdbOpenObject(line, source, PxDb::kForWrite), Vstl::eOk);
    line->addReactor(&reactor);
    line->close();
    PxDbIdMapping map;
    ASSERT_EQ(copy(one(source), map), Vstl::eOk);
    ASSERT_EQ(reactor.copies.size(), 1u);
    EXPECT_EQ(reactor.copies[0].first, source);
    EXPECT_EQ(reactor.copies[0].second, mapped(map, source));
    // The reactor is a local of this test, so it is detached from the line before it goes out of
    // scope.
    ASSERT_EQ(pxdbOpenObject(line, source, PxDb::kForWrite), Vstl::eOk);
    line->removeReactor(&reactor);
    line->close();
}

TEST_F(DeepClone, TheNotificationsBracketTheCloneAndTheTranslation) {
    const PxDbObjectId source = decoratedLine();
    // Created after the source is built, so that the log covers the clone call alone.
    CloneEventLog events;
    PxDbIdMapping map;
    ASSERT_EQ(copy(one(source), map), Vstl::eOk);
    // The number is the context of the mapping: 8 for a map left at its default, 2 in the test
    // that sets kDcBlock.
    EXPECT_EQ(events.events, (Log{"beginDeepClone(8)", "beginDeepCloneXlation", "endDeepClone"}));
    EXPECT_EQ(events.clonedPairsAtEnd, (std::vector<int>{3}))
        << "the end of the clone sees every pair";
}

// These arguments are rejected before the clone begins, so neither a begin nor an abort is heard
// and the map stays empty. One log spans the four cases, while each case gets a fresh map.
TEST_F(DeepClone, RefusedCallsChangeNothing) {
    const PxDbObjectId line = decoratedLine();
    const PxDbObjectId elsewhere =
        addLine(other->modelSpaceId(), PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0));
    struct Case {
        const char* what;
        PxDbObjectId id;
        PxDbObjectId owner;
        Vstl::ErrorStatus expected;
    };
    const Case cases[] = {
        {"null owner", line, PxDbObjectId::kNull, Vstl::eNullObjectId},
        {"owner in another drawing", line, other->modelSpaceId(), Vstl::eWrongDatabase},
        {"object of another drawing", elsewhere, db->modelSpaceId(), Vstl::eWrongDatabase},
        {"null object", PxDbObjectId::kNull, db->modelSpaceId(), Vstl::eNullObjectId},
    };
    CloneEventLog events;
    for (const Case& c : cases) {
        PxDbIdMapping map;
        PxDbObjectIdArray ids = one(c.id);
        EXPECT_EQ(db->deepCloneObjects(ids, c.owner, map), c.expected) << c.what;
        EXPECT_EQ(map.numPairs(), 0) << c.what;
    }
    EXPECT_TRUE(events.events.empty());
    EXPECT_EQ(entitiesOf(db->modelSpaceId()).length(), 1);
}

// Unlike the refused calls above, this mismatch is found after the clone has begun, so the begin
// notification is answered by an abort.
TEST_F(DeepClone, AnEntityIsNoPrimaryCloneOfADictionary) {
    const PxDbObjectId line = decoratedLine();
    CloneEventLog events;
    PxDbIdMapping map;
    EXPECT_EQ(copy(one(line), map, db->namedObjectsDictionaryId()), Vstl::eInvalidOwnerObject);
    EXPECT_EQ(events.events, (Log{"beginDeepClone(8)", "abortDeepClone"}));
    EXPECT_EQ(entitiesOf(db->modelSpaceId()).length(), 1);
}

TEST_F(DeepClone, AFailurePartWayTakesTheEarlierClonesOutAgain) {
    const PxDbObjectId first = decoratedLine();
    const PxDbObjectId erased = addLine(db->modelSpaceId(), PxGePoint3d(), PxGePoint3d(1, 1, 0));
    PxDbObject* object = nullptr;
    ASSERT_EQ(pxdbOpenObject(object, erased, PxDb::kForWrite), Vstl::eOk);
    object->erase();
    object->close();
    // Counted after the erase, so the figure can be compared directly with the one after the
    // failed clone.
    const std::size_t objectsBefore = static_cast<std::size_t>(db->approxNumObjects());

    CloneEventLog events;
    PxDbIdMapping map;
    PxDbObjectIdArray ids;
    // The good id goes first, so that there is something to undo when the erased one fails.
    ids.append(first);
    ids.append(erased);
    EXPECT_EQ(copy(ids, map), Vstl::eWasErased);
    EXPECT_EQ(events.events, (Log{"beginDeepClone(8)", "abortDeepClone"}));
    EXPECT_EQ(entitiesOf(db->modelSpaceId()), (PxDbObjectIdArray{first}));
    const auto* space =
        PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(db->modelSpaceId()));
    // The list still counts the erased line, giving 2, whereas entitiesOf above returns just the
    // one that is left.
    EXPECT_EQ(space->numEntities(), 2) << "the block's list is as it was";
    EXPECT_FALSE(mapped(map, first).isResident()) << "the first clone is gone";
    EXPECT_FALSE(mapped(map, extensionDictionary).isResident());
    EXPECT_EQ(static_cast<std::size_t>(db->approxNumObjects()), objectsBefore);
}

TEST_F(DeepClone, ADeferredTranslationWaitsForTheLastCall) {
    // An xrecord in the named object dictionary that names a line.
    const PxDbObjectId line = addLine(db->modelSpaceId(), PxGePoint3d(), PxGePoint3d(2, 0, 0));
    PxName name;
    ASSERT_EQ(pxdbGetVezName(name, line), Vstl::eOk);
    auto* record = new PxDbXrecord();
    // The line is stored by its name under code 330, a reference that translation can redirect to
    // the copy.
    PxResBuf* data = pxutBuildList(330, name, 0);
    record->setFromRbChain(data);
    pxutRelRb(data);
    PxDbDictionary* named = nullptr;
    ASSERT_EQ(pxdbOpenObject(named, db->namedObjectsDictionaryId(), PxDb::kForWrite), Vstl::eOk);
    PxDbObjectId recordId;
    ASSERT_EQ(named->setAt("LINK", record, recordId), Vstl::eOk);
    record->close();
    named->close();

    CloneEventLog events;
    PxDbIdMapping map;
    // The deferred call announces the beginning only. The next call passes the same map without
    // deferring, so it sends no second beginning, and its translation covers the clones of both
    // calls.
    ASSERT_EQ(copy(one(line), map, db->modelSpaceId(), true), Vstl::eOk);
    EXPECT_EQ(events.events, (Log{"beginDeepClone(8)"}));
    ASSERT_EQ(copy(one(recordId), map, db->namedObjectsDictionaryId()), Vstl::eOk);
    EXPECT_EQ(events.events, (Log{"beginDeepClone(8)", "beginDeepCloneXlation", "endDeepClone"}));

    const PxDbObjectId recordClone = mapped(map, recordId);
    PxDbXrecord* copyOfRecord = nullptr;
    ASSERT_EQ(pxdbOpenObject(copyOfRecord, recordClone, PxDb::kForRead), Vstl::eOk);
    PxResBuf* chain = nullptr;
    ASSERT_EQ(copyOfRecord->rbChain(chain), Vstl::eOk);
    copyOfRecord->close();
    ASSERT_NE(chain, nullptr);
    PxDbObjectId named2;
    // Turns the stored name back into an id, so that it can be compared with the mapping. This
    // must happen before the chain holding the name is released.
    ASSERT_EQ(pxdbGetObjectId(named2, chain->resval.name), Vstl::eOk);
    pxutRelRb(chain);
    EXPECT_EQ(named2, mapped(map, line)) << "the copied record names the copied line";

    ASSERT_EQ(pxdbOpenObject(named, db->namedObjectsDictionaryId(), PxDb::kForRead), Vstl::eOk);
    EXPECT_TRUE(named->has(recordClone)) << "the copy is an entry of the dictionary";
    // The original entry keeps its key; the copy is therefore looked up by id, not by name.
    EXPECT_TRUE(named->has("LINK"));
    named->close();
}

TEST_F(DeepClone, AbortingADeferredCloneTakesItsClonesOut) {
    const PxDbObjectId line = decoratedLine();
    CloneEventLog events;
    PxDbIdMapping map;
    ASSERT_EQ(copy(one(line), map, db->modelSpaceId(), true), Vstl::eOk);
    // The clone already exists at this point, although its references have not been translated.
    EXPECT_TRUE(mapped(map, line).isResident());
    EXPECT_EQ(db->abortDeepClone(map), Vstl::eOk);
    EXPECT_FALSE(mapped(map, line).isResident());
    EXPECT_EQ(entitiesOf(db->modelSpaceId()), (PxDbObjectIdArray{line}));
    EXPECT_EQ(events.events, (Log{"beginDeepClone(8)", "abortDeepClone"}));
    // The first abort ended the pending clone, so a second one on the same map is refused.
    EXPECT_EQ(db->abortDeepClone(map), Vstl::eNotApplicable) << "nothing is pending any more";
}

TEST_F(DeepClone, AHostCommandChoosesItsContextAndTheOwner) {
    const PxDbObjectId source = decoratedLine();
    const PxDbObjectId block = addBlock(*db, "Made");
    CloneEventLog events;
    PxDbIdMapping map;
    // Set before the call, so that the first notification already carries it.
    map.setDeepCloneContext(PxDb::kDcBlock);
    ASSERT_EQ(copy(one(source), map, block), Vstl::eOk);
    ASSERT_FALSE(events.events.empty());
    EXPECT_EQ(events.events.front(), "beginDeepClone(2)");
    // The copy goes to the block alone, and model space still holds nothing but the source.
    EXPECT_EQ(entitiesOf(block), (PxDbObjectIdArray{mapped(map, source)}));
    EXPECT_EQ(ownerOf(mapped(map, source)), block);
    EXPECT_EQ(entitiesOf(db->modelSpaceId()), (PxDbObjectIdArray{source}));
}

} // namespace
