// The reactor interfaces of objects, entities and databases: every notification does
// nothing until a reactor overrides it.
#include "PxDbDatabaseReactor.h"
#include "PxDbObjectReactor.h"
#include "PxRxClass.h"

// Supplies empty bodies for the notifications of three reactor classes, so a derived reactor
// overrides just the calls it needs and a sender can make any of them without asking first.
// PxDbEntityReactor builds on PxDbObjectReactor and adds one call for graphics, while
// PxDbDatabaseReactor stands apart, directly under PxRxObject.
PXRX_NO_CONS_DEFINE_MEMBERS(PxDbObjectReactor, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxDbEntityReactor, PxDbObjectReactor)
PXRX_NO_CONS_DEFINE_MEMBERS(PxDbDatabaseReactor, PxRxObject)

void PxDbObjectReactor::cancelled(const PxDbObject*) {}
void PxDbObjectReactor::copied(const PxDbObject*, const PxDbObject*) {}
void PxDbObjectReactor::erased(const PxDbObject*, bool) {}
void PxDbObjectReactor::goodbye(const PxDbObject*) {}
void PxDbObjectReactor::openedForModify(const PxDbObject*) {}
void PxDbObjectReactor::modified(const PxDbObject*) {}
void PxDbObjectReactor::subObjModified(const PxDbObject*, const PxDbObject*) {}
void PxDbObjectReactor::modifyUndone(const PxDbObject*) {}
void PxDbObjectReactor::modifiedXData(const PxDbObject*) {}
void PxDbObjectReactor::unappended(const PxDbObject*) {}
void PxDbObjectReactor::reappended(const PxDbObject*) {}
// Passes an id where the other calls of this class pass object pointers, so an override that needs
// the object has to open it.
void PxDbObjectReactor::objectClosed(const PxDbObjectId) {}
void PxDbEntityReactor::modifiedGraphics(const PxDbEntity*) {}

// The database comes first in these calls, so one reactor can watch several and tell them apart.
void PxDbDatabaseReactor::objectAppended(const PxDbDatabase*, const PxDbObject*) {}
void PxDbDatabaseReactor::objectUnAppended(const PxDbDatabase*, const PxDbObject*) {}
void PxDbDatabaseReactor::objectReAppended(const PxDbDatabase*, const PxDbObject*) {}
void PxDbDatabaseReactor::objectOpenedForModify(const PxDbDatabase*, const PxDbObject*) {}
void PxDbDatabaseReactor::objectModified(const PxDbDatabase*, const PxDbObject*) {}
void PxDbDatabaseReactor::objectErased(const PxDbDatabase*, const PxDbObject*, bool) {}
void PxDbDatabaseReactor::headerSysVarWillChange(const PxDbDatabase*, const char*) {}
void PxDbDatabaseReactor::headerSysVarChanged(const PxDbDatabase*, const char*, bool) {}
// The id array is a non-const reference, so an override can alter the caller's list.
void PxDbDatabaseReactor::proxyResurrectionCompleted(const PxDbDatabase*, const char*,
                                                     PxDbObjectIdArray&) {}
void PxDbDatabaseReactor::goodbye(const PxDbDatabase*) {}
