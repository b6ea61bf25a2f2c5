#include "reactors/KedvoPersistentObjReactor.h"

#include <cstdint>

#include "PxDbDatabase.h"
#include "PxDbDictionary.h"
#include "PxDbDwgFiler.h"
#include "PxDbDxfFiler.h"
#include "PxDbMain.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "reactors/KedvoObjReactorEvents.h"
#include "reactors/KedvoPersistentEntReactor.h"
#include "util/KedvoTools.h"

PXRX_DXF_DEFINE_MEMBERS(KedvoPersistentObjReactor, PxDbObject, 31, 125, 0,
                        "KEDVO_PERSISTENT_OBJ_REACTOR", "Kedvo")

namespace {
constexpr const char* kTag = "{OBJ P-REACTOR}";
constexpr const char* kSubclass = "KedvoPersistentObjReactor";
constexpr const char* kDictionaryName = "KEDVO_PERSISTENT_REACTORS";
constexpr std::int16_t kClassVersion = 0;
constexpr int kGrowthStep = 8;
constexpr int kSoftPointerCode = 330;

using Events = KedvoObjReactorEvents;

// These keys find monitors in saved drawings, so changing one would make find miss those already
// stored.
const char* keyOf(KedvoPersistentObjReactor::Kind kind) {
    return kind == KedvoPersistentObjReactor::Kind::kObject ? "KEDVO_PERSISTENT_OBJ_REACTOR"
                                                            : "KEDVO_PERSISTENT_ENT_REACTOR";
}

KedvoPersistentObjReactor* newMonitor(KedvoPersistentObjReactor::Kind kind) {
    if (kind == KedvoPersistentObjReactor::Kind::kObject)
        return new KedvoPersistentObjReactor;
    return new KedvoPersistentEntReactor;
}

// Gives a null id both when the dictionary cannot be opened and when it lacks the key, so find
// treats the two alike.
PxDbObjectId lookUp(PxDbDatabase* database, const char* key) {
    PxDbObjectId id;
    if (PxDbDictionary* dictionary = KedvoTools::openNamedDictionary(kDictionaryName, database)) {
        if (dictionary->getAt(key, id) != Vstl::eOk)
            id = PxDbObjectId::kNull;
        dictionary->close();
    }
    return id;
}

// Creates the monitor and files it under its key. When setAt succeeds the database takes the
// object over, and from then on it is closed, not deleted. Every failure returns a null id.
PxDbObjectId store(PxDbDatabase* database, KedvoPersistentObjReactor::Kind kind) {
    PxDbDictionary* named = nullptr;
    Vstl::ErrorStatus es =
        pxdbOpenObject(named, database->namedObjectsDictionaryId(), PxDb::kForWrite);
    if (es != Vstl::eOk) {
        pxutPrintf("\nZEV ERROR: %s", vstlErrorStatusText(es));
        return PxDbObjectId::kNull;
    }
    // The parent must still be open for write here, since the sub-dictionary may have to be added
    // to it.
    PxDbDictionary* dictionary = KedvoTools::openOrCreateSubDictionary(kDictionaryName, named);
    named->close();
    if (dictionary == nullptr)
        return PxDbObjectId::kNull;
    KedvoPersistentObjReactor* monitor = newMonitor(kind);
    PxDbObjectId id;
    es = dictionary->setAt(keyOf(kind), monitor, id);
    dictionary->close();
    if (es != Vstl::eOk) {
        pxutPrintf("\nZEV ERROR: %s", vstlErrorStatusText(es));
        AfxMessageBox("ERROR: Could not add entry to dictionary.", MB_ICONWARNING);
        // The dictionary did not take the monitor, so this function still owns it.
        delete monitor;
        return PxDbObjectId::kNull;
    }
    // Must be closed here so that attach can later open it for write.
    monitor->close();
    return id;
}

// The monitor open for write, or null after reporting why it could not be opened.
KedvoPersistentObjReactor* openMonitorForWrite(PxDbObjectId monitorId,
                                               KedvoPersistentObjReactor::Report report) {
    KedvoPersistentObjReactor* monitor = nullptr;
    const Vstl::ErrorStatus es = pxdbOpenObject(monitor, monitorId, PxDb::kForWrite);
    if (es == Vstl::eOk)
        return monitor;
    CString message;
    message.Format("ERROR: Could not update backward reference in reactor: (%s)",
                   vstlErrorStatusText(es));
    if (report == KedvoPersistentObjReactor::Report::kMessageBox)
        AfxMessageBox(message, MB_ICONERROR);
    else
        pxutPrintf("\n%s", message.GetString());
    return nullptr;
}
} // namespace

KedvoPersistentObjReactor::KedvoPersistentObjReactor() : m_attachedIds(kGrowthStep) {}

