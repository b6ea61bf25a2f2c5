// A dictionary: database objects under unique keys (case-blind), walked in key order or in
// the order the entries were made.
#pragma once

class PxDbDxfFiler;

#include "CString.h"
#include "PxDbObject.h"

#include <map>
#include <string>
#include <unordered_map>
#include <vector>

class PxDbDictionaryIterator;

class PxDbDictionary : public PxDbObject {
    PXRX_DECLARE_MEMBERS(PxDbDictionary)

    enum IteratorType { kDictSorted = 0, kDictCollated = 1, kDictInsertion = 2 };

    Vstl::ErrorStatus getAt(const char* key, PxDbObject*& object, PxDb::OpenMode mode) const;
    Vstl::ErrorStatus getAt(const char* key, PxDbObjectId& id) const;
    // The key of an entry: eKeyNotFound when the id is not in the dictionary.
    Vstl::ErrorStatus nameAt(PxDbObjectId id, char*& key) const;
    Vstl::ErrorStatus nameAt(PxDbObjectId id, CString& key) const;
    bool has(const char* key) const;
    bool has(PxDbObjectId id) const;
    std::uint32_t numEntries() const { return static_cast<std::uint32_t>(byKey_.size()); }

    // Puts an object under key: a new object is added to the dictionary's database (it
    // stays open for write for its creator); an object already in the database must be
    // unowned. An entry that had the key is erased and replaced. The key "*" stands for a new
    // anonymous key ("*A1", "*A2", ...): the entry never replaces another.
    Vstl::ErrorStatus setAt(const char* key, PxDbObject* newValue, PxDbObjectId& retId);
    // Removes the entry; the object stays in the database without owner.
    Vstl::ErrorStatus remove(const char* key);
    Vstl::ErrorStatus remove(const char* key, PxDbObjectId& returnId);
    Vstl::ErrorStatus remove(PxDbObjectId id);
    // False when oldName is missing, newName is taken or not a valid key.
    bool setName(const char* oldName, const char* newName);

    bool isTreatElementsAsHard() const;
    void setTreatElementsAsHard(bool doIt);

    PxDbDictionaryIterator* newIterator(IteratorType type = kDictSorted) const;

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

    // Cloning: the entries follow the dictionary under their keys.
    Vstl::ErrorStatus subDeepClone(PxDbObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                   bool isPrimary) const override;
    Vstl::ErrorStatus subWblockClone(PxRxObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                     bool isPrimary) const override;

    // Keys compare without regard to ASCII case.
    struct KeyLess {
        bool operator()(const std::string& a, const std::string& b) const;
    };
    struct Entry {
        std::string key;
        PxDbObjectId id;
        std::uint64_t order;
    };

private:
    friend class PxDbDictionaryIterator;

    void insertEntry(const std::string& key, PxDbObjectId id);
    std::string freeAnonymousKey() const;
    // A clone keeps only the entries that are still there.
    void dropErasedEntries();
    void eraseEntry(std::map<std::string, Entry, KeyLess>::iterator entry);
    Vstl::ErrorStatus detachEntry(std::map<std::string, Entry, KeyLess>::iterator entry);

    std::map<std::string, Entry, KeyLess> byKey_;
    std::unordered_map<PxDbObjectId, std::string> keyOf_;
    std::uint64_t nextOrder_ = 0;
    bool treatElementsAsHard_ = false;
};

class PxDbDictionaryIterator : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbDictionaryIterator)

    PxDbDictionaryIterator(const PxDbDictionary* dictionary, PxDbDictionary::IteratorType type);

    const char* name() const;
    PxDbObjectId objectId() const;
    Vstl::ErrorStatus getObject(PxDbObject*& object, PxDb::OpenMode mode) const;
    bool done() const { return position_ >= entries_.size(); }
    bool next();
    bool setPosition(PxDbObjectId id);

private:
    std::vector<PxDbDictionary::Entry> entries_;
    std::size_t position_ = 0;
};

// A dictionary whose default entry is named by id (plot style names).
class PxDbDictionaryWithDefault : public PxDbDictionary {
    PXRX_DECLARE_MEMBERS(PxDbDictionaryWithDefault)

    PxDbObjectId defaultId() const;
    // The id must be an entry of the dictionary (or null).
    Vstl::ErrorStatus setDefaultId(const PxDbObjectId& id);

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;

private:
    PxDbObjectId default_;
};
