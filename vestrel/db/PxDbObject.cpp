#include "PxDbObject.h"

#include "PxDbDatabase.h"
#include "PxDbDatabaseReactor.h"
#include "PxDbDictionary.h"
#include "PxDbMain.h"
#include "PxDbObjectReactor.h"
#include "PxDbStub.h"
#include "PxDbSymbolTable.h"
#include "PxDbUndoController.h"
#include "PxResBuf.h"
#include "PxRxClass.h"
#include "db/PxDbDatabaseAccess.h"
#include "db/VstlDbFields.h"
#include "db/VstlDbMemoryFiler.h"
#include "db/VstlDbObjectExtras.h"
#include "db/VstlDbObjectState.h"
#include "db/VstlDbXdata.h"
#include "db/VstlReferenceIndex.h"

#include <algorithm>

PXRX_NO_CONS_DEFINE_MEMBERS(PxDbObject, PxGiDrawable)

namespace {

bool isMergeStyle(int v) {
    return v >= PxDb::kDrcNotApplicable && v <= PxDb::kDrcUnmangleName;
}

// Applies to one object: with 255 read opens held, the next gets eAtMaxReaders.
constexpr int kMaxReaders = 255;

void notifyDatabase(const PxDbObject* object,
                    const std::function<void(PxDbDatabaseReactor&, PxDbDatabase*)>& send) {
    // An object without a stub has no database, so nothing is sent for it.
    if (PxDbDatabase* database = object->database())
        database->notifyReactors([&](PxDbDatabaseReactor& r) { send(r, database); });
}

} // namespace

PxDbObject::PxDbObject() = default;

const PxDbObject::Extras& PxDbObject::extras() const {
    static const Extras kNone;
    return extras_ != nullptr ? *extras_ : kNone;
}

PxDbObject::Extras& PxDbObject::ownExtras() {
    if (extras_ == nullptr)
        extras_ = std::make_unique<Extras>();
    return *extras_;
}

void PxDbObject::dropExtrasIfEmpty() {
    if (extras_ != nullptr && extras_->isEmpty())
        extras_.reset();
}

void PxDbObject::setXdataChain(PxResBuf* chain) {
    if (extras_ == nullptr && chain == nullptr)
        return;
    Extras& extras = ownExtras();
    pxutRelRb(extras.xdata);
    extras.xdata = chain;
    dropExtrasIfEmpty();
}

void PxDbObject::setExtensionDictionaryId(PxDbObjectId id) {
    if (extras_ == nullptr && id.isNull())
        return;
    ownExtras().extensionDictionary = id;
    dropExtrasIfEmpty();
}

void PxDbObject::setReactorArray(const PxDbReactorArray& reactors) {
    if (extras_ == nullptr && reactors.isEmpty())
        return;
    ownExtras().reactors = reactors;
    dropExtrasIfEmpty();
}

void PxDbObject::dropCancelSnapshot() {
    if (extras_ == nullptr)
        return;
    extras_->cancelSnapshot = {};
    extras_->cancelSnapshotTaken = false;
    dropExtrasIfEmpty();
}

PxDbObjectId PxDbObject::extensionDictionary() const {
    return extras().extensionDictionary;
}

const PxDbReactorArray* PxDbObject::reactors() const {
    return &extras().reactors;
}

PxDbObject::~PxDbObject() {
    if (!goodbyeSent_)
        VstlDbObjectState::sendToReactors(
            this, [this](PxDbObjectReactor& r) { r.goodbye(this); }, nullptr);
    if (extras_ != nullptr)
        pxutRelRb(extras_->xdata);
    if (stub_ != nullptr && stub_->object == this)
        stub_->object = nullptr;
}

PxDbObjectId PxDbObject::objectId() const {
    return PxDbObjectId(stub_);
}

PxDbDatabase* PxDbObject::database() const {
    return stub_ ? stub_->database : nullptr;
}

void PxDbObject::getPxDbHandle(PxDbHandle& handle) const {
    handle = this->handle();
}

PxDbHandle PxDbObject::handle() const {
    return stub_ ? stub_->handle : PxDbHandle();
}

