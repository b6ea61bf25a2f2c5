// Documents: each open drawing with its database, lock state and input context.
#pragma once

#include "PxRxObject.h"

class PxDbDatabase;
class PxEdInputContext;
class PxTransactionManager;

namespace PxAp {
// Lock modes of a document (a bit set).
enum DocLockMode : int {
    kNone = 0x00,
    kAutoWrite = 0x01,
    kNotLocked = 0x02,
    kWrite = 0x04,
    kProtectedAutoWrite = 0x14,
    kRead = 0x20,
    kXWrite = 0x40,
};
} // namespace PxAp

class PxApDocument : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxApDocument)

    // The full path the drawing was read from or saved to; empty for a drawing never saved.
    virtual const char* fileName() const = 0;
    // The name shown for the document ("Drawing1.dwg" until it is saved).
    virtual const char* docTitle() const = 0;
    virtual PxDbDatabase* database() const = 0;
    virtual PxTransactionManager* transactionManager() const = 0;
    virtual PxEdInputContext* inputContext() const = 0;
    // The host's own document object and context of the document.
    virtual void* cDoc() const = 0;
    virtual void* contextPtr() const = 0;
    // The save format of the document (a save-format code).
    virtual int formatForSave() const = 0;
    // The strongest lock held; without includeMyLocks the locks of the running module are
    // left out.
    virtual PxAp::DocLockMode lockMode(bool includeMyLocks = false) const = 0;
    // The lock held by the running module.
    virtual PxAp::DocLockMode myLockMode() const = 0;
    virtual bool isQuiescent() const = 0;
    virtual bool isReadOnly() const = 0;
};
