/*
 * Turns database notifications into printed lines. Attaching registers this one object with one or
 * many databases; a notification then goes through printObjectEvent or printNamedEvent, or
 * straight to the report for goodbye, with the sending database's tag. The only state is
 * m_showDetails, which affects proxy resurrection alone. Whoever attaches the monitor also has to
 * detach it before destroying it, as neither goodbye nor the defaulted destructor does so here.
 */
#include "reactors/KedvoDatabaseReactor.h"

#include "CWnd.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxRxClass.h"
#include "PxUtPrintf.h"
#include "inspect/KedvoUiTdmObjects.h"
#include "reactors/KedvoReactorReport.h"

PXRX_NO_CONS_DEFINE_MEMBERS(KedvoDatabaseReactor, PxDbDatabaseReactor)

namespace {
using Brackets = KedvoReactorReport::Brackets;
} // namespace

// A null database is ignored. No list of attachments is kept and no earlier one is looked for, so
// each call should be matched by one detachFrom.
void KedvoDatabaseReactor::attachTo(PxDbDatabase* database) {
    if (database != nullptr)
        database->addReactor(this);
}

void KedvoDatabaseReactor::detachFrom(PxDbDatabase* database) {
    if (database != nullptr)
        database->removeReactor(this);
}

void KedvoDatabaseReactor::attachToAllDatabases(bool report) {
    if (report)
        pxutPrintf("\nAttaching Database Reactor to all active databases...");
    // Covers the databases active at the moment of the call; one opened later has to be attached
    // separately.
    for (PxDbDatabase* database : pxdbActiveDatabaseArray())
        attachTo(database);
}

void KedvoDatabaseReactor::detachFromAllDatabases(bool report) {
    if (report)
        pxutPrintf("\nRemoving Database Reactor from all active databases...");
    // The active databases are asked for again, so this list can differ from the one used for
    // attaching.
    for (PxDbDatabase* database : pxdbActiveDatabaseArray())
        detachFrom(database);
}

void KedvoDatabaseReactor::printObjectEvent(const PxDbDatabase* database, const char* label,
                                            const PxDbObject* object) {
    KedvoReactorReport::print(KedvoReactorReport::databaseTag(database), Brackets::kAngle,
                              KedvoReactorReport::objectBody(label, object));
}

void KedvoDatabaseReactor::printNamedEvent(const PxDbDatabase* database, const char* label,
                                           const char* name) {
    KedvoReactorReport::print(KedvoReactorReport::databaseTag(database), Brackets::kAngle,
                              KedvoReactorReport::namedBody(label, name));
}

void KedvoDatabaseReactor::objectAppended(const PxDbDatabase* database, const PxDbObject* object) {
    printObjectEvent(database, "Appended", object);
}

void KedvoDatabaseReactor::objectUnAppended(const PxDbDatabase* database,
                                            const PxDbObject* object) {
    printObjectEvent(database, "Un-Appended", object);
}

void KedvoDatabaseReactor::objectReAppended(const PxDbDatabase* database,
                                            const PxDbObject* object) {
    printObjectEvent(database, "Re-Appended", object);
}

void KedvoDatabaseReactor::objectOpenedForModify(const PxDbDatabase* database,
                                                 const PxDbObject* object) {
    printObjectEvent(database, "Opened For Modify", object);
}

void KedvoDatabaseReactor::objectModified(const PxDbDatabase* database, const PxDbObject* object) {
    printObjectEvent(database, "Modified", object);
}

void KedvoDatabaseReactor::objectErased(const PxDbDatabase* database, const PxDbObject* object,
                                        bool erased) {
    // The notification covers both directions: erased is false when the object has been brought
    // back.
    printObjectEvent(database, erased ? "Erased" : "Un-erased", object);
}

void KedvoDatabaseReactor::headerSysVarWillChange(const PxDbDatabase* database, const char* name) {
    printNamedEvent(database, "SysVar Will Change", name);
}

void KedvoDatabaseReactor::headerSysVarChanged(const PxDbDatabase* database, const char* name,
                                               bool success) {
    // The "Changed" line is printed even when the change failed; the failure then follows as a
    // line of its own.
    printNamedEvent(database, "SysVar Changed", name);
    if (!success)
        pxutPrintf("\n*** SYSVAR NOT CHANGED SUCCESSFULLY!!! ***");
}

void KedvoDatabaseReactor::proxyResurrectionCompleted(const PxDbDatabase* database,
                                                      const char* appName,
                                                      PxDbObjectIdArray& objects) {
    printNamedEvent(database, "Proxy Resurrection Completed", appName);
    // The line above is printed either way; only the browser depends on the flag.
    if (!m_showDetails)
        return;
    CString caption;
    // A null appName becomes an empty string here, since a null pointer must not be formatted with
    // %s.
    caption.Format("Resurrected Proxies: %s", appName != nullptr ? appName : "");
    KedvoUiTdmObjects browser(objects, pxedGetVstlDwgView(), caption);
    // DoModal holds up the notification until the user closes the browser, so the caller's objects
    // array is still there while it is shown.
    browser.DoModal();
}

void KedvoDatabaseReactor::goodbye(const PxDbDatabase* database) {
    KedvoReactorReport::print(KedvoReactorReport::databaseTag(database), Brackets::kAngle,
                              KedvoReactorReport::bareBody("Goodbye"));
}
