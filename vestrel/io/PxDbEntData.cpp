/*
 * Builds the result-buffer list that describes one object, found by its legacy name: its name, its
 * class's DXF name, its own fields and, when applications are given, their xdata. The object
 * writes its fields into an in-memory item filer, each item becomes a node, and a chain owner
 * links the nodes and frees them unless the list is handed out. The object is closed before the
 * list is built, so everything needed from it is taken first.
 */
#include "PxDbEntData.h"

#include "PxDbMain.h"
#include "PxDbObject.h"
#include "PxDbStub.h"
#include "PxRxClass.h"
#include "io/VstlDxfItemFiler.h"

#include <cstdlib>
#include <cstring>
#include <string>

namespace {

PxResBuf* nodeOf(const VstlDxfItem& item) {
    PxResBuf* node = pxutNewRb(item.code);
    if (node == nullptr)
        return nullptr;
    switch (pxutRbValueKind(item.code)) {
    case PxRb::ValueKind::kReal:
        node->resval.real = item.values[0];
        break;
    case PxRb::ValueKind::kPoint:
        std::memcpy(node->resval.point, item.values, sizeof item.values);
        break;
    case PxRb::ValueKind::kInt16:
        node->resval.int16 = static_cast<std::int16_t>(item.number);
        break;
    case PxRb::ValueKind::kInt32:
        node->resval.int32 = item.number;
        break;
    case PxRb::ValueKind::kString:
        pxutNewString(item.text.c_str(), node->resval.string);
        break;
    case PxRb::ValueKind::kName:
        // A legacy name: the stub's address and its handle, as pxdbGetVezName makes it.
        node->resval.name[0] = static_cast<long>(reinterpret_cast<std::intptr_t>(item.stub));
        node->resval.name[1] =
            item.stub != nullptr ? static_cast<long>(item.stub->handle.value()) : 0;
        break;
    case PxRb::ValueKind::kBinary:
        node->resval.binary.length = static_cast<std::int16_t>(item.binary.size());
        // The extra byte keeps the request above zero, so an empty item still gets a block.
        node->resval.binary.bytes = static_cast<char*>(std::malloc(item.binary.size() + 1));
        if (node->resval.binary.bytes != nullptr && !item.binary.empty())
            std::memcpy(node->resval.binary.bytes, item.binary.data(), item.binary.size());
        break;
    case PxRb::ValueKind::kNone:
        break;
    }
    return node;
}

// Names must match exactly, case included; a "*" entry accepts every application. Nodes that are
// not strings are skipped, and an empty list accepts none.
bool isListed(const PxResBuf* applications, const std::string& name) {
    for (const PxResBuf* node = applications; node != nullptr; node = node->next) {
        const char* text = node->resval.string;
        if (pxutRbValueKind(node->restype) != PxRb::ValueKind::kString || text == nullptr)
            continue;
        if (std::strcmp(text, "*") == 0 || name == text)
            return true;
    }
    return false;
}

class Chain {
public:
    ~Chain() { pxutRelRb(head_); }
    void append(PxResBuf* node) {
        if (node == nullptr)
            return;
        (tail_ ? tail_->next : head_) = node;
        tail_ = node;
    }
    // Clearing both pointers passes ownership to the caller: the destructor then has no nodes left
    // to free.
    PxResBuf* release() {
        PxResBuf* head = head_;
        head_ = tail_ = nullptr;
        return head;
    }

private:
    PxResBuf* head_ = nullptr;
    PxResBuf* tail_ = nullptr;
};

} // namespace

PxResBuf* pxdbEntGetX(const PxName name, const PxResBuf* applications) {
    PxDbObjectId id;
    if (pxdbGetObjectId(id, name) != Vstl::eOk)
        return nullptr;
    PxDbObject* object = nullptr;
    if (pxdbOpenObject(object, id, PxDb::kForRead, true) != Vstl::eOk)
        return nullptr;
    VstlDxfItemFiler filer(object->database());
    // dxfOutFields stops before the xdata, which dxfOut would add for every application; the loop
    // below filters it instead.
    const Vstl::ErrorStatus es = object->dxfOutFields(&filer);
    const PxRxClass* rxClass = object->isA();
    PxResBuf* xdata = applications != nullptr ? object->xData() : nullptr;
    object->close();
    if (es != Vstl::eOk) {
        pxutRelRb(xdata);
        return nullptr;
    }
    Chain chain;
    PxResBuf* entityName = pxutNewRb(-1);
    if (entityName != nullptr)
        pxdbGetVezName(entityName->resval.name, id);
    chain.append(entityName);
    PxResBuf* dxfName = pxutNewRb(0);
    if (dxfName != nullptr)
        pxutNewString(rxClass->dxfName() ? rxClass->dxfName() : rxClass->name(),
                      dxfName->resval.string);
    chain.append(dxfName);
    for (const VstlDxfItem& item : filer.items())
        chain.append(nodeOf(item));
    if (applications == nullptr)
        return chain.release();
    // Each application's xdata begins with its 1001 node; the -3 marker comes only before
    // xdata of a listed application.
    bool keep = false;
    bool marked = false;
    for (PxResBuf* node = xdata; node != nullptr;) {
        // The node is cut from its old list first, so that releasing it cannot take the rest along
        // and appending it adds just one.
        PxResBuf* next = node->next;
        node->next = nullptr;
        if (node->restype == 1001)
            keep = isListed(applications, node->resval.string ? node->resval.string : "");
        // With only B listed, xdata 1001 A, 1000, 1001 B, 1070 gives -3, 1001 B, 1070: keep
        // changes only at a 1001 node, and marked stops a second -3.
        if (keep && !marked) {
            chain.append(pxutNewRb(-3));
            marked = true;
        }
        if (keep)
            chain.append(node);
        else
            pxutRelRb(node);
        node = next;
    }
    return chain.release();
}
