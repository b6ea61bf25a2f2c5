/*
 * Tests named dictionaries: lookup, renaming, removal, replacement, ownership settings and the
 * variant with a default entry. The fixture stores a dictionary with three records and closes
 * everything, keeping just the ids, so a test opens the dictionary in the mode it needs. Changes
 * are mostly checked by closing it and reading the keys afresh, in sorted or insertion order.
 * Object ids show whether an entry is still the same object after its key has changed.
 */
#include "DbTestSupport.h"

#include "PxDbDictionary.h"
#include "PxDbXrecord.h"

namespace {

// A dictionary of three xrecords, added as "Beta", "alpha", "Gamma", in the named object
// dictionary under "TEST".
class Dictionary : public DbTest {
protected:
    void SetUp() override {
        // The base set-up comes first because it creates the database used below.
        DbTest::SetUp();
        PxDbDictionary* named = nullptr;
        ASSERT_EQ(pxdbOpenObject(named, db->namedObjectsDictionaryId(), PxDb::kForWrite),
                  Vstl::eOk);
        auto* dictionary = new PxDbDictionary();
        // After setAt the new dictionary has an id and an owner but is still open, so it can be
        // filled before it is closed.
        ASSERT_EQ(named->setAt("TEST", dictionary, dictionaryId), Vstl::eOk);
        for (const char* key : {"Beta", "alpha", "Gamma"}) {
            auto* record = new PxDbXrecord();
            PxDbObjectId id;
            ASSERT_EQ(dictionary->setAt(key, record, id), Vstl::eOk);
            // The ids follow the order of adding, not of sorting: 0 is "Beta", 1 is "alpha" and 2
            // is "Gamma".
            ids.push_back(id);
            record->close();
        }
        dictionary->close();
        named->close();
    }
    // The caller has to close what it gets, or the open object count in TearDown fails.
    PxDbDictionary* open(PxDb::OpenMode mode) {
        PxDbDictionary* dictionary = nullptr;
        EXPECT_EQ(pxdbOpenObject(dictionary, dictionaryId, mode), Vstl::eOk);
        return dictionary;
    }
    // Opens the dictionary for read on its own, so a test that holds it open for write must close
    // it before calling this.
    std::vector<std::string> keys(PxDbDictionary::IteratorType type) {
        PxDbDictionary* dictionary = open(PxDb::kForRead);
        std::vector<std::string> result;
        PxDbDictionaryIterator* iterator = dictionary->newIterator(type);
        for (; !iterator->done(); iterator->next())
            result.push_back(iterator->name());
        delete iterator;
        dictionary->close();
        return result;
    }

