#include "ed/VstlSelectionSets.h"
#include "PxEditorReactor.h"

namespace {
// The second half of every set name, so that an entity name is not taken for a set.
constexpr long kSetTag = 0x55e7;
} // namespace

VstlSelectionSets& vstlSelectionSets() {
    static VstlSelectionSets sets;
    return sets;
}

void VstlSelectionSets::create(const VstlIdList& ids, PxName name) {
    long number = nextNumber_++;
    sets_[number] = ids;
    name[0] = number;
    name[1] = kSetTag;
}

VstlIdList* VstlSelectionSets::find(const PxName name) {
    if (name == nullptr || name[1] != kSetTag)
        return nullptr;
    auto it = sets_.find(name[0]);
    return it == sets_.end() ? nullptr : &it->second;
}

bool VstlSelectionSets::free(const PxName name) {
    if (find(name) == nullptr)
        return false;
    sets_.erase(name[0]);
    return true;
}

void VstlSelectionSets::forget(const PxDbDatabase* database) {
    previous_.erase(database);
    pickFirst_.erase(database);
}

void VstlSelectionSets::setPickFirst(const PxDbDatabase* database, VstlIdList ids) {
    // A drawing seen for the first time gets an empty set here, so giving it an empty list counts
    // as no change and no reactor hears of it.
    VstlIdList& current = pickFirst_[database];
    if (current == ids)
        return;
    current = std::move(ids);
    if (PxEditor* editor = pxedEditor())
        editor->notify([](PxEditorReactor& reactor) { reactor.pickfirstModified(); });
}
