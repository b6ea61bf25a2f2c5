/*
 * Stores objects under a string key and a numeric id at the same time. The objects sit in
 * entries_, where an id is simply an index, and idsByKey_ maps a key to that index, so key lookups
 * go through the map and id lookups go straight to the slot. Removing an entry empties its slot
 * without closing the gap, which keeps the other ids valid, while count_ tracks the filled slots.
 * The free functions at the end hand out the dictionaries the runtime holds.
 */
#include "PxRxDictionary.h"
#include "PxRxClass.h"

#include "rx/VstlRuntime.h"

#include <strings.h>

PXRX_NO_CONS_DEFINE_MEMBERS(PxRxIterator, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxRxDictionaryIterator, PxRxIterator)
PXRX_NO_CONS_DEFINE_MEMBERS(PxRxDictionary, PxRxObject)

namespace {
// The conversion gives the largest UINT, which entryAt() treats as out of range, so the result of
// a failed idAt() can be passed to the id methods and finds nothing there.
constexpr UINT kNoId = static_cast<UINT>(-1);
} // namespace

bool PxRxDictionary::KeyLess::operator()(const std::string& a, const std::string& b) const {
    // With ignoreCase, keys differing only in case are equivalent, so "Line" and "LINE" share one
    // entry. The same order drives sorted iteration.
    return ignoreCase ? strcasecmp(a.c_str(), b.c_str()) < 0 : a < b;
}

// Walks a snapshot of the ids taken at creation, so that entries may be removed meanwhile.
class PxRxDictionary::Iterator : public PxRxDictionaryIterator {
public:
    Iterator(const PxRxDictionary& dictionary, PxRx::DictIterType type) : dictionary_(dictionary) {
        if (type == PxRx::kDictSorted) {
            for (const auto& [key, id] : dictionary.idsByKey_)
                ids_.push_back(id);
        } else {
            // Going up by id gives the order in which the keys were first put, because new entries
            // are appended.
            for (UINT id = 0; id < dictionary.entries_.size(); ++id) {
                if (dictionary.entries_[id])
                    ids_.push_back(id);
            }
        }
        skipRemoved();
    }
    bool done() const override { return position_ >= ids_.size(); }
    bool next() override {
        if (done())
            return false;
        ++position_;
        skipRemoved();
        return !done();
    }
    PxRxObject* object() const override { return done() ? nullptr : current()->object; }
    const char* key() const override { return done() ? nullptr : current()->key.c_str(); }
    UINT id() const override { return done() ? kNoId : ids_[position_]; }

private:
    Entry* current() const { return dictionary_.entryAt(ids_[position_]); }
    void skipRemoved() {
        // done() is tested first because current() indexes ids_ with position_.
        while (!done() && current() == nullptr)
            ++position_;
    }

    // Held by reference, so the dictionary must outlive its iterators.
    const PxRxDictionary& dictionary_;
    std::vector<UINT> ids_;
    size_t position_ = 0;
};

PxRxDictionary::PxRxDictionary(bool ownsObjects, bool ignoreCase)
    : ownsObjects_(ownsObjects), ignoreCase_(ignoreCase), idsByKey_(KeyLess{ignoreCase}) {}

PxRxDictionary::~PxRxDictionary() {
    if (!ownsObjects_)
        return;
    // Entries are deleted newest first, so that later registrations go before what they
    // were built on.
    for (auto entry = entries_.rbegin(); entry != entries_.rend(); ++entry) {
        if (*entry)
            delete (*entry)->object;
    }
}

PxRxDictionary::Entry* PxRxDictionary::entryAt(UINT id) const {
    return id < entries_.size() ? entries_[id].get() : nullptr;
}

PxRxObject* PxRxDictionary::at(const char* key) const {
    if (key == nullptr)
        return nullptr;
    auto found = idsByKey_.find(key);
    return found == idsByKey_.end() ? nullptr : entries_[found->second]->object;
}

