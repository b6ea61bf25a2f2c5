/*
 * Checks that result buffer chains are built, classified, copied and released correctly. A chain
 * is a singly linked list whose restype tells which member of resval holds the value, so reading a
 * node starts from its code. Chains from pxutBuildList and pxutDuplicateRbChain belong to the
 * caller, who gives each back whole with one pxutRelRb.
 */
#include "PxResBuf.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

TEST(ResBuf, BuildListMakesOneNodePerPairWithItsValue) {
    const double point[3] = {1.5, 2.5, 3.5};
    const long name[2] = {7, 8};
    // Arguments run as code and value until a closing 0. The list marks take no value, so
    // kListBegin is followed directly by kListEnd.
    PxResBuf* list = pxutBuildList(PxRb::kString, "text", PxRb::kInt16, 12, PxRb::kInt32, 100000,
                                   PxRb::kReal, 0.25, PxRb::kPoint3d, point, PxRb::kEntityName,
                                   name, PxRb::kListBegin, PxRb::kListEnd, 0);
    ASSERT_NE(list, nullptr);
    const PxResBuf* node = list;
    EXPECT_STREQ(node->resval.string, "text");
    node = node->next;
    EXPECT_EQ(node->resval.int16, 12);
    node = node->next;
    EXPECT_EQ(node->resval.int32, 100000);
    node = node->next;
    EXPECT_EQ(node->resval.real, 0.25);
    node = node->next;
    // The last coordinate is checked because a copy of only two would pass on the first ones.
    EXPECT_EQ(node->resval.point[2], 3.5);
    node = node->next;
    EXPECT_EQ(node->resval.name[1], 8);
    node = node->next;
    EXPECT_EQ(node->restype, PxRb::kListBegin);
    EXPECT_EQ(node->next->restype, PxRb::kListEnd);
    EXPECT_EQ(node->next->next, nullptr);
    EXPECT_EQ(pxutRelRb(list), Vstl::eOk);
}

TEST(ResBuf, ValueKindsOfGroupCodes) {
    struct Case {
        int code;
        PxRb::ValueKind kind;
    };
    // Kinds do not follow from sign or size alone: -1 is a name, -3 has no value and -4 is a
    // string.
    const Case cases[] = {
        {0, PxRb::ValueKind::kString},    {10, PxRb::ValueKind::kPoint},
        {40, PxRb::ValueKind::kReal},     {62, PxRb::ValueKind::kInt16},
        {90, PxRb::ValueKind::kInt32},    {330, PxRb::ValueKind::kName},
        {1004, PxRb::ValueKind::kBinary}, {1071, PxRb::ValueKind::kInt32},
        {5016, PxRb::ValueKind::kNone},   {-1, PxRb::ValueKind::kName},
        {-3, PxRb::ValueKind::kNone},     {-4, PxRb::ValueKind::kString},
        {4999, PxRb::ValueKind::kNone},   {1041, PxRb::ValueKind::kReal},
    };
    for (const Case& c : cases)
        EXPECT_EQ(pxutRbValueKind(c.code), c.kind) << c.code;
}

TEST(ResBuf, DuplicateCopiesStringsAndChunks) {
    // Code 1004 takes two arguments, a length and the bytes, so the chunk needs no terminator.
    PxResBuf* list = pxutBuildList(1000, "abc", 1004, 2, "\x01\x02", 0);
    PxResBuf* copy = pxutDuplicateRbChain(list);
    ASSERT_NE(copy, nullptr);
    // Both chains are released below, so a shared string would be freed twice.
    EXPECT_NE(copy->resval.string, list->resval.string);
    EXPECT_STREQ(copy->resval.string, "abc");
    EXPECT_EQ(copy->next->resval.binary.length, 2);
    EXPECT_EQ(std::memcmp(copy->next->resval.binary.bytes, "\x01\x02", 2), 0);
    EXPECT_EQ(pxutRbLast(copy), copy->next);
    pxutRelRb(list);
    pxutRelRb(copy);
    char* text = nullptr;
    EXPECT_EQ(pxutNewString("kept", text), Vstl::eOk);
    EXPECT_STREQ(text, "kept");
    pxutDelBuffer(text);
    // A null source is no error: the status is eOk and the result null. Releasing a null chain is
    // accepted in the same way.
    EXPECT_EQ(pxutNewString(nullptr, text), Vstl::eOk);
    EXPECT_EQ(text, nullptr);
    EXPECT_EQ(pxutRelRb(nullptr), Vstl::eOk);
}

} // namespace
