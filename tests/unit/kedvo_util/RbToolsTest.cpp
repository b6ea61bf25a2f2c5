/*
 * Checks the tools for PxResBuf chains: sorting codes into data types, showing nodes as text,
 * copying chains and ranges, and unlinking nodes from a KedvoRbList. The chains are built by hand
 * from raw nodes, so ownership matters throughout. A Chain releases its nodes at the end of a
 * test, while nodes taken out of a list have to be released by the test itself.
 */
#include "util/KedvoRbList.h"
#include "util/KedvoRbTools.h"

#include <gtest/gtest.h>

#include <cstring>

namespace {

using namespace KedvoTools;

TEST(DxfCodes, ClassifyByTheGroupCodeRanges) {
    struct Case {
        int code;
        int type;
    };
    // Whole ranges of codes share a type: 10 and 17 are points (5009), 38 and 1040 reals (5001),
    // 62 and 1070 short integers (5003). Codes such as 1004, 5016 and -3 are returned unchanged,
    // while 20 and 4999 have no type of their own and give 5000.
    const Case cases[] = {
        {0, 5005},    {5, 5005},    {10, 5009},   {17, 5009},   {20, 5000},   {38, 5001},
        {62, 5003},   {90, 5010},   {100, 5005},  {105, 5005},  {210, 5009},  {330, 5006},
        {340, 5006},  {370, 5003},  {390, 5006},  {999, 5005},  {1004, 1004}, {1010, 5009},
        {1040, 5001}, {1070, 5003}, {1071, 5010}, {4999, 5000}, {5016, 5016}, {-3, -3},
    };
    for (const Case& c : cases)
        EXPECT_EQ(dxfCodeToDataType(c.code), c.type) << "code " << c.code;
}

// Releases the chain in its destructor, so the nodes are freed even when a failed ASSERT leaves
// the test early.
struct Chain {
    PxResBuf* head = nullptr;
    ~Chain() { pxutRelRb(head); }
};

// Makes a node whose value is an object name; the caller has to release it.
PxResBuf* nameNode(int code, long word) {
    PxResBuf* node = pxutNewRb(code);
    node->resval.name[0] = word;
    return node;
}

TEST(RbToText, ShowsEachKindOfValue) {
    struct Case {
        PxResBuf* node;
        const char* code;
        const char* value;
    };
    PxResBuf* real = pxutNewRb(40);
    real->resval.real = 2.5;
    PxResBuf* integer = pxutNewRb(62);
    integer->resval.int16 = 7;
    PxResBuf* text = pxutNewRb(1);
    pxutNewString("abc", text->resval.string);
    // The string is never set, so this node shows how a missing text is displayed.
    PxResBuf* nullText = pxutNewRb(1000);
    // Only x and y are filled in; the expected z of 0 relies on a new node starting out cleared.
    PxResBuf* point = pxutNewRb(10);
    point->resval.point[0] = 1;
    point->resval.point[1] = 2.5;
    // Object names appear in hexadecimal, right-aligned in eight places after one space, which
    // gives 1a2b four more spaces in front. The kind of pointer comes from the code alone. Code 20
    // has no data type, so it shows as unknown.
    const Case cases[] = {
        {real, "40", "2.5"},
        {integer, "62", "7"},
        {text, "1", "\"abc\""},
        {nullText, "1000", "(NULL)"},
        {point, "10", "(1, 2.5, 0)"},
        {nameNode(330, 0x1a2b), "330", "<Soft Pointer:     1a2b>"},
        {nameNode(390, 0xff), "390", "<Hard Pointer:       ff>"},
        {nameNode(360, 0x10), "360", "<Hard Ownership:       10>"},
        {nameNode(-1, 0x20), "-1", "<Entity Name:       20>"},
        {pxutNewRb(5016), "5016", "List Begin"},
        {pxutNewRb(-3), "-3", "Start of Xdata"},
        {pxutNewRb(20), "20", "*Unknown*"},
    };
    for (const Case& c : cases) {
        CString code;
        CString value;
        rbToText(c.node, code, value);
        EXPECT_STREQ(code, c.code);
        EXPECT_STREQ(value, c.value) << "code " << c.code;
        // Each node is used by one row only and is released here.
        pxutRelRb(c.node);
    }
}

TEST(RbCopies, CopyValuesAndLeaveOutNodesWithoutOne) {
    Chain source;
    source.head = pxutNewRb(1004);
    source.head->resval.binary.length = 3;
    source.head->resval.binary.bytes = static_cast<char*>(std::malloc(3));
    std::memcpy(source.head->resval.binary.bytes, "\x01\xAB\xFF", 3);
    // A list-begin marker carries no value, so the copy skips it and links the 1000 node directly
    // behind the 1004 node.
    source.head->next = pxutNewRb(5016);
    source.head->next->next = pxutNewRb(1000);
    pxutNewString("text", source.head->next->next->resval.string);

    Chain copy;
    copy.head = duplicateRbChain(source.head);
    ASSERT_NE(copy.head, nullptr);
    EXPECT_EQ(copy.head->restype, 1004);
    EXPECT_EQ(copy.head->resval.binary.length, 3);
    // The bytes must be a separate copy; with a shared buffer, both Chain destructors would free
    // the same memory.
    EXPECT_NE(copy.head->resval.binary.bytes, source.head->resval.binary.bytes);
    EXPECT_EQ(std::memcmp(copy.head->resval.binary.bytes, "\x01\xAB\xFF", 3), 0);
    ASSERT_NE(copy.head->next, nullptr) << "the list-begin node is left out";
    EXPECT_EQ(copy.head->next->restype, 1000);
    EXPECT_STREQ(copy.head->next->resval.string, "text");
    EXPECT_NE(copy.head->next->resval.string, source.head->next->next->resval.string);
    EXPECT_EQ(copy.head->next->next, nullptr);

    CString hex;
    // Two capital digits per byte, with the leading zero kept. Bytes above 7F must not be widened
    // with their sign, or FF would come out longer than two digits.
    EXPECT_STREQ(bytesToHex(source.head->resval.binary.bytes, 3, hex), "01ABFF");
}

TEST(RbCopies, ARangeStopsAtItsLastNode) {
    Chain source;
    source.head = pxutNewRb(70);
    source.head->next = pxutNewRb(71);
    source.head->next->next = pxutNewRb(72);
    Chain copy;
    // First and last are the same node, so the copy holds just 71 and ends there, although 72
    // follows in the source.
    copy.head = duplicateRbRange(source.head->next, source.head->next);
    ASSERT_NE(copy.head, nullptr);
    EXPECT_EQ(copy.head->restype, 71);
    EXPECT_EQ(copy.head->next, nullptr);
}

TEST(RbCopies, PointArraysBecomeChainsOfPoints) {
    // An empty array has no nodes to make, so the result is null.
    EXPECT_EQ(pointArrayToRbChain(PxGePoint3dArray()), nullptr);
    PxGePoint3dArray points;
    points.append(PxGePoint3d(1, 2, 3));
    points.append(PxGePoint3d(4, 5, 6));
    Chain chain;
    chain.head = pointArrayToRbChain(points);
    ASSERT_NE(chain.head, nullptr);
    EXPECT_EQ(chain.head->restype, 5009);
    EXPECT_EQ(chain.head->next->resval.point[2], 6);
    EXPECT_EQ(chain.head->next->next, nullptr);
}

TEST(RbList, UnlinksNodesAndRangesItOwns) {
    KedvoRbList list;
    PxResBuf* a = pxutNewRb(70);
    PxResBuf* b = pxutNewRb(71);
    PxResBuf* c = pxutNewRb(72);
    list.addTail(a);
    list.addTail(b);
    list.addTail(c);
    PxResBuf* stranger = pxutNewRb(73);
    // A node that is not in the list gives null and stays with the caller, who releases it.
    EXPECT_EQ(list.remove(stranger), nullptr);
    pxutRelRb(stranger);
    // The range is refused because its last node comes before its first; the list is unchanged, as
    // the next calls show.
    EXPECT_EQ(list.removeRange(c, b), nullptr) << "c does not come before b";
    // Removing a node hands it back to the caller, and the tail moves to the node before it.
    EXPECT_EQ(list.remove(c), c);
    EXPECT_EQ(list.tail(), b);
    pxutRelRb(c);
    // The range comes back as a chain that starts at a and is still linked to b, so releasing a at
    // the end frees both.
    EXPECT_EQ(list.removeRange(a, b), a);
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(list.tail(), nullptr);
    pxutRelRb(a);
}

} // namespace
