/*
 * Checks a doubly linked string list: positions that stay valid, null positions, searching,
 * joining lists and reuse of removed nodes. Most tests fill a list from texts, change it, and hand
 * it to expectContents, which walks it in both directions and compares the count. A position is
 * null past either end, and that is what stops both walks.
 */
#include "CStringList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

// GetNext returns the element at position and then moves position on, so the loop needs no step of
// its own.
Texts forward(const CStringList& list) {
    Texts texts;
    for (POSITION position = list.GetHeadPosition(); position;)
        texts.push_back(list.GetNext(position).str());
    return texts;
}

Texts backward(const CStringList& list) {
    Texts texts;
    for (POSITION position = list.GetTailPosition(); position;)
        texts.push_back(list.GetPrev(position).str());
    return texts;
}

// Both walks, so that a broken back link shows as well as a broken forward one.
void expectContents(const CStringList& list, const Texts& expected) {
    EXPECT_EQ(forward(list), expected);
    // The expected texts are reversed through their reverse iterators to match a walk from the
    // tail.
    EXPECT_EQ(backward(list), Texts(expected.rbegin(), expected.rend()));
    EXPECT_EQ(list.GetCount(), static_cast<INT_PTR>(expected.size()));
}

void fill(CStringList& list, const Texts& texts) {
    for (const std::string& text : texts)
        list.AddTail(text.c_str());
}

} // namespace

TEST(CStringList, PositionsSurviveInsertionAndRemovalOfOtherElements) {
    CStringList list;
    fill(list, {"a", "b", "c"});
    // This position is kept through the whole test; the edits around it must neither move nor
    // invalidate it.
    const POSITION b = list.Find("b");
    ASSERT_NE(b, nullptr);

    // Step by step: a < b c, a < b > c, head a < b > c, then "c" and "a" go and "tail" is added.
    const POSITION beforeB = list.InsertBefore(b, "<");
    list.InsertAfter(b, ">");
    list.AddHead("head");
    list.RemoveTail();
    list.RemoveAt(list.Find("a"));
    list.AddTail("tail");
    expectContents(list, {"head", "<", "b", ">", "tail"});

    EXPECT_EQ(list.GetAt(b).str(), "b");
    list.RemoveAt(beforeB);
    list.SetAt(b, "B");
    expectContents(list, {"head", "B", ">", "tail"});

    // GetNext changes its argument, so the walk uses a copy of b.
    POSITION walk = b;
    EXPECT_EQ(list.GetNext(walk).str(), "B");
    EXPECT_EQ(list.GetAt(walk).str(), ">");
}

TEST(CStringList, NullPositionsInsertAtTheEnds) {
    CStringList list;
    // A null position means the far end: InsertAfter appends and InsertBefore prepends. This first
    // call also covers the empty list.
    list.InsertAfter(nullptr, "m");
    list.InsertBefore(nullptr, "first");
    list.InsertAfter(nullptr, "last");
    expectContents(list, {"first", "m", "last"});
    EXPECT_EQ(list.GetHead().str(), "first");
    EXPECT_EQ(list.GetTail().str(), "last");
}

TEST(CStringList, RemovingFromTheEndsReturnsTheElementsAndEmptiesTheList) {
    CStringList list;
    fill(list, {"x", "y"});
    EXPECT_EQ(list.RemoveHead().str(), "x");
    // "y" is the sole element left, so taking it must clear both the head and the tail; a stale
    // end would break the AddTail below.
    EXPECT_EQ(list.RemoveTail().str(), "y");
    EXPECT_TRUE(list.IsEmpty());
    EXPECT_EQ(list.GetHeadPosition(), nullptr);
    EXPECT_EQ(list.GetTailPosition(), nullptr);
    list.AddTail("again");
    expectContents(list, {"again"});
}

TEST(CStringList, FindStartsAfterThePositionAndComparesExactly) {
    CStringList list;
    fill(list, {"k", "K", "k"});
    const POSITION first = list.Find("k");
    // The search begins behind the given position. Including it would return first again and a
    // repeated search would not advance.
    const POSITION second = list.Find("k", first);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second, list.GetTailPosition());
    // No element follows the tail, so searching on from it gives null.
    EXPECT_EQ(list.Find("k", second), nullptr);
    EXPECT_EQ(list.Find("missing"), nullptr);
}

TEST(CStringList, FindIndexCountsFromTheHead) {
    CStringList list;
    fill(list, {"0", "1", "2", "3", "4"});
    for (INT_PTR index = 0; index < 5; ++index)
        EXPECT_EQ(list.GetAt(list.FindIndex(index)).str(), std::to_string(index));
    // Indexes on either side of 0 to 4 give a null position.
    EXPECT_EQ(list.FindIndex(-1), nullptr);
    EXPECT_EQ(list.FindIndex(5), nullptr);
}

TEST(CStringList, AddingAListCopiesItsElementsEvenFromItself) {
    CStringList list;
    fill(list, {"a", "b"});
    CStringList other;
    fill(other, {"c", "d"});

    list.AddTail(&other);
    // The block keeps its order at the front: "c", "d", not the "d", "c" that adding heads one by
    // one in forward order would give.
    list.AddHead(&other);
    expectContents(list, {"c", "d", "a", "b", "c", "d"});
    expectContents(other, {"c", "d"});

    CStringList self;
    fill(self, {"a", "b"});
    // The source grows during the call, so the copying must stop at the old tail; following the
    // links to the end would chase the new nodes without finishing.
    self.AddTail(&self);
    expectContents(self, {"a", "b", "a", "b"});
    self.AddHead(&self);
    EXPECT_EQ(self.GetCount(), 8);
}

TEST(CStringList, ReusesRemovedNodesAcrossBlocks) {
    // The argument is the block size, so 25 elements do not fit in a single block.
    CStringList list(4);
    for (int i = 0; i < 25; ++i)
        list.AddTail(std::to_string(i).c_str());
    // Remove the odd elements, then add as many again: they land in the freed nodes.
    for (POSITION position = list.FindIndex(1); position;) {
        // The odd element's position is saved and removed only after position has stepped over it
        // and its even neighbour; stepping from a removed node would not be valid.
        const POSITION odd = position;
        list.GetNext(position);
        // Position is null here if the odd element was the last, and GetNext needs a real one.
        if (position)
            list.GetNext(position);
        list.RemoveAt(odd);
    }
    Texts expected;
    for (int i = 0; i < 25; i += 2)
        expected.push_back(std::to_string(i));
    // The 12 odd numbers from 1 to 23 were removed, so 12 additions bring the 13 that remain back
    // to 25.
    for (int i = 0; i < 12; ++i) {
        list.AddTail(("n" + std::to_string(i)).c_str());
        expected.push_back("n" + std::to_string(i));
    }
    expectContents(list, expected);

    // A cleared list must accept elements again.
    list.RemoveAll();
    EXPECT_TRUE(list.IsEmpty());
    fill(list, {"new"});
    expectContents(list, {"new"});
}
