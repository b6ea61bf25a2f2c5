/*
 * Holds a write lock on a database's document and can make that document current for a while. The
 * flags m_didLock and m_didSwitch record only what this object did itself, so the destructor and
 * the unlock methods undo that and nothing else. The overloads taking a database first move to it
 * through switchDatabase and then do the same work.
 */
#include "util/KedvoDocLockWrite.h"

#include "PxApDocManager.h"
#include "util/KedvoTools.h"

namespace {
// No database means no document, which the lock methods treat as success with nothing to do.
PxApDocument* documentOf(PxDbDatabase* database) {
    return database == nullptr ? nullptr : pxDocManagerPtr()->document(database);
}
} // namespace

// The document to return to is fixed at construction, whatever becomes current later.
KedvoDocLockWrite::KedvoDocLockWrite(PxDbDatabase* database)
    : m_database(database), m_document(documentOf(database)),
      m_previousDocument(pxDocManagerPtr()->curDocument()) {}

KedvoDocLockWrite::~KedvoDocLockWrite() {
    if (m_didLock)
        pxDocManagerPtr()->unlockDocument(m_document);
    if (m_didSwitch)
        pxDocManagerPtr()->setCurDocument(m_previousDocument, PxAp::kNone, false);
}

Vstl::ErrorStatus KedvoDocLockWrite::lock() {
    // If the document is already write-locked, m_didLock stays false, so the existing lock is not
    // released here.
    if (m_document == nullptr || (m_document->myLockMode() & PxAp::kWrite) != 0)
        return Vstl::eOk;
    Vstl::ErrorStatus status =
        pxDocManagerPtr()->lockDocument(m_document, PxAp::kWrite, nullptr, nullptr, true);
    if (status != Vstl::eOk) {
        KedvoTools::alertErrorStatus(status);
        return status;
    }
    m_didLock = true;
    return Vstl::eOk;
}

// The old lock is given up before the members change; if that fails, the object stays with the old
// document. The same database keeps its lock.
Vstl::ErrorStatus KedvoDocLockWrite::switchDatabase(PxDbDatabase* database) {
    if (database == m_database)
        return Vstl::eOk;
    if (m_didLock) {
        Vstl::ErrorStatus status = pxDocManagerPtr()->unlockDocument(m_document);
        if (status != Vstl::eOk) {
            KedvoTools::alertErrorStatus(status);
            return status;
        }
    }
    m_didLock = false;
    m_database = database;
    m_document = documentOf(database);
    return Vstl::eOk;
}

Vstl::ErrorStatus KedvoDocLockWrite::lock(PxDbDatabase* database) {
    Vstl::ErrorStatus status = switchDatabase(database);
    return status != Vstl::eOk ? status : lock();
}

Vstl::ErrorStatus KedvoDocLockWrite::lockAndSetCurrent() {
    if (m_document == nullptr)
        return Vstl::eOk;
    PxApDocManager* manager = pxDocManagerPtr();
    if (manager->curDocument() == m_document)
        return lock();
    // Locking comes before switching. If the switch fails, the lock stays held until unlock or the
    // destructor.
    if ((m_document->myLockMode() & PxAp::kWrite) == 0) {
        Vstl::ErrorStatus status =
            manager->lockDocument(m_document, PxAp::kWrite, nullptr, nullptr, true);
        if (status != Vstl::eOk)
            return status;
        m_didLock = true;
    }
    Vstl::ErrorStatus status = manager->setCurDocument(m_document, PxAp::kNone, false);
    if (status == Vstl::eOk)
        m_didSwitch = true;
    return status;
}

Vstl::ErrorStatus KedvoDocLockWrite::lockAndSetCurrent(PxDbDatabase* database) {
    Vstl::ErrorStatus status = switchDatabase(database);
    return status != Vstl::eOk ? status : lockAndSetCurrent();
}

Vstl::ErrorStatus KedvoDocLockWrite::unlock() {
    if (!m_didLock)
        return Vstl::eOk;
    Vstl::ErrorStatus status = pxDocManagerPtr()->unlockDocument(m_document);
    // After a failure m_didLock stays set, so the destructor tries again.
    if (status != Vstl::eOk) {
        KedvoTools::alertErrorStatus(status);
        return status;
    }
    m_didLock = false;
    return Vstl::eOk;
}

Vstl::ErrorStatus KedvoDocLockWrite::unlockAndRestoreCurrent() {
    // The previous document is restored only after a successful unlock, and only if this object
    // had switched.
    Vstl::ErrorStatus status = unlock();
    if (status != Vstl::eOk || !m_didSwitch)
        return status;
    status = pxDocManagerPtr()->setCurDocument(m_previousDocument, PxAp::kNone, false);
    if (status != Vstl::eOk) {
        KedvoTools::alertErrorStatus(status);
        return status;
    }
    m_didSwitch = false;
    return Vstl::eOk;
}