// An id already listed counts as success and needs no write access, so the list stays free of
// duplicates.
Vstl::ErrorStatus KedvoPersistentObjReactor::addAttachedId(PxDbObjectId id) {
    if (m_attachedIds.contains(id))
        return Vstl::eOk;
    // Checked before the change, so a refusal leaves the list as it was.
    if (const Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    m_attachedIds.append(id);
    return Vstl::eOk;
}

// Unlike a repeated add, removing an id that is not listed gives an error, eKeyNotFound; detach
// ignores it.
Vstl::ErrorStatus KedvoPersistentObjReactor::removeAttachedId(PxDbObjectId id) {
    if (!m_attachedIds.contains(id))
        return Vstl::eKeyNotFound;
    if (const Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    m_attachedIds.remove(id);
    return Vstl::eOk;
}

// With create off, a null id means no database or no monitor found; with it on, no database or a
// failed store.
PxDbObjectId KedvoPersistentObjReactor::find(PxDbDatabase* database, Kind kind, bool create) {
    if (database == nullptr)
        return PxDbObjectId::kNull;
    const PxDbObjectId id = lookUp(database, keyOf(kind));
    if (!id.isNull() || !create)
        return id;
    return store(database, kind);
}

bool KedvoPersistentObjReactor::isAttached(const PxDbObject* object, PxDbObjectId monitorId) {
    for (const PxDbReactorEntry& entry : *object->reactors()) {
        // The kind of entry is tested first, so the persistent id is read only from persistent
        // entries.
        if (entry.isPersistent() && entry.persistentId == monitorId)
            return true;
    }
    return false;
}

void KedvoPersistentObjReactor::attach(PxDbObject* object, PxDbObjectId monitorId, Report report) {
    object->addPersistentReactor(monitorId);
    if (KedvoPersistentObjReactor* monitor = openMonitorForWrite(monitorId, report)) {
        monitor->addAttachedId(object->objectId());
        monitor->close();
    }
}

void KedvoPersistentObjReactor::detach(PxDbObject* object, PxDbObjectId monitorId, Report report) {
    object->removePersistentReactor(monitorId);
    if (KedvoPersistentObjReactor* monitor = openMonitorForWrite(monitorId, report)) {
        monitor->removeAttachedId(object->objectId());
        monitor->close();
    }
}

void KedvoPersistentObjReactor::printReactorEvent(const char* label,
                                                  const PxDbObject* object) const {
    if (object == nullptr)
        Events::printIdOnly(kTag, label);
    else
        Events::printObject(kTag, label, object);
}

// The common path for callbacks about a single object. Printing is virtual, so each kind of
// monitor shows its own tag, while both kinds share one set of switches.
void KedvoPersistentObjReactor::report(KedvoObjEvent event, const char* label,
                                       const PxDbObject* object) const {
    printReactorEvent(label, object);
    Events::showState(Events::persistentSwitches(), event, object, label);
}

Vstl::ErrorStatus KedvoPersistentObjReactor::dwgOutFields(PxDbDwgFiler* filer) const {
    if (const Vstl::ErrorStatus es = PxDbObject::dwgOutFields(filer); es != Vstl::eOk)
        return es;
    filer->writeInt16(kClassVersion);
    // The count is the full length, so the loop must write every id, null ones included, or the
    // reader would lose its place.
    filer->writeInt32(m_attachedIds.length());
    for (const PxDbObjectId& id : m_attachedIds)
        filer->writeSoftPointerId(id);
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoPersistentObjReactor::dwgInFields(PxDbDwgFiler* filer) {
    if (const Vstl::ErrorStatus es = PxDbObject::dwgInFields(filer); es != Vstl::eOk)
        return es;
    std::int16_t version = 0;
    filer->readInt16(&version);
    // Data of a newer layout, say version 1 against the current 0, is not read any further; the
    // status asks for the object to be held as a proxy.
    if (version > kClassVersion)
        return Vstl::eMakeMeProxy;
    std::int32_t count = 0;
    filer->readInt32(&count);
    m_attachedIds.removeAll();
    // Testing the filer on each pass ends the loop as soon as a read fails, however large the
    // count.
    for (std::int32_t i = 0; i < count && filer->filerStatus() == Vstl::eOk; ++i) {
        PxDbObjectId id;
        filer->readSoftPointerId(&id);
        // References that come back null are dropped: a count of 3 with one null id gives a list
        // of 2.
        if (!id.isNull())
            m_attachedIds.append(id);
    }
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoPersistentObjReactor::dxfOutFields(PxDbDxfFiler* filer) const {
    if (const Vstl::ErrorStatus es = PxDbObject::dxfOutFields(filer); es != Vstl::eOk)
        return es;
    filer->writeSubclassMarker(kSubclass);
    for (const PxDbObjectId& id : m_attachedIds) {
        // DXF output carries no count, so null ids can be left out without upsetting the reader.
        if (!id.isNull())
            filer->writeObjectId(kSoftPointerCode, id);
    }
    return filer->filerStatus();
}

Vstl::ErrorStatus KedvoPersistentObjReactor::dxfInFields(PxDbDxfFiler* filer) {
    if (const Vstl::ErrorStatus es = PxDbObject::dxfInFields(filer); es != Vstl::eOk)
        return es;
    // With no section for this class, the current list is kept and the filer's own status is the
    // result.
    if (!filer->atSubclassData(kSubclass))
        return filer->filerStatus();
    m_attachedIds.removeAll();
    for (;;) {
        PxResBuf item{};
        const Vstl::ErrorStatus es = filer->readItem(&item);
        // Running out of data is a normal end of the list; any other read error means a bad
        // sequence.
        if (es == Vstl::eEndOfFile)
            break;
        if (es != Vstl::eOk)
            return Vstl::eBadDxfSequence;
        if (item.restype != kSoftPointerCode) {
            // The item belongs to whatever follows, such as the marker the entity monitor looks
            // for next, so it is put back.
            filer->pushBackItem();
            break;
        }
        // A DXF filer's id item names the object's stub.
        const PxDbObjectId id(
            reinterpret_cast<PxDbStub*>(static_cast<std::intptr_t>(item.resval.name[0])));
        if (!id.isNull())
            m_attachedIds.append(id);
    }
    return filer->filerStatus();
}

void KedvoPersistentObjReactor::cancelled(const PxDbObject* object) {
    report(KedvoObjEvent::kCancelled, "Cancelled", object);
}

// Does not use report, because two objects are involved: it prints two lines, then one switch
// governs a dialog for each object.
void KedvoPersistentObjReactor::copied(const PxDbObject* object, const PxDbObject* newObject) {
    printReactorEvent("Copied", object);
    Events::printExtra("New Object", newObject);
    Events::showState(Events::persistentSwitches(), KedvoObjEvent::kCopied, object,
                      "Copied (source object)");
    Events::showState(Events::persistentSwitches(), KedvoObjEvent::kCopied, newObject,
                      "Copied (new object)");
    // The copy carries this monitor too, so it joins the list.
    if (newObject == nullptr || newObject->database() == nullptr)
        return;
    // Adding an id needs write access, which a monitor being notified may lack, so it is upgraded
    // for this one change and then put back using wasWritable. If the upgrade is refused, the copy
    // is not listed.
    bool wasWritable = false;
    if (upgradeFromNotify(wasWritable) != Vstl::eOk)
        return;
    addAttachedId(newObject->objectId());
    downgradeToNotify(wasWritable);
}

// One switch covers both directions; the flag only picks the label.
void KedvoPersistentObjReactor::erased(const PxDbObject* object, bool erasing) {
    report(KedvoObjEvent::kErased, erasing ? "Erase" : "Un-erase", object);
}

void KedvoPersistentObjReactor::goodbye(const PxDbObject* object) {
    report(KedvoObjEvent::kGoodbye, "Goodbye", object);
}

void KedvoPersistentObjReactor::openedForModify(const PxDbObject* object) {
    report(KedvoObjEvent::kOpenedForModify, "Open For Modify", object);
}

void KedvoPersistentObjReactor::modified(const PxDbObject* object) {
    report(KedvoObjEvent::kModified, "Modified", object);
}

void KedvoPersistentObjReactor::subObjModified(const PxDbObject* object,
                                               const PxDbObject* subObject) {
    // The main object's line comes first, with the sub-object's line beneath it; both dialogs hang
    // on the same switch.
    printReactorEvent("Sub-Obj Modified", object);
    Events::printExtra("Sub Object", subObject);
    Events::showState(Events::persistentSwitches(), KedvoObjEvent::kSubObjModified, object,
                      "SubObject Modified (main object)");
    Events::showState(Events::persistentSwitches(), KedvoObjEvent::kSubObjModified, subObject,
                      "SubObject Modified (sub-object)");
}

void KedvoPersistentObjReactor::modifyUndone(const PxDbObject* object) {
    report(KedvoObjEvent::kModifyUndone, "Modify Undone", object);
}

void KedvoPersistentObjReactor::modifiedXData(const PxDbObject* object) {
    report(KedvoObjEvent::kModifiedXdata, "Modified Xdata", object);
}

void KedvoPersistentObjReactor::unappended(const PxDbObject* object) {
    report(KedvoObjEvent::kUnappended, "Un-appended", object);
}

void KedvoPersistentObjReactor::reappended(const PxDbObject* object) {
    report(KedvoObjEvent::kReappended, "Re-appended", object);
}

void KedvoPersistentObjReactor::objectClosed(const PxDbObjectId objectId) {
    // Only an id arrives here, so the null object selects the id-only line, and the id itself goes
    // to the dialog.
    printReactorEvent("Object Closed", nullptr);
    Events::showClosedState(Events::persistentSwitches(), objectId);
}
