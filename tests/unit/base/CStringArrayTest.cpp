/*
 * Checks how a string array grows, shifts, shrinks and copies, including calls whose argument lies
 * inside the array being changed. The fill helper loads an array through Add, and contents turns
 * it into a vector of std::string so that one comparison covers size, order and text.
 */
#include "CStringArray.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Texts = std::vector<std::string>;

Texts contents(const CStringArray& array) {
    Texts texts;
    for (INT_PTR i = 0; i < array.GetSize(); ++i)
        texts.push_back(array[i].str());
    return texts;
}

void fill(CStringArray& array, const Texts& texts) {
    for (const std::string& text : texts)
        array.Add(text.c_str());
}

} // namespace

TEST(CStringArray, InsertAtBeyondTheEndGrowsWithEmptyElements) {
    CStringArray array;
    fill(array, {"a"});
    // Index 3 lies two past the end of a one-element array, so slots 1 and 2 become empty texts
    // and the two copies take 3 and 4.
    array.InsertAt(3, "x", 2);
    EXPECT_EQ(contents(array), (Texts{"a", "", "", "x", "x"}));

    // Index 5 equals the size, so this is a plain append without padding.
    array.InsertAt(5, "end");
    EXPECT_EQ(contents(array), (Texts{"a", "", "", "x", "x", "end"}));
}

TEST(CStringArray, InsertAtInsideShiftsTheRest) {
    CStringArray array;
    fill(array, {"a", "d"});
    array.InsertAt(1, "b", 2);
    EXPECT_EQ(contents(array), (Texts{"a", "b", "b", "d"}));
    // The argument refers to an element that the insertion itself shifts, so its text "d" must be
    // secured before anything moves.
    array.InsertAt(0, array[3]);
    EXPECT_EQ(contents(array), (Texts{"d", "a", "b", "b", "d"}));
}

TEST(CStringArray, InsertAtOfAnArrayPlacesItsElements) {
    CStringArray array;
    fill(array, {"a", "b"});
    CStringArray other;
    fill(other, {"x", "y"});
    array.InsertAt(1, &other);
    EXPECT_EQ(contents(array), (Texts{"a", "x", "y", "b"}));
    // The array has four elements, so index 6 first pads slots 4 and 5.
    array.InsertAt(6, &other);
    EXPECT_EQ(contents(array), (Texts{"a", "x", "y", "b", "", "", "x", "y"}));

    CStringArray self;
    fill(self, {"p", "q"});
    // The source is read as it was before the call: "p", "q" goes in whole between the old "p" and
    // "q".
    self.InsertAt(1, &self);
    EXPECT_EQ(contents(self), (Texts{"p", "p", "q", "q"}));
}

TEST(CStringArray, RemoveAtTakesOutARun) {
    CStringArray array;
    fill(array, {"0", "1", "2", "3", "4"});
    array.RemoveAt(1, 2);
    EXPECT_EQ(contents(array), (Texts{"0", "3", "4"}));
    array.RemoveAt(2);
    EXPECT_EQ(contents(array), (Texts{"0", "3"}));
    // A count of zero removes nothing, so the last index stays 1.
    array.RemoveAt(0, 0);
    EXPECT_EQ(array.GetUpperBound(), 1);
}

TEST(CStringArray, SetAtGrowAndSetSizeResize) {
    CStringArray array;
    EXPECT_EQ(array.GetUpperBound(), -1);
    array.SetAtGrow(3, "d");
    EXPECT_EQ(contents(array), (Texts{"", "", "", "d"}));
    // Index 0 exists already, so this overwrites without changing the size.
    array.SetAtGrow(0, "a");
    EXPECT_EQ(contents(array), (Texts{"a", "", "", "d"}));

    array.SetSize(2, 8);
    EXPECT_EQ(contents(array), (Texts{"a", ""}));
    array.SetSize(3);
    EXPECT_EQ(contents(array), (Texts{"a", "", ""}));
    // A negative size acts like zero and empties the array.
    array.SetSize(-1);
    EXPECT_TRUE(array.IsEmpty());
}

TEST(CStringArray, AddAppendAndCopyTakeTheirOwnElements) {
    CStringArray array;
    EXPECT_EQ(array.Add("seed"), 0);
    // Each Add may move the storage while its argument is one of the elements.
    for (int i = 1; i < 100; ++i)
        EXPECT_EQ(array.Add(array[0]), i);
    EXPECT_EQ(array[99].str(), "seed");

    CStringArray pair;
    fill(pair, {"a", "b"});
    // Append returns the index of the first element it added, here the old size 2.
    EXPECT_EQ(pair.Append(pair), 2);
    EXPECT_EQ(contents(pair), (Texts{"a", "b", "a", "b"}));

    CStringArray copy;
    fill(copy, {"old"});
    copy.Copy(pair);
    EXPECT_EQ(contents(copy), contents(pair));
    // Copying onto itself must not clear the elements before reading them.
    copy.Copy(copy);
    EXPECT_EQ(copy.GetSize(), 4);

    // ElementAt and the subscript give references into the storage, so these edits show through
    // GetData and GetAt.
    copy.ElementAt(0) = "changed";
    copy[1] += "!";
    EXPECT_EQ(copy.GetData()[0].str(), "changed");
    EXPECT_EQ(copy.GetAt(1).str(), "b!");
}
