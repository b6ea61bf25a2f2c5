/*
 * Looks for damage in a database and returns a list of findings, each with a text and, where a
 * repair exists, a function that carries it out. The audit itself changes nothing: repairs run
 * when a caller invokes those functions. Each resident object is first filed into memory to
 * collect the ids it refers to, and from these a map of which object holds which is built. The
 * checks of owners, pointers, names, keys and field values then run on live objects with that map
 * complete. Repairs open their object by id when they run, so they carry ids and not open objects.
 */
#include "db/VstlDbAudit.h"

#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxDbSymbolTableRecord.h"
#include "PxRxClass.h"
#include "base/VstlText.h"
#include "db/VstlDbMemoryFiler.h"
#include "db/VstlFieldCheck.h"

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <unordered_map>

namespace {

// Ownership ids are treated as the entries an object holds, pointer ids as mere references. Hard
// and soft are not distinguished.
enum class ReferenceKind { kOwnership, kPointer };

struct Reference {
    ReferenceKind kind;
    PxDbObjectId id;
};

// Files an object's fields and keeps every id among them with its kind. The first id an
// object files is its owner.
class ReferenceRecorder : public VstlDbMemoryFiler {
public:
    // Kept in filing order, which factsOf depends on to find the owner at the front.
    std::vector<Reference> references;

    // The base call still writes the id, so the filed data stays complete; the recorder only
    // listens in.
    Vstl::ErrorStatus writeHardOwnershipId(const PxDbObjectId& id) override {
        keep(ReferenceKind::kOwnership, id);
        return VstlDbMemoryFiler::writeHardOwnershipId(id);
    }
    Vstl::ErrorStatus writeSoftOwnershipId(const PxDbObjectId& id) override {
        keep(ReferenceKind::kOwnership, id);
        return VstlDbMemoryFiler::writeSoftOwnershipId(id);
    }
    Vstl::ErrorStatus writeHardPointerId(const PxDbObjectId& id) override {
        keep(ReferenceKind::kPointer, id);
        return VstlDbMemoryFiler::writeHardPointerId(id);
    }
    Vstl::ErrorStatus writeSoftPointerId(const PxDbObjectId& id) override {
        keep(ReferenceKind::kPointer, id);
        return VstlDbMemoryFiler::writeSoftPointerId(id);
    }

private:
    void keep(ReferenceKind kind, const PxDbObjectId& id) { references.push_back({kind, id}); }
};

enum class IdState { kNull, kMissing, kErased, kLive };

// An id that has a stub but no object is missing. An object that is erased or unappended counts as
// erased, though it can still be read.
IdState stateOf(PxDbObjectId id) {
    if (id.isNull())
        return IdState::kNull;
    const PxDbStub* stub = id.stub();
    if (stub->object == nullptr)
        return IdState::kMissing;
    return stub->erased || stub->unappended ? IdState::kErased : IdState::kLive;
}

// Null is not bad: it is a reference deliberately left empty, and also what a removed pointer
// becomes.
bool isBad(PxDbObjectId id) {
    const IdState state = stateOf(id);
    return state == IdState::kMissing || state == IdState::kErased;
}

// Reads recorded fields back with every pointer to an erased or missing object made null
// (the owner, filed first, is read as it stands).
class PointerMender : public VstlDbMemoryFiler {
public:
    explicit PointerMender(std::vector<std::uint8_t> bytes)
        : VstlDbMemoryFiler(PxDb::kCopyFiler, std::move(bytes)) {}

