// Reference counting over a database: what purge keeps and countHardReferences counts.
#include "PxDbDatabase.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDeepCloneFiler.h"
#include "PxDbObject.h"
#include "PxDbSymbolTableRecord.h"

#include <unordered_map>
#include <unordered_set>

namespace {

bool isHard(PxDb::ObjectIdKind kind) {
    return kind == PxDb::ObjectIdKind::kHardPointer || kind == PxDb::ObjectIdKind::kHardOwnership;
}

// Calls found(reference, kind) for every reference a live object of the database files.
template <typename Found> void forEachReference(const PxDbDatabase& database, Found found) {
    PxDbObjectIdArray ids;
    database.getObjectIds(ids);
    for (const PxDbObjectId& id : ids) {
        const PxDbObject* object = PxDbDatabase::residentObject(id);
        if (object == nullptr || id.isErased())
            continue;
        PxDbDeepCloneFiler filer(PxDb::kPurgeFiler);
        object->dwgOutFields(&filer);
        for (const PxDbDeepCloneFiler::Reference& reference : filer.references())
            found(id, reference.id, reference.kind);
    }
}

void addHeaderReference(std::unordered_set<PxDbObjectId>& used, const PxDbObjectId& id) {
    used.insert(id);
}
template <typename T> void addHeaderReference(std::unordered_set<PxDbObjectId>&, const T&) {}

} // namespace

Vstl::ErrorStatus PxDbDatabase::countHardReferences(const PxDbObjectIdArray& ids,
                                                    std::uint32_t* counts) const {
    if (counts == nullptr)
        return Vstl::eNullObjectPointer;
    std::unordered_map<PxDbObjectId, std::vector<int>> slots;
    for (int i = 0; i < ids.length(); ++i) {
        counts[i] = 0;
        slots[ids[i]].push_back(i);
    }
    forEachReference(*this, [&](PxDbObjectId, PxDbObjectId reference, PxDb::ObjectIdKind kind) {
        if (!isHard(kind))
            return;
        if (auto found = slots.find(reference); found != slots.end()) {
            for (int slot : found->second)
                ++counts[slot];
        }
    });
    return Vstl::eOk;
}

// An id stays purgeable when no live object points at it with a hard pointer, no header
// variable names it, and it is not one of the objects a drawing must keep (its tables and
// standard records, its layout blocks, the named object dictionary).
Vstl::ErrorStatus PxDbDatabase::purge(PxDbObjectIdArray& ids) const {
    std::unordered_set<PxDbObjectId> used;
    forEachReference(*this,
                     [&](PxDbObjectId from, PxDbObjectId reference, PxDb::ObjectIdKind kind) {
                         if (kind == PxDb::ObjectIdKind::kHardPointer && from != reference)
                             used.insert(reference);
                     });
#define PXDB_PURGE_HEADER_REFERENCE(TYPE, GET, SET, NAME, DEFAULT, CHECK)                          \
    addHeaderReference(used, GET##_);
    PXDB_HEADER_VARIABLES(PXDB_PURGE_HEADER_REFERENCE)
#undef PXDB_PURGE_HEADER_REFERENCE
    const PxDbObjectId kept[] = {layerZero_,  byLayer_,    byBlock_,     continuous_,
                                 modelSpace_, paperSpace_, namedObjects_};
    used.insert(std::begin(kept), std::end(kept));
    used.insert(std::begin(tables_), std::end(tables_));
    PxDbObjectIdArray purgeable;
    for (const PxDbObjectId& id : ids) {
        const auto* block = PxDbBlockTableRecord::cast(residentObject(id));
        if (id.isNull() || id.database() != this || used.contains(id) ||
            (block != nullptr && block->isLayout()))
            continue;
        purgeable.append(id);
    }
    ids = purgeable;
    return Vstl::eOk;
}