Vstl::ErrorStatus PxDbObject::setOwnerId(PxDbObjectId owner) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    owner_ = owner;
    return Vstl::eOk;
}

bool PxDbObject::isErased() const {
    return stub_ != nullptr && stub_->erased;
}

bool PxDbObject::isReallyClosing() const {
    // True when exactly one open is left, with a write open counting as one. Two readers give 2,
    // so the first close is not the last. An object upgraded from one of two notify opens gives 1
    // + 1 = 2, so closing the write part leaves the other notify open in place.
    return readCount_ + notifyCount_ + (mode_ == PxDb::kForWrite ? 1 : 0) == 1;
}

// ---- open protocol ------------------------------------------------------------------------

Vstl::ErrorStatus pxdbOpenObject(PxDbObject*& object, PxDbObjectId id, PxDb::OpenMode mode,
                                 bool openErased) {
    object = nullptr;
    if (id.isNull())
        return Vstl::eNullObjectId;
    PxDbStub* stub = id.stub();
    // This comes before the erased test, so openErased does not help with an object that is gone
    // or unappended.
    if (stub->object == nullptr || stub->unappended)
        return Vstl::ePermanentlyErased;
    if (stub->erased && !openErased)
        return Vstl::eWasErased;
    if (Vstl::ErrorStatus es = VstlDbObjectState::open(stub->object, mode); es != Vstl::eOk)
        return es;
    object = stub->object;
    return Vstl::eOk;
}

Vstl::ErrorStatus VstlDbObjectState::open(PxDbObject* object, PxDb::OpenMode mode) {
    const bool wasOpen = object->isReadEnabled();
    const Vstl::ErrorStatus es = openOnce(object, mode);
    // Counts open objects and not opens: three read opens of one object add 1 to the database's
    // counter. releaseOneOpen takes it off again when the last open ends.
    if (es == Vstl::eOk && !wasOpen)
        countOpen(object, +1);
    return es;
}

void VstlDbObjectState::countOpen(PxDbObject* object, int change) {
    if (object->stub_ != nullptr)
        PxDbDatabase::Access::openObjects(*object->stub_->database) += change;
}

Vstl::ErrorStatus VstlDbObjectState::openOnce(PxDbObject* object, PxDb::OpenMode mode) {
    const bool writing = object->mode_ == PxDb::kForWrite;
    // Read and notify opens can coexist, but a write open excludes the others. Each refusal
    // returns before a count changes, so a failed open needs no matching close.
    switch (mode) {
    case PxDb::kForRead:
        if (writing)
            return Vstl::eWasOpenForWrite;
        if (object->readCount_ >= kMaxReaders)
            return Vstl::eAtMaxReaders;
        ++object->readCount_;
        break;
    case PxDb::kForWrite:
        if (writing)
            return Vstl::eWasOpenForWrite;
        // Reached when the last open being closed is a read or notify open; a write open was
        // refused above. It keeps reactors from opening the object for write while its close
        // notifications run.
        if (object->notifying_)
            return Vstl::eWasNotifying;
        if (object->notifyCount_ > 0)
            return Vstl::eWasOpenForNotify;
        if (object->readCount_ > 0)
            return Vstl::eWasOpenForRead;
        object->mode_ = PxDb::kForWrite;
        // Set by the write open itself, even if nothing is changed later. It decides whether
        // subClose, objectClosed and cancelled are called.
        object->wroteThisOpen_ = true;
        return Vstl::eOk;
    case PxDb::kForNotify:
        if (writing)
            return Vstl::eWasOpenForWrite;
        ++object->notifyCount_;
        break;
    case PxDb::kNotOpen:
        return Vstl::eInvalidOpenState;
    }
    updateMode(object);
    return Vstl::eOk;
}

void VstlDbObjectState::updateMode(PxDbObject* object) {
    // Write mode is not derived from the counts, so code that ends a write open must set kNotOpen
    // before calling this.
    if (object->mode_ == PxDb::kForWrite)
        return;
    // Notify takes precedence over read. With one notify and two read opens the mode is
    // kForNotify, and it drops to kForRead once the notify open is released.
    if (object->notifyCount_ > 0)
        object->mode_ = PxDb::kForNotify;
    else if (object->readCount_ > 0)
        object->mode_ = PxDb::kForRead;
    else
        object->mode_ = PxDb::kNotOpen;
}