    // The id is read as usual, since the fields after it depend on the position, and then counted.
    // Ownership ids are never made null.
    Vstl::ErrorStatus readHardOwnershipId(PxDbObjectId* id) override {
        const Vstl::ErrorStatus es = VstlDbMemoryFiler::readHardOwnershipId(id);
        take(id, false);
        return es;
    }
    Vstl::ErrorStatus readSoftOwnershipId(PxDbObjectId* id) override {
        const Vstl::ErrorStatus es = VstlDbMemoryFiler::readSoftOwnershipId(id);
        take(id, false);
        return es;
    }
    Vstl::ErrorStatus readHardPointerId(PxDbObjectId* id) override {
        const Vstl::ErrorStatus es = VstlDbMemoryFiler::readHardPointerId(id);
        take(id, true);
        return es;
    }
    Vstl::ErrorStatus readSoftPointerId(PxDbObjectId* id) override {
        const Vstl::ErrorStatus es = VstlDbMemoryFiler::readSoftPointerId(id);
        take(id, true);
        return es;
    }

private:
    // The owner is the first id read.
    void take(PxDbObjectId* id, bool pointer) {
        // The counter comes first in the condition so that it advances for each id, whatever its
        // kind. The first id sees 0 and is left alone, which protects the owner.
        if (ids_++ > 0 && pointer && isBad(*id))
            id->setNull();
    }
    int ids_ = 0;
};

// Upper-case hexadecimal, so a handle of 44 reads "2C". The id must not be null, as its stub is
// used.
std::string handleText(PxDbObjectId id) {
    return vstlFormat("%llX", static_cast<unsigned long long>(id.stub()->handle.value()));
}

std::string className(PxDbObjectId id) {
    const PxDbObject* object = id.isNull() ? nullptr : id.stub()->object;
    return object != nullptr ? object->isA()->name() : "missing";
}

std::string describe(PxDbObjectId id) {
    return vstlObjectDescription(id.stub()->handle.value(), className(id).c_str());
}

// What an id names, as a finding says it: "erased object 2C (PxDbLayerTableRecord)".
std::string referenceText(PxDbObjectId id) {
    // Meant for ids that isBad accepts: whatever is not missing is described as erased.
    if (stateOf(id) == IdState::kMissing)
        return "missing object " + handleText(id);
    return "erased object " + handleText(id) + " (" + className(id) + ")";
}

// Each text continues a finding about the object, so checkOwner can add its own ending. The null
// case is dealt with before handleText would need a stub.
std::string ownerText(PxDbObjectId owner) {
    switch (stateOf(owner)) {
    case IdState::kNull:
        return "has no owner";
    case IdState::kMissing:
        return "its owner " + handleText(owner) + " is missing";
    case IdState::kErased:
        return "its owner " + handleText(owner) + " is erased";
    case IdState::kLive:
        break;
    }
    return "its owner is " + handleText(owner) + " (" + className(owner) + ")";
}

// Opens the object for write and applies the change; false when either fails.
template <typename T> bool changeObject(PxDbObjectId id, const std::function<bool(T*)>& change) {
    T* object = nullptr;
    if (pxdbOpenObject(object, id, PxDb::kForWrite) != Vstl::eOk)
        return false;
    const bool changed = change(object);
    // Closed whether or not the change worked, so a failed repair does not leave the object open.
    object->close();
    return changed;
}

bool eraseObject(PxDbObjectId id) {
    return changeObject<PxDbObject>(id, [](PxDbObject* o) { return o->erase() == Vstl::eOk; });
}

bool setOwner(PxDbObjectId id, PxDbObjectId owner) {
    return changeObject<PxDbObject>(
        id, [owner](PxDbObject* o) { return o->setOwnerId(owner) == Vstl::eOk; });
}

// Files the object to memory and reads it back through PointerMender, which clears all bad
// pointers in one pass. When an object has several such findings, the first repair does the work
// and the others find nothing left to clear.
bool dropPointers(PxDbObjectId id) {
    return changeObject<PxDbObject>(id, [](PxDbObject* object) {
        VstlDbMemoryFiler out;
        object->dwgOutFields(&out);
        PointerMender in(out.takeBytes());
        object->dwgInFields(&in);
        return in.filerStatus() == Vstl::eOk;
    });
}

// What the audit remembers of an object, so that it is filed once for the checks of entries,
// owner, pointers and names.
struct ObjectFacts {
    PxDbObjectId id;
    PxDbObjectId owner;
    std::vector<Reference> references; // without the owner
};

// The object must be resident, since it is used without a test. Its erased state does not matter.
ObjectFacts factsOf(PxDbObjectId id) {
    ReferenceRecorder recorder;
    const PxDbObject* object = id.stub()->object;
    object->dwgOutFields(&recorder);
    ObjectFacts facts{id, object->ownerId(), std::move(recorder.references)};
    // The first recorded id is the owner, already kept in its own member. Left in, it would be
    // checked as if it were an ordinary reference.
    if (!facts.references.empty())
        facts.references.erase(facts.references.begin());
    return facts;
}

class Auditor {
public:
    Auditor(PxDbDatabase* database, std::vector<VstlAuditFinding>& findings)
        : database_(database), findings_(findings) {}

