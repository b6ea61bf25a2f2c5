// The body the transient object and entity monitors share: one line per notification of the
// objects they are attached to, under the monitor's tag, and the ids they are attached to.
#pragma once

#include "PxDbObject.h"
#include "PxDbObjectReactor.h"
#include "reactors/KedvoObjReactorEvents.h"
#include "reactors/KedvoTransientReactorIds.h"

// Base is the reactor interface to implement, so object and entity monitors share one set of
// overrides. An override prints its line first and then asks for the state display, passing the
// event whose switch applies. Most go through report; copied, subObjModified and objectClosed do
// not, since they carry a second object or no object at all.
template <typename Base> class KedvoTransientReporter : public Base {
public:
    // Removes itself from every object it is still attached to.
    ~KedvoTransientReporter() override { m_ids.detachAll(); }
    // m_ids holds a pointer to the monitor it was built for, so a copied monitor would attach and
    // detach the original instead of itself.
    KedvoTransientReporter(const KedvoTransientReporter&) = delete;
    KedvoTransientReporter& operator=(const KedvoTransientReporter&) = delete;

    const PxDbObjectIdArray& attachedIds() const { return m_ids.ids(); }
    // Attaches to an object open for write; false when it was attached already.
    bool attachTo(PxDbObject* object) { return m_ids.attach(object); }
    void detachFrom(PxDbObjectId id) { m_ids.detach(id); }
    void detachFromAll() { m_ids.detachAll(); }
    // Forgets an object whose reactor list the caller has already removed this monitor from.
    void forget(PxDbObjectId id) { m_ids.forget(id); }

    void cancelled(const PxDbObject* object) override {
        report(KedvoObjEvent::kCancelled, "Cancelled", object);
    }
    // Both objects share the kCopied switch; the titles tell the two state displays apart.
    void copied(const PxDbObject* object, const PxDbObject* newObject) override {
        Events::printObject(m_tag, "Copied", object);
        Events::printExtra("New Object", newObject);
        Events::showState(Events::transientSwitches(), KedvoObjEvent::kCopied, object,
                          "Copied (source object)");
        Events::showState(Events::transientSwitches(), KedvoObjEvent::kCopied, newObject,
                          "Copied (new object)");
    }
    // Erasing and un-erasing arrive through this one notification and share the kErased switch;
    // only the label differs.
    void erased(const PxDbObject* object, bool erasing = true) override {
        report(KedvoObjEvent::kErased, erasing ? "Erase" : "Un-erase", object);
    }
    void goodbye(const PxDbObject* object) override {
        report(KedvoObjEvent::kGoodbye, "Goodbye", object);
        // Comes after the report, which still uses the object. If the id stayed listed, a later
        // detachAll would try to open an object that is gone.
        m_ids.forget(object->objectId());
    }
    void openedForModify(const PxDbObject* object) override {
        report(KedvoObjEvent::kOpenedForModify, "Open For Modify", object);
    }
    void modified(const PxDbObject* object) override {
        report(KedvoObjEvent::kModified, "Modified", object);
    }
    void subObjModified(const PxDbObject* object, const PxDbObject* subObject) override {
        Events::printObject(m_tag, "Sub-Obj Modified", object);
        Events::printExtra("Sub Object", subObject);
        Events::showState(Events::transientSwitches(), KedvoObjEvent::kSubObjModified, object,
                          "SubObject Modified (main object)");
        Events::showState(Events::transientSwitches(), KedvoObjEvent::kSubObjModified, subObject,
                          "SubObject Modified (sub-object)");
    }
    void modifyUndone(const PxDbObject* object) override {
        report(KedvoObjEvent::kModifyUndone, "Modify Undone", object);
    }
    void modifiedXData(const PxDbObject* object) override {
        report(KedvoObjEvent::kModifiedXdata, "Modified Xdata", object);
    }
    void unappended(const PxDbObject* object) override {
        report(KedvoObjEvent::kUnappended, "Un-appended", object);
    }
    void reappended(const PxDbObject* object) override {
        report(KedvoObjEvent::kReappended, "Re-appended", object);
    }
    // Only the id arrives here, so the line names no object and the state display works from the
    // id.
    void objectClosed(const PxDbObjectId objectId) override {
        Events::printIdOnly(m_tag, "Object Closed");
        Events::showClosedState(Events::transientSwitches(), objectId);
    }

protected:
    // Handing out this during construction works because the constructor of m_ids just stores the
    // pointer and calls nothing through it.
    explicit KedvoTransientReporter(const char* tag) : m_tag(tag), m_ids(this) {}

    using Events = KedvoObjReactorEvents;

    // The label serves twice, as the text of the line and as the title of the state display.
    void report(KedvoObjEvent event, const char* label, const PxDbObject* object) const {
        Events::printObject(m_tag, label, object);
        Events::showState(Events::transientSwitches(), event, object, label);
    }

private:
    // The pointer is kept, not the text, so the tag must outlive the monitor, as a string literal
    // does.
    const char* m_tag;
    KedvoTransientReactorIds m_ids;
};
