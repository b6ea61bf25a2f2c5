/*
 * Keeps the module's monitors and clone sets in step with the databases that come and go, and adds
 * objects to deep clones between drawings. getAppEditorReactor makes the one reactor, attaches it
 * to the host editor and publishes its clone set as a service; removeAppEditorReactor undoes this
 * in reverse. When a translation begins, a wblock takes the origin's clone set along, while an
 * insert, if the option is on, merges or clones the dictionaries that hold the module's records.
 * These extra clones go through the id mapping of the clone in progress.
 */
#include "app/KedvoAppEditorReactor.h"

#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbIdMapping.h"
#include "PxDbMain.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "PxTransactionManager.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "dbclasses/KedvoDbDictRecord.h"
#include "dbclasses/KedvoDbEntity.h"
#include "reactors/KedvoDatabaseReactor.h"
#include "reactors/KedvoReactorReport.h"
#include "reactors/KedvoReactorState.h"
#include "reactors/KedvoTransactionReactor.h"
#include "util/KedvoAppServices.h"
#include "util/KedvoOptions.h"
#include "util/KedvoTools.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoAppEditorReactor, PxEditorReactor)

namespace {

// Null means that no reactor exists; creation and removal both test this pointer.
KedvoAppEditorReactor* theAppEditorReactor = nullptr;

// Null when the registry has no such entry or one of another class; callers then skip attaching or
// detaching.
PxEditor* hostEditor() {
    PxRxObject* entry = pxrxSysRegistry()->at("PxEditor");
    if (entry == nullptr || !entry->isKindOf(PxEditor::desc()))
        return nullptr;
    return PxEditor::cast(entry);
}

// True when another active database than this one works with the transaction manager.
bool isSharedTransactionManager(PxTransactionManager* manager, PxDbDatabase* database) {
    // If databases A and B both use manager M, asking about A finds B and gives true; with A alone
    // on M the answer is false.
    for (PxDbDatabase* other : pxdbActiveDatabaseArray()) {
        if (other != database && other->transactionManager() == manager)
            return true;
    }
    return false;
}

// Appends, depth first, the ids of every dictionary record in the dictionary and in the
// dictionaries below it.
void collectDictRecords(const PxDbDictionary* dictionary, PxDbObjectIdArray& ids) {
    // The iterator belongs to this function and is deleted at the end.
    PxDbDictionaryIterator* entries = dictionary->newIterator();
    for (; !entries->done(); entries->next()) {
        PxDbObject* entry = nullptr;
        // An entry that did not open needs no close, so the loop can move straight on.
        if (entries->getObject(entry, PxDb::kForRead) != Vstl::eOk)
            continue;
        if (KedvoDbDictRecord::cast(entry) != nullptr)
            ids.append(entry->objectId());
        else if (const auto* subDictionary = PxDbDictionary::cast(entry))
            collectDictRecords(subDictionary, ids);
        // Closed only after the recursion has returned, so each dictionary on the way down stays
        // open for read while those below it are walked.
        entry->close();
    }
    delete entries;
}

// The services the folders below app/ reach through util/KedvoAppServices.h.
class EditorReactorServices final : public KedvoAppServices {
public:
    // Goes through getAppEditorReactor, so a call made while no reactor exists creates and
    // attaches one.
    KedvoCloneSet& cloneSet() override { return getAppEditorReactor()->cloneSet; }
};

EditorReactorServices theServices;

} // namespace

KedvoAppEditorReactor* getAppEditorReactor() {
    if (theAppEditorReactor == nullptr) {
        theAppEditorReactor = new KedvoAppEditorReactor();
        if (PxEditor* editor = hostEditor())
            editor->addReactor(theAppEditorReactor);
        // Published only once the instance exists, and only on the call that makes it; later calls
        // return the same pointer.
        kedvoSetAppServices(&theServices);
    }
    return theAppEditorReactor;
}

void removeAppEditorReactor() {
    if (theAppEditorReactor == nullptr)
        return;
    // The service is withdrawn and the editor detached before the delete, so neither can reach the
    // freed reactor.
    kedvoSetAppServices(nullptr);
    if (PxEditor* editor = hostEditor())
        editor->removeReactor(theAppEditorReactor);
    delete theAppEditorReactor;
    theAppEditorReactor = nullptr;
}

// Gives a new database the monitors that exist at this moment; a null monitor is passed over. The
// clone set learns of the database in any case.
void KedvoAppEditorReactor::databaseConstructed(PxDbDatabase* database) {
    const KedvoReactorState& monitors = kedvoReactors();
    if (monitors.database != nullptr)
        database->addReactor(monitors.database);
    PxTransactionManager* manager = database->transactionManager();
    if (monitors.transaction != nullptr && manager != nullptr)
        manager->addReactor(monitors.transaction);
    cloneSet.addDatabase(database);
}