    void run(const std::vector<PxDbObjectId>& ids) {
        // Erased objects hold their entries too: the entities of an erased block are not
        // strays.
        for (PxDbObjectId id : ids)
            objects_.push_back(factsOf(id));
        // All holders must be known before the first check, because the holder of an object may
        // come later in the list than the object.
        for (const ObjectFacts& facts : objects_)
            noteEntries(facts);
        for (const ObjectFacts& facts : objects_) {
            // Erased objects, and those held by an erased one, get no findings of their own. They
            // were still needed above to show who holds what.
            if (stateOf(facts.id) != IdState::kLive || isHeldByErased(facts.id))
                continue;
            checkOwner(facts);
            checkPointers(facts);
            checkNames(facts);
            checkKeys(facts.id);
            checkDomains(facts.id);
        }
    }

private:
    // Wraps the fix to fit the signature of a finding, whose text argument is used just by the
    // duplicate handle repair. A null fix leaves the function empty: the problem is reported
    // without a repair. Fixes must not capture this, as the Auditor is gone once the audit
    // returns.
    void add(PxDbObjectId id, std::string problem, std::string mend, std::function<bool()> fix) {
        std::function<bool(std::string&)> mending;
        if (fix)
            mending = [fix](std::string&) { return fix(); };
        findings_.push_back({describe(id), std::move(problem), std::move(mend), mending});
    }

    // The objects each one holds as its entries; an entry that is not there is a finding.
    void noteEntries(const ObjectFacts& facts) {
        for (const Reference& reference : facts.references) {
            if (reference.kind != ReferenceKind::kOwnership || reference.id.isNull())
                continue;
            if (stateOf(reference.id) == IdState::kMissing) {
                // A missing entry of an erased holder is not worth a finding. In both cases it is
                // not recorded, since there is no object to check.
                if (stateOf(facts.id) == IdState::kLive)
                    missingEntry(facts.id, reference.id);
                continue;
            }
            // emplace keeps the first holder when two objects hold the same entry, so the owner is
            // compared with that one.
            holders_.emplace(reference.id, facts.id);
        }
    }

    // A block's entry is taken out of its list directly and a dictionary's through remove. Other
    // holders have no repair here, so their finding has an empty mend text.
    void missingEntry(PxDbObjectId holder, PxDbObjectId entry) {
        const std::string problem = "its entry " + handleText(entry) + " is missing";
        if (PxDbBlockTableRecord::cast(holder.stub()->object) != nullptr)
            add(holder, problem, "the entry is removed",
                [holder, entry] { return VstlDbAudit::dropBlockEntryOf(holder, entry); });
        else if (PxDbDictionary::cast(holder.stub()->object) != nullptr)
            add(holder, problem, "the entry is removed", [holder, entry] {
                return changeObject<PxDbDictionary>(
                    holder, [entry](PxDbDictionary* d) { return d->remove(entry) == Vstl::eOk; });
            });
        else
            add(holder, problem, "", nullptr);
    }

    PxDbObjectId holderOf(PxDbObjectId id) const {
        auto found = holders_.find(id);
        return found == holders_.end() ? PxDbObjectId::kNull : found->second;
    }

    // True only for an object that has a holder; one without is left to checkOwner.
    bool isHeldByErased(PxDbObjectId id) const {
        const PxDbObjectId holder = holderOf(id);
        return !holder.isNull() && stateOf(holder) != IdState::kLive;
    }

    // The named objects dictionary and the nine symbol tables may have no owner. checkOwner would
    // otherwise propose to erase them.
    bool isRoot(PxDbObjectId id) const {
        if (id == database_->namedObjectsDictionaryId())
            return true;
        const PxDbObjectId tables[] = {
            database_->blockTableId(),    database_->layerTableId(),  database_->textStyleTableId(),
            database_->linetypeTableId(), database_->viewTableId(),   database_->UCSTableId(),
            database_->viewportTableId(), database_->regAppTableId(), database_->dimStyleTableId()};
        return std::find(std::begin(tables), std::end(tables), id) != std::end(tables);
    }

