// Transient monitor of objects: one line per notification of the objects it is attached to.
#pragma once

#include "PxDbObjectReactor.h"
#include "reactors/KedvoObjReactorEvents.h"
#include "reactors/KedvoTransientReactorIds.h"

class KedvoTransientObjReactor : public PxDbObjectReactor {
    PXRX_DECLARE_MEMBERS(KedvoTransientObjReactor)

    KedvoTransientObjReactor();
    // Removes itself from every object it is still attached to.
    ~KedvoTransientObjReactor() override;
    KedvoTransientObjReactor(const KedvoTransientObjReactor&) = delete;
    KedvoTransientObjReactor& operator=(const KedvoTransientObjReactor&) = delete;

    const PxDbObjectIdArray& attachedIds() const { return m_ids.ids(); }
    // Attaches to an object open for write; false when it was attached already.
    bool attachTo(PxDbObject* object) { return m_ids.attach(object); }
    void detachFrom(PxDbObjectId id) { m_ids.detach(id); }
    void detachFromAll() { m_ids.detachAll(); }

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

private:
    void report(KedvoObjEvent event, const char* label, const PxDbObject* object) const;

    KedvoTransientReactorIds m_ids;
};
