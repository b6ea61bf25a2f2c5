#include "clone/VstlCloneProcedure.h"

#include "db/VstlXrefLinks.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDeepCloneFiler.h"
#include "PxDbDictionary.h"
#include "PxDbEntity.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "clone/VstlCloneSession.h"
#include "clone/VstlWriteAccess.h"
#include "db/VstlDbObjectState.h"

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <strings.h>
#include <vector>

namespace {

using Choice = VstlCloneProcedure::Choice;
using Placement = VstlCloneProcedure::Placement;

// Makes an empty object of the source's run-time class; no field is copied yet. The result is null
// when the class creates nothing or creates something that is not a database object, which is then
// deleted here.
PxDbObject* newObjectLike(const PxDbObject* source) {
    const PxRxClass* rxClass = source->isA();
    PxRxObject* made = rxClass != nullptr ? rxClass->create() : nullptr;
    PxDbObject* object = PxDbObject::cast(made);
    if (object == nullptr)
        delete made;
    return object;
}

// Where a clone goes and what it is called there.
struct Target {
    // Null means that no owner is known: attachTo then adds the copy to the destination database
    // alone.
    PxDbObject* owner = nullptr;
    // For records and dictionary entries: the name the clone gets.
    std::string name;
    // Without this flag a dictionary owner gets no entry for the copy, and fileIn leaves the name
    // that was filed in.
    bool named = false;
};

// The records every drawing has, met by name in every destination.
bool isStandardRecord(const PxDbDatabase* db, PxDbObjectId id) {
    // Compared by id and not by name, so a record merely called like one of these six does not
    // count.
    const PxDbObjectId standard[] = {db->layerZero(),       db->byLayerLinetype(),
                                     db->byBlockLinetype(), db->continuousLinetype(),
                                     db->modelSpaceId(),    db->paperSpaceId()};
    for (const PxDbObjectId& kept : standard) {
        if (id == kept)
            return true;
    }
    return false;
}

// "*U3" becomes "*U<n>" with the first number the table does not hold.
std::string uniqueAnonymousName(const PxDbSymbolTable* table, const std::string& name) {
    // The stem keeps at least two characters. With *U1 and *U3 in the table, *U3 is cut to *U, *U1
    // is found taken, and *U2 is returned.
    std::string stem = name;
    while (stem.size() > 2 && std::isdigit(static_cast<unsigned char>(stem.back())))
        stem.pop_back();
    for (int count = 1;; ++count) {
        const std::string candidate = stem + std::to_string(count);
        if (table->findRecord(candidate.c_str(), true).isNull())
            return candidate;
    }
}

// Gives the copy its place by the kind of owner: blocks take only entities, tables only records,
// and a named target becomes a dictionary entry. An unnamed copy for a dictionary falls through to
// the last branch, which makes it owned but gives it no key; VstlCloneOperation::placeInDictionary
// adds the entry later. The copy must be attached before it is filed in, since the mapping needs
// its object id.
Vstl::ErrorStatus attachTo(PxDbObject* copy, const Target& target, PxDbDatabase* destination) {
    PxDbObject* owner = target.owner;
    if (owner == nullptr)
        return destination->addPxDbObject(copy);
    if (auto* block = PxDbBlockTableRecord::cast(owner)) {
        auto* entity = PxDbEntity::cast(copy);
        return entity == nullptr ? Vstl::eInvalidOwnerObject : block->appendPxDbEntity(entity);
    }
    if (auto* table = PxDbSymbolTable::cast(owner)) {
        auto* record = PxDbSymbolTableRecord::cast(copy);
        if (record == nullptr)
            return Vstl::eInvalidOwnerObject;
        // The record is still blank here, so it needs its name before the table takes it.
        if (Vstl::ErrorStatus es = record->setName(target.name.c_str()); es != Vstl::eOk)
            return es;
        return table->add(record);
    }
    if (auto* dictionary = PxDbDictionary::cast(owner); dictionary != nullptr && target.named) {
        PxDbObjectId id;
        return dictionary->setAt(target.name.c_str(), copy, id);
    }
    if (owner->database() == nullptr)
        return Vstl::eNotInDatabase;
    if (Vstl::ErrorStatus es = owner->database()->addPxDbObject(copy); es != Vstl::eOk)
        return es;
    VstlDbObjectState::setOwner(copy, owner->objectId());
    return Vstl::eOk;
}

// The clone filer's pass: the source files out, the new object files in.
class CloneRun {
public:
    // The map and the hooks are held by reference and must outlive the run. The filer kind follows
    // wblock, as does the choice between wblockClone and deepClone in followOwned.
    CloneRun(const PxDbObject* source, PxDbIdMapping& map, bool isPrimary, bool wblock,
             const VstlCloneHooks& hooks)
        : source_(source), map_(map), isPrimary_(isPrimary), wblock_(wblock), hooks_(hooks),
          filer_(wblock ? PxDb::kWblockCloneFiler : PxDb::kDeepCloneFiler) {}

