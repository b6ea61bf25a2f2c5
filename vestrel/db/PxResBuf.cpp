/*
 * Builds, copies and frees linked chains of result buffers, whose type code decides which member
 * of the value union is in use. pxutRbValueKind turns a code into a value kind, and filling,
 * copying and releasing a node all switch on that kind, so they agree on who owns what. Strings
 * and binary blocks belong to their node; the other kinds lie in the node itself. Memory comes
 * from malloc and calloc and has to go back through free, which pxutRelRb does for a whole chain
 * and pxutDelBuffer for a single buffer.
 */
#include "PxResBuf.h"

#include <array>
#include <cstdarg>
#include <cstdlib>
#include <cstring>

namespace {

// Both ends belong to the range: {10, 17} covers eight codes.
struct CodeRange {
    int first;
    int last;
    PxRb::ValueKind kind;
};

using PxRb::ValueKind;

// DXF and xdata group codes below 5000 by the value they carry.
constexpr CodeRange kGroupCodeKinds[] = {
    {0, 9, ValueKind::kString},       {10, 17, ValueKind::kPoint},
    {38, 59, ValueKind::kReal},       {60, 79, ValueKind::kInt16},
    {90, 99, ValueKind::kInt32},      {100, 102, ValueKind::kString},
    {105, 105, ValueKind::kString},   {110, 119, ValueKind::kPoint},
    {140, 149, ValueKind::kReal},     {170, 179, ValueKind::kInt16},
    {210, 219, ValueKind::kPoint},    {270, 299, ValueKind::kInt16},
    {300, 309, ValueKind::kString},   {310, 369, ValueKind::kName},
    {370, 389, ValueKind::kInt16},    {390, 399, ValueKind::kName},
    {400, 409, ValueKind::kInt16},    {410, 419, ValueKind::kString},
    {999, 1003, ValueKind::kString},  {1004, 1004, ValueKind::kBinary},
    {1005, 1009, ValueKind::kString}, {1010, 1013, ValueKind::kPoint},
    {1038, 1059, ValueKind::kReal},   {1060, 1070, ValueKind::kInt16},
    {1071, 1071, ValueKind::kInt32},
};

// The kind of every group code below the first one no range reaches, looked up once per item
// of every file read or written.
constexpr int kGroupCodeLimit = 1072;
// Built at compile time. Codes in a gap between ranges, such as 18 or 103, keep the
// value-initialized kind. A range that reaches past 1071 needs a larger kGroupCodeLimit, or the
// index leaves the array and the build fails.
constexpr std::array<ValueKind, kGroupCodeLimit> kKindOfGroupCode = [] {
    std::array<ValueKind, kGroupCodeLimit> kinds{};
    for (const CodeRange& range : kGroupCodeKinds)
        for (int code = range.first; code <= range.last; ++code)
            kinds[static_cast<std::size_t>(code)] = range.kind;
    return kinds;
}();

// These codes are too few and too scattered for an array index, so pxutRbValueKind searches them
// one by one.
struct TypeKind {
    int code;
    PxRb::ValueKind kind;
};

// Result types and the negative codes of entity data.
const TypeKind kTypeKinds[] = {
    {PxRb::kReal, ValueKind::kReal},
    {PxRb::kPoint2d, ValueKind::kPoint},
    {PxRb::kInt16, ValueKind::kInt16},
    {PxRb::kAngle, ValueKind::kReal},
    {PxRb::kString, ValueKind::kString},
    {PxRb::kEntityName, ValueKind::kName},
    {PxRb::kSelectionSet, ValueKind::kName},
    {PxRb::kOrientation, ValueKind::kReal},
    {PxRb::kPoint3d, ValueKind::kPoint},
    {PxRb::kInt32, ValueKind::kInt32},
    {-1, ValueKind::kName},
    {-2, ValueKind::kName},
    {-4, ValueKind::kString},
};

// Null comes back for null text and also for a failed allocation, so callers look at the input to
// tell the two apart.
char* duplicate(const char* text) {
    if (text == nullptr)
        return nullptr;
    const std::size_t size = std::strlen(text) + 1;
    char* copy = static_cast<char*>(std::malloc(size));
    if (copy != nullptr)
        std::memcpy(copy, text, size);
    return copy;
}

// Expects an owned pointer or null in the string or binary member. A node fresh from pxutNewRb
// meets this, as it is zeroed.
void releaseValue(PxResBuf* node) {
    switch (pxutRbValueKind(node->restype)) {
    case ValueKind::kString:
        std::free(node->resval.string);
        break;
    case ValueKind::kBinary:
        std::free(node->resval.binary.bytes);
        break;
    case ValueKind::kNone:
    case ValueKind::kReal:
    case ValueKind::kPoint:
    case ValueKind::kInt16:
    case ValueKind::kInt32:
    case ValueKind::kName:
        break;
    }
}

// Fills node from the next variadic value(s); false when memory runs out.
bool takeValue(PxResBuf* node, va_list& args) {
    switch (pxutRbValueKind(node->restype)) {
    // No argument is consumed here, so the caller of pxutBuildList must pass none after such a
    // code.
    case ValueKind::kNone:
        return true;
    case ValueKind::kReal:
        node->resval.real = va_arg(args, double);
        return true;
    case ValueKind::kPoint: {
        const double* point = va_arg(args, const double*);
        // A 2D point has only two doubles to read; its third coordinate stays 0 from calloc. A
        // null pointer leaves the whole point at zero.
        const int count = node->restype == PxRb::kPoint2d ? 2 : 3;
        for (int i = 0; i < count && point != nullptr; ++i)
            node->resval.point[i] = point[i];
        return true;
    }
    case ValueKind::kInt16:
        // A short passed through an ellipsis arrives as an int, so it must be fetched as int and
        // then narrowed.
        node->resval.int16 = static_cast<std::int16_t>(va_arg(args, int));
        return true;
    case ValueKind::kInt32:
        node->resval.int32 = static_cast<std::int32_t>(va_arg(args, int));
        return true;
    case ValueKind::kString: {
        const char* text = va_arg(args, const char*);
        node->resval.string = duplicate(text);
        return text == nullptr || node->resval.string != nullptr;
    }
    case ValueKind::kName: {
        const long* name = va_arg(args, const long*);
        if (name != nullptr) {
            node->resval.name[0] = name[0];
            node->resval.name[1] = name[1];
        }
        return true;
    }
    case ValueKind::kBinary: {
        const int length = va_arg(args, int);
        const char* bytes = va_arg(args, const char*);
        // The length is stored in 16 signed bits, so a value outside 0 to 32767 fails just as a
        // lack of memory does. The node's byte pointer is still null then and can be released.
        if (length < 0 || length > 32767)
            return false;
        node->resval.binary.length = static_cast<std::int16_t>(length);
        // Asks for at least one byte because malloc(0) may return null, which would look like a
        // failure.
        node->resval.binary.bytes = static_cast<char*>(std::malloc(length > 0 ? length : 1));
        if (node->resval.binary.bytes == nullptr)
            return false;
        if (length > 0 && bytes != nullptr)
            std::memcpy(node->resval.binary.bytes, bytes, static_cast<std::size_t>(length));
        return true;
    }
    }
    return false;
}

// Copies the value of source into node (same type code); false when memory runs out.
bool copyValue(PxResBuf* node, const PxResBuf* source) {
    // Copies the whole union, which is enough for plain values. For strings and binary data it
    // also copies the source's pointer, so the cases below must replace it, or two nodes would
    // free the same memory.
    node->resval = source->resval;
    switch (pxutRbValueKind(source->restype)) {
    case ValueKind::kString:
        node->resval.string = duplicate(source->resval.string);
        return source->resval.string == nullptr || node->resval.string != nullptr;
    case ValueKind::kBinary: {
        const std::int16_t length = source->resval.binary.length;
        node->resval.binary.bytes = static_cast<char*>(std::malloc(length > 0 ? length : 1));
        if (node->resval.binary.bytes == nullptr)
            return false;
        if (length > 0)
            std::memcpy(node->resval.binary.bytes, source->resval.binary.bytes,
                        static_cast<std::size_t>(length));
        return true;
    }
    case ValueKind::kNone:
    case ValueKind::kReal:
    case ValueKind::kPoint:
    case ValueKind::kInt16:
    case ValueKind::kInt32:
    case ValueKind::kName:
        return true;
    }
    return true;
}

} // namespace