    // The holder counts for more than the owner id. If an object names 1F as its owner but
    // dictionary 2C holds it, the owner is set to 2C. Only when nothing holds the object does its
    // owner id decide what happens.
    void checkOwner(const ObjectFacts& facts) {
        const PxDbObjectId id = facts.id;
        const PxDbObjectId owner = facts.owner;
        const PxDbObjectId holder = holderOf(id);
        if (!holder.isNull()) {
            if (owner != holder)
                add(id,
                    ownerText(owner) + " but " + handleText(holder) + " (" + className(holder) +
                        ") holds it",
                    "the owner is set to " + handleText(holder),
                    [id, holder] { return setOwner(id, holder); });
            return;
        }
        if (owner.isNull() && isRoot(id))
            return;
        // Neither a holder nor a live owner is left to attach the object to, so erasing is the
        // remaining repair.
        if (stateOf(owner) != IdState::kLive) {
            add(id, ownerText(owner) + " and nothing holds it", "erased",
                [id] { return eraseObject(id); });
            return;
        }
        // The owner is live but does not list the object. An entity can simply be added to its
        // block again; any other object would need a key or name to be entered under, and is
        // erased.
        const bool entityOfBlock = PxDbBlockTableRecord::cast(owner.stub()->object) != nullptr &&
                                   PxDbEntity::cast(id.stub()->object) != nullptr;
        const std::string problem = "its owner " + handleText(owner) + " does not hold it";
        if (entityOfBlock)
            add(id, problem, "appended to its owner again",
                [owner, id] { return VstlDbAudit::appendToBlockOf(owner, id); });
        else
            add(id, problem, "erased", [id] { return eraseObject(id); });
    }

    void checkPointers(const ObjectFacts& facts) {
        const PxDbObject* object = facts.id.stub()->object;
        const auto* entity = PxDbEntity::cast(object);
        const auto* reference = PxDbBlockReference::cast(object);
        const PxDbObjectId id = facts.id;
        for (const Reference& pointer : facts.references) {
            if (pointer.kind != ReferenceKind::kPointer || !isBad(pointer.id))
                continue;
            const std::string problem = "refers to " + referenceText(pointer.id);
            // A local copy for the lambdas to capture. Using database_ in them would capture this,
            // which does not outlive the audit.
            PxDbDatabase* database = database_;
            // The bad id is compared with the entity's known fields to choose the repair. Layer
            // and linetype have a default to fall back on, a block reference is erased when its
            // block is gone, and any other pointer is made null.
            if (entity != nullptr && pointer.id == entity->layerId())
                add(id, problem, "put on layer \"0\"", [id, database] {
                    return changeObject<PxDbEntity>(id, [database](PxDbEntity* e) {
                        return e->setLayer(database->layerZero()) == Vstl::eOk;
                    });
                });
            else if (entity != nullptr && pointer.id == entity->linetypeId())
                add(id, problem, "given the linetype ByLayer", [id, database] {
                    return changeObject<PxDbEntity>(id, [database](PxDbEntity* e) {
                        return e->setLinetype(database->byLayerLinetype()) == Vstl::eOk;
                    });
                });
            else if (reference != nullptr && pointer.id == reference->blockTableRecord())
                add(id, problem, "erased", [id] { return eraseObject(id); });
            else
                add(id, problem, "the reference is removed", [id] { return dropPointers(id); });
        }
    }

    // A table whose records share a name (letter case aside): each later one is renamed.
    void checkNames(const ObjectFacts& facts) {
        if (PxDbSymbolTable::cast(facts.id.stub()->object) == nullptr)
            return;
        std::map<std::string, PxDbObjectId> first;
        for (const Reference& entry : facts.references) {
            // Erased records are passed over, so a live record may share its name with an erased
            // one.
            if (entry.kind != ReferenceKind::kOwnership || stateOf(entry.id) != IdState::kLive)
                continue;
            const auto* record = PxDbSymbolTableRecord::cast(entry.id.stub()->object);
            if (record == nullptr)
                continue;
            const std::string name = record->name();
            // The upper-case name is the key, so "Walls" and "WALLS" collide. The record filed
            // first keeps its name and the second becomes "WALLS$1".
            auto [found, isNew] = first.emplace(vstlToUpper(name), entry.id);
            if (isNew)
                continue;
            const std::string newName = freeName(facts.id, name);
            const PxDbObjectId id = entry.id;
            add(id, "its name \"" + name + "\" is also the name of " + describe(found->second),
                "renamed \"" + newName + "\"", [id, newName] {
                    return changeObject<PxDbSymbolTableRecord>(id, [&newName](auto* r) {
                        return r->setName(newName.c_str()) == Vstl::eOk;
                    });
                });
            // The rename has not happened yet, so the table does not know the new name. Noting it
            // here makes a third record, "walls", skip $1 and become "walls$2".
            taken_.push_back(vstlToUpper(newName));
        }
    }

