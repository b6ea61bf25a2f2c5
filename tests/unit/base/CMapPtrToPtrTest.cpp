/*
 * Exercises the pointer-keyed maps through iteration, removal during iteration, a null key and
 * counting by subscript. The walk helper drives GetStartPosition and GetNextAssoc, and expects
 * each value to be the address one int past its key, so a mismatched pair shows without a second
 * table.
 */
#include "CMapPtrToPtr.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// Every key the iteration visits, checking each value on the way; removes the visited keys
// that `removeIf` picks, as the walk goes.
template <typename Pick> std::multiset<int*> walk(CMapPtrToPtr& map, Pick removeIf) {
    // A multiset keeps a key that is visited twice, so comparing it with the expected keys catches
    // repeats as well as gaps.
    std::multiset<int*> seen;
    void* key = nullptr;
    void* value = nullptr;
    for (POSITION position = map.GetStartPosition(); position;) {
        map.GetNextAssoc(position, key, value);
        int* visited = static_cast<int*>(key);
        EXPECT_EQ(value, visited + 1);
        seen.insert(visited);
        if (removeIf(visited)) {
            // GetNextAssoc has already moved position on, so removing the pair it just returned
            // must leave position usable.
            EXPECT_TRUE(map.RemoveKey(key));
        }
    }
    return seen;
}

} // namespace

TEST(CMapPtrToPtr, IterationVisitsEveryPairOnceAlsoWhileRemovingVisitedPairs) {
    int keys[100] = {};
    CMapPtrToPtr map(7);
    // For keys[99] the value is the one-past-the-end address, which may be formed and compared but
    // not read.
    for (int& key : keys)
        map.SetAt(&key, &key + 1);
    ASSERT_EQ(map.GetSize(), 100);

    const auto isOdd = [&keys](int* key) { return (key - keys) % 2 == 1; };
    const std::multiset<int*> all = walk(map, isOdd);
    std::multiset<int*> expectedAll;
    std::multiset<int*> expectedEven;
    for (int& key : keys) {
        expectedAll.insert(&key);
        if (!isOdd(&key))
            expectedEven.insert(&key);
    }
    EXPECT_EQ(all, expectedAll);
    EXPECT_EQ(map.GetCount(), 50);
    EXPECT_EQ(walk(map, [](int*) { return false; }), expectedEven);
}

TEST(CMapPtrToPtr, NullIsAKeyLikeAnyOther) {
    CMapPtrToPtr map;
    int value = 0;
    map[nullptr] = &value;
    void* found = nullptr;
    ASSERT_TRUE(map.Lookup(nullptr, found));
    EXPECT_EQ(found, &value);
    EXPECT_TRUE(map.RemoveKey(nullptr));
    EXPECT_FALSE(map.Lookup(nullptr, found));
}

TEST(CMapPtrToWord, SubscriptStartsAtZero) {
    CMapPtrToWord map;
    int key = 0;
    // Reading a missing key inserts it with 0, which the two increments then raise to 2.
    EXPECT_EQ(map[&key], 0);
    ++map[&key];
    ++map[&key];
    WORD found = 0;
    ASSERT_TRUE(map.Lookup(&key, found));
    EXPECT_EQ(found, 2);
}
