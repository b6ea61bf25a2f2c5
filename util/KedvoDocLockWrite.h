// Locks a database's document for writing (and can make it current) for the lifetime of an
// operation; whatever it locked or switched is undone when it goes.
#pragma once

#include "PxStatus.h"

class PxApDocument;
class PxDbDatabase;

class KedvoDocLockWrite {
public:
    explicit KedvoDocLockWrite(PxDbDatabase* database);
    virtual ~KedvoDocLockWrite();
    KedvoDocLockWrite(const KedvoDocLockWrite&) = delete;
    KedvoDocLockWrite& operator=(const KedvoDocLockWrite&) = delete;

    virtual Vstl::ErrorStatus lock(PxDbDatabase* database);
    virtual Vstl::ErrorStatus lock();
    virtual Vstl::ErrorStatus lockAndSetCurrent(PxDbDatabase* database);
    virtual Vstl::ErrorStatus lockAndSetCurrent();
    virtual Vstl::ErrorStatus unlock();
    virtual Vstl::ErrorStatus unlockAndRestoreCurrent();

    bool didLock() const { return m_didLock; }
    bool didSwitch() const { return m_didSwitch; }

private:
    // Gives up this object's lock of the previous document and takes the new database.
    Vstl::ErrorStatus switchDatabase(PxDbDatabase* database);

    PxDbDatabase* m_database;
    PxApDocument* m_document;
    bool m_didLock = false;
    bool m_didSwitch = false;
    PxApDocument* m_previousDocument;
};
