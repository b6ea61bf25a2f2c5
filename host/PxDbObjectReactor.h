// Transient reactors of database objects and entities. Persistent reactors are database
// objects and receive the same-named notifications of PxDbObject.
#pragma once

#include "PxDbObjectId.h"
#include "PxRxObject.h"

// Callback interfaces through which a reactor learns what happens to an object. None of the
// callbacks is pure, so a derived reactor overrides just those it needs, and an entity reactor
// takes the object callbacks as well as its own.
class PxDbObject;
class PxDbEntity;

class PxDbObjectReactor : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbObjectReactor)

    virtual void cancelled(const PxDbObject* object);
    virtual void copied(const PxDbObject* object, const PxDbObject* newObject);
    // The flag gives the direction, so test it before treating the object as gone.
    virtual void erased(const PxDbObject* object, bool erasing = true);
    virtual void goodbye(const PxDbObject* object);
    virtual void openedForModify(const PxDbObject* object);
    virtual void modified(const PxDbObject* object);
    virtual void subObjModified(const PxDbObject* object, const PxDbObject* subObject);
    virtual void modifyUndone(const PxDbObject* object);
    virtual void modifiedXData(const PxDbObject* object);
    virtual void unappended(const PxDbObject* object);
    virtual void reappended(const PxDbObject* object);
    // Passes an id instead of an object pointer, unlike the callbacks above.
    virtual void objectClosed(const PxDbObjectId objectId);
};

class PxDbEntityReactor : public PxDbObjectReactor {
    PXRX_DECLARE_MEMBERS(PxDbEntityReactor)

    virtual void modifiedGraphics(const PxDbEntity* entity);
};
