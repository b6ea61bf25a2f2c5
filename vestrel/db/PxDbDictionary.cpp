#include "PxDbDictionary.h"

#include "PxDbDatabase.h"
#include "PxDbDwgFiler.h"
#include "PxDbMain.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "db/VstlDbObjectState.h"

#include "db/VstlDxfOwnFields.h"
#include <algorithm>
#include <cstring>
#include <strings.h>

PXRX_DXF_DEFINE_MEMBERS(PxDbDictionary, PxDbObject, PxDb::kDwgCurrent, 0, 0, "DICTIONARY", nullptr)
PXRX_DXF_DEFINE_MEMBERS(PxDbDictionaryWithDefault, PxDbDictionary, PxDb::kDwgCurrent, 0, 0,
                        "DICTIONARYWDFLT", nullptr)
PXRX_NO_CONS_DEFINE_MEMBERS(PxDbDictionaryIterator, PxRxObject)

namespace {

// True when the text is a valid dictionary key: not empty, not longer than the longest
// symbol name, no control characters.
bool isValidDictionaryKey(const char* key) {
    if (key == nullptr || *key == '\0' || std::strlen(key) > PxDb::kMaxSymbolNameLength)
        return false;
    return std::none_of(key, key + std::strlen(key),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

} // namespace

bool PxDbDictionary::KeyLess::operator()(const std::string& a, const std::string& b) const {
    // Names that differ only in case are the same key, so "Walls" and "WALLS" share one entry. The
    // spelling to show and file is kept in Entry::key.
    return strcasecmp(a.c_str(), b.c_str()) < 0;
}

Vstl::ErrorStatus PxDbDictionary::getAt(const char* key, PxDbObjectId& id) const {
    id = PxDbObjectId::kNull;
    // The null test must precede find, which builds a std::string from the pointer.
    if (key == nullptr)
        return Vstl::eInvalidKey;
    auto entry = byKey_.find(key);
    // An entry may outlive the erasure of its object. Such an entry stays in the maps but is
    // reported as not found.
    if (entry == byKey_.end() || entry->second.id.isErased())
        return Vstl::eKeyNotFound;
    id = entry->second.id;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDictionary::getAt(const char* key, PxDbObject*& object,
                                        PxDb::OpenMode mode) const {
    object = nullptr;
    PxDbObjectId id;
    if (Vstl::ErrorStatus es = getAt(key, id); es != Vstl::eOk)
        return es;
    return pxdbOpenObject(object, id, mode);
}

Vstl::ErrorStatus PxDbDictionary::nameAt(PxDbObjectId id, CString& key) const {
    // Unlike getAt, this does not test for erasure, so the name of an erased object can still be
    // found while its entry exists.
    auto found = keyOf_.find(id);
    if (found == keyOf_.end())
        return Vstl::eKeyNotFound;
    key = found->second.c_str();
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDictionary::nameAt(PxDbObjectId id, char*& key) const {
    key = nullptr;
    CString name;
    if (Vstl::ErrorStatus es = nameAt(id, name); es != Vstl::eOk)
        return es;
    // The local CString dies on return, so the caller is given a separate copy. On a failed lookup
    // key stays null.
    return pxutNewString(name.GetString(), key);
}

bool PxDbDictionary::has(const char* key) const {
    PxDbObjectId id;
    return getAt(key, id) == Vstl::eOk;
}

bool PxDbDictionary::has(PxDbObjectId id) const {
    return keyOf_.contains(id) && !id.isErased();
}

void PxDbDictionary::insertEntry(const std::string& key, PxDbObjectId id) {
    // Each insertion takes a fresh order number, so a name that is replaced moves to the end of
    // the insertion order.
    byKey_[key] = Entry{key, id, nextOrder_++};
    keyOf_[id] = key;
}

void PxDbDictionary::eraseEntry(std::map<std::string, Entry, KeyLess>::iterator entry) {
    // The reverse map goes first, because erasing from byKey_ destroys the entry that supplies the
    // id.
    keyOf_.erase(entry->second.id);
    byKey_.erase(entry);
}

std::string PxDbDictionary::freeAnonymousKey() const {
    for (std::size_t count = 1;; ++count) {
        std::string key = "*A" + std::to_string(count);
        if (byKey_.find(key) == byKey_.end())
            return key;
    }
}

Vstl::ErrorStatus PxDbDictionary::setAt(const char* key, PxDbObject* newValue,
                                        PxDbObjectId& retId) {
    retId = PxDbObjectId::kNull;
    if (newValue == nullptr)
        return Vstl::eNullObjectPointer;
    std::string anonymousKey;
    if (key != nullptr && std::strcmp(key, "*") == 0) {
        anonymousKey = freeAnonymousKey();
        key = anonymousKey.c_str();
    }
    if (!isValidDictionaryKey(key))
        return Vstl::eInvalidKey;
    if (database() == nullptr)
        return Vstl::eNotInDatabase;
    // A clone made for this dictionary already names it as its owner.
    if (newValue->isPersistent() &&
        (newValue->database() != database() ||
         (!newValue->ownerId().isNull() && newValue->ownerId() != objectId())))
        return newValue->database() != database() ? Vstl::eWrongDatabase : Vstl::eAlreadyInDb;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (auto old = byKey_.find(key); old != byKey_.end()) {
        if (Vstl::ErrorStatus es = detachEntry(old); es != Vstl::eOk)
            return es;
    }
    // The owner is set first, so that the appended notification already shows it.
    VstlDbObjectState::setOwner(newValue, objectId());
    if (!newValue->isPersistent()) {
        if (Vstl::ErrorStatus es = database()->addPxDbObject(retId, newValue); es != Vstl::eOk) {
            VstlDbObjectState::setOwner(newValue, PxDbObjectId::kNull);
            return es;
        }
    }
    retId = newValue->objectId();
    insertEntry(key, retId);
    return Vstl::eOk;
}

// The replaced entry's object is erased, as nothing refers to it any more.
Vstl::ErrorStatus
PxDbDictionary::detachEntry(std::map<std::string, Entry, KeyLess>::iterator entry) {
    // The id is copied because eraseEntry destroys the entry it comes from.
    const PxDbObjectId oldId = entry->second.id;
    eraseEntry(entry);
    PxDbObject* old = nullptr;
    // An object that is already erased or cannot be opened needs no further work. The entry is
    // gone either way, so this still counts as success.
    if (oldId.isErased() || pxdbOpenObject(old, oldId, PxDb::kForWrite) != Vstl::eOk)
        return Vstl::eOk;
    old->erase();
    old->close();
    return Vstl::eOk;
}

// Takes the entry out but does not erase the object, unlike a replacement through setAt. The
// object is left without an owner and its id is handed back. Entries of erased objects can be
// removed too.
Vstl::ErrorStatus PxDbDictionary::remove(const char* key, PxDbObjectId& returnId) {
    returnId = PxDbObjectId::kNull;
    if (key == nullptr)
        return Vstl::eInvalidKey;
    auto entry = byKey_.find(key);
    if (entry == byKey_.end())
        return Vstl::eKeyNotFound;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    returnId = entry->second.id;
    if (PxDbObject* object = PxDbDatabase::residentObject(returnId))
        VstlDbObjectState::setOwner(object, PxDbObjectId::kNull);
    eraseEntry(entry);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDictionary::remove(const char* key) {
    PxDbObjectId id;
    return remove(key, id);
}

Vstl::ErrorStatus PxDbDictionary::remove(PxDbObjectId id) {
    auto found = keyOf_.find(id);
    if (found == keyOf_.end())
        return Vstl::eKeyNotFound;
    // The key is copied because remove erases the keyOf_ element that holds it.
    const std::string key = found->second;
    PxDbObjectId removed;
    return remove(key.c_str(), removed);
}

bool PxDbDictionary::setName(const char* oldName, const char* newName) {
    if (oldName == nullptr || !isValidDictionaryKey(newName))
        return false;
    auto entry = byKey_.find(oldName);
    if (entry == byKey_.end())
        return false;
    auto taken = byKey_.find(newName);
    if (taken != byKey_.end() && taken != entry)
        return false;
    if (assertWriteEnabled() != Vstl::eOk)
        return false;
    Entry renamed = entry->second;
    byKey_.erase(entry);
    renamed.key = newName;
    byKey_[renamed.key] = renamed;
    keyOf_[renamed.id] = renamed.key;
    return true;
}

bool PxDbDictionary::isTreatElementsAsHard() const {
    return treatElementsAsHard_;
}

void PxDbDictionary::setTreatElementsAsHard(bool doIt) {
    // Without write access the call has no effect, and the caller is not told.
    if (assertWriteEnabled() == Vstl::eOk)
        treatElementsAsHard_ = doIt;
}

PxDbDictionaryIterator* PxDbDictionary::newIterator(IteratorType type) const {
    // The dictionary keeps no reference to the iterator, so deleting it falls to the caller.
    return new PxDbDictionaryIterator(this, type);
}

Vstl::ErrorStatus PxDbDictionary::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbObject::dwgOutFields(filer);
    // The flag is filed before the entries, because the reader needs it to choose between hard and
    // soft ownership ids.
    filer->writeBool(treatElementsAsHard_);
    // Entries of erased objects are counted here and written below, so the count matches the pairs
    // that follow.
    filer->writeInt32(static_cast<std::int32_t>(byKey_.size()));
    // Written in the order the entries were made, so that reading keeps that order.
    std::vector<Entry> entries;
    for (const auto& [key, entry] : byKey_)
        entries.push_back(entry);
    std::sort(entries.begin(), entries.end(),
              [](const Entry& a, const Entry& b) { return a.order < b.order; });
    for (const Entry& entry : entries) {
        filer->writeString(entry.key.c_str());
        if (treatElementsAsHard_)
            filer->writeHardOwnershipId(entry.id);
        else
            filer->writeSoftOwnershipId(entry.id);
    }
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbDictionary::dwgInFields(PxDbDwgFiler* filer) {
    PxDbObject::dwgInFields(filer);
    filer->readBool(&treatElementsAsHard_);
    std::int32_t count = 0;
    filer->readInt32(&count);
    byKey_.clear();
    keyOf_.clear();
    nextOrder_ = 0;
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i) {
        CString key;
        PxDbObjectId id;
        filer->readString(key);
        if (treatElementsAsHard_)
            filer->readHardOwnershipId(&id);
        else
            filer->readSoftOwnershipId(&id);
        if (filer->filerStatus() == Vstl::eOk && isValidDictionaryKey(key))
            insertEntry(key.GetString(), id);
    }
    return filer->filerStatus();
}

// ---- iterator ----------------------------------------------------------------------------

PxDbDictionaryIterator::PxDbDictionaryIterator(const PxDbDictionary* dictionary,
                                               PxDbDictionary::IteratorType type) {
    // The entries are copied, so later changes to the dictionary do not disturb a running
    // iteration. They arrive in the map's key order, which stands unless one of the sorts below
    // applies.
    for (const auto& [key, entry] : dictionary->byKey_) {
        if (!entry.id.isErased())
            entries_.push_back(entry);
    }
    if (type == PxDbDictionary::kDictInsertion)
        std::sort(entries_.begin(), entries_.end(),
                  [](const auto& a, const auto& b) { return a.order < b.order; });
    else if (type == PxDbDictionary::kDictCollated)
        std::sort(entries_.begin(), entries_.end(), [](const auto& a, const auto& b) {
            // strcoll compares by the collation rules of the current locale.
            return std::strcoll(a.key.c_str(), b.key.c_str()) < 0;
        });
}

const char* PxDbDictionaryIterator::name() const {
    // The pointer leads into the iterator's own copy and must not be used after the iterator is
    // gone.
    return done() ? nullptr : entries_[position_].key.c_str();
}

PxDbObjectId PxDbDictionaryIterator::objectId() const {
    return done() ? PxDbObjectId::kNull : entries_[position_].id;
}

Vstl::ErrorStatus PxDbDictionaryIterator::getObject(PxDbObject*& object,
                                                    PxDb::OpenMode mode) const {
    object = nullptr;
    if (done())
        return Vstl::eOutOfRange;
    return pxdbOpenObject(object, entries_[position_].id, mode);
}

bool PxDbDictionaryIterator::next() {
    // At the end the position stays put, so further calls keep returning false.
    if (!done())
        ++position_;
    return !done();
}

// Searches from the start, whatever the current position, and leaves that position alone if the id
// is not found.
bool PxDbDictionaryIterator::setPosition(PxDbObjectId id) {
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].id == id) {
            position_ = i;
            return true;
        }
    }
    return false;
}

// ---- dictionary with default -------------------------------------------------------------

PxDbObjectId PxDbDictionaryWithDefault::defaultId() const {
    return default_;
}

Vstl::ErrorStatus PxDbDictionaryWithDefault::setDefaultId(const PxDbObjectId& id) {
    // The default must be a live entry of this dictionary. A null id is accepted and clears it.
    if (!id.isNull() && !has(id))
        return Vstl::eKeyNotFound;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    default_ = id;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbDictionaryWithDefault::dwgOutFields(PxDbDwgFiler* filer) const {
    PxDbDictionary::dwgOutFields(filer);
    // The default follows the complete dictionary data, and dwgInFields must read it at the same
    // place.
    filer->writeHardPointerId(default_);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbDictionaryWithDefault::dwgInFields(PxDbDwgFiler* filer) {
    PxDbDictionary::dwgInFields(filer);
    filer->readHardPointerId(&default_);
    return filer->filerStatus();
}

VSTL_DXF_FIELDS_FROM_DWG(PxDbDictionary, PxDbObject)

VSTL_DXF_FIELDS_FROM_DWG(PxDbDictionaryWithDefault, PxDbDictionary)
