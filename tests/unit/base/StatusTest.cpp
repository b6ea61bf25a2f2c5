/*
 * Checks that status codes translate to the names of their enumerators and that selected
 * enumerators keep fixed integer values, so renumbering one of those makes a test fail.
 */
#include "PxStatus.h"

#include <gtest/gtest.h>

TEST(ErrorStatusText, NamesTheEnumerator) {
    EXPECT_STREQ(vstlErrorStatusText(Vstl::eOk), "eOk");
    EXPECT_STREQ(vstlErrorStatusText(Vstl::eInvalidInput), "eInvalidInput");
    EXPECT_STREQ(vstlErrorStatusText(Vstl::eWasOpenForWrite), "eWasOpenForWrite");
    // 9999 is cast straight into the enum to reach the fallback: a value without a name yields a
    // fixed text.
    EXPECT_STREQ(vstlErrorStatusText(static_cast<Vstl::ErrorStatus>(9999)), "eUnknownErrorStatus");
}

TEST(ErrorStatusNumbers, KeepTheirMeaning) {
    EXPECT_EQ(Vstl::eNotApplicable, 2);
    EXPECT_EQ(Vstl::eOutOfMemory, 6);
    EXPECT_EQ(Vstl::eNullObjectId, 16);
    EXPECT_EQ(Vstl::eKeyNotFound, 22);
    EXPECT_EQ(Vstl::eDuplicateKey, 23);
    EXPECT_EQ(Vstl::eWrongDatabase, 35);
    EXPECT_EQ(Vstl::eEndOfFile, 41);
    EXPECT_EQ(Vstl::eBadDxfSequence, 51);
    EXPECT_EQ(Vstl::eWasOpenForWrite, 83);
    EXPECT_EQ(Vstl::eWasNotOpen, 101);
    EXPECT_EQ(Vstl::eNotInBlock, 131);
    EXPECT_EQ(Vstl::eInvalidOffset, 157);
    EXPECT_EQ(Vstl::eStringTooLong, 160);
    EXPECT_EQ(Vstl::eInvalidOwnerObject, 221);
    EXPECT_EQ(Vstl::eMakeMeProxy, 301);
}
