/*
 * Interprets result buffers by their group codes and builds new chains from existing ones or from
 * points. dxfCodeToDataType is the common base: rbToText uses its answer to choose the text form,
 * and copyNode uses it to choose which member of the value to copy. Chains returned from here are
 * newly allocated and belong to the caller, who releases them with pxutRelRb.
 */
#include "util/KedvoRbTools.h"

#include <cstdlib>
#include <cstring>

namespace {

// Both ends are inclusive, so a single code has first equal to last.
struct CodeRange {
    int first;
    int last;
    int type;
};

// The ranges do not overlap, so their order does not affect the result. A code that falls in a
// gap, such as 18 or 80, is reported as kNone.
const CodeRange kDxfCodeTypes[] = {
    {0, 9, PxRb::kString},
    {100, 102, PxRb::kString},
    {105, 105, PxRb::kString},
    {300, 309, PxRb::kString},
    {410, 419, PxRb::kString},
    {999, 1003, PxRb::kString},
    {1005, 1009, PxRb::kString},
    {10, 17, PxRb::kPoint3d},
    {110, 119, PxRb::kPoint3d},
    {210, 219, PxRb::kPoint3d},
    {1010, 1013, PxRb::kPoint3d},
    {38, 59, PxRb::kReal},
    {140, 149, PxRb::kReal},
    {1038, 1059, PxRb::kReal},
    {60, 79, PxRb::kInt16},
    {170, 179, PxRb::kInt16},
    {270, 299, PxRb::kInt16},
    {370, 389, PxRb::kInt16},
    {400, 409, PxRb::kInt16},
    {1060, 1070, PxRb::kInt16},
    {90, 99, PxRb::kInt32},
    {1071, 1071, PxRb::kInt32},
    {310, 369, PxRb::kEntityName},
    {390, 399, PxRb::kEntityName},
    {1004, 1004, PxRb::kBinaryChunk},
};

// The form of an entity-name value by its group code.
const char* entityNameFormat(int code) {
    if (code >= 330 && code <= 339)
        return "<Soft Pointer: %8lx>";
    if ((code >= 340 && code <= 349) || (code >= 390 && code <= 398))
        return "<Hard Pointer: %8lx>";
    if (code >= 350 && code <= 359)
        return "<Soft Ownership: %8lx>";
    if (code >= 360 && code <= 369)
        return "<Hard Ownership: %8lx>";
    return "<Entity Name: %8lx>";
}

char* duplicateString(const char* text) {
    char* copy = nullptr;
    pxutNewString(text, copy);
    return copy;
}

// A copy of one node's value, or null for a node that carries none.
PxResBuf* copyNode(const PxResBuf* source) {
    // The type only steers the copy; the new node keeps the original code. A node with code 40 is
    // copied as a real and still carries 40.
    int type = KedvoTools::dxfCodeToDataType(source->restype);
    bool copied = true;
    // Types are screened before allocation, so a node that is to be left out never has to be
    // released again. -3 passes the screen although it has no value to copy: the marker itself is
    // kept.
    switch (type) {
    case PxRb::kBinaryChunk:
    case PxRb::kReal:
    case PxRb::kInt16:
    case PxRb::kInt32:
    case PxRb::kPoint2d:
    case PxRb::kPoint3d:
    case PxRb::kString:
    case -4:
    case PxRb::kEntityName:
    case PxRb::kSelectionSet:
    case -1:
    case -2:
    case -3:
        break;
    default:
        copied = false;
    }
    if (!copied)
        return nullptr;
    PxResBuf* node = pxutNewRb(source->restype);
    if (node == nullptr)
        return nullptr;
    switch (type) {
    case PxRb::kBinaryChunk: {
        node->resval.binary.length = source->resval.binary.length;
        auto length = static_cast<size_t>(source->resval.binary.length);
        // The bytes get their own buffer, so source and copy can be released independently. At
        // least one byte is requested because malloc may return null for a size of zero.
        node->resval.binary.bytes = static_cast<char*>(std::malloc(length == 0 ? 1 : length));
        if (node->resval.binary.bytes != nullptr && length > 0)
            std::memcpy(node->resval.binary.bytes, source->resval.binary.bytes, length);
        break;
    }
    case PxRb::kReal:
        node->resval.real = source->resval.real;
        break;
    case PxRb::kInt16:
        node->resval.int16 = source->resval.int16;
        break;
    case PxRb::kInt32:
        node->resval.int32 = source->resval.int32;
        break;
    case PxRb::kPoint2d:
    case PxRb::kPoint3d:
        // The whole array is copied for 2D points too, including the third coordinate.
        std::memcpy(node->resval.point, source->resval.point, sizeof node->resval.point);
        break;
    case PxRb::kString:
    case -4:
        node->resval.string = duplicateString(source->resval.string);
        break;
    case PxRb::kEntityName:
    case PxRb::kSelectionSet:
    case -1:
    case -2:
        // Only the two numbers of the name are copied, so the copy refers to the same entity or
        // selection set.
        node->resval.name[0] = source->resval.name[0];
        node->resval.name[1] = source->resval.name[1];
        break;
    default:
        break;
    }
    return node;
}

} // namespace