// Codes 0 to 1071 are looked up in the array, 1072 to 4999 carry no value, and negative codes and
// those from 5000 up are searched in kTypeKinds. So 40 gives kReal, 1072 gives kNone and -4 gives
// kString.
PxRb::ValueKind pxutRbValueKind(int typeCode) {
    if (typeCode >= 0 && typeCode < kGroupCodeLimit)
        return kKindOfGroupCode[static_cast<std::size_t>(typeCode)];
    if (typeCode >= 0 && typeCode < 5000)
        return ValueKind::kNone;
    for (const TypeKind& type : kTypeKinds) {
        if (type.code == typeCode)
            return type.kind;
    }
    return ValueKind::kNone;
}

// The node starts zeroed, so its next link is null and it can be released before a value is put
// in. The caller owns it; null means no memory.
PxResBuf* pxutNewRb(int typeCode) {
    auto* node = static_cast<PxResBuf*>(std::calloc(1, sizeof(PxResBuf)));
    if (node != nullptr)
        node->restype = static_cast<std::int16_t>(typeCode);
    return node;
}

Vstl::ErrorStatus pxutRelRb(PxResBuf* chain) {
    while (chain != nullptr) {
        // The link is read before the node that holds it is freed.
        PxResBuf* next = chain->next;
        releaseValue(chain);
        std::free(chain);
        chain = next;
    }
    return Vstl::eOk;
}

