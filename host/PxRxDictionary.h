// Runtime dictionaries: named entries of runtime objects, each with a numeric id. The system
// registry and the class and service dictionaries are dictionaries.
#pragma once

#include "PxRxObject.h"
#include "PxTypes.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace PxRx {
// kDictSorted iterates in key order, kDictCollated in the order of the entries' ids.
enum DictIterType { kDictSorted = 0, kDictCollated = 1 };
} // namespace PxRx

class PxRxIterator : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxRxIterator)

    virtual bool done() const = 0;
    virtual bool next() = 0;
    virtual PxRxObject* object() const = 0;
};

class PxRxDictionaryIterator : public PxRxIterator {
    PXRX_DECLARE_MEMBERS(PxRxDictionaryIterator)

    virtual const char* key() const = 0;
    virtual UINT id() const = 0;
};

class PxRxDictionary : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxRxDictionary)

    // A dictionary that owns its objects deletes those it still holds when it is deleted; a
    // removed or replaced object always goes back to the caller.
    explicit PxRxDictionary(bool ownsObjects = true, bool ignoreCase = false);
    ~PxRxDictionary() override;
    PxRxDictionary(const PxRxDictionary&) = delete;
    PxRxDictionary& operator=(const PxRxDictionary&) = delete;

    PxRxObject* at(const char* key) const;
    PxRxObject* at(UINT id) const;
    // Puts the object under key and returns the object it replaced (now the caller's), or
    // null. A new key gets the next id.
    PxRxObject* atPut(const char* key, PxRxObject* object);
    PxRxObject* atPut(const char* key, PxRxObject* object, UINT& retId);
    PxRxObject* atPut(UINT id, PxRxObject* object);
    bool resetKey(const char* oldKey, const char* newKey);
    // Takes the entry out and hands its object back to the caller; null when absent.
    PxRxObject* remove(const char* key);
    PxRxObject* remove(UINT id);

    bool has(const char* key) const;
    bool has(UINT id) const;
    // The id of key, or (UINT)-1 when absent.
    UINT idAt(const char* key) const;
    // The key of id, or null when absent.
    const char* keyAt(UINT id) const;
    UINT numEntries() const;

    PxRxDictionaryIterator* newIterator(PxRx::DictIterType type = PxRx::kDictSorted) const;

    bool deletesObjects() const { return ownsObjects_; }
    bool isCaseSensitive() const { return !ignoreCase_; }
    bool isSorted() const { return true; }

private:
    struct KeyLess {
        bool ignoreCase;
        bool operator()(const std::string& a, const std::string& b) const;
    };
    struct Entry {
        std::string key;
        PxRxObject* object;
    };
    class Iterator;

    Entry* entryAt(UINT id) const;

    bool ownsObjects_;
    bool ignoreCase_;
    std::map<std::string, UINT, KeyLess> idsByKey_;
    // Index = id; removed entries leave a hole so that ids stay stable.
    std::vector<std::unique_ptr<Entry>> entries_;
    UINT count_ = 0;
};

// The host's root dictionary. Entries: "ClassDictionary", "ServiceDictionary",
// "DynamicLinker", "PxEditor", "PxRxEvent", "VSTL_REGISTERED_COMMANDS".
PxRxDictionary* pxrxSysRegistry();
// The "ClassDictionary" entry.
PxRxDictionary* pxrxClassDictionary();
// The "ServiceDictionary" entry.
PxRxDictionary* pxrxServiceDictionary();