namespace KedvoTools {

int dxfCodeToDataType(int code) {
    // Result types start at 5000 and negative codes have their own meaning, so both pass through
    // unchanged. Callers can therefore hand in any restype without knowing which kind it is.
    if (code < 0 || code >= 5000)
        return code;
    for (const CodeRange& range : kDxfCodeTypes) {
        if (code >= range.first && code <= range.last)
            return range.type;
    }
    return PxRb::kNone;
}

// The bytes 0A and FF give "0AFF". The returned pointer refers to the buffer of text and holds
// only while text is unchanged.
const char* bytesToHex(const char* bytes, int length, CString& text) {
    text.Empty();
    for (int i = 0; i < length; ++i)
        text.AppendFormat("%02hX",
                          static_cast<unsigned short>(static_cast<unsigned char>(bytes[i])));
    return text;
}

// The code column shows restype as stored, while the value column follows the classified type:
// code 62 gives "62" and a plain integer, and code 80, which is in no range, gives "*Unknown*".
void rbToText(const PxResBuf* node, CString& codeText, CString& valueText) {
    codeText.Format("%d", node->restype);
    const PxResVal& value = node->resval;
    CString hex;
    switch (dxfCodeToDataType(node->restype)) {
    case PxRb::kBinaryChunk:
        valueText.Format("Binary Chunk: \"%s\"",
                         bytesToHex(value.binary.bytes, value.binary.length, hex));
        break;
    case PxRb::kReal:
        valueText.Format("%g", value.real);
        break;
    case PxRb::kPoint2d:
        valueText.Format("(%g, %g)", value.point[0], value.point[1]);
        break;
    case PxRb::kPoint3d:
        valueText.Format("(%g, %g, %g)", value.point[0], value.point[1], value.point[2]);
        break;
    case PxRb::kInt16:
        valueText.Format("%d", value.int16);
        break;
    case PxRb::kInt32:
        valueText.Format("%ld", static_cast<long>(value.int32));
        break;
    case PxRb::kString:
        // The null text has no quotes, which sets it apart from an empty string, shown as "".
        if (value.string == nullptr)
            valueText = "(NULL)";
        else
            valueText.Format("\"%s\"", value.string);
        break;
    case PxRb::kEntityName:
    case -1:
        // The format depends on the original group code, since the classified type is the same for
        // all kinds of pointer. Only the first of the two name numbers is shown.
        valueText.Format(entityNameFormat(node->restype), value.name[0]);
        break;
    case PxRb::kSelectionSet:
        valueText.Format("<Selection Set: %8lx>", value.name[0]);
        break;
    case PxRb::kListBegin:
        valueText = "List Begin";
        break;
    case PxRb::kListEnd:
        valueText = "List End";
        break;
    case PxRb::kNil:
        valueText = "NIL";
        break;
    case PxRb::kTrue:
        valueText = "T";
        break;
    case -6:
        valueText = "Extension Dictionary";
        break;
    case -5:
        valueText = "Persistent Reactors";
        break;
    case -4:
        valueText.Format("Conditional Operator: \"%s\"",
                         value.string == nullptr ? "" : value.string);
        break;
    case -3:
        valueText = "Start of Xdata";
        break;
    case -2:
        valueText.Format("<Entity Name Reference: %8lx>", value.name[0]);
        break;
    default:
        valueText = "*Unknown*";
        break;
    }
}

// A null last never matches a node, so the copy runs to the end of the chain; duplicateRbChain
// relies on this. The test for last follows the copy, which makes the range inclusive.
PxResBuf* duplicateRbRange(const PxResBuf* first, const PxResBuf* last) {
    PxResBuf* head = nullptr;
    PxResBuf* tail = nullptr;
    for (const PxResBuf* source = first; source != nullptr; source = source->next) {
        // A node that is left out does not move tail, so the next copy is linked straight to the
        // previous one.
        if (PxResBuf* copy = copyNode(source)) {
            (head == nullptr ? head : tail->next) = copy;
            tail = copy;
        }
        if (source == last)
            break;
    }
    return head;
}

PxResBuf* duplicateRbChain(const PxResBuf* chain) {
    return duplicateRbRange(chain, nullptr);
}

PxResBuf* pointArrayToRbChain(const PxGePoint3dArray& points) {
    PxResBuf* head = nullptr;
    PxResBuf* tail = nullptr;
    for (const PxGePoint3d& point : points) {
        PxResBuf* node = pxutNewRb(PxRb::kPoint3d);
        // The partial chain is released so that the caller gets either all points or none.
        if (node == nullptr) {
            pxutRelRb(head);
            return nullptr;
        }
        node->resval.point[0] = point.x;
        node->resval.point[1] = point.y;
        node->resval.point[2] = point.z;
        (head == nullptr ? head : tail->next) = node;
        tail = node;
    }
    return head;
}

} // namespace KedvoTools
