// Reactors of a whole database: objects appended, modified and erased, header variables
// changing, proxies resurrected, the database deleted.
#pragma once

#include "PxDbObjectId.h"
#include "PxRxObject.h"

// Declares the callbacks through which a derived class hears of events in a database. None is pure
// virtual, so a reactor overrides just the events it needs. The database comes first in each call,
// which lets one reactor tell several databases apart.
class PxDbDatabase;
class PxDbObject;

class PxDbDatabaseReactor : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxDbDatabaseReactor)

    virtual void objectAppended(const PxDbDatabase* database, const PxDbObject* object);
    virtual void objectUnAppended(const PxDbDatabase* database, const PxDbObject* object);
    virtual void objectReAppended(const PxDbDatabase* database, const PxDbObject* object);
    virtual void objectOpenedForModify(const PxDbDatabase* database, const PxDbObject* object);
    virtual void objectModified(const PxDbDatabase* database, const PxDbObject* object);
    // The default argument is taken from the static type at the call, so an override that leaves
    // it out still gets true when called through this class.
    virtual void objectErased(const PxDbDatabase* database, const PxDbObject* object,
                              bool erased = true);
    virtual void headerSysVarWillChange(const PxDbDatabase* database, const char* name);
    virtual void headerSysVarChanged(const PxDbDatabase* database, const char* name, bool success);
    virtual void proxyResurrectionCompleted(const PxDbDatabase* database, const char* appName,
                                            PxDbObjectIdArray& objects);
    virtual void goodbye(const PxDbDatabase* database);
};
