// The base of every database object: identity (id, handle, owner, database), the open
// protocol, xdata, extension dictionary, reactors and filing.
#pragma once

#include "PxDb.h"
#include "PxDbObjectId.h"
#include "PxGiDrawable.h"
#include "PxRxObject.h"

#include <cstdint>
#include <memory>
#include <vector>

class PxDbDatabase;
class PxDbDwgFiler;
class PxDbDxfFiler;
class PxDbEntity;
class PxDbIdMapping;
class PxDbObjectReactor;
struct PxResBuf;

// One entry of an object's reactor list: a transient reactor or the id of a persistent one.
struct PxDbReactorEntry {
    PxDbObjectReactor* transient = nullptr;
    PxDbObjectId persistentId;
    bool isPersistent() const { return transient == nullptr; }
};
using PxDbReactorArray = PxArray<PxDbReactorEntry>;

// Every database object is a drawable; only entities draw something.
class PxDbObject : public PxGiDrawable {
    PXRX_DECLARE_MEMBERS(PxDbObject)

    // A new object is open for write until it is closed (after it was added to a database)
    // or deleted by its creator.
    PxDbObject();
    ~PxDbObject() override;
    PxDbObject(const PxDbObject&) = delete;
    PxDbObject& operator=(const PxDbObject&) = delete;

    PxDbObjectId objectId() const;
    PxDbObjectId ownerId() const { return owner_; }
    virtual Vstl::ErrorStatus setOwnerId(PxDbObjectId owner);
    PxDbDatabase* database() const;
    void getPxDbHandle(PxDbHandle& handle) const;
    PxDbHandle handle() const;
    bool isPersistent() const { return stub_ != nullptr; }

    // Open protocol. Closing the last open of a write open sends the modification
    // notifications.
    Vstl::ErrorStatus close();
    Vstl::ErrorStatus closeAndPage(bool onlyWhenClean = true);
    // Ends the open, throwing away the changes of a write open.
    Vstl::ErrorStatus cancel();
    Vstl::ErrorStatus upgradeOpen();
    Vstl::ErrorStatus downgradeOpen();
    Vstl::ErrorStatus upgradeFromNotify(bool& wasWritable);
    Vstl::ErrorStatus downgradeToNotify(bool wasWritable);
    Vstl::ErrorStatus erase(bool erasing = true);

    // State predicates.
    bool isErased() const;
    bool isReadEnabled() const { return mode_ != PxDb::kNotOpen; }
    bool isWriteEnabled() const { return mode_ == PxDb::kForWrite; }
    bool isNotifyEnabled() const { return mode_ == PxDb::kForNotify || notifying_; }
    bool isModified() const { return modified_; }
    bool isModifiedXData() const { return modifiedXData_; }
    bool isModifiedGraphics() const { return modifiedGraphics_; }
    bool isNewObject() const { return newObject_; }
    bool isNotifying() const { return notifying_; }
    bool isUndoing() const { return undoing_; }
    bool isCancelling() const { return cancelling_; }
    // True when the next close or cancel ends the last open.
    bool isReallyClosing() const;
    bool isTransactionResident() const { return transactionResident_; }
    bool isEraseStatusToggled() const { return eraseToggled_; }
    virtual bool isAProxy() const { return false; }
    PxDb::OpenMode openMode() const { return mode_; }

    Vstl::ErrorStatus assertReadEnabled() const;
    // The first write access of a write open records the object for undo and sends the
    // opened-for-modify notifications.
    Vstl::ErrorStatus assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
    Vstl::ErrorStatus assertNotifyEnabled() const;

    // Xdata: chains of 1001 application names each followed by its items. xData returns a
    // copy (all applications, or only the named one) that the caller releases with
    // pxutRelRb, or null when there is none.
    PxResBuf* xData(const char* regappName = nullptr) const;
    // Replaces the xdata of every application in the chain; an application without items
    // loses its xdata. Applications must be registered in the object's database.
    Vstl::ErrorStatus setXData(const PxResBuf* xdata);
    std::size_t xDataSize() const;