    // A dictionary finds each entry under its key and gives each entry's key back.
    void checkKeys(PxDbObjectId id) {
        const auto* dictionary = PxDbDictionary::cast(id.stub()->object);
        if (dictionary == nullptr)
            return;
        // The caller owns the iterator. Both directions are tested for each entry: its key must
        // lead to its id, and its id must give back the same key.
        std::unique_ptr<PxDbDictionaryIterator> entry(dictionary->newIterator());
        for (; entry != nullptr && !entry->done(); entry->next()) {
            PxDbObjectId found;
            CString key;
            const bool foundByKey =
                dictionary->getAt(entry->name(), found) == Vstl::eOk && found == entry->objectId();
            const bool keyOfEntry = dictionary->nameAt(entry->objectId(), key) == Vstl::eOk &&
                                    key == CString(entry->name());
            if (!foundByKey || !keyOfEntry)
                add(id, std::string("its entry \"") + entry->name() + "\" is not found by its key",
                    "", nullptr);
        }
    }

    // Tries name$1, name$2 and so on until one is neither in the table nor promised to another
    // record. taken_ is shared by all tables, so a number may be skipped without need.
    std::string freeName(PxDbObjectId tableId, const std::string& name) const {
        const auto* table = PxDbSymbolTable::cast(tableId.stub()->object);
        for (int n = 1;; ++n) {
            const std::string candidate = name + "$" + std::to_string(n);
            const bool taken =
                std::find(taken_.begin(), taken_.end(), vstlToUpper(candidate)) != taken_.end();
            if (!taken && !table->has(candidate.c_str()))
                return candidate;
        }
    }

    // Reads the object's fields into a new object of its class under a repairing check: every
    // value refused there is one the object holds outside its field's domain.
    void checkDomains(PxDbObjectId id) {
        const PxDbObject* object = id.stub()->object;
        std::unique_ptr<PxRxObject> made(object->isA()->create());
        auto* copy = PxDbObject::cast(made.get());
        // A class that yields no PxDbObject cannot be tried out this way, so its objects are not
        // checked here.
        if (copy == nullptr)
            return;
        VstlDbMemoryFiler out;
        object->dwgOutFields(&out);
        // The check is not handed to the filer or the copy, so it has to exist before dwgInFields
        // runs in order to gather the problems of that read.
        VstlFieldCheck check(true);
        VstlDbMemoryFiler in(PxDb::kCopyFiler, out.takeBytes());
        copy->dwgInFields(&in);
        if (check.problems().empty()) {
            // A number that is not finite where no domain is checked: such an object is left
            // out, as reading it would.
            if (vstlFilesNonFiniteNumber(object))
                add(id, "holds a number that is not finite", "erased",
                    [id] { return eraseObject(id); });
            return;
        }
        // Every finding of the object mends it the same way: it takes the copy's fields.
        std::shared_ptr<PxRxObject> mended(made.release());
        // One finding for each refused value, all sharing the same repaired copy. The shared
        // pointer keeps the copy alive as long as a finding still needs it.
        for (const VstlFieldCheck::Problem& problem : check.problems())
            add(id, problem.field + " " + problem.value + " is out of range", "the default is kept",
                [id, mended] {
                    return changeObject<PxDbObject>(id, [&mended](PxDbObject* target) {
                        VstlDbMemoryFiler fields;
                        PxDbObject::cast(mended.get())->dwgOutFields(&fields);
                        // Writing leaves the position at the end, so the filer goes back to the
                        // start before target reads from it. target takes all fields of the copy,
                        // not just the refused one.
                        fields.rewind();
                        return target->dwgInFields(&fields) == Vstl::eOk;
                    });
                });
    }

