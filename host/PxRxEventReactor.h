// The host's event source ("PxRxEvent" in the system registry) and its reactors.
#pragma once

#include "PxRxObject.h"

#include "PxRxReactorList.h"

class PxDbDatabase;

class PxRxEventReactor : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxRxEventReactor)

    virtual void dwgFileOpened(PxDbDatabase* database, const char* fileName);
    virtual void initialDwgFileOpenComplete(PxDbDatabase* database);
    virtual void databaseConstructed(PxDbDatabase* database);
    virtual void databaseToBeDestroyed(PxDbDatabase* database);
    virtual void beginSave(PxDbDatabase* database, const char* intendedName);
    virtual void saveComplete(PxDbDatabase* database, const char* actualName);
    virtual void abortSave(PxDbDatabase* database);
    virtual void beginDxfIn(PxDbDatabase* database);
    virtual void abortDxfIn(PxDbDatabase* database);
    virtual void dxfInComplete(PxDbDatabase* database);
    virtual void beginDxfOut(PxDbDatabase* database);
    virtual void abortDxfOut(PxDbDatabase* database);
    virtual void dxfOutComplete(PxDbDatabase* database);
};

class PxRxEvent : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxRxEvent)

    virtual void addReactor(PxRxEventReactor* reactor);
    virtual void removeReactor(PxRxEventReactor* reactor);

    // Calls notification on every reactor, in the order they were added.
    template <typename Notification> void notify(Notification notification) const {
        reactors_.notify(notification);
    }

private:
    PxRxReactorList<PxRxEventReactor> reactors_;
};

PxRxEvent* pxrxEvent();
