/*
 * Collects the changes of one watched object and reports them through the refresh callback when a
 * command ends, is cancelled or fails. The database watch records into m_changes, so many
 * modifications within one command lead to a single refresh. Both watches are registered by
 * address, so the destructor has to remove them.
 */
#include "inspect/KedvoLiveRefresh.h"

#include "PxDbDatabase.h"
#include "PxDbObject.h"

void KedvoLiveRefresh::DatabaseWatch::objectModified(const PxDbDatabase*,
                                                     const PxDbObject* object) {
    if (object->objectId() == m_owner.m_id)
        m_owner.m_changes.modified = true;
}

void KedvoLiveRefresh::DatabaseWatch::objectErased(const PxDbDatabase*, const PxDbObject* object,
                                                   bool erased) {
    if (object->objectId() != m_owner.m_id)
        return;
    // Erased and un-erased again within one command is no change of the erased state.
    m_owner.m_changes.erasedChanged = !m_owner.m_changes.erasedChanged;
    m_owner.m_changes.erased = erased;
}

void KedvoLiveRefresh::DatabaseWatch::goodbye(const PxDbDatabase*) {
    // Forgetting the database keeps a later detach from calling one that is gone.
    m_owner.m_database = nullptr;
    m_owner.m_id = PxDbObjectId::kNull;
    m_owner.m_changes = KedvoObjectChanges();
}

KedvoLiveRefresh::KedvoLiveRefresh(Refresh refresh) : m_refresh(std::move(refresh)) {
    if (PxEditor* editor = pxedEditor())
        editor->addReactor(&m_commandWatch);
}

KedvoLiveRefresh::~KedvoLiveRefresh() {
    detach();
    if (PxEditor* editor = pxedEditor())
        editor->removeReactor(&m_commandWatch);
}

void KedvoLiveRefresh::watch(PxDbObjectId id) {
    m_id = id;
    m_changes = KedvoObjectChanges();
    PxDbDatabase* database = id.isNull() ? nullptr : id.database();
    // Moving between objects of the same database leaves the reactor in place.
    if (database != m_database) {
        detach();
        attach(database);
    }
}

void KedvoLiveRefresh::attach(PxDbDatabase* database) {
    if (database == nullptr)
        return;
    database->addReactor(&m_databaseWatch);
    m_database = database;
}

void KedvoLiveRefresh::detach() {
    if (m_database != nullptr)
        m_database->removeReactor(&m_databaseWatch);
    m_database = nullptr;
}

void KedvoLiveRefresh::refreshIfChanged() {
    if (!m_changes.any() || m_refreshing)
        return;
    // Taken and cleared before the callback, so that changes recorded while it runs are not wiped
    // afterwards; m_refreshing keeps a command that ends inside the callback from starting a
    // second refresh.
    const KedvoObjectChanges changes = m_changes;
    m_changes = KedvoObjectChanges();
    m_refreshing = true;
    m_refresh(changes);
    m_refreshing = false;
}
