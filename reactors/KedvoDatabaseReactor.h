// Monitor of drawing databases: one line per database notification, tagged with the
// notifying database's address so that lines from several drawings can be told apart.
#pragma once

#include "PxDbDatabaseReactor.h"

class KedvoDatabaseReactor : public PxDbDatabaseReactor {
    PXRX_DECLARE_MEMBERS(KedvoDatabaseReactor)

    KedvoDatabaseReactor() = default;
    ~KedvoDatabaseReactor() override = default;
    KedvoDatabaseReactor(const KedvoDatabaseReactor&) = delete;
    KedvoDatabaseReactor& operator=(const KedvoDatabaseReactor&) = delete;

    // When set, a proxy resurrection also opens an object browser on the resurrected objects.
    bool showDetails() const { return m_showDetails; }
    void setShowDetails(bool showDetails) { m_showDetails = showDetails; }

    // Adds / removes this monitor as reactor of one database, or of every active database
    // (announcing it on the command line when report is set).
    void attachTo(PxDbDatabase* database);
    void detachFrom(PxDbDatabase* database);
    void attachToAllDatabases(bool report = true);
    void detachFromAllDatabases(bool report = true);

    void objectAppended(const PxDbDatabase* database, const PxDbObject* object) override;
    void objectUnAppended(const PxDbDatabase* database, const PxDbObject* object) override;
    void objectReAppended(const PxDbDatabase* database, const PxDbObject* object) override;
    void objectOpenedForModify(const PxDbDatabase* database, const PxDbObject* object) override;
    void objectModified(const PxDbDatabase* database, const PxDbObject* object) override;
    void objectErased(const PxDbDatabase* database, const PxDbObject* object,
                      bool erased = true) override;
    void headerSysVarWillChange(const PxDbDatabase* database, const char* name) override;
    void headerSysVarChanged(const PxDbDatabase* database, const char* name, bool success) override;
    void proxyResurrectionCompleted(const PxDbDatabase* database, const char* appName,
                                    PxDbObjectIdArray& objects) override;
    void goodbye(const PxDbDatabase* database) override;

private:
    static void printObjectEvent(const PxDbDatabase* database, const char* label,
                                 const PxDbObject* object);
    static void printNamedEvent(const PxDbDatabase* database, const char* label, const char* name);

    bool m_showDetails = false;
};
