/*
 * Checks the string-keyed maps: iteration order, removal while iterating, insertion by subscript,
 * key comparison, and resizing the hash table while it is filled. Two helpers walk a map with the
 * same position loop; visits counts how often a key appears, and order keeps the sequence. The
 * pointer tests mostly store addresses of local variables, so a lookup is judged by which address
 * comes back. The last test turns to the map whose values are texts.
 */
#include "CMapStringToPtr.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace {

// Every key the iteration visits, with how often it was visited.
std::map<std::string, int> visits(const CMapStringToPtr& map) {
    std::map<std::string, int> seen;
    CString key;
    void* value = nullptr;
    for (POSITION position = map.GetStartPosition(); position;) {
        map.GetNextAssoc(position, key, value);
        ++seen[key.str()];
    }
    return seen;
}

// Keeps the keys in the sequence visited, which the sorted std::map of visits would lose.
std::vector<std::string> order(const CMapStringToPtr& map) {
    std::vector<std::string> keys;
    CString key;
    void* value = nullptr;
    for (POSITION position = map.GetStartPosition(); position;) {
        map.GetNextAssoc(position, key, value);
        keys.push_back(key.str());
    }
    return keys;
}

} // namespace

TEST(CMapStringToPtr, IterationVisitsEveryPairOnceInAStableOrder) {
    CMapStringToPtr map;
    int values[60] = {};
    std::map<std::string, int> expected;
    for (int i = 0; i < 60; ++i) {
        const std::string key = "key" + std::to_string(i);
        map.SetAt(key.c_str(), &values[i]);
        expected[key] = 1;
    }
    // Setting a key that is already present replaces its value in place: the count stays 60 and
    // "key7" remains at index 7 of the walk.
    map.SetAt("key7", &values[0]);

    EXPECT_EQ(map.GetCount(), 60);
    EXPECT_EQ(visits(map), expected);
    const std::vector<std::string> first = order(map);
    // Two walks with no change between them must agree, and the next two checks pin the sequence
    // to insertion order.
    EXPECT_EQ(order(map), first);
    EXPECT_EQ(first.front(), "key0");
    EXPECT_EQ(first[7], "key7");

    CString key;
    void* value = nullptr;
    POSITION position = map.GetStartPosition();
    map.GetNextAssoc(position, key, value);
    EXPECT_EQ(value, &values[0]);
}

TEST(CMapStringToPtr, RemovingTheVisitedKeyKeepsTheIterationGoing) {
    CMapStringToPtr map;
    for (const char* key : {"a", "b", "c", "d"})
        map.SetAt(key, nullptr);
    std::vector<std::string> seen;
    CString key;
    void* value = nullptr;
    for (POSITION position = map.GetStartPosition(); position;) {
        map.GetNextAssoc(position, key, value);
        seen.push_back(key.str());
        // The key is removed after GetNextAssoc has stepped past it. Removing it earlier would
        // take away the pair that position still stands for.
        EXPECT_TRUE(map.RemoveKey(key));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_TRUE(map.IsEmpty());
    EXPECT_EQ(map.GetStartPosition(), nullptr);
}

TEST(CMapStringToPtr, SubscriptInsertsAnEmptyValue) {
    CMapStringToPtr map;
    // Starts as a non-null address, so the null seen after the successful Lookup must have been
    // written by that call.
    void* found = &map;
    EXPECT_FALSE(map.Lookup("new", found));
    // The subscript is not a pure read: it adds the missing key with a null value, which is why
    // the count becomes 1.
    EXPECT_EQ(map["new"], nullptr);
    EXPECT_EQ(map.GetCount(), 1);
    EXPECT_TRUE(map.Lookup("new", found));
    EXPECT_EQ(found, nullptr);

    int target = 0;
    // The key exists by now, so the subscript yields the stored slot and the assignment changes it
    // without adding a pair.
    map["new"] = &target;
    EXPECT_EQ(map.GetCount(), 1);
    ASSERT_TRUE(map.Lookup("new", found));
    EXPECT_EQ(found, &target);
}

TEST(CMapStringToPtr, KeysAreCaseSensitive) {
    CMapStringToPtr map;
    int upper = 0;
    int lower = 0;
    map.SetAt("Layer", &upper);
    void* found = nullptr;
    EXPECT_FALSE(map.Lookup("layer", found));
    // The two spellings are separate keys, so this adds a second pair and leaves the value under
    // "Layer" as it was.
    map.SetAt("layer", &lower);
    EXPECT_EQ(map.GetCount(), 2);
    ASSERT_TRUE(map.Lookup("Layer", found));
    EXPECT_EQ(found, &upper);
    EXPECT_FALSE(map.RemoveKey("LAYER"));
}

TEST(CMapStringToPtr, NullKeyIsTheEmptyKeyAndRemovalIsReported) {
    CMapStringToPtr map;
    int value = 0;
    map.SetAt(nullptr, &value);
    void* found = nullptr;
    ASSERT_TRUE(map.Lookup("", found));
    EXPECT_EQ(found, &value);
    EXPECT_TRUE(map.RemoveKey(""));
    // The first removal took the pair out, so the same call now has nothing to remove and returns
    // false.
    EXPECT_FALSE(map.RemoveKey(""));
    EXPECT_TRUE(map.IsEmpty());
}

TEST(CMapStringToPtr, ResizingTheHashTableKeepsEveryPair) {
    CMapStringToPtr map;
    int values[20] = {};
    for (int i = 0; i < 20; ++i)
        map.SetAt(std::to_string(i).c_str(), &values[i]);
    // The table is resized while it holds 20 pairs. Since a key's bucket depends on the table
    // size, the pairs must be placed anew or the lookups below would miss them.
    map.InitHashTable(101);
    EXPECT_GE(map.GetHashTableSize(), 101u);
    for (int i = 0; i < 20; ++i) {
        void* found = nullptr;
        ASSERT_TRUE(map.Lookup(std::to_string(i).c_str(), found)) << i;
        EXPECT_EQ(found, &values[i]);
    }
    map.RemoveAll();
    EXPECT_TRUE(map.IsEmpty());
    // RemoveAll must leave a map that can be filled again.
    map.SetAt("again", nullptr);
    EXPECT_EQ(map.GetCount(), 1);
}

TEST(CMapStringToString, SubscriptGivesTheStoredText) {
    CMapStringToString map;
    // Appending works on a missing key because the subscript inserts an empty text and returns a
    // reference to it, so the second append finds "C:/" there.
    map["path"] += "C:/";
    map["path"] += "drawings";
    map.SetAt("name", "Kedvo");
    CString found;
    ASSERT_TRUE(map.Lookup("path", found));
    EXPECT_EQ(found.str(), "C:/drawings");
    ASSERT_TRUE(map.Lookup("name", found));
    EXPECT_EQ(found.str(), "Kedvo");
    EXPECT_EQ(map.GetCount(), 2);
}