    Vstl::ErrorStatus copyInto(const Target& target, PxDbDatabase* destination, PxDbObject*& clone);
    Vstl::ErrorStatus overwrite(PxDbObjectId existingId);
    Vstl::ErrorStatus followOwned(PxDbObject* clone);
    Vstl::ErrorStatus followHardPointers(PxDbDatabase* destination);
    Vstl::ErrorStatus followRegisteredApps(PxDbDatabase* destination);

private:
    void fileIn(PxDbObject* object, PxDbObjectId owner, const Target& target);

    const PxDbObject* source_;
    PxDbIdMapping& map_;
    bool isPrimary_;
    bool wblock_;
    const VstlCloneHooks& hooks_;
    PxDbDeepCloneFiler filer_;
};

// Reading the source's fields also brings in the source's owner and name, so both are set again
// afterwards. The hook runs after that and sees the object with its final owner and name. Last,
// the object is marked as in flux, because the ids it has just read are still those of the source
// until the translation.
void CloneRun::fileIn(PxDbObject* object, PxDbObjectId owner, const Target& target) {
    filer_.rewind();
    object->dwgInFields(&filer_);
    VstlDbObjectState::setOwner(object, owner);
    if (target.named) {
        if (auto* record = PxDbSymbolTableRecord::cast(object))
            record->setName(target.name.c_str());
    }
    if (hooks_.afterFiling)
        hooks_.afterFiling(object);
    object->setPxDbObjectIdsInFlux();
}

// The order matters: file out, create, attach, file in, map. Attaching gives the copy its id and
// owner, and filing in then needs that owner to put it back. The mapping is set last, so a failure
// on the way leaves no pair behind, and clone is set only on success.
Vstl::ErrorStatus CloneRun::copyInto(const Target& target, PxDbDatabase* destination,
                                     PxDbObject*& clone) {
    source_->dwgOutFields(&filer_);
    if (Vstl::ErrorStatus es = filer_.filerStatus(); es != Vstl::eOk)
        return es;
    PxDbObject* copy = newObjectLike(source_);
    if (copy == nullptr)
        return Vstl::eOutOfMemory;
    if (Vstl::ErrorStatus es = attachTo(copy, target, destination); es != Vstl::eOk) {
        // Once persistent, the copy belongs to a database and must not be deleted here, even
        // though attaching it reported an error.
        if (!copy->isPersistent())
            delete copy;
        return es;
    }
    // Read before filing in, which would replace it with the source's owner.
    const PxDbObjectId owner = copy->ownerId();
    fileIn(copy, owner, target);
    // The session gets the owner as it is in the destination. A clone made without a session skips
    // this.
    if (VstlCloneSession* session = VstlCloneSession::of(map_))
        session->recordOwner(copy->objectId(), owner);
    map_.assign(PxDbIdPair(source_->objectId(), copy->objectId(), true, isPrimary_, true));
    clone = copy;
    return Vstl::eOk;
}

// Writes the source's contents into an object the destination already has, which keeps its id and
// owner, so references to it stay valid. The empty Target leaves the filed-in name in place; it is
// the name under which the object was found. The source is filed out first, so a filing error
// leaves the existing object untouched.
Vstl::ErrorStatus CloneRun::overwrite(PxDbObjectId existingId) {
    source_->dwgOutFields(&filer_);
    if (Vstl::ErrorStatus es = filer_.filerStatus(); es != Vstl::eOk)
        return es;
    VstlWriteAccess access(existingId);
    if (access.status() != Vstl::eOk)
        return access.status();
    PxDbObject* existing = access.object();
    existing->assertWriteEnabled();
    // The last moment at which the hook can see the old contents.
    if (hooks_.beforeOverwrite)
        hooks_.beforeOverwrite(existing);
    fileIn(existing, existing->ownerId(), Target{});
    if (VstlCloneSession* session = VstlCloneSession::of(map_))
        session->recordOverwritten(existingId);
    map_.assign(PxDbIdPair(source_->objectId(), existingId, true, isPrimary_, true));
    return followOwned(existing);
}

// Clones what the source owns, with the new clone as owner and never as primary. Ids from another
// database are passed over, and so are mapped ones, which also ends cycles. The first real error
// stops the walk, after both objects of that step are closed.
Vstl::ErrorStatus CloneRun::followOwned(PxDbObject* clone) {
    PxDbObjectId id;
    while (filer_.getNextOwnedObject(id)) {
        if (id.database() != source_->database() || !VstlCloneProcedure::mapped(map_, id).isNull())
            continue;
        PxDbObject* owned = nullptr;
        if (const Vstl::ErrorStatus es = pxdbOpenObject(owned, id, PxDb::kForRead);
            es != Vstl::eOk) {
            // An erased object stays behind; one that cannot be read fails the clone.
            if (es == Vstl::eWasErased)
                continue;
            return es;
        }
        PxDbObject* ownedClone = nullptr;
        const Vstl::ErrorStatus es = wblock_ ? owned->wblockClone(clone, ownedClone, map_, false)
                                             : owned->deepClone(clone, ownedClone, map_, false);
        if (ownedClone != nullptr)
            ownedClone->close();
        owned->close();
        if (es != Vstl::eOk)
            return es;
    }
    return Vstl::eOk;
}

// Differs from followOwned in the owner it passes: the destination database, because a referenced
// object does not belong to the clone. Its wblockClone then has to find the right place itself. A
// layer used by an entity, for example, ends up in the destination's layer table or is matched
// with a record there.
Vstl::ErrorStatus CloneRun::followHardPointers(PxDbDatabase* destination) {
    PxDbObjectId id;
    while (filer_.getNextHardObject(id)) {
        if (id.database() != source_->database() || !VstlCloneProcedure::mapped(map_, id).isNull())
            continue;
        PxDbObject* target = nullptr;
        if (const Vstl::ErrorStatus es = pxdbOpenObject(target, id, PxDb::kForRead);
            es != Vstl::eOk) {
            if (es == Vstl::eWasErased)
                continue;
            return es;
        }
        PxDbObject* targetClone = nullptr;
        const Vstl::ErrorStatus es = target->wblockClone(destination, targetClone, map_, false);
        if (targetClone != nullptr)
            targetClone->close();
        target->close();
        if (es != Vstl::eOk)
            return es;
    }
    return Vstl::eOk;
}

// Xdata names its applications: their records follow into the destination.
Vstl::ErrorStatus CloneRun::followRegisteredApps(PxDbDatabase* destination) {
    // This chain is released below, so once it is not null the way out leads through pxutRelRb.
    PxResBuf* xdata = source_->xData();
    if (xdata == nullptr)
        return Vstl::eOk;
    const auto* apps =
        PxDbSymbolTable::cast(PxDbDatabase::residentObject(source_->database()->regAppTableId()));
    Vstl::ErrorStatus result = Vstl::eOk;
    for (const PxResBuf* item = xdata; item != nullptr && apps != nullptr; item = item->next) {
        // Items of type 1001 carry the application names looked up here; other items are passed
        // over.
        if (item->restype != 1001 || item->resval.string == nullptr)
            continue;
        const PxDbObjectId appId = apps->findRecord(item->resval.string, false);
        if (appId.isNull() || !VstlCloneProcedure::mapped(map_, appId).isNull())
            continue;
        PxDbObject* app = nullptr;
        // An application record that cannot be opened is skipped and does not fail the clone,
        // unlike an unreadable hard reference.
        if (pxdbOpenObject(app, appId, PxDb::kForRead) != Vstl::eOk)
            continue;
        PxDbObject* appClone = nullptr;
        result = app->wblockClone(destination, appClone, map_, false);
        if (appClone != nullptr)
            appClone->close();
        app->close();
        // Leaves the loop and not the method, so that the chain is still released.
        if (result != Vstl::eOk)
            break;
    }
    pxutRelRb(xdata);
    return result;
}

// ---- where a wblock clone goes ------------------------------------------------------------

PxDbObjectId destinationTableFor(const PxDbObject* record, PxDbIdMapping& map,
                                 PxDbDatabase* destination) {
    // The mapping answers first, as when mapContainers has paired the tables. Otherwise the
    // destination table of the same run-time class as the source's table is taken. Null means that
    // the source table is not resident or that no class matches.
    const PxDbObjectId mappedTable = VstlCloneProcedure::mapped(map, record->ownerId());
    if (!mappedTable.isNull())
        return mappedTable;
    const PxDbObject* sourceTable = PxDbDatabase::residentObject(record->ownerId());
    if (sourceTable == nullptr)
        return PxDbObjectId::kNull;
    const PxDbObjectId tables[] = {destination->blockTableId(),     destination->layerTableId(),
                                   destination->textStyleTableId(), destination->linetypeTableId(),
                                   destination->viewTableId(),      destination->UCSTableId(),
                                   destination->viewportTableId(),  destination->regAppTableId(),
                                   destination->dimStyleTableId()};
    for (const PxDbObjectId& id : tables) {
        const PxDbObject* table = PxDbDatabase::residentObject(id);
        if (table != nullptr && table->isA() == sourceTable->isA())
            return id;
    }
    return PxDbObjectId::kNull;
}

// The destination dictionary that stands for a source dictionary: the mapped one, or the
// one under the same names below the named object dictionary (made when missing).
PxDbObjectId destinationDictionaryFor(PxDbObjectId sourceId, PxDbIdMapping& map,
                                      PxDbDatabase* destination, int depth = 0) {
    // Climbs from the source dictionary to the named object dictionary and comes back down in the
    // destination. For B inside A inside the root, the call for B asks for A, A asks for the root,
    // and then A and B are found or made in turn. The depth limit ends a chain of owners that does
    // not reach the root; the result is then null.
    const PxDbObjectId mappedId = VstlCloneProcedure::mapped(map, sourceId);
    if (!mappedId.isNull() || depth > 64)
        return mappedId;
    const PxDbDatabase* origin = sourceId.database();
    if (sourceId == origin->namedObjectsDictionaryId())
        return destination->namedObjectsDictionaryId();
    const auto* source = PxDbDictionary::cast(PxDbDatabase::residentObject(sourceId));
    const auto* parent =
        source ? PxDbDictionary::cast(PxDbDatabase::residentObject(source->ownerId())) : nullptr;
    CString key;
    if (parent == nullptr || parent->nameAt(sourceId, key) != Vstl::eOk)
        return PxDbObjectId::kNull;
    const PxDbObjectId parentId =
        destinationDictionaryFor(parent->objectId(), map, destination, depth + 1);
    VstlWriteAccess access(parentId);
    auto* destinationParent = PxDbDictionary::cast(access.object());
    if (destinationParent == nullptr)
        return PxDbObjectId::kNull;
    PxDbObjectId found;
    if (destinationParent->getAt(key, found) != Vstl::eOk) {
        // The new dictionary starts empty: the source's entries are not copied here, and only the
        // setting for treating elements as hard is carried over.
        auto* made = PxDbDictionary::cast(newObjectLike(source));
        if (made == nullptr || destinationParent->setAt(key, made, found) != Vstl::eOk) {
            delete made;
            return PxDbObjectId::kNull;
        }
        made->setTreatElementsAsHard(source->isTreatElementsAsHard());
        made->close();
    }
    // The key may already be in use for something other than a dictionary; then there is no
    // counterpart.
    if (PxDbDictionary::cast(PxDbDatabase::residentObject(found)) == nullptr)
        return PxDbObjectId::kNull;
    // Later lookups for this dictionary, or for one below it, end at this pair without climbing
    // again.
    map.assign(PxDbIdPair(sourceId, found, false, false, true));
    return found;
}

// The record's place in the destination table: the destination's own record of that name
// (mapped, or written over), or a new record under the chosen name.
Vstl::ErrorStatus wblockRecord(const PxDbSymbolTableRecord* record, PxDbSymbolTable* table,
                               PxDbIdMapping& map, bool isPrimary, PxDbObject*& clone,
                               const VstlCloneHooks& hooks) {
    // Chooses a placement first and acts on it afterwards. A standard record that the destination
    // has is always used as it is, whatever the duplicate rule says. Names starting with an
    // asterisk ignore the rule too: they are kept when free and otherwise get a new number. The
    // remaining names go through chooseName.
    PxDbDatabase* destination = table->database();
    const std::string name = record->name();
    const PxDbObjectId existing = table->findRecord(name.c_str(), false);
    Choice choice{Placement::kNew, name};
    if (isStandardRecord(record->database(), record->objectId()) && !existing.isNull()) {
        choice.placement = Placement::kUseExisting;
    } else if (!name.empty() && name[0] == '*') {
        if (!existing.isNull())
            choice.name = uniqueAnonymousName(table, name);
    } else {
        choice = VstlCloneProcedure::chooseName(
            map.duplicateRecordCloning(), name,
            [table](const std::string& n) { return !table->findRecord(n.c_str(), false).isNull(); },
            VstlCloneProcedure::xrefPrefix(record->database()));
    }
    CloneRun run(record, map, isPrimary, true, hooks);
    switch (choice.placement) {
    // Nothing is copied, so neither the record's references nor its applications are followed. The
    // lookup uses choice.name because unmangling may have changed it: $0$WALL is paired with WALL.
    case Placement::kUseExisting:
        return map.assign(PxDbIdPair(record->objectId(),
                                     table->findRecord(choice.name.c_str(), false), false,
                                     isPrimary, true));
    // No new object is made, so clone stays null although the call succeeds.
    case Placement::kReplaceExisting:
        if (Vstl::ErrorStatus es = run.overwrite(table->findRecord(choice.name.c_str(), false));
            es != Vstl::eOk)
            return es;
        break;
    case Placement::kNew: {
        PxDbObject* copy = nullptr;
        const Target target{table, choice.name, true};
        if (Vstl::ErrorStatus es = run.copyInto(target, destination, copy); es != Vstl::eOk)
            return es;
        // Handed out before the owned objects are followed, so the caller has the clone to close
        // even if that step fails.
        clone = copy;
        if (Vstl::ErrorStatus es = run.followOwned(copy); es != Vstl::eOk)
            return es;
        break;
    }
    }
    if (Vstl::ErrorStatus es = run.followHardPointers(destination); es != Vstl::eOk)
        return es;
    return run.followRegisteredApps(destination);
}

Vstl::ErrorStatus wblockRecordInto(const PxDbSymbolTableRecord* record, PxRxObject* owner,
                                   PxDbIdMapping& map, bool isPrimary, PxDbObject*& clone,
                                   const VstlCloneHooks& hooks) {
    if (auto* table = PxDbSymbolTable::cast(owner))
        return wblockRecord(record, table, map, isPrimary, clone, hooks);
    auto* destination = PxDbDatabase::cast(owner);
    // With the database as owner the table must be found and opened first. If that gives no table,
    // the access error is returned when there is one, and a wrong type otherwise.
    VstlWriteAccess access(destinationTableFor(record, map, destination));
    auto* table = PxDbSymbolTable::cast(access.object());
    if (table == nullptr)
        return access.status() != Vstl::eOk ? access.status() : Vstl::eWrongObjectType;
    return wblockRecord(record, table, map, isPrimary, clone, hooks);
}

// A dictionary entry cloned with the destination database as owner: into the destination's
// dictionary of the same place, under its key chosen by the duplicate-record rule.
Vstl::ErrorStatus placeEntry(const PxDbObject* source, PxDbDatabase* destination,
                             PxDbIdMapping& map, Target& target, bool isPrimary, bool& done) {
    // Leaves target unnamed and returns eOk when the source is no dictionary entry, or when
    // target.owner is not the dictionary that stands for the source's. Otherwise it either pairs
    // the source with an existing entry and sets done, so that the caller makes no copy, or gives
    // target the key to use.
    done = false;
    const auto* sourceOwner = PxDbDictionary::cast(PxDbDatabase::residentObject(source->ownerId()));
    CString key;
    if (sourceOwner == nullptr || sourceOwner->nameAt(source->objectId(), key) != Vstl::eOk)
        return Vstl::eOk;
    const PxDbObjectId dictionaryId =
        destinationDictionaryFor(sourceOwner->objectId(), map, destination);
    auto* dictionary = PxDbDictionary::cast(target.owner);
    if (dictionary == nullptr || dictionary->objectId() != dictionaryId)
        return Vstl::eOk;
    const Choice choice = VstlCloneProcedure::chooseName(
        map.duplicateRecordCloning(), key.GetString(),
        [dictionary](const std::string& n) { return dictionary->has(n.c_str()); },
        VstlCloneProcedure::xrefPrefix(source->database()));
    if (choice.placement == Placement::kUseExisting) {
        PxDbObjectId existing;
        dictionary->getAt(choice.name.c_str(), existing);
        done = true;
        return map.assign(PxDbIdPair(source->objectId(), existing, false, isPrimary, true));
    }
    // A replacing placement comes this way too: the copy is set under the unchanged key.
    target.name = choice.name;
    target.named = true;
    return Vstl::eOk;
}

} // namespace