void KedvoAppEditorReactor::databaseToBeDestroyed(PxDbDatabase* database) {
    const KedvoReactorState& monitors = kedvoReactors();
    if (monitors.database != nullptr)
        database->removeReactor(monitors.database);
    // A manager that other databases share keeps serving them.
    PxTransactionManager* manager = database->transactionManager();
    // Say A and B share a manager. When A is destroyed, B is still active and the transaction
    // monitor stays attached; when B follows, with A gone from the active array, no other user is
    // found and the monitor comes off.
    if (monitors.transaction != nullptr && manager != nullptr &&
        !isSharedTransactionManager(manager, database))
        manager->removeReactor(monitors.transaction);
    cloneSet.removeDatabase(database);
}

void KedvoAppEditorReactor::beginDeepCloneXlation(PxDbIdMapping& idMap, Vstl::ErrorStatus*) {
    // The list serves one translation only. Left over from an earlier insert, it would make
    // handInsertOwnerDictionary skip dictionaries that this one still has to copy.
    handledDictionaries.setLogicalLength(0);
    PxDbDatabase* origin = nullptr;
    PxDbDatabase* destination = nullptr;
    if (idMap.origDb(origin) != Vstl::eOk || idMap.destDb(destination) != Vstl::eOk)
        return;
    const PxDb::DeepCloneType context = idMap.deepCloneContext();
    // Wblock is handled whether or not the option below is on, and returns before the insert test.
    if (context == PxDb::kDcWblock) {
        wblockCloneSet(origin, destination, idMap);
        return;
    }
    if (kedvoOptions().insertDictEntriesByHand &&
        (context == PxDb::kDcInsert || context == PxDb::kDcInsertCopy))
        insertDictRecordsByHand(origin, destination, idMap);
}

// After a block or objects deep clone the module's custom entities among the clones check
// their references; a clone that cannot is erased.
void KedvoAppEditorReactor::endDeepClone(PxDbIdMapping& idMap) {
    const PxDb::DeepCloneType context = idMap.deepCloneContext();
    // Other kinds of clone, wblock and insert among them, are left unchecked here.
    if (context != PxDb::kDcBlock && context != PxDb::kDcObjects)
        return;
    PxDbIdMappingIter pairs(idMap);
    for (pairs.start(); !pairs.done(); pairs.next()) {
        PxDbIdPair pair;
        if (!pairs.getMap(pair))
            continue;
        PxDbObject* clone = nullptr;
        // Opened for write because a clone that fails the check is erased below.
        if (Vstl::ErrorStatus es = pxdbOpenObject(clone, pair.value(), PxDb::kForWrite);
            es != Vstl::eOk) {
            KedvoTools::printErrorStatus(es);
            continue;
        }
        if (auto* entity = KedvoDbEntity::cast(clone)) {
            int errorCount = 0;
            if (Vstl::ErrorStatus es = entity->verifyReferences(errorCount, true);
                es != Vstl::eOk) {
                KedvoTools::printErrorStatus(es);
                // Erasing does not close the object, so control still reaches the close below.
                clone->erase();
            }
        }
        clone->close();
    }
}

