// The ids of the objects a transient monitor is attached to, with the attach, detach and
// clean-up steps that keep the objects' reactor lists and the ids in step.
#pragma once

#include "PxDbObjectId.h"

class PxDbObject;
class PxDbObjectReactor;

class KedvoTransientReactorIds {
public:
    explicit KedvoTransientReactorIds(PxDbObjectReactor* reactor);

    const PxDbObjectIdArray& ids() const { return m_ids; }
    bool contains(PxDbObjectId id) const { return m_ids.contains(id); }

    // Adds the reactor to an object open for write; false when the object is in the list.
    bool attach(PxDbObject* object);
    // Removes the reactor from the object (erased ones included) under its document's write
    // lock, when the id is in the list.
    void detach(PxDbObjectId id);
    // Forgets an object that is going away (its reactor list goes with it).
    void forget(PxDbObjectId id) { m_ids.remove(id); }
    // Removes the reactor from every listed object and empties the list; an object that
    // cannot be opened is reported in a message box.
    void detachAll();

private:
    PxDbObjectReactor* m_reactor;
    PxDbObjectIdArray m_ids;
};