PxRxObject* PxRxDictionary::at(UINT id) const {
    Entry* entry = entryAt(id);
    return entry == nullptr ? nullptr : entry->object;
}

PxRxObject* PxRxDictionary::atPut(const char* key, PxRxObject* object) {
    UINT id = kNoId;
    return atPut(key, object, id);
}

// Returns the displaced object, or null for a new key. The dictionary does not delete what it
// displaces, even when it owns its objects. A null key leaves retId untouched.
PxRxObject* PxRxDictionary::atPut(const char* key, PxRxObject* object, UINT& retId) {
    if (key == nullptr)
        return nullptr;
    auto found = idsByKey_.find(key);
    if (found != idsByKey_.end()) {
        retId = found->second;
        PxRxObject* previous = entries_[retId]->object;
        entries_[retId]->object = object;
        return previous;
    }
    // Emptied slots are not reused: after putting A, B and C (ids 0 to 2) and removing B, a new
    // key D gets id 3, and count_ is 3 again.
    retId = static_cast<UINT>(entries_.size());
    entries_.push_back(std::make_unique<Entry>(Entry{key, object}));
    idsByKey_.emplace(key, retId);
    ++count_;
    return nullptr;
}

// Can only replace the object of a filled slot; an unused id has no key to file a new entry under.
PxRxObject* PxRxDictionary::atPut(UINT id, PxRxObject* object) {
    Entry* entry = entryAt(id);
    if (entry == nullptr)
        return nullptr;
    PxRxObject* previous = entry->object;
    entry->object = object;
    return previous;
}

bool PxRxDictionary::resetKey(const char* oldKey, const char* newKey) {
    // A new key already in use is refused, because emplace() below would not overwrite it and the
    // renamed entry could no longer be found by key.
    if (oldKey == nullptr || newKey == nullptr || has(newKey))
        return false;
    auto found = idsByKey_.find(oldKey);
    if (found == idsByKey_.end())
        return false;
    UINT id = found->second;
    idsByKey_.erase(found);
    entries_[id]->key = newKey;
    idsByKey_.emplace(newKey, id);
    return true;
}

PxRxObject* PxRxDictionary::remove(const char* key) {
    if (key == nullptr)
        return nullptr;
    auto found = idsByKey_.find(key);
    return found == idsByKey_.end() ? nullptr : remove(found->second);
}

PxRxObject* PxRxDictionary::remove(UINT id) {
    Entry* entry = entryAt(id);
    if (entry == nullptr)
        return nullptr;
    PxRxObject* removed = entry->object;
    // The map goes first, since the key it is searched with lives in the entry that reset() frees.
    // The object survives and passes to the caller.
    idsByKey_.erase(entry->key);
    entries_[id].reset();
    --count_;
    return removed;
}

bool PxRxDictionary::has(const char* key) const {
    return key != nullptr && idsByKey_.find(key) != idsByKey_.end();
}

bool PxRxDictionary::has(UINT id) const {
    return entryAt(id) != nullptr;
}

UINT PxRxDictionary::idAt(const char* key) const {
    if (key == nullptr)
        return kNoId;
    auto found = idsByKey_.find(key);
    return found == idsByKey_.end() ? kNoId : found->second;
}

const char* PxRxDictionary::keyAt(UINT id) const {
    Entry* entry = entryAt(id);
    return entry == nullptr ? nullptr : entry->key.c_str();
}

UINT PxRxDictionary::numEntries() const {
    return count_;
}

// The caller owns the returned iterator and has to delete it.
PxRxDictionaryIterator* PxRxDictionary::newIterator(PxRx::DictIterType type) const {
    return new Iterator(*this, type);
}

PxRxDictionary* pxrxSysRegistry() {
    return vstlRuntime().sysRegistry();
}

PxRxDictionary* pxrxClassDictionary() {
    return vstlRuntime().classDictionary();
}

PxRxDictionary* pxrxServiceDictionary() {
    return vstlRuntime().serviceDictionary();
}