// Takes pairs of code and value up to a code of 0: (70, 5, 40, 2.5, 0) makes an int16 node and a
// real node. Because 0 ends the list, a node with group code 0 cannot be made here. Null is
// returned for an empty list as well as for a failure.
PxResBuf* pxutBuildList(int typeCode, ...) {
    va_list args;
    va_start(args, typeCode);
    PxResBuf* head = nullptr;
    PxResBuf* tail = nullptr;
    for (int code = typeCode; code != 0; code = va_arg(args, int)) {
        PxResBuf* node = pxutNewRb(code);
        // takeValue gets args by reference, so the next va_arg in the loop continues after the
        // value it consumed.
        if (node == nullptr || !takeValue(node, args)) {
            // The failed node is not linked to the chain yet, so it is released separately; a null
            // node is ignored.
            pxutRelRb(node);
            pxutRelRb(head);
            va_end(args);
            return nullptr;
        }
        (tail ? tail->next : head) = node;
        tail = node;
    }
    va_end(args);
    return head;
}

// Null text gives a null destination and eOk. The previous destination is overwritten without
// being freed.
Vstl::ErrorStatus pxutNewString(const char* text, char*& destination) {
    destination = duplicate(text);
    return text != nullptr && destination == nullptr ? Vstl::eOutOfMemory : Vstl::eOk;
}

void pxutDelBuffer(void* buffer) {
    std::free(buffer);
}

// Null is returned for an empty chain and for a failed copy, so callers must check whether the
// chain they passed was null.
PxResBuf* pxutDuplicateRbChain(const PxResBuf* chain) {
    PxResBuf* head = nullptr;
    PxResBuf* tail = nullptr;
    for (; chain != nullptr; chain = chain->next) {
        PxResBuf* node = pxutNewRb(chain->restype);
        if (node == nullptr || !copyValue(node, chain)) {
            // Plain free is enough: either there is no node, or copyValue failed and left a null
            // pointer in it.
            std::free(node);
            pxutRelRb(head);
            return nullptr;
        }
        (tail ? tail->next : head) = node;
        tail = node;
    }
    return head;
}

PxResBuf* pxutRbLast(PxResBuf* chain) {
    while (chain != nullptr && chain->next != nullptr)
        chain = chain->next;
    return chain;
}
