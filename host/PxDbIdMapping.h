// The id mapping of a clone operation: for every source object met, the id of its clone (or
// of the object it stands for in the destination), with flags telling how it got there. The
// mapping also knows the operation's databases, its deep-clone context and its handling of
// records that already exist in the destination.
#pragma once

#include "PxDb.h"
#include "PxDbObjectId.h"
#include "PxRxObject.h"

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

class PxDbDatabase;

// One (source id, destination id) pair of a mapping.
class PxDbIdPair {
public:
    PxDbIdPair() = default;
    // isOwnerXlated defaults to true as for most pairs; the owner of a clone made with a
    // given owner needs no translation.
    PxDbIdPair(PxDbObjectId key, PxDbObjectId value, bool isCloned, bool isPrimary = false,
               bool isOwnerXlated = true)
        : key_(key), value_(value), isCloned_(isCloned), isPrimary_(isPrimary),
          isOwnerXlated_(isOwnerXlated) {}

    PxDbObjectId key() const { return key_; }
    PxDbObjectId value() const { return value_; }
    // True when the value is a clone made by this operation (false when it stands for an
    // object that was already there, such as a record kept under kDrcIgnore).
    bool isCloned() const { return isCloned_; }
    // True for the objects the operation was asked to clone (not the ones that followed).
    bool isPrimary() const { return isPrimary_; }
    // True once the clone's owner id refers to its destination owner.
    bool isOwnerXlated() const { return isOwnerXlated_; }

    void setKey(PxDbObjectId key) { key_ = key; }
    void setValue(PxDbObjectId value) { value_ = value; }
    void setIsCloned(bool isCloned) { isCloned_ = isCloned; }
    void setIsPrimary(bool isPrimary) { isPrimary_ = isPrimary; }
    void setIsOwnerXlated(bool isOwnerXlated) { isOwnerXlated_ = isOwnerXlated; }

private:
    PxDbObjectId key_;
    PxDbObjectId value_;
    bool isCloned_ = false;
    bool isPrimary_ = false;
    bool isOwnerXlated_ = true;
};

class PxDbIdMapping : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbIdMapping)

    PxDbIdMapping();
    ~PxDbIdMapping() override;
    PxDbIdMapping(const PxDbIdMapping&) = delete;
    PxDbIdMapping& operator=(const PxDbIdMapping&) = delete;

    // Adds the pair, or replaces the pair with the same key. eNullObjectId for a null key.
    virtual Vstl::ErrorStatus assign(const PxDbIdPair& pair);
    // Looks up pair.key() and fills in the rest of the pair; false when the key is unmapped.
    virtual bool compute(PxDbIdPair& pair) const;
    // Replaces the pair with pair.key(); false when the key is unmapped.
    virtual bool change(const PxDbIdPair& pair);
    // Forgets the pair of the key; false when the key is unmapped.
    virtual bool del(PxDbObjectId key);

    // The databases: eNullObjectPointer when not set.
    Vstl::ErrorStatus destDb(PxDbDatabase*& database) const;
    Vstl::ErrorStatus setDestDb(PxDbDatabase* database);
    Vstl::ErrorStatus origDb(PxDbDatabase*& database) const;

    PxDb::DeepCloneType deepCloneContext() const { return context_; }
    PxDb::DuplicateRecordCloning duplicateRecordCloning() const { return drc_; }

    // Pairs in the mapping now.
    int numPairs() const { return static_cast<int>(index_.size()); }

    // Host use: the clone operations set these when they start with a mapping. A host
    // command that clones for a purpose of its own (copy, block, explode, binding an xref)
    // sets the context before deepCloneObjects or wblockCloneObjects, which otherwise clone in
    // the kDcObjects and kDcWblkObjects contexts.
    void setOrigDb(PxDbDatabase* database) { origDb_ = database; }
    void setDeepCloneContext(PxDb::DeepCloneType context) {
        context_ = context;
        contextChosen_ = true;
    }
    bool isDeepCloneContextChosen() const { return contextChosen_; }
    void setDuplicateRecordCloning(PxDb::DuplicateRecordCloning drc) { drc_ = drc; }
    // Host use: the clone operation in progress on a mapping, defined inside the host.
    class Session;

private:
    friend class PxDbIdMappingIter;

    struct Slot {
        PxDbIdPair pair;
        bool live = false;
    };

    // Pairs in the order they were first assigned; deleted pairs leave a dead slot so that
    // iterators stay valid.
    std::vector<Slot> slots_;
    std::unordered_map<PxDbObjectId, std::size_t> index_;
    PxDbDatabase* origDb_ = nullptr;
    PxDbDatabase* destDb_ = nullptr;
    PxDb::DeepCloneType context_ = PxDb::kDcCopy;
    bool contextChosen_ = false;
    PxDb::DuplicateRecordCloning drc_ = PxDb::kDrcNotApplicable;
    // The clone operation in progress on this mapping (kept between deferred clones).
    std::unique_ptr<Session> session_;
};

// Walks the pairs of a mapping in the order they were added. Pairs added while walking are
// met later in the same walk.
class PxDbIdMappingIter : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbIdMappingIter)

    explicit PxDbIdMappingIter(const PxDbIdMapping& map);
    ~PxDbIdMappingIter() override;

    virtual Vstl::ErrorStatus iterateOn(const PxDbIdMapping& map);
    virtual void start();
    // The current pair; false when the walk is done.
    virtual bool getMap(PxDbIdPair& pair);
    virtual bool next();
    virtual bool done();

private:
    void skipDead();

    const PxDbIdMapping* map_;
    std::size_t position_ = 0;
};
