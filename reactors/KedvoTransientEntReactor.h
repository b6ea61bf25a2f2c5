// Transient monitor of entities: one line per notification of the objects it is attached to.
#pragma once

#include "PxDbObjectReactor.h"
#include "reactors/KedvoObjReactorEvents.h"
#include "reactors/KedvoTransientReactorIds.h"

class KedvoTransientEntReactor : public PxDbEntityReactor {
    PXRX_DECLARE_MEMBERS(KedvoTransientEntReactor)

    KedvoTransientEntReactor();
    // Removes itself from every object it is still attached to.
    ~KedvoTransientEntReactor() override;
    KedvoTransientEntReactor(const KedvoTransientEntReactor&) = delete;
    KedvoTransientEntReactor& operator=(const KedvoTransientEntReactor&) = delete;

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
    void modifiedGraphics(const PxDbEntity* entity) override;

private:
    void report(KedvoObjEvent event, const char* label, const PxDbObject* object) const;

    KedvoTransientReactorIds m_ids;
};
