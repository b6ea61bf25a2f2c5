// One clone operation in progress on an id mapping: from its first clone to the end of its
// translation phase (or its abort). It watches the destination database, so that an abort
// can take every new object out again and give every object it changed its state back, and
// it runs the translation phase that rewrites the clones' ids through the mapping.
#pragma once

#include "PxDb.h"
#include "PxDbIdMapping.h"
#include "PxDbObjectId.h"
#include "PxStatus.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <unordered_set>
#include <vector>

class PxDbBlockTableRecord;
class PxDbDatabase;
class PxDbObject;

class __attribute__((visibility("hidden"))) PxDbIdMapping::Session {
public:
    // deepClone: the destination is the source database (or, for a clone that a deep clone
    // makes into another database, the owner's database); wblock: another database whose
    // records and dictionaries are merged by name.
    enum class Kind { kDeepClone, kWblockClone };

    // The session of the mapping, starting one when there is none. Null when the mapping
    // has a session of another kind or other databases.
    static Session* begin(PxDbIdMapping& map, PxDbDatabase* origin, PxDbDatabase* destination,
                          Kind kind, bool& started);
    static Session* of(const PxDbIdMapping& map);
    // Ends the mapping's session (after its translation or its abort).
    static void end(PxDbIdMapping& map);

    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    Kind kind() const { return kind_; }
    PxDbDatabase* origin() const { return origin_; }
    PxDbDatabase* destination() const { return destination_; }
    PxDbIdMapping& map() const { return map_; }

    // Makes room for about count more clones (a large operation then grows its tables once).
    void expect(std::size_t count);
    // The owner a clone was made for; the translation phase gives it back to the clone.
    // A null owner asks the translation to translate the clone's own owner id.
    void recordOwner(PxDbObjectId clone, PxDbObjectId owner);
    // A record or entry the operation wrote over: translated with the clones.
    void recordOverwritten(PxDbObjectId id);
    // True for objects the operation added to the destination.
    bool isNew(PxDbObjectId id) const { return appendedSet_.contains(id); }

    // Rewrites the ids of every clone whose ids are in flux; clones whose owner cannot be
    // found are erased.
    Vstl::ErrorStatus translate();
    // Takes out every object the operation added and gives every object it changed its
    // previous state.
    void abort();

    // The translation of one id filed by a clone.
    PxDbObjectId translateId(PxDbObjectId id, PxDb::ObjectIdKind kind) const;

    // Host use from the destination's reactor.
    void noteAppended(const PxDbObject* object);
    void noteOpenedForModify(const PxDbObject* object);

private:
    class Watcher;
    struct Saved {
        std::vector<std::uint8_t> fields;
        bool erased = false;
        // For a block: its fields without its entities, and how many entities it had.
        std::optional<std::size_t> entityCount;
    };

    Session(PxDbIdMapping& map, PxDbDatabase* origin, PxDbDatabase* destination, Kind kind);
    Vstl::ErrorStatus translateObject(PxDbObjectId id);
    void restoreSaved();
    static void dropEntitiesAfter(PxDbBlockTableRecord& block, std::size_t count);
    void removeAppended();

    PxDbIdMapping& map_;
    PxDbDatabase* origin_;
    PxDbDatabase* destination_;
    Kind kind_;
    std::unique_ptr<Watcher> watcher_;
    std::vector<PxDbObjectId> appended_;
    std::unordered_set<PxDbObjectId> appendedSet_;
    std::vector<PxDbObjectId> overwritten_;
    std::unordered_map<PxDbObjectId, PxDbObjectId> owners_;
    std::unordered_map<PxDbObjectId, Saved> saved_;
    std::vector<PxDbObjectId> savedOrder_;
};

// The name the host's own code knows it by.
using VstlCloneSession = PxDbIdMapping::Session;