    PxDbDatabase* database_;
    // The caller's list, which the Auditor only appends to.
    std::vector<VstlAuditFinding>& findings_;
    std::vector<ObjectFacts> objects_;
    // Leads from an entry to the object that holds it, filled by noteEntries.
    std::unordered_map<PxDbObjectId, PxDbObjectId> holders_;
    // New names already promised by findings, in upper case, as checkNames compares them.
    std::vector<std::string> taken_;
};

} // namespace

// A null database gives an empty list. Handles are examined first, then the objects themselves.
std::vector<VstlAuditFinding> VstlDbAudit::audit(PxDbDatabase* database) {
    std::vector<VstlAuditFinding> findings;
    if (database == nullptr)
        return findings;
    findDuplicateHandles(database, findings);
    PxArray<PxDbObjectId> resident;
    database->getObjectIds(resident);
    std::vector<PxDbObjectId> ids(resident.begin(), resident.end());
    Auditor(database, findings).run(ids);
    return findings;
}

// Two stubs under one handle: the later one gets a new handle.
void VstlDbAudit::findDuplicateHandles(PxDbDatabase* database,
                                       std::vector<VstlAuditFinding>& findings) {
    std::unordered_map<PxDbHandle, PxDbStub*> first;
    for (PxDbStub& stub : database->stubs_) {
        // A stub without an object has nothing to keep, so it neither claims the handle nor counts
        // as a duplicate.
        if (stub.object == nullptr)
            continue;
        // The first stub stays in the map, so a third one under the same handle is also paired
        // with the first.
        auto [found, isNew] = first.emplace(stub.handle, &stub);
        if (isNew)
            continue;
        const PxDbObjectId id(&stub);
        PxDbStub* duplicate = &stub;
        PxDbStub* keeper = found->second;
        const std::string earlier = className(PxDbObjectId(found->second));
        // The mend text is empty at first because the new handle is not known until the repair
        // takes it from the database; the repair then fills the text in. The function keeps
        // pointers to both stubs, so the database must outlive the finding.
        findings.push_back({describe(id), "its handle is also the handle of a " + earlier, "",
                            [database, duplicate, keeper](std::string& mend) {
                                giveNewHandle(database, duplicate, keeper);
                                mend =
                                    "given the new handle " + handleText(PxDbObjectId(duplicate));
                                return true;
                            }});
    }
}

bool VstlDbAudit::giveNewHandle(PxDbDatabase* database, PxDbStub* stub, PxDbStub* keeper) {
    // No other handle leads to the stub any more: the one it had before it was damaged, say.
    database->handles_.eraseStub(stub);
    // The shared handle may have led to the duplicate until now, so it is pointed at the keeper
    // before the duplicate gets its new one.
    database->handles_.assign(keeper->handle, keeper);
    stub->handle = database->handseed_;
    database->handles_.assign(stub->handle, stub);
    // The seed is the next unused handle and must move on, or the next object would receive the
    // same one. With a seed of 5A, the stub takes 5A and the seed becomes 5B.
    database->handseed_ = PxDbHandle(stub->handle.value() + 1);
    return true;
}

// Edits the block's entity list directly, since there is no object left to erase. All occurrences
// of the entry go, and a list without it is still a success.
bool VstlDbAudit::dropBlockEntryOf(PxDbObjectId block, PxDbObjectId entry) {
    return changeObject<PxDbBlockTableRecord>(block, [entry](PxDbBlockTableRecord* record) {
        auto& entities = PxDbBlockTableRecord::Access::entities(*record);
        entities.erase(std::remove(entities.begin(), entities.end(), entry), entities.end());
        return true;
    });
}

// Adds the id at the end of the block's list and leaves the owner alone: checkOwner proposes this
// only when the entity already names the block as its owner.
bool VstlDbAudit::appendToBlockOf(PxDbObjectId block, PxDbObjectId entity) {
    return changeObject<PxDbBlockTableRecord>(block, [entity](PxDbBlockTableRecord* record) {
        PxDbBlockTableRecord::Access::entities(*record).push_back(entity);
        return true;
    });
}