// Null stands both for an id that is not in the mapping and for one whose value is null; callers
// treat the two alike.
PxDbObjectId VstlCloneProcedure::mapped(const PxDbIdMapping& map, PxDbObjectId key) {
    PxDbIdPair pair(key, PxDbObjectId::kNull, false);
    return map.compute(pair) ? pair.value() : PxDbObjectId::kNull;
}

// Removes one leading mark of a dollar sign, digits and a dollar sign: $0$WALL gives WALL. The
// shortest name that qualifies has four characters, such as $0$A. Only the outermost mark goes, so
// $1$0$A is left as it is, because no dollar sign opens the rest after the first one is used.
std::string VstlCloneProcedure::unmangled(const std::string& name) {
    if (name.size() < 4 || name[0] != '$')
        return name;
    std::size_t end = 1;
    while (end < name.size() && std::isdigit(static_cast<unsigned char>(name[end])))
        ++end;
    // Turns down names without digits, without the second dollar sign or with nothing behind it:
    // in $12$ the end is 3, the last position, so the name stays.
    if (end == 1 || end >= name.size() - 1 || name[end] != '$')
        return name;
    return name.substr(end + 1);
}

std::string VstlCloneProcedure::xrefPrefix(const PxDbDatabase* database) {
    // A drawing shown by an xref block goes by that block's name (the one being bound, when
    // several show it); any other by its file's.
    if (const auto* block =
            PxDbBlockTableRecord::cast(PxDbDatabase::residentObject(vstlXrefBlockFor(database))))
        return block->name();
    const char* fileName = nullptr;
    if (database != nullptr && database->getFilename(fileName) == Vstl::eOk &&
        fileName != nullptr) {
        const std::string stem = std::filesystem::path(fileName).stem().string();
        if (!stem.empty() && pxdbSNValid(stem.c_str(), false))
            return stem;
    }
    return "XREF";
}

