// Persistent monitor of objects: a database object kept in the drawing's named object
// dictionary, attached to objects as their persistent reactor so that the attachment is saved
// and read back with the drawing. It prints one line per notification.
#pragma once

#include "PxDbObject.h"
#include "reactors/KedvoObjReactorEvents.h"

class KedvoPersistentObjReactor : public PxDbObject {
    PXRX_DECLARE_MEMBERS(KedvoPersistentObjReactor)

    // The two monitors a drawing can keep, under these keys of the "KEDVO_PERSISTENT_REACTORS"
    // sub-dictionary of its named object dictionary.
    enum class Kind { kObject, kEntity };

    KedvoPersistentObjReactor();
    ~KedvoPersistentObjReactor() override = default;

    const PxDbObjectIdArray& attachedIds() const { return m_attachedIds; }
    // Adds / removes an id of the list (the monitor open for write); removing an id that is
    // not there returns eKeyNotFound.
    Vstl::ErrorStatus addAttachedId(PxDbObjectId id);
    Vstl::ErrorStatus removeAttachedId(PxDbObjectId id);

    // The monitor of a kind in a database: its id, created and stored when create is set and
    // there is none yet, otherwise the null id.
    static PxDbObjectId find(PxDbDatabase* database, Kind kind, bool create);
    // True when the object's reactor list holds the monitor as persistent reactor.
    static bool isAttached(const PxDbObject* object, PxDbObjectId monitorId);
    // How a monitor that cannot be opened to keep its list in step is reported.
    enum class Report { kPrint, kMessageBox };
    // Attach / detach an object open for write, keeping the monitor's list in step.
    static void attach(PxDbObject* object, PxDbObjectId monitorId, Report report = Report::kPrint);
    static void detach(PxDbObject* object, PxDbObjectId monitorId, Report report = Report::kPrint);

    // Prints the line of a notification with this monitor's tag; a null object prints the
    // line of a notification that carries only an id.
    virtual void printReactorEvent(const char* label, const PxDbObject* object) const;

    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override;
    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override;
    Vstl::ErrorStatus dxfInFields(PxDbDxfFiler* filer) override;
    Vstl::ErrorStatus dxfOutFields(PxDbDxfFiler* filer) const override;

    void cancelled(const PxDbObject* object) override;
    void copied(const PxDbObject* object, const PxDbObject* newObject) override;
    void erased(const PxDbObject* object, bool erasing = true) override;
    void goodbye(const PxDbObject* object) override;
    void openedForModify(const PxDbObject* object) override;
    void modified(const PxDbObject* object) override;
    void subObjModified(const PxDbObject* object, const PxDbObject* subObject) override;
    void modifyUndone(const PxDbObject* object) override;
    void modifiedXData(const PxDbObject* object) override;
    void unappended(const PxDbObject* object) override;
    void reappended(const PxDbObject* object) override;
    void objectClosed(const PxDbObjectId objectId) override;

protected:
    void report(KedvoObjEvent event, const char* label, const PxDbObject* object) const;

private:
    PxDbObjectIdArray m_attachedIds;
};
