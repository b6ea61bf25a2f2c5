// Keeps an object page current. The database of the object shown tells the watch when that
// object is modified, erased or un-erased; once the command that changed it has ended, the
// page is asked to show the object again. A notification about any other object costs one id
// comparison, and nothing is read again while the object stays as it was.
#pragma once

#include "PxDbDatabaseReactor.h"
#include "PxDbObjectId.h"
#include "PxEditorReactor.h"

#include <functional>

// What happened to the object since the page last showed it.
struct KedvoObjectChanges {
    bool modified = false;
    // The erased state changed, to erased when erased is set.
    bool erasedChanged = false;
    bool erased = false;

    bool any() const { return modified || erasedChanged; }
};

class KedvoLiveRefresh {
public:
    using Refresh = std::function<void(const KedvoObjectChanges&)>;

    explicit KedvoLiveRefresh(Refresh refresh);
    ~KedvoLiveRefresh();
    KedvoLiveRefresh(const KedvoLiveRefresh&) = delete;
    KedvoLiveRefresh& operator=(const KedvoLiveRefresh&) = delete;

    // Follows the object of id from now on (a null id follows none); forgets earlier changes.
    void watch(PxDbObjectId id);
    PxDbObjectId watched() const { return m_id; }
    // Asks the page to show the object again when it changed since it was last shown.
    void refreshIfChanged();

private:
    class DatabaseWatch : public PxDbDatabaseReactor {
    public:
        explicit DatabaseWatch(KedvoLiveRefresh& owner) : m_owner(owner) {}
        void objectModified(const PxDbDatabase* database, const PxDbObject* object) override;
        void objectErased(const PxDbDatabase* database, const PxDbObject* object,
                          bool erased) override;
        void goodbye(const PxDbDatabase* database) override;

    private:
        KedvoLiveRefresh& m_owner;
    };
    class CommandWatch : public PxEditorReactor {
    public:
        explicit CommandWatch(KedvoLiveRefresh& owner) : m_owner(owner) {}
        void commandEnded(const char*) override { m_owner.refreshIfChanged(); }
        void commandCancelled(const char*) override { m_owner.refreshIfChanged(); }
        void commandFailed(const char*) override { m_owner.refreshIfChanged(); }

    private:
        KedvoLiveRefresh& m_owner;
    };

    void attach(PxDbDatabase* database);
    void detach();

    Refresh m_refresh;
    DatabaseWatch m_databaseWatch{*this};
    CommandWatch m_commandWatch{*this};
    PxDbDatabase* m_database = nullptr;
    PxDbObjectId m_id;
    KedvoObjectChanges m_changes;
    bool m_refreshing = false;
};