    PxDbObjectId dictionaryId;
    std::vector<PxDbObjectId> ids;
};

using Keys = std::vector<std::string>;

TEST_F(Dictionary, IteratesInKeyOrderWithoutCaseOrInTheOrderEntriesWereMade) {
    // An ordering by character code would put "alpha" last, since capitals come before small
    // letters there.
    EXPECT_EQ(keys(PxDbDictionary::kDictSorted), (Keys{"alpha", "Beta", "Gamma"}));
    EXPECT_EQ(keys(PxDbDictionary::kDictInsertion), (Keys{"Beta", "alpha", "Gamma"}));
}

TEST_F(Dictionary, LooksUpKeysWithoutCaseAndNamesEntriesById) {
    PxDbDictionary* dictionary = open(PxDb::kForRead);
    PxDbObjectId id;
    EXPECT_EQ(dictionary->getAt("ALPHA", id), Vstl::eOk);
    EXPECT_EQ(id, ids[1]);
    EXPECT_EQ(dictionary->getAt("delta", id), Vstl::eKeyNotFound);
    CString key;
    EXPECT_EQ(dictionary->nameAt(ids[2], key), Vstl::eOk);
    EXPECT_EQ(key, "Gamma");
    // The dictionary's own id is valid but is not one of its entries, so it has no key here.
    EXPECT_EQ(dictionary->nameAt(dictionaryId, key), Vstl::eKeyNotFound);
    EXPECT_EQ(dictionary->numEntries(), 3u);
    PxDbObject* record = nullptr;
    ASSERT_EQ(pxdbOpenObject(record, ids[0], PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(record->ownerId(), dictionaryId);
    record->close();
    dictionary->close();
}

TEST_F(Dictionary, SetNameRenamesAndKeepsTheSortedOrder) {
    PxDbDictionary* dictionary = open(PxDb::kForWrite);
    EXPECT_TRUE(dictionary->setName("alpha", "Zeta"));
    EXPECT_FALSE(dictionary->setName("Beta", "gamma")) << "taken, whatever the case";
    EXPECT_FALSE(dictionary->setName("missing", "New"));
    EXPECT_FALSE(dictionary->setName("Beta", ""));
    EXPECT_TRUE(dictionary->setName("Beta", "BETA")) << "a new case of its own name";
    dictionary->close();
    // The renamed "alpha" moves from first place to last, and "BETA" keeps its place because case
    // does not affect the order.
    EXPECT_EQ(keys(PxDbDictionary::kDictSorted), (Keys{"BETA", "Gamma", "Zeta"}));
    PxDbDictionary* reading = open(PxDb::kForRead);
    CString key;
    // Looking up the old id shows that renaming changed the key and kept the object.
    reading->nameAt(ids[1], key);
    EXPECT_EQ(key, "Zeta");
    EXPECT_FALSE(reading->setName("Zeta", "Eta")) << "not open for write";
    reading->close();
}

TEST_F(Dictionary, RemoveByKeyOrIdLeavesTheObjectUnowned) {
    PxDbDictionary* dictionary = open(PxDb::kForWrite);
    PxDbObjectId removed;
    EXPECT_EQ(dictionary->remove("beta", removed), Vstl::eOk);
    EXPECT_EQ(removed, ids[0]);
    EXPECT_EQ(dictionary->remove(ids[2]), Vstl::eOk);
    // The second removal of the same id fails, which shows that the first one really took the
    // entry out.
    EXPECT_EQ(dictionary->remove(ids[2]), Vstl::eKeyNotFound);
    EXPECT_EQ(dictionary->remove("Beta"), Vstl::eKeyNotFound);
    dictionary->close();
    EXPECT_EQ(keys(PxDbDictionary::kDictSorted), Keys{"alpha"});
    PxDbObject* record = nullptr;
    // Removal takes the entry away without erasing the object: it can still be opened, but its
    // owner is now null.
    ASSERT_EQ(pxdbOpenObject(record, ids[0], PxDb::kForRead), Vstl::eOk);
    EXPECT_TRUE(record->ownerId().isNull());
    record->close();
}

TEST_F(Dictionary, SetAtOnATakenKeyErasesTheOldEntry) {
    PxDbDictionary* dictionary = open(PxDb::kForWrite);
    auto* replacement = new PxDbXrecord();
    PxDbObjectId id;
    // "ALPHA" matches the existing "alpha", so this replaces the entry. The old record is erased,
    // unlike one taken out with remove.
    ASSERT_EQ(dictionary->setAt("ALPHA", replacement, id), Vstl::eOk);
    replacement->close();
    EXPECT_TRUE(ids[1].isErased());
    auto* invalid = new PxDbXrecord();
    EXPECT_EQ(dictionary->setAt("", invalid, id), Vstl::eInvalidKey);
    // A refused setAt does not take the object over, so the test still owns it and deletes it; an
    // accepted one is closed instead.
    delete invalid;
    dictionary->close();
    // The replacement counts as a new entry: it goes to the end of the insertion order and brings
    // its own spelling of the key.
    EXPECT_EQ(keys(PxDbDictionary::kDictInsertion), (Keys{"Beta", "Gamma", "ALPHA"}));
}

TEST_F(Dictionary, HardOwnershipSwitchIsFiledAndRefusedWhenNotWritable) {
    PxDbDictionary* dictionary = open(PxDb::kForRead);
    EXPECT_FALSE(dictionary->isTreatElementsAsHard());
    // The test gets no status from this call, so the refusal is seen by reading the flag back.
    dictionary->setTreatElementsAsHard(true);
    EXPECT_FALSE(dictionary->isTreatElementsAsHard()) << "read only";
    ASSERT_EQ(dictionary->upgradeOpen(), Vstl::eOk);
    dictionary->setTreatElementsAsHard(true);
    ASSERT_EQ(dictionary->setMergeStyle(PxDb::kDrcMangleName), Vstl::eOk);
    dictionary->close();
    // Reopening shows that both settings outlast the close.
    dictionary = open(PxDb::kForRead);
    EXPECT_TRUE(dictionary->isTreatElementsAsHard());
    EXPECT_EQ(dictionary->mergeStyle(), PxDb::kDrcMangleName);
    dictionary->close();
}

TEST_F(Dictionary, DefaultOfADictionaryWithDefaultMustBeAnEntry) {
    PxDbDictionary* named = nullptr;
    ASSERT_EQ(pxdbOpenObject(named, db->namedObjectsDictionaryId(), PxDb::kForWrite), Vstl::eOk);
    auto* withDefault = new PxDbDictionaryWithDefault();
    PxDbObjectId id;
    ASSERT_EQ(named->setAt("DEFAULTS", withDefault, id), Vstl::eOk);
    // Closing the parent leaves the new dictionary open for write, so it can still be filled.
    named->close();
    auto* entry = new PxDbXrecord();
    PxDbObjectId entryId;
    withDefault->setAt("One", entry, entryId);
    entry->close();
    EXPECT_TRUE(withDefault->defaultId().isNull());
    // This record exists, but in the fixture's dictionary, and a default has to be an entry of the
    // dictionary itself.
    EXPECT_EQ(withDefault->setDefaultId(ids[0]), Vstl::eKeyNotFound);
    EXPECT_EQ(withDefault->setDefaultId(entryId), Vstl::eOk);
    EXPECT_EQ(withDefault->defaultId(), entryId);
    withDefault->close();
}

} // namespace
