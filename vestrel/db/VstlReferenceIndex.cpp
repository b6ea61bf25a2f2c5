#include "db/VstlReferenceIndex.h"

#include "PxDbDatabase.h"
#include "PxDbObject.h"
#include "PxDbReferenceIndex.h"
#include "PxResBuf.h"
#include "db/VstlDbMemoryFiler.h"

#include <algorithm>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace {

struct Edge {
    PxDbStub* stub;
    PxDbReferenceKind kind;
    bool operator==(const Edge&) const = default;
};

struct EdgeHash {
    std::size_t operator()(const Edge& edge) const {
        return std::hash<const void*>()(edge.stub) ^ (static_cast<std::size_t>(edge.kind) << 1);
    }
};

// The ids an object files, each with the kind of reference it is.
class ReferenceCollector : public VstlDbMemoryFiler {
public:
    std::vector<Edge> edges;

    Vstl::ErrorStatus writeHardOwnershipId(const PxDbObjectId& id) override {
        keep(id, PxDbReferenceKind::kHardOwnership);
        return Vstl::eOk;
    }
    Vstl::ErrorStatus writeSoftOwnershipId(const PxDbObjectId& id) override {
        keep(id, PxDbReferenceKind::kSoftOwnership);
        return Vstl::eOk;
    }
    Vstl::ErrorStatus writeHardPointerId(const PxDbObjectId& id) override {
        keep(id, PxDbReferenceKind::kHardPointer);
        return Vstl::eOk;
    }
    Vstl::ErrorStatus writeSoftPointerId(const PxDbObjectId& id) override {
        keep(id, PxDbReferenceKind::kSoftPointer);
        return Vstl::eOk;
    }

private:
    void keep(const PxDbObjectId& id, PxDbReferenceKind kind) {
        // The first id an object files is its owner.
        if (first_)
            kind = PxDbReferenceKind::kOwnerId;
        first_ = false;
        if (!id.isNull())
            edges.push_back({id.stub(), kind});
    }
    bool first_ = true;
};

std::vector<Edge> referencesOf(const PxDbObject* object, PxDbDatabase* database) {
    ReferenceCollector collector;
    object->dwgOutFields(&collector);
    std::vector<Edge> edges = std::move(collector.edges);
    // The persistent reactors are the soft pointers filed right after the owner.
    const PxDbReactorArray* reactors = object->reactors();
    for (const PxDbReactorEntry& entry : *reactors) {
        if (!entry.isPersistent())
            continue;
        for (Edge& edge : edges) {
            if (edge.stub == entry.persistentId.stub() &&
                edge.kind == PxDbReferenceKind::kSoftPointer) {
                edge.kind = PxDbReferenceKind::kReactor;
                break;
            }
        }
    }
    PxResBuf* xdata = object->xData();
    for (const PxResBuf* item = xdata; item != nullptr; item = item->next) {
        if (item->restype != 1005 || item->resval.string == nullptr)
            continue;
        PxDbObjectId id;
        const PxDbHandle handle(item->resval.string);
        if (!handle.isNull() && database->getPxDbObjectId(id, false, handle) == Vstl::eOk)
            edges.push_back({id.stub(), PxDbReferenceKind::kXdataHandle});
    }
    pxutRelRb(xdata);
    return edges;
}

class ReferenceIndex {
public:
    explicit ReferenceIndex(PxDbDatabase* database) : database_(database) {
        PxArray<PxDbObjectId> ids;
        database->getObjectIds(ids);
        for (const PxDbObjectId& id : ids)
            index(id.stub());
    }

    void touch(PxDbStub* stub) { stale_.insert(stub); }

    std::vector<Edge> referrers(PxDbStub* target) {
        for (PxDbStub* stub : stale_)
            index(stub);
        stale_.clear();
        std::vector<Edge> found;
        if (auto in = incoming_.find(target); in != incoming_.end())
            found.assign(in->second.begin(), in->second.end());
        return found;
    }

private:
    void index(PxDbStub* stub) {
        if (auto old = outgoing_.find(stub); old != outgoing_.end()) {
            for (const Edge& edge : old->second)
                incoming_[edge.stub].erase({stub, edge.kind});
            outgoing_.erase(old);
        }
        if (stub->object == nullptr)
            return;
        std::vector<Edge> edges = referencesOf(stub->object, database_);
        for (const Edge& edge : edges)
            incoming_[edge.stub].insert({stub, edge.kind});
        outgoing_[stub] = std::move(edges);
    }

    PxDbDatabase* database_;
    std::unordered_map<PxDbStub*, std::vector<Edge>> outgoing_;
    std::unordered_map<PxDbStub*, std::unordered_set<Edge, EdgeHash>> incoming_;
    std::unordered_set<PxDbStub*> stale_;
};

std::unordered_map<PxDbDatabase*, std::unique_ptr<ReferenceIndex>>& indexes() {
    static std::unordered_map<PxDbDatabase*, std::unique_ptr<ReferenceIndex>> all;
    return all;
}

} // namespace

void vstlReferenceIndexTouch(PxDbStub* stub) {
    if (stub == nullptr || indexes().empty())
        return;
    if (auto found = indexes().find(stub->database); found != indexes().end())
        found->second->touch(stub);
}

void vstlReferenceIndexForget(PxDbDatabase* database) {
    indexes().erase(database);
}

const char* pxdbReferenceKindName(PxDbReferenceKind kind) {
    switch (kind) {
    case PxDbReferenceKind::kOwnerId:
        return "owner id";
    case PxDbReferenceKind::kHardOwnership:
        return "hard ownership";
    case PxDbReferenceKind::kSoftOwnership:
        return "soft ownership";
    case PxDbReferenceKind::kHardPointer:
        return "hard pointer";
    case PxDbReferenceKind::kSoftPointer:
        return "soft pointer";
    case PxDbReferenceKind::kReactor:
        return "persistent reactor";
    case PxDbReferenceKind::kXdataHandle:
        return "xdata handle";
    }
    return "";
}

Vstl::ErrorStatus pxdbGetReferrers(PxDbObjectId target, PxArray<PxDbReferrer>& referrers) {
    referrers.setLogicalLength(0);
    if (target.isNull())
        return Vstl::eNullObjectId;
    PxDbDatabase* database = target.stub()->database;
    auto& index = indexes()[database];
    if (index == nullptr)
        index = std::make_unique<ReferenceIndex>(database);
    std::vector<Edge> found = index->referrers(target.stub());
    std::erase_if(found, [](const Edge& edge) {
        return edge.stub->object == nullptr || edge.stub->erased || edge.stub->unappended;
    });
    std::sort(found.begin(), found.end(), [](const Edge& a, const Edge& b) {
        if (a.stub->handle != b.stub->handle)
            return a.stub->handle < b.stub->handle;
        return a.kind < b.kind;
    });
    for (const Edge& edge : found)
        referrers.append({PxDbObjectId(edge.stub), edge.kind});
    return Vstl::eOk;
}