    PxDbObjectId extensionDictionary() const;
    Vstl::ErrorStatus createExtensionDictionary();
    // Deletes the extension dictionary when it is empty.
    Vstl::ErrorStatus releaseExtensionDictionary();

    void addReactor(PxDbObjectReactor* reactor);
    void removeReactor(PxDbObjectReactor* reactor);
    void addPersistentReactor(PxDbObjectId reactorId);
    Vstl::ErrorStatus removePersistentReactor(PxDbObjectId reactorId);
    bool hasPersistentReactor(PxDbObjectId reactorId) const;
    // Transient reactors and persistent reactor ids, in the order they were added.
    const PxDbReactorArray* reactors() const;

    PxDb::DuplicateRecordCloning mergeStyle() const { return mergeStyle_; }
    Vstl::ErrorStatus setMergeStyle(PxDb::DuplicateRecordCloning style);
    void getObjectBirthVersion(PxDb::DwgVersion& version,
                               PxDb::MaintenanceReleaseVersion& maintenance) const;
    bool hasSaveVersionOverride() const { return saveVersion_ != PxDb::kDwgUnknown; }
    void setHasSaveVersionOverride(bool hasOverride);
    Vstl::ErrorStatus setObjectSaveVersion(PxDb::DwgVersion version);
    PxDb::DwgVersion getObjectSaveVersion() const;

    // Copies the properties an object of the same kind takes from a model object.
    virtual Vstl::ErrorStatus setPropertiesFrom(const PxDbObject* source);

    // Cloning. deepClone copies the object (open for read at least) into owner, an object
    // of the same database, and records the (source, clone) pair in idMap; the objects it
    // owns follow. wblockClone copies it into another database: owner is the destination
    // owner object, or the destination database for objects whose owner is found there;
    // the objects it points at with hard pointers follow too. Both hand out the new clone
    // still open for write (the caller closes it), or null when no new object was made (the
    // object was mapped already, or stands for a destination record of its name). The
    // source's reactors get the copied notification. The work is
    // done by subDeepClone and subWblockClone, which a class overrides to clone in its own
    // way; the defaults copy the object's state through the clone filers.
    Vstl::ErrorStatus deepClone(PxDbObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                bool isPrimary = true) const;
    Vstl::ErrorStatus wblockClone(PxRxObject* owner, PxDbObject*& clone, PxDbIdMapping& idMap,
                                  bool isPrimary = true) const;
    virtual Vstl::ErrorStatus subDeepClone(PxDbObject* owner, PxDbObject*& clone,
                                           PxDbIdMapping& idMap, bool isPrimary) const;
    virtual Vstl::ErrorStatus subWblockClone(PxRxObject* owner, PxDbObject*& clone,
                                             PxDbIdMapping& idMap, bool isPrimary) const;
    // A clone whose ids still name the source's objects until the translation phase of its
    // clone operation; set by the clone procedures after filing the clone in.
    void setPxDbObjectIdsInFlux() { idsInFlux_ = true; }
    bool isPxDbObjectIdsInFlux() const { return idsInFlux_; }
    // Host use: the translation phase clears the flag.
    void clearPxDbObjectIdsInFlux() { idsInFlux_ = false; }

    // Exchanges the identities (ids and handles) of this object (open for write) and
    // otherId's object of the same database: each object lives on under the other's id.
    // Xdata and extension dictionaries stay with the objects unless swapXdata / swapExtDict
    // exchange them too. Objects in a transaction are reported to the transaction reactors.
    Vstl::ErrorStatus swapIdWith(PxDbObjectId otherId, bool swapXdata = false,
                                 bool swapExtDict = false);