// Decides from the rule and the exists callback alone and changes nothing. Both mangling rules
// mangle even a free name: WALL becomes $0$WALL, or plan$0$WALL with the prefix plan. Only the
// replacing rule can ask for an overwrite.
VstlCloneProcedure::Choice
VstlCloneProcedure::chooseName(PxDb::DuplicateRecordCloning drc, const std::string& name,
                               const std::function<bool(const std::string&)>& exists,
                               const std::string& prefix) {
    // Counts up from 0 until a name is free, so with $0$WALL taken the result is $1$WALL.
    auto firstFree = [&](const std::string& before) {
        for (int count = 0;; ++count) {
            std::string candidate = before + "$" + std::to_string(count) + "$" + name;
            if (!exists(candidate))
                return candidate;
        }
    };
    switch (drc) {
    case PxDb::kDrcReplace:
        return {exists(name) ? Placement::kReplaceExisting : Placement::kNew, name};
    case PxDb::kDrcMangleName:
        return {Placement::kNew, firstFree("")};
    case PxDb::kDrcXrefMangleName:
        return {Placement::kNew, firstFree(prefix)};
    case PxDb::kDrcUnmangleName: {
        const std::string plain = unmangled(name);
        // Existence is tested for the plain name, so the caller must look the record up under the
        // returned name.
        return {exists(plain) ? Placement::kUseExisting : Placement::kNew, plain};
    }
    case PxDb::kDrcNotApplicable:
    case PxDb::kDrcIgnore:
        break;
    }
    return {exists(name) ? Placement::kUseExisting : Placement::kNew, name};
}

