/*
 * Checks the keyed object dictionary: its two orders of iteration, lookup with and without case,
 * stable ids, replacing, renaming, and removal during a walk. The dictionary owns what it holds,
 * but an object that is removed or replaced is handed back, and from then on the caller must
 * delete it. The last test looks at the system registry, itself such a dictionary, and the entries
 * the host puts there.
 */
#include "PxRxClass.h"
#include "PxRxDictionary.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

std::vector<std::string> keysOf(const PxRxDictionary& dictionary, PxRx::DictIterType type) {
    std::vector<std::string> keys;
    // newIterator returns an object the caller has to delete, so it is held in a unique_ptr.
    std::unique_ptr<PxRxDictionaryIterator> iter(dictionary.newIterator(type));
    for (; !iter->done(); iter->next())
        keys.push_back(iter->key());
    return keys;
}

// Plain runtime objects to store; the dictionary owns them.
PxRxObject* item() {
    return new PxRxDictionary();
}

TEST(RxDictionary, IteratesSortedByKeyOrCollatedByInsertion) {
    PxRxDictionary dictionary;
    for (const char* key : {"Mango", "apple", "Zebra", "banana"})
        dictionary.atPut(key, item());
    // With case counting, capitals sort before small letters: "Zebra" comes before "apple". The
    // collated order is simply the order of the atPut calls.
    EXPECT_EQ(keysOf(dictionary, PxRx::kDictSorted),
              (std::vector<std::string>{"Mango", "Zebra", "apple", "banana"}));
    EXPECT_EQ(keysOf(dictionary, PxRx::kDictCollated),
              (std::vector<std::string>{"Mango", "apple", "Zebra", "banana"}));
}

TEST(RxDictionary, IgnoringCaseSortsAndFindsWithoutCase) {
    PxRxDictionary dictionary(true, true);
    for (const char* key : {"Mango", "apple", "Zebra", "banana"})
        dictionary.atPut(key, item());
    // The same four keys as above now sort alphabetically whatever their case, and "MANGO" finds
    // "Mango".
    EXPECT_EQ(keysOf(dictionary, PxRx::kDictSorted),
              (std::vector<std::string>{"apple", "banana", "Mango", "Zebra"}));
    EXPECT_NE(dictionary.at("MANGO"), nullptr);
    EXPECT_FALSE(dictionary.isCaseSensitive());
}

TEST(RxDictionary, IdsStayStableAcrossRemovalAndRenaming) {
    PxRxDictionary dictionary;
    UINT first = 0;
    UINT second = 0;
    // The third argument receives the id given to the new entry.
    dictionary.atPut("first", item(), first);
    dictionary.atPut("second", item(), second);
    delete dictionary.remove("first");
    EXPECT_FALSE(dictionary.has(first));
    // Removing "first" does not move the ids behind it up, so an id kept by a caller still means
    // the same entry. Renaming keeps the id too and changes only the key.
    EXPECT_EQ(dictionary.idAt("second"), second);
    EXPECT_TRUE(dictionary.resetKey("second", "renamed"));
    EXPECT_EQ(dictionary.idAt("renamed"), second);
    EXPECT_STREQ(dictionary.keyAt(second), "renamed");
    EXPECT_FALSE(dictionary.has("second"));
    EXPECT_EQ(dictionary.numEntries(), 1u);
}

TEST(RxDictionary, ReplacingAnEntryHandsBackTheOldObject) {
    PxRxDictionary dictionary;
    PxRxObject* old = item();
    dictionary.atPut("key", old);
    PxRxObject* replacement = item();
    // atPut returns the object it pushed out. It no longer belongs to the dictionary, so the test
    // deletes it at the end.
    EXPECT_EQ(dictionary.atPut("key", replacement), old);
    EXPECT_EQ(dictionary.at("key"), replacement);
    EXPECT_EQ(dictionary.numEntries(), 1u);
    delete old;
}

TEST(RxDictionary, RenamingOntoAnExistingKeyIsRefused) {
    PxRxDictionary dictionary;
    dictionary.atPut("a", item());
    dictionary.atPut("b", item());
    // A refused rename leaves the entry under its old key, so "a" is still there afterwards.
    EXPECT_FALSE(dictionary.resetKey("a", "b"));
    EXPECT_FALSE(dictionary.resetKey("missing", "c"));
    EXPECT_TRUE(dictionary.has("a"));
}

TEST(RxDictionary, AnIteratorSkipsEntriesRemovedWhileItWalks) {
    PxRxDictionary dictionary;
    for (const char* key : {"a", "b", "c"})
        dictionary.atPut(key, item());
    std::unique_ptr<PxRxDictionaryIterator> iter(dictionary.newIterator());
    std::vector<std::string> seen;
    for (; !iter->done(); iter->next()) {
        seen.push_back(iter->key());
        // The iterator stands on "a" when "b" goes, so its next step must land on "c" without
        // touching the deleted entry.
        if (seen.size() == 1)
            delete dictionary.remove("b");
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "c"}));
}

TEST(SystemRegistry, HoldsTheHostEntries) {
    PxRxDictionary* registry = pxrxSysRegistry();
    for (const char* entry : {"ClassDictionary", "ServiceDictionary", "DynamicLinker", "PxEditor",
                              "PxRxEvent", "VSTL_REGISTERED_COMMANDS"})
        EXPECT_TRUE(registry->has(entry)) << entry;
    // The registry holds the very dictionary that pxrxClassDictionary() returns, not a copy.
    EXPECT_EQ(PxRxDictionary::cast(registry->at("ClassDictionary")), pxrxClassDictionary());
    EXPECT_NE(pxrxClassNamed("PxRxDynamicLinker"), nullptr);
}

} // namespace