// Takes one open away: the write open first, then notify, then read opens.
void VstlDbObjectState::releaseOneOpen(PxDbObject* object) {
    const bool wasOpen = object->isReadEnabled();
    releaseOnce(object);
    if (wasOpen && !object->isReadEnabled())
        countOpen(object, -1);
}

void VstlDbObjectState::releaseOnce(PxDbObject* object) {
    if (object->mode_ == PxDb::kForWrite)
        object->mode_ = PxDb::kNotOpen;
    else if (object->notifyCount_ > 0)
        --object->notifyCount_;
    else if (object->readCount_ > 0)
        --object->readCount_;
    // A notify open may remain beneath the write open just released, so the mode is worked out
    // again from the counts.
    updateMode(object);
}

Vstl::ErrorStatus PxDbObject::close() {
    if (!isReadEnabled())
        return Vstl::eWasNotOpen;
    // With other opens left, only this one is given up. The change flags stay set and the
    // notifications wait for the last close.
    if (!isReallyClosing()) {
        VstlDbObjectState::releaseOneOpen(this);
        return Vstl::eOk;
    }
    const bool wrote = wroteThisOpen_;
    // Reactors hear of changes while the object is still open. objectClosed follows the release,
    // when they may open the object themselves.
    VstlDbObjectState::sendCloseNotifications(this);
    VstlDbObjectState::releaseOneOpen(this);
    VstlDbObjectState::sendObjectClosed(this, wrote);
    VstlDbObjectState::resetOpenFlags(this);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbObject::closeAndPage(bool) {
    // Every object of this host stays in memory; paging has nothing to write out.
    return close();
}

Vstl::ErrorStatus PxDbObject::cancel() {
    if (!isReadEnabled())
        return Vstl::eWasNotOpen;
    const bool really = isReallyClosing();
    if (!really) {
        VstlDbObjectState::releaseOneOpen(this);
        return Vstl::eOk;
    }
    cancelling_ = true;
    if (extras().cancelSnapshotTaken) {
        // The snapshot is moved out first: restoring may set the object's extras anew.
        const std::vector<std::uint8_t> snapshot = std::move(extras_->cancelSnapshot);
        VstlDbObjectState::restoreSnapshot(this, snapshot, cancelErased_);
    }
    const bool notifyCancel = wroteThisOpen_;
    VstlDbObjectState::releaseOneOpen(this);
    if (notifyCancel)
        VstlDbObjectState::sendToReactors(
            this, [this](PxDbObjectReactor& r) { r.cancelled(this); },
            [this](PxDbObject& r) { r.cancelled(this); });
    cancelling_ = false;
    VstlDbObjectState::resetOpenFlags(this);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbObject::upgradeOpen() {
    if (!isReadEnabled())
        return Vstl::eWasNotOpen;
    if (mode_ == PxDb::kForWrite)
        return Vstl::eWasOpenForWrite;
    if (notifyCount_ > 0)
        return Vstl::eWasOpenForNotify;
    if (readCount_ > 1)
        return Vstl::eWasOpenForRead;
    // The single read open turns into the write open, so one close still ends it. The object stays
    // open throughout, and the database's counter needs no update.
    readCount_ = 0;
    mode_ = PxDb::kForWrite;
    wroteThisOpen_ = true;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbObject::downgradeOpen() {
    if (mode_ != PxDb::kForWrite)
        return Vstl::eNotOpenForWrite;
    // The write part ends as at close: its notifications go out now.
    VstlDbObjectState::sendCloseNotifications(this);
    // Set by hand and not through releaseOneOpen, because the object ends up open for read and the
    // database's counter must not drop.
    mode_ = PxDb::kNotOpen;
    VstlDbObjectState::sendObjectClosed(this, true);
    // Must run before readCount_ is set, as resetOpenFlags does nothing for an object that is open
    // for read.
    VstlDbObjectState::resetOpenFlags(this);
    readCount_ = 1;
    VstlDbObjectState::updateMode(this);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbObject::upgradeFromNotify(bool& wasWritable) {
    // The caller hands this value back to downgradeToNotify, which then leaves alone a write open
    // that was there before.
    wasWritable = mode_ == PxDb::kForWrite;
    if (wasWritable)
        return Vstl::eOk;
    // While close notifications run, the object may have no notify open at all, so notifying_ is
    // accepted as well.
    if (notifyCount_ == 0 && !notifying_)
        return Vstl::eNotOpenForNotify;
    // One notify open is exchanged for the write open; downgradeToNotify adds it back.
    if (notifyCount_ > 0)
        --notifyCount_;
    upgradedFromNotify_ = true;
    mode_ = PxDb::kForWrite;
    wroteThisOpen_ = true;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbObject::downgradeToNotify(bool wasWritable) {
    if (wasWritable)
        return Vstl::eOk;
    if (mode_ != PxDb::kForWrite || !upgradedFromNotify_)
        return Vstl::eNotOpenForWrite;
    // The changes stay pending until the object is closed.
    upgradedFromNotify_ = false;
    // updateMode ignores an object in write mode, so the mode has to be cleared first.
    mode_ = PxDb::kNotOpen;
    ++notifyCount_;
    VstlDbObjectState::updateMode(this);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbObject::erase(bool erasing) {
    if (!isWriteEnabled())
        return Vstl::eNotOpenForWrite;
    if (stub_ == nullptr)
        return Vstl::eNotInDatabase;
    if (stub_->erased == erasing)
        return erasing ? Vstl::eWasErased : Vstl::eWasNotErased;
    // A derived class can veto here, before the object is marked as modified or the stub changes.
    if (Vstl::ErrorStatus es = subErase(erasing); es != Vstl::eOk)
        return es;
    // Must come before the stub's flag changes, so that cancelErased_ receives the old value and
    // cancel can bring it back.
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    stub_->erased = erasing;
    // Erasing and unerasing within one write open brings this back to false, meaning no net
    // change.
    eraseToggled_ = !eraseToggled_;
    VstlDbObjectState::sendErased(this, erasing);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbObject::subErase(bool) {
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbObject::assertReadEnabled() const {
    return isReadEnabled() ? Vstl::eOk : Vstl::eNotOpenForRead;
}

// Write access is enough as well, so this passes for an object open for write.
Vstl::ErrorStatus PxDbObject::assertNotifyEnabled() const {
    return isNotifyEnabled() || isWriteEnabled() ? Vstl::eOk : Vstl::eNotOpenForNotify;
}

Vstl::ErrorStatus PxDbObject::assertWriteEnabled(bool autoUndo, bool recordModified) {
    if (!isWriteEnabled())
        return Vstl::eNotOpenForWrite;
    if (undoing_ || cancelling_ || modified_ || !recordModified)
        return Vstl::eOk;
    modified_ = true;
    if (stub_ == nullptr)
        return Vstl::eOk;
    Extras& extras = ownExtras();
    extras.cancelSnapshot = VstlDbObjectState::snapshot(this);
    extras.cancelSnapshotTaken = true;
    cancelErased_ = stub_->erased;
    PxDbUndoController* undo = stub_->database->undoController();
    if (autoUndo && undo->isRecording())
        undo->recordModification(this, extras.cancelSnapshot);
    VstlDbObjectState::sendToReactors(
        this, [this](PxDbObjectReactor& r) { r.openedForModify(this); },
        [this](PxDbObject& r) { r.openedForModify(this); });
    notifyDatabase(this, [this](PxDbDatabaseReactor& r, PxDbDatabase* db) {
        r.objectOpenedForModify(db, this);
    });
    return Vstl::eOk;
}

void PxDbObject::recordGraphicsModified(bool modified) {
    modifiedGraphics_ = modified;
}

void PxDbObject::notifySubObjModified(const PxDbObject* subObject) {
    VstlDbObjectState::sendToReactors(
        this, [&](PxDbObjectReactor& r) { r.subObjModified(this, subObject); },
        [&](PxDbObject& r) { r.subObjModified(this, subObject); });
}

void PxDbObject::sendModifiedNotifications() {
    VstlDbObjectState::sendToReactors(
        this, [this](PxDbObjectReactor& r) { r.modified(this); },
        [this](PxDbObject& r) { r.modified(this); });
    notifyDatabase(
        this, [this](PxDbDatabaseReactor& r, PxDbDatabase* db) { r.objectModified(db, this); });
}

// ---- state kept by the host --------------------------------------------------------------

void VstlDbObjectState::sendCloseNotifications(PxDbObject* object) {
    // An object that is not in a database, or whose append was undone, closes silently; subClose
    // is skipped as well.
    if (object->stub_ == nullptr || object->stub_->unappended)
        return;
    object->notifying_ = true;
    if (object->modifiedXData_)
        sendToReactors(
            object, [object](PxDbObjectReactor& r) { r.modifiedXData(object); },
            [object](PxDbObject& r) { r.modifiedXData(object); });
    if (object->modified_)
        object->sendModifiedNotifications();
    // Runs after the reactors and for each write open, changed or not.
    if (object->wroteThisOpen_)
        object->subClose();
    object->notifying_ = false;
}

void VstlDbObjectState::sendObjectClosed(PxDbObject* object, bool wrote) {
    if (!wrote || object->stub_ == nullptr || object->stub_->unappended)
        return;
    vstlReferenceIndexTouch(object->stub_);
    const PxDbObjectId id = object->objectId();
    sendToReactors(
        object, [id](PxDbObjectReactor& r) { r.objectClosed(id); },
        [id](PxDbObject& r) { r.objectClosed(id); });
}

void VstlDbObjectState::resetOpenFlags(PxDbObject* object) {
    if (object->isReadEnabled() && object->mode_ != PxDb::kForWrite)
        return;
    object->modified_ = false;
    object->modifiedXData_ = false;
    object->modifiedGraphics_ = false;
    object->eraseToggled_ = false;
    object->wroteThisOpen_ = false;
    object->upgradedFromNotify_ = false;
    object->dropCancelSnapshot();
    if (object->stub_ != nullptr)
        object->newObject_ = false;
}

void VstlDbObjectState::attach(PxDbObject* object, PxDbStub* stub) {
    object->stub_ = stub;
    stub->object = object;
    if (object->isReadEnabled())
        countOpen(object, +1);
    // Changes made before the append are part of the new object, not modifications.
    object->modified_ = false;
    object->modifiedXData_ = false;
    object->modifiedGraphics_ = false;
    object->dropCancelSnapshot();
}

std::vector<std::uint8_t> VstlDbObjectState::snapshot(const PxDbObject* object) {
    VstlDbMemoryFiler filer(PxDb::kUndoFiler);
    object->dwgOutFields(&filer);
    std::vector<std::uint8_t> bytes = filer.takeBytes();
    // Snapshots are kept (by undo) in great numbers: no spare room.
    bytes.shrink_to_fit();
    return bytes;
}

void VstlDbObjectState::restore(PxDbObject* object, const std::vector<std::uint8_t>& bytes) {
    VstlDbMemoryFiler filer(PxDb::kUndoFiler, bytes);
    const PxDb::OpenMode mode = object->mode_;
    const bool undoing = object->undoing_;
    object->mode_ = PxDb::kForWrite;
    object->undoing_ = true;
    object->dwgInFields(&filer);
    vstlReferenceIndexTouch(object->stub_);
    object->undoing_ = undoing;
    object->mode_ = mode;
}

void VstlDbObjectState::restoreSnapshot(PxDbObject* object, const std::vector<std::uint8_t>& bytes,
                                        bool erased) {
    restore(object, bytes);
    // The snapshot bytes do not contain the erased flag, which belongs to the stub.
    if (object->stub_ != nullptr)
        object->stub_->erased = erased;
}

void VstlDbObjectState::setUndoing(PxDbObject* object, bool undoing) {
    object->undoing_ = undoing;
}

void VstlDbObjectState::sendToReactors(const PxDbObject* object,
                                       const std::function<void(PxDbObjectReactor&)>& transient,
                                       const std::function<void(PxDbObject&)>& persistent) {
    const PxDbReactorArray entries = object->extras().reactors;
    for (const PxDbReactorEntry& entry : entries) {
        if (!entry.isPersistent()) {
            const bool attached = std::any_of(
                object->extras().reactors.begin(), object->extras().reactors.end(),
                [&](const PxDbReactorEntry& e) { return e.transient == entry.transient; });
            if (attached && transient)
                transient(*entry.transient);
            continue;
        }
        if (!persistent || !object->hasPersistentReactor(entry.persistentId))
            continue;
        PxDbObject* reactor = nullptr;
        if (pxdbOpenObject(reactor, entry.persistentId, PxDb::kForNotify) != Vstl::eOk)
            continue;
        persistent(*reactor);
        reactor->close();
    }
}

void VstlDbObjectState::sendGoodbye(PxDbObject* object) {
    // Set first, so the destructor does not send goodbye a second time.
    object->goodbyeSent_ = true;
    sendToReactors(
        object, [object](PxDbObjectReactor& r) { r.goodbye(object); },
        [object](PxDbObject& r) { r.goodbye(object); });
}

void VstlDbObjectState::sendErased(PxDbObject* object, bool erasing) {
    sendToReactors(
        object, [&](PxDbObjectReactor& r) { r.erased(object, erasing); },
        [&](PxDbObject& r) { r.erased(object, erasing); });
    // Database reactors hear of the erasure after the object's own reactors.
    notifyDatabase(object, [&](PxDbDatabaseReactor& r, PxDbDatabase* db) {
        r.objectErased(db, object, erasing);
    });
}

void VstlDbObjectState::sendModifyUndone(PxDbObject* object) {
    sendToReactors(
        object, [object](PxDbObjectReactor& r) { r.modifyUndone(object); },
        [object](PxDbObject& r) { r.modifyUndone(object); });
    notifyDatabase(object, [object](PxDbDatabaseReactor& r, PxDbDatabase* db) {
        // Database reactors get an undone change as an ordinary objectModified, while the object's
        // reactors get modifyUndone.
        r.objectModified(db, object);
    });
}

void VstlDbObjectState::sendUnappended(PxDbObject* object) {
    sendToReactors(
        object, [object](PxDbObjectReactor& r) { r.unappended(object); },
        [object](PxDbObject& r) { r.unappended(object); });
    notifyDatabase(object, [object](PxDbDatabaseReactor& r, PxDbDatabase* db) {
        r.objectUnAppended(db, object);
    });
}

void VstlDbObjectState::sendReappended(PxDbObject* object) {
    sendToReactors(
        object, [object](PxDbObjectReactor& r) { r.reappended(object); },
        [object](PxDbObject& r) { r.reappended(object); });
    notifyDatabase(object, [object](PxDbDatabaseReactor& r, PxDbDatabase* db) {
        r.objectReAppended(db, object);
    });
}

// ---- xdata, extension dictionary, reactors ---------------------------------------------

PxResBuf* PxDbObject::xData(const char* regappName) const {
    return vstlXdataCopy(extras().xdata, regappName);
}

std::size_t PxDbObject::xDataSize() const {
    return vstlXdataSize(extras().xdata);
}

Vstl::ErrorStatus PxDbObject::setXData(const PxResBuf* xdata) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (Vstl::ErrorStatus es = vstlXdataCheck(xdata, database()); es != Vstl::eOk)
        return es;
    PxResBuf* merged = nullptr;
    if (Vstl::ErrorStatus es = vstlXdataMerge(extras().xdata, xdata, merged); es != Vstl::eOk)
        return es;
    setXdataChain(merged);
    modifiedXData_ = true;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbObject::createExtensionDictionary() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (stub_ == nullptr)
        return Vstl::eNotInDatabase;
    if (!extensionDictionary().isNull())
        return Vstl::eAlreadyInDb;
    auto* dictionary = new PxDbDictionary();
    dictionary->setTreatElementsAsHard(true);
    PxDbObjectId id;
    if (Vstl::ErrorStatus es = database()->addPxDbObject(id, dictionary); es != Vstl::eOk) {
        delete dictionary;
        return es;
    }
    VstlDbObjectState::setOwner(dictionary, objectId());
    dictionary->close();
    setExtensionDictionaryId(id);
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbObject::releaseExtensionDictionary() {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (extensionDictionary().isNull())
        return Vstl::eKeyNotFound;
    PxDbDictionary* dictionary = nullptr;
    if (Vstl::ErrorStatus es = pxdbOpenObject(dictionary, extensionDictionary(), PxDb::kForWrite);
        es != Vstl::eOk)
        return es;
    if (dictionary->numEntries() > 0) {
        dictionary->close();
        return Vstl::eContainerNotEmpty;
    }
    dictionary->erase();
    dictionary->close();
    setExtensionDictionaryId(PxDbObjectId::kNull);
    return Vstl::eOk;
}

void PxDbObject::addReactor(PxDbObjectReactor* reactor) {
    if (reactor == nullptr)
        return;
    for (const PxDbReactorEntry& entry : extras().reactors) {
        if (entry.transient == reactor)
            return;
    }
    ownExtras().reactors.append({reactor, PxDbObjectId::kNull});
}

void PxDbObject::removeReactor(PxDbObjectReactor* reactor) {
    if (extras_ == nullptr)
        return;
    PxDbReactorArray& reactors = extras_->reactors;
    for (int i = 0; i < reactors.length(); ++i) {
        if (reactors[i].transient == reactor) {
            reactors.removeAt(i);
            dropExtrasIfEmpty();
            return;
        }
    }
}

void PxDbObject::addPersistentReactor(PxDbObjectId reactorId) {
    if (reactorId.isNull() || hasPersistentReactor(reactorId))
        return;
    if (assertWriteEnabled() != Vstl::eOk)
        return;
    ownExtras().reactors.append({nullptr, reactorId});
}

Vstl::ErrorStatus PxDbObject::removePersistentReactor(PxDbObjectId reactorId) {
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    if (extras_ == nullptr)
        return Vstl::eKeyNotFound;
    PxDbReactorArray& reactors = extras_->reactors;
    for (int i = 0; i < reactors.length(); ++i) {
        if (reactors[i].isPersistent() && reactors[i].persistentId == reactorId) {
            reactors.removeAt(i);
            dropExtrasIfEmpty();
            return Vstl::eOk;
        }
    }
    return Vstl::eKeyNotFound;
}

bool PxDbObject::hasPersistentReactor(PxDbObjectId reactorId) const {
    const PxDbReactorArray& reactors = extras().reactors;
    return std::any_of(reactors.begin(), reactors.end(), [&](const PxDbReactorEntry& e) {
        return e.isPersistent() && e.persistentId == reactorId;
    });
}

// ---- versions, properties, filing -------------------------------------------------------

Vstl::ErrorStatus PxDbObject::setMergeStyle(PxDb::DuplicateRecordCloning style) {
    if (style < PxDb::kDrcNotApplicable || style > PxDb::kDrcUnmangleName)
        return Vstl::eInvalidInput;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    mergeStyle_ = style;
    return Vstl::eOk;
}

void PxDbObject::getObjectBirthVersion(PxDb::DwgVersion& version,
                                       PxDb::MaintenanceReleaseVersion& maintenance) const {
    version = birthVersion_;
    maintenance = PxDb::kMReleaseCurrent;
}

void PxDbObject::setHasSaveVersionOverride(bool hasOverride) {
    // kDwgUnknown stands for "no override". Turning the override on keeps a version already chosen
    // and otherwise starts from the current one.
    if (!hasOverride)
        saveVersion_ = PxDb::kDwgUnknown;
    else if (saveVersion_ == PxDb::kDwgUnknown)
        saveVersion_ = PxDb::kDwgCurrent;
}

Vstl::ErrorStatus PxDbObject::setObjectSaveVersion(PxDb::DwgVersion version) {
    if (version < PxDb::kDwgVer00 || version > PxDb::kDwgCurrent)
        return Vstl::eInvalidDwgVersion;
    saveVersion_ = version;
    return Vstl::eOk;
}

PxDb::DwgVersion PxDbObject::getObjectSaveVersion() const {
    return hasSaveVersionOverride() ? saveVersion_ : PxDb::kDwgCurrent;
}

Vstl::ErrorStatus PxDbObject::setPropertiesFrom(const PxDbObject* source) {
    if (source == nullptr)
        return Vstl::eNullObjectPointer;
    if (Vstl::ErrorStatus es = assertWriteEnabled(); es != Vstl::eOk)
        return es;
    // Only the merge style is copied at this level.
    mergeStyle_ = source->mergeStyle_;
    return Vstl::eOk;
}

Vstl::ErrorStatus PxDbObject::dwgOut(PxDbDwgFiler* filer) const {
    if (filer == nullptr)
        return Vstl::eInvalidInput;
    dwgOutFields(filer);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbObject::dwgIn(PxDbDwgFiler* filer) {
    if (filer == nullptr)
        return Vstl::eInvalidInput;
    // Needs a write open but records no undo, snapshot or modification, because reading fills the
    // object and does not edit it.
    if (Vstl::ErrorStatus es = assertWriteEnabled(false, false); es != Vstl::eOk)
        return es;
    dwgInFields(filer);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbObject::dwgOutFields(PxDbDwgFiler* filer) const {
    filer->writeSoftPointerId(owner_);
    std::int32_t persistentCount = 0;
    const Extras& extras = this->extras();
    for (const PxDbReactorEntry& entry : extras.reactors)
        persistentCount += entry.isPersistent() ? 1 : 0;
    filer->writeInt32(persistentCount);
    for (const PxDbReactorEntry& entry : extras.reactors) {
        if (entry.isPersistent())
            filer->writeSoftPointerId(entry.persistentId);
    }
    filer->writeHardOwnershipId(extras.extensionDictionary);
    filer->writeInt16(static_cast<std::int16_t>(mergeStyle_));
    vstlFileOutRbChain(filer, extras.xdata);
    return filer->filerStatus();
}

Vstl::ErrorStatus PxDbObject::dwgInFields(PxDbDwgFiler* filer) {
    filer->readSoftPointerId(&owner_);
    std::int32_t persistentCount = 0;
    filer->readInt32(&persistentCount);
    PxDbReactorArray reactors;
    for (const PxDbReactorEntry& entry : extras().reactors) {
        if (!entry.isPersistent())
            reactors.append(entry);
    }
    for (std::int32_t i = 0; i < persistentCount && filer->filerStatus() == Vstl::eOk; ++i) {
        PxDbObjectId id;
        filer->readSoftPointerId(&id);
        if (!id.isNull())
            reactors.append({nullptr, id});
    }
    setReactorArray(reactors);
    PxDbObjectId dictionary = extensionDictionary();
    filer->readHardOwnershipId(&dictionary);
    setExtensionDictionaryId(dictionary);
    std::int16_t mergeStyle = PxDb::kDrcIgnore;
    if (filer->readInt16(&mergeStyle) == Vstl::eOk &&
        !vstlTakeEnumNumber("mergeStyle", mergeStyle_, mergeStyle, isMergeStyle))
        filer->setFilerStatus(Vstl::eDwgNeedsRecovery);
    setXdataChain(vstlFileInRbChain(filer));
    return filer->filerStatus();
}

// ---- persistent reactor notifications: nothing by default --------------------------------

void PxDbObject::cancelled(const PxDbObject*) {}
// Overrides called through sendToReactors run with the receiving object open for notify. To change
// itself, it must use upgradeFromNotify, as upgradeOpen returns eWasOpenForNotify.
void PxDbObject::copied(const PxDbObject*, const PxDbObject*) {}
void PxDbObject::erased(const PxDbObject*, bool) {}
void PxDbObject::goodbye(const PxDbObject*) {}
void PxDbObject::openedForModify(const PxDbObject*) {}
void PxDbObject::modified(const PxDbObject*) {}
void PxDbObject::subObjModified(const PxDbObject*, const PxDbObject*) {}
void PxDbObject::modifyUndone(const PxDbObject*) {}
void PxDbObject::modifiedXData(const PxDbObject*) {}
void PxDbObject::unappended(const PxDbObject*) {}
void PxDbObject::reappended(const PxDbObject*) {}
void PxDbObject::objectClosed(const PxDbObjectId) {}
void PxDbObject::modifiedGraphics(const PxDbEntity*) {}