// The additional objects of the source's clone set follow the wblock's own objects.
void KedvoAppEditorReactor::wblockCloneSet(PxDbDatabase* origin, PxDbDatabase* destination,
                                           PxDbIdMapping& idMap) {
    PxDbObjectIdArray ids;
    // No objects on record for the origin means nothing to add to the wblock.
    if (!cloneSet.objectsFor(origin, ids))
        return;
    for (const PxDbObjectId& id : ids) {
        PxDbObject* object = nullptr;
        if (pxdbOpenObject(object, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        PxDbObject* clone = nullptr;
        object->wblockClone(destination, clone, idMap, false);
        // clone stays null when the call makes none, so only a clone made here is reported and
        // closed.
        if (clone != nullptr) {
            pxutPrintf("\nKedvoAppEditorReactor: cloned additional object [%s, %s]",
                       KedvoReactorReport::className(clone).GetString(),
                       KedvoReactorReport::handleText(object).GetString());
            clone->close();
        }
        // The source object is closed whether or not it was cloned.
        object->close();
    }
}

void KedvoAppEditorReactor::insertDictRecordsByHand(PxDbDatabase* origin, PxDbDatabase* destination,
                                                    PxDbIdMapping& idMap) {
    PxDbObjectIdArray records;
    PxDbDictionary* named = nullptr;
    if (pxdbOpenObject(named, origin->namedObjectsDictionaryId(), PxDb::kForRead) != Vstl::eOk)
        return;
    // Ids are gathered first and the named objects dictionary is closed again, so the copying
    // below does not run inside an open iteration over it.
    collectDictRecords(named, records);
    named->close();
    for (const PxDbObjectId& id : records) {
        PxDbObject* record = nullptr;
        if (pxdbOpenObject(record, id, PxDb::kForRead) != Vstl::eOk)
            continue;
        pxutPrintf("\nKedvoAppEditorReactor: hand inserting [%s]",
                   KedvoReactorReport::className(record).GetString());
        // Works on the dictionary that owns the record, not on the record alone. Three records in
        // one dictionary lead to three calls, of which the last two find the owner already handled
        // and return.
        handInsertOwnerDictionary(record->ownerId(), destination, idMap);
        record->close();
    }
}

void KedvoAppEditorReactor::handInsertOwnerDictionary(PxDbObjectId ownerId,
                                                      PxDbDatabase* destination,
                                                      PxDbIdMapping& idMap) {
    if (handledDictionaries.contains(ownerId))
        return;
    // Noted before the work starts, so a dictionary whose name cannot be found raises its message
    // box once per translation rather than once per record.
    handledDictionaries.append(ownerId);
    CString name;
    // The name is the only link between the two drawings: it decides whether the destination
    // already has a counterpart to merge into.
    if (!KedvoTools::dictionaryEntryName(ownerId, name)) {
        AfxMessageBox("ERROR: Couldn't find old dictionary name during Insert!", MB_ICONERROR);
        return;
    }
    PxDbDictionary* source = nullptr;
    if (pxdbOpenObject(source, ownerId, PxDb::kForRead) != Vstl::eOk)
        return;
    if (PxDbDictionary* existing = KedvoTools::openNamedDictionary(name, destination)) {
        // Merging adds entries, which needs write access; if the upgrade is refused, nothing is
        // merged and the dictionary is only closed.
        if (existing->upgradeOpen() == Vstl::eOk)
            mergeDictionary(source, existing, idMap);
        existing->close();
    } else {
        cloneDictionary(source, name, destination, idMap);
    }
    source->close();
}

// Entries the destination lacks are cloned into it; those it has stand for the source's.
void KedvoAppEditorReactor::mergeDictionary(const PxDbDictionary* source,
                                            PxDbDictionary* destination, PxDbIdMapping& idMap) {
    PxDbDictionaryIterator* entries = source->newIterator();
    for (; !entries->done(); entries->next()) {
        PxDbObjectId existing;
        // Entries are matched by name, not by content. If the source has A and B and the
        // destination has its own A, then the source's A is mapped to that one and B is cloned and
        // stored as B.
        if (destination->getAt(entries->name(), existing) == Vstl::eOk) {
            // An entry that the clone in progress brought along still names the source's
            // object until the translation, and the mapping has its clone already; only a
            // record of the destination's own stands for the source's.
            if (existing.database() == destination->database())
                idMap.assign(PxDbIdPair(entries->objectId(), existing, true, false, true));
            continue;
        }
        PxDbObject* entry = nullptr;
        if (entries->getObject(entry, PxDb::kForRead) != Vstl::eOk)
            continue;
        PxDbObject* clone = nullptr;
        // The destination dictionary is passed as the clone's owner, and setAt below enters the
        // clone under the source's name.
        entry->deepClone(destination, clone, idMap, true);
        if (clone != nullptr) {
            PxDbObjectId cloneId;
            destination->setAt(entries->name(), clone, cloneId);
            clone->close();
        }
        entry->close();
    }
    delete entries;
}

void KedvoAppEditorReactor::cloneDictionary(const PxDbDictionary* source, const CString& name,
                                            PxDbDatabase* destination, PxDbIdMapping& idMap) {
    PxDbDictionary* named = nullptr;
    // Write access is needed because the cloned dictionary is entered here under its name.
    if (pxdbOpenObject(named, destination->namedObjectsDictionaryId(), PxDb::kForWrite) !=
        Vstl::eOk)
        return;
    PxDbObject* clone = nullptr;
    source->deepClone(named, clone, idMap, true);
    if (clone != nullptr) {
        PxDbObjectId cloneId;
        // A failure is reported to the user, but the clone and the named objects dictionary are
        // still closed below.
        if (Vstl::ErrorStatus es = named->setAt(name, clone, cloneId); es != Vstl::eOk) {
            AfxMessageBox("ERROR: Could not clone destination dictionary!", MB_ICONERROR);
            KedvoTools::alertErrorStatus(es);
        }
        clone->close();
    }
    named->close();
}