    // Filing: dwgOut and dwgIn file the object's fields with the filer's status at the end.
    Vstl::ErrorStatus dwgOut(PxDbDwgFiler* filer) const;
    Vstl::ErrorStatus dwgIn(PxDbDwgFiler* filer);
    virtual Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const;
    virtual Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer);
    // DXF filing: dxfOut and dxfIn file the object's common part and then its fields, each
    // class after its own subclass marker.
    Vstl::ErrorStatus dxfOut(PxDbDxfFiler* filer) const;
    Vstl::ErrorStatus dxfIn(PxDbDxfFiler* filer);
    virtual Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const;
    virtual Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer);

    // Notifications a persistent reactor receives from the objects it is attached to.
    virtual void cancelled(const PxDbObject* object);
    virtual void copied(const PxDbObject* object, const PxDbObject* newObject);
    virtual void erased(const PxDbObject* object, bool erasing = true);
    virtual void goodbye(const PxDbObject* object);
    virtual void openedForModify(const PxDbObject* object);
    virtual void modified(const PxDbObject* object);
    virtual void subObjModified(const PxDbObject* object, const PxDbObject* subObject);
    virtual void modifyUndone(const PxDbObject* object);
    virtual void modifiedXData(const PxDbObject* object);
    virtual void unappended(const PxDbObject* object);
    virtual void reappended(const PxDbObject* object);
    virtual void objectClosed(const PxDbObjectId objectId);
    virtual void modifiedGraphics(const PxDbEntity* entity);

    // Sends subObjModified to this object's reactors (for objects owning sub-objects).
    void notifySubObjModified(const PxDbObject* subObject);
    // Sends modifiedGraphics at close; entities set it when their geometry changes.
    void recordGraphicsModified(bool modified = true);

    // Host use: the host's own access to the object's internal state, defined inside the host.
    class Access;

protected:
    // Called at close of a write open after the modification notifications.
    virtual void subClose() {}
    // Asked before the erase status changes; a class that must stay refuses with a status.
    virtual Vstl::ErrorStatus subErase(bool erasing);
    // The opened object's class sends its own notifications after the common ones.
    virtual void sendModifiedNotifications();
    // Drops the persistent reactors whose id is null and puts the transient reactors ahead of
    // the persistent ones, as reading the object's drawing-file fields does.
    void tidyReactors();

private:
    // What few objects have (xdata, an extension dictionary, reactors, the state a cancel goes
    // back to), kept apart so that the many objects without any of it stay small.
    struct Extras;
    const Extras& extras() const;
    Extras& ownExtras();
    void dropExtrasIfEmpty();
    void setXdataChain(PxResBuf* chain);
    void setExtensionDictionaryId(PxDbObjectId id);
    void setReactorArray(const PxDbReactorArray& reactors);
    void dropCancelSnapshot();

    PxDbStub* stub_ = nullptr;
    PxDbObjectId owner_;
    std::unique_ptr<Extras> extras_;
    PxDb::DuplicateRecordCloning mergeStyle_ = PxDb::kDrcIgnore;
    PxDb::DwgVersion birthVersion_ = PxDb::kDwgCurrent;
    PxDb::DwgVersion saveVersion_ = PxDb::kDwgUnknown;

    PxDb::OpenMode mode_ = PxDb::kForWrite;
    int readCount_ = 0;
    int notifyCount_ = 0;
    // The state flags, one bit each.
    bool modified_ : 1 = false;
    bool modifiedXData_ : 1 = false;
    bool modifiedGraphics_ : 1 = false;
    bool newObject_ : 1 = true;
    bool notifying_ : 1 = false;
    bool undoing_ : 1 = false;
    bool cancelling_ : 1 = false;
    bool eraseToggled_ : 1 = false;
    bool transactionResident_ : 1 = false;
    bool goodbyeSent_ : 1 = false;
    bool wroteThisOpen_ : 1 = true; // a new object is open for write until its first close
    bool upgradedFromNotify_ : 1 = false;
    bool cancelErased_ : 1 = false;
    bool idsInFlux_ : 1 = false;
};
