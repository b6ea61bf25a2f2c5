/*
 * Files chains of result buffers through a drawing filer and rebuilds them. A chain is stored as a
 * 32-bit node count, then for each node a 16-bit type code and the value. The type code alone
 * decides how the value is stored, so the two value switches must treat each kind alike or every
 * later read is out of step.
 */
#include "db/VstlDbFields.h"

#include "PxDbStub.h"
#include "PxResBuf.h"

#include <cstdlib>

namespace {

// A node of kind kNone adds nothing after its type code, and fileInValue reads nothing for it. Of
// a name only the first half is filed; the second is worked out again from the id on reading.
void fileOutValue(PxDbDwgFiler* filer, const PxResBuf* node) {
    const PxResVal& value = node->resval;
    switch (pxutRbValueKind(node->restype)) {
    case PxRb::ValueKind::kNone:
        break;
    case PxRb::ValueKind::kReal:
        filer->writeDouble(value.real);
        break;
    case PxRb::ValueKind::kPoint:
        filer->writePoint3d(PxGePoint3d(value.point[0], value.point[1], value.point[2]));
        break;
    case PxRb::ValueKind::kInt16:
        filer->writeInt16(value.int16);
        break;
    case PxRb::ValueKind::kInt32:
        filer->writeInt32(value.int32);
        break;
    case PxRb::ValueKind::kString:
        filer->writeString(value.string);
        break;
    case PxRb::ValueKind::kName:
        // Entity names in stored data stand for object ids.
        filer->writeSoftPointerId(
            PxDbObjectId(reinterpret_cast<PxDbStub*>(static_cast<std::intptr_t>(value.name[0]))));
        break;
    case PxRb::ValueKind::kBinary:
        filer->writeBChunk(value.binary);
        break;
    }
}

// Read results are not checked here; vstlFileInRbChain looks at the filer's status after each
// node.
void fileInValue(PxDbDwgFiler* filer, PxResBuf* node) {
    PxResVal& value = node->resval;
    switch (pxutRbValueKind(node->restype)) {
    case PxRb::ValueKind::kNone:
        break;
    case PxRb::ValueKind::kReal:
        filer->readDouble(&value.real);
        break;
    case PxRb::ValueKind::kPoint: {
        PxGePoint3d point;
        filer->readPoint3d(&point);
        value.point[0] = point.x;
        value.point[1] = point.y;
        value.point[2] = point.z;
        break;
    }
    case PxRb::ValueKind::kInt16:
        filer->readInt16(&value.int16);
        break;
    case PxRb::ValueKind::kInt32:
        filer->readInt32(&value.int32);
        break;
    case PxRb::ValueKind::kString:
        filer->readString(&value.string);
        break;
    case PxRb::ValueKind::kName: {
        PxDbObjectId id;
        filer->readSoftPointerId(&id);
        // The same two halves as pxdbGetVezName, so the name still names its object.
        value.name[0] = static_cast<long>(reinterpret_cast<std::intptr_t>(id.stub()));
        // A null id has no handle to ask for, so the second half becomes 0.
        value.name[1] = id.isNull() ? 0 : static_cast<long>(id.handle().value());
        break;
    }
    case PxRb::ValueKind::kBinary:
        filer->readBChunk(&value.binary);
        break;
    }
}

} // namespace

void vstlFileOutRbChain(PxDbDwgFiler* filer, const PxResBuf* chain) {
    // The chain has no stored length, so it is walked once to count it before the nodes are filed.
    // A null chain writes just the count 0.
    std::int32_t count = 0;
    for (const PxResBuf* node = chain; node != nullptr; node = node->next)
        ++count;
    filer->writeInt32(count);
    for (const PxResBuf* node = chain; node != nullptr; node = node->next) {
        filer->writeInt16(node->restype);
        fileOutValue(filer, node);
    }
}

// Nothing here keeps the returned chain, so releasing it falls to the caller.
PxResBuf* vstlFileInRbChain(PxDbDwgFiler* filer) {
    std::int32_t count = 0;
    // A negative count is refused before any node is allocated; a count of 0 skips the loop and
    // returns the null head.
    if (filer->readInt32(&count) != Vstl::eOk || count < 0)
        return nullptr;
    PxResBuf* head = nullptr;
    PxResBuf* tail = nullptr;
    for (std::int32_t i = 0; i < count; ++i) {
        std::int16_t type = 0;
        if (filer->readInt16(&type) != Vstl::eOk)
            break;
        PxResBuf* node = pxutNewRb(type);
        if (node == nullptr)
            break;
        // The node is linked in even if reading its value failed, so that the release below
        // reaches it as well.
        fileInValue(filer, node);
        (tail ? tail->next : head) = node;
        tail = node;
        if (filer->filerStatus() != Vstl::eOk)
            break;
    }
    // A filer error discards the whole chain, including the nodes that were read completely.
    if (filer->filerStatus() != Vstl::eOk) {
        pxutRelRb(head);
        return nullptr;
    }
    return head;
}