// The owner must be given, since no place is searched for. An object already mapped returns eOk
// with a null clone. Only owned objects follow the copy; hard references and registered
// applications do not.
Vstl::ErrorStatus VstlCloneProcedure::deepClone(const PxDbObject* source, PxDbObject* owner,
                                                PxDbObject*& clone, PxDbIdMapping& map,
                                                bool isPrimary, const VstlCloneHooks& hooks) {
    clone = nullptr;
    if (owner == nullptr)
        return Vstl::eNullObjectPointer;
    if (!mapped(map, source->objectId()).isNull())
        return Vstl::eOk;
    Target target{owner, {}, false};
    if (const auto* record = PxDbSymbolTableRecord::cast(source)) {
        // attachTo sets this name on the blank record before the table takes it.
        target.name = record->name();
        target.named = true;
    }
    CloneRun run(source, map, isPrimary, false, hooks);
    PxDbObject* copy = nullptr;
    if (Vstl::ErrorStatus es = run.copyInto(target, owner->database(), copy); es != Vstl::eOk)
        return es;
    clone = copy;
    return run.followOwned(copy);
}

// The owner may be an object of the destination or the destination database itself. With the
// database, the place comes from the mapping, from the matching table or from the matching
// dictionary. As in deepClone, eOk with a null clone is possible, here also when an existing
// record or entry is used or written over.
Vstl::ErrorStatus VstlCloneProcedure::wblockClone(const PxDbObject* source, PxRxObject* owner,
                                                  PxDbObject*& clone, PxDbIdMapping& map,
                                                  bool isPrimary, const VstlCloneHooks& hooks) {
    clone = nullptr;
    auto* ownerObject = PxDbObject::cast(owner);
    PxDbDatabase* destination =
        ownerObject != nullptr ? ownerObject->database() : PxDbDatabase::cast(owner);
    if (destination == nullptr)
        return Vstl::eNullObjectPointer;
    if (!mapped(map, source->objectId()).isNull())
        return Vstl::eOk;
    const auto* record = PxDbSymbolTableRecord::cast(source);
    if (record != nullptr && (ownerObject == nullptr || PxDbSymbolTable::cast(owner) != nullptr))
        return wblockRecordInto(record, owner, map, isPrimary, clone, hooks);

    Target target{ownerObject, {}, false};
    // Declared outside the branch so that the owner found there stays accessible until the copy
    // has been attached and filled.
    VstlWriteAccess ownerAccess;
    if (ownerObject == nullptr) {
        // Owned where the source's owner went.
        PxDbObjectId ownerId = mapped(map, source->ownerId());
        if (ownerId.isNull() &&
            PxDbDictionary::cast(PxDbDatabase::residentObject(source->ownerId())) != nullptr)
            ownerId = destinationDictionaryFor(source->ownerId(), map, destination);
        ownerAccess.open(ownerId);
        target.owner = ownerAccess.object();
        bool done = false;
        if (Vstl::ErrorStatus es = placeEntry(source, destination, map, target, isPrimary, done);
            es != Vstl::eOk || done)
            return es;
    }
    CloneRun run(source, map, isPrimary, true, hooks);
    PxDbObject* copy = nullptr;
    if (Vstl::ErrorStatus es = run.copyInto(target, destination, copy); es != Vstl::eOk)
        return es;
    // copyInto has recorded an owner and a finished pair; both are replaced here. The session gets
    // a null owner, the copy gets the source's owner id, and the pair's last flag becomes false,
    // which leaves it open for the translation.
    if (target.owner == nullptr) {
        // No owner known yet: the translation phase translates the source's.
        if (VstlCloneSession* session = VstlCloneSession::of(map))
            session->recordOwner(copy->objectId(), PxDbObjectId::kNull);
        VstlDbObjectState::setOwner(copy, source->ownerId());
        PxDbIdPair pair(source->objectId(), copy->objectId(), true, isPrimary, false);
        map.assign(pair);
    }
    clone = copy;
    // Owned objects go first, so that they are cloned under this copy. Hard references to them are
    // then found in the mapping and skipped.
    if (Vstl::ErrorStatus es = run.followOwned(copy); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = run.followHardPointers(destination); es != Vstl::eOk)
        return es;
    return run.followRegisteredApps(destination);
}
