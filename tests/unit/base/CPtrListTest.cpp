/*
 * Checks that a pointer list searches by address and joins another list element by element.
 */
#include "CPtrList.h"

#include <gtest/gtest.h>

TEST(CPtrList, FindsThePointerNotAnEqualPointee) {
    int first = 7;
    int second = 7;
    CPtrList list;
    list.AddTail(&first);
    const POSITION secondAt = list.AddTail(&second);
    EXPECT_EQ(list.Find(&second), secondAt);
    EXPECT_EQ(list.Find(nullptr), nullptr);
}

TEST(CPtrList, AddingAListAddsItsElementsNotTheListItself) {
    int a = 0;
    int b = 0;
    CPtrList other;
    other.AddTail(&a);
    other.AddTail(&b);
    CPtrList list;
    // A list pointer also converts to void*; choosing that overload would give a count of 1.
    list.AddTail(&other);
    ASSERT_EQ(list.GetCount(), 2);
    EXPECT_EQ(list.GetHead(), &a);
    EXPECT_EQ(list.GetTail(), &b);
}
