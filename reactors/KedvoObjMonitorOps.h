// What the transient and the persistent pages of the reactor control dialog do differently:
// where the object and entity monitors live and how one is attached and detached. The page
// (KedvoUiTdcObjReactors) runs the same lists, loops and messages over either table.
#pragma once

#include "PxDbObjectId.h"
#include "reactors/KedvoObjReactorEvents.h"
#include "reactors/KedvoPersistentObjReactor.h"

class PxDbObject;

struct KedvoObjMonitorOps {
    // The page's two monitors: one for objects attached by handle, one for selected entities.
    using Kind = KedvoPersistentObjReactor::Kind;
    using Report = KedvoPersistentObjReactor::Report;
    enum class Attached { kNow, kAlready, kNoMonitor };

    // The "Show State Dialog For" switches of the page.
    KedvoObjReactorEvents::Switches& (*switches)();
    // The ids the monitor of the kind is attached to (none when there is no monitor).
    void (*attachedIds)(Kind kind, PxDbObjectIdArray& ids);
    // Runs before an attach asks for anything (the transient monitors are made here).
    void (*prepareAttach)(Kind kind);
    // Attaches the monitor of the kind to an object open for write.
    Attached (*attach)(Kind kind, PxDbObject* object, Report report);
    // Detaches the monitor of the kind from an entity open for write that the user selected;
    // false when it was not attached.
    bool (*detachSelected)(Kind kind, PxDbObject* entity);
    // Detaches the monitor of the kind from an object open for write that its list shows.
    void (*detachListed)(Kind kind, PxDbObject* object);
    // How a failed open of an object to attach to by handle is reported.
    void (*reportAttachOpenFailure)(Vstl::ErrorStatus es);
    // Whether attaching by handle to an object that has the monitor already says so.
    bool warnsWhenAttachedAlready;
};

extern const KedvoObjMonitorOps kKedvoTransientMonitorOps;
extern const KedvoObjMonitorOps kKedvoPersistentMonitorOps;
