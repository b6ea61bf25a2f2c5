/*
 * Works on result buffer chains that hold xdata by cutting them into one part per application, so
 * that copying and merging treat an application's name and items as a unit. The parts only point
 * into the caller's chain, while results are built as fresh copies, node by node. Input chains are
 * not altered, and a copy that runs out of memory is released before the failure is returned.
 */
#include "db/VstlDbXdata.h"

#include "PxDbDatabase.h"
#include "PxDbStub.h"
#include "PxDbSymbolTable.h"
#include "PxResBuf.h"

#include <cstring>
#include <string>
#include <strings.h>
#include <vector>

namespace {

constexpr int kAppName = 1001;

// Both ends are inclusive and point into a chain owned elsewhere; first equals last when the
// application has no items.
struct AppPart {
    const PxResBuf* first;
    const PxResBuf* last;
};

// The parts of a chain, one per application, in order.
std::vector<AppPart> splitByApp(const PxResBuf* chain) {
    // Nodes ahead of the first name node belong to no part and are dropped. Codes 1001, 1000,
    // 1070, 1001 give two parts: the first three nodes, then the last one alone.
    std::vector<AppPart> parts;
    for (const PxResBuf* node = chain; node != nullptr; node = node->next) {
        if (node->restype == kAppName)
            parts.push_back({node, node});
        else if (!parts.empty())
            parts.back().last = node;
    }
    return parts;
}

bool sameApp(const AppPart& part, const char* name) {
    const char* partName = part.first->resval.string;
    return partName != nullptr && name != nullptr && strcasecmp(partName, name) == 0;
}

// Appends a copy of first..last to the chain ending at tail; false when memory ran out.
bool appendCopy(PxResBuf*& head, PxResBuf*& tail, const PxResBuf* first, const PxResBuf* last) {
    // last must be reachable from first, as nothing else ends the loop. On failure the nodes
    // copied so far stay on head for the caller to release.
    for (const PxResBuf* node = first;; node = node->next) {
        // With next cleared, the duplication stops after one node instead of running on into the
        // next application.
        PxResBuf single = *node;
        single.next = nullptr;
        PxResBuf* copy = pxutDuplicateRbChain(&single);
        if (copy == nullptr)
            return false;
        (tail ? tail->next : head) = copy;
        tail = copy;
        if (node == last)
            return true;
    }
}

// A string of 5 characters counts 7 and a point 26. A null string or a negative binary length
// counts as empty.
std::size_t nodeSize(const PxResBuf* node) {
    switch (pxutRbValueKind(node->restype)) {
    case PxRb::ValueKind::kString:
        return 2 + (node->resval.string ? std::strlen(node->resval.string) : 0);
    case PxRb::ValueKind::kBinary:
        return 2 + static_cast<std::size_t>(std::max<int>(node->resval.binary.length, 0));
    case PxRb::ValueKind::kPoint:
        return 2 + 24;
    case PxRb::ValueKind::kReal:
    case PxRb::ValueKind::kName:
        return 2 + 8;
    case PxRb::ValueKind::kInt32:
        return 2 + 4;
    case PxRb::ValueKind::kInt16:
        return 2 + 2;
    case PxRb::ValueKind::kNone:
        return 2;
    }
    return 2;
}

bool isRegistered(const PxDbDatabase* database, const char* name) {
    const auto* table =
        PxDbSymbolTable::cast(PxDbDatabase::residentObject(database->regAppTableId()));
    return table != nullptr && !table->findRecord(name, false).isNull();
}

} // namespace

PxResBuf* vstlXdataCopy(const PxResBuf* xdata, const char* appName) {
    if (appName == nullptr)
        return pxutDuplicateRbChain(xdata);
    for (const AppPart& part : splitByApp(xdata)) {
        if (!sameApp(part, appName))
            continue;
        PxResBuf* head = nullptr;
        PxResBuf* tail = nullptr;
        if (!appendCopy(head, tail, part.first, part.last)) {
            pxutRelRb(head);
            // The same null as for an absent application, so the caller cannot tell the two apart.
            return nullptr;
        }
        return head;
    }
    return nullptr;
}

std::size_t vstlXdataSize(const PxResBuf* xdata) {
    std::size_t size = 0;
    for (const PxResBuf* node = xdata; node != nullptr; node = node->next)
        size += nodeSize(node);
    return size;
}

Vstl::ErrorStatus vstlXdataCheck(const PxResBuf* xdata, const PxDbDatabase* database) {
    if (xdata == nullptr || xdata->restype != kAppName)
        return Vstl::eInvalidResBuf;
    for (const PxResBuf* node = xdata; node != nullptr; node = node->next) {
        // A name without items passes, because vstlXdataMerge reads it as a removal.
        if (node->restype == kAppName) {
            if (node->resval.string == nullptr || *node->resval.string == '\0')
                return Vstl::eInvalidResBuf;
            if (database != nullptr && !isRegistered(database, node->resval.string))
                return Vstl::eRegappIdNotFound;
        } else if (node->restype < 1000 || node->restype > 1071) {
            return Vstl::eInvalidResBuf;
        }
    }
    return Vstl::eOk;
}

Vstl::ErrorStatus vstlXdataMerge(const PxResBuf* existing, const PxResBuf* update,
                                 PxResBuf*& merged) {
    merged = nullptr;
    const std::vector<AppPart> updates = splitByApp(update);
    std::vector<bool> used(updates.size(), false);
    PxResBuf* head = nullptr;
    PxResBuf* tail = nullptr;
    auto emit = [&](const AppPart& part) {
        return part.first == part.last || appendCopy(head, tail, part.first, part.last);
    };
    bool ok = true;
    // Existing applications keep their place and new ones follow: A, B merged with an empty B and
    // a new C gives A, C.
    for (const AppPart& part : splitByApp(existing)) {
        std::size_t replacement = updates.size();
        for (std::size_t i = 0; i < updates.size(); ++i) {
            if (sameApp(updates[i], part.first->resval.string))
                replacement = i;
        }
        if (replacement == updates.size()) {
            ok = ok && appendCopy(head, tail, part.first, part.last);
        } else if (!used[replacement]) {
            // Marked even when the update has no items, so that a second existing part of the same
            // application is dropped too.
            used[replacement] = true;
            ok = ok && emit(updates[replacement]);
        }
    }
    for (std::size_t i = 0; i < updates.size(); ++i) {
        if (!used[i])
            ok = ok && emit(updates[i]);
    }
    if (!ok) {
        pxutRelRb(head);
        return Vstl::eOutOfMemory;
    }
    // Exactly 16383 bytes still pass. When nothing is left, head is null and the merge succeeds.
    if (vstlXdataSize(head) > kVstlXdataSizeLimit) {
        pxutRelRb(head);
        return Vstl::eXdataSizeExceeded;
    }
    merged = head;
    return Vstl::eOk;
}
