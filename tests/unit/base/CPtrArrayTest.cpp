/*
 * Checks that growing pointer and number arrays fills the new slots with null or zero.
 */
#include "CPtrArray.h"

#include <gtest/gtest.h>

TEST(CPtrArray, NewElementsAreNull) {
    int value = 0;
    CPtrArray array;
    array.Add(&value);
    // Inserting at 3 into one element leaves a gap at 1 and 2.
    array.InsertAt(3, &value);
    ASSERT_EQ(array.GetSize(), 4);
    EXPECT_EQ(array[0], &value);
    EXPECT_EQ(array[1], nullptr);
    EXPECT_EQ(array[2], nullptr);
    EXPECT_EQ(array[3], &value);
}

TEST(CPtrArray, NumberArraysGrowWithZeros) {
    CDWordArray words;
    words.SetAtGrow(2, 0xFFFFFFFFu);
    ASSERT_EQ(words.GetSize(), 3);
    EXPECT_EQ(words[0], 0u);
    EXPECT_EQ(words[2], 0xFFFFFFFFu);

    CUIntArray numbers;
    numbers.SetSize(2);
    // Two copies of 5 go between the existing zeros, turning 0, 0 into 0, 5, 5, 0.
    numbers.InsertAt(1, 5u, 2);
    ASSERT_EQ(numbers.GetSize(), 4);
    EXPECT_EQ(numbers[0], 0u);
    EXPECT_EQ(numbers[1], 5u);
    EXPECT_EQ(numbers[2], 5u);
    EXPECT_EQ(numbers[3], 0u);
}
