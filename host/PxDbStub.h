// The stub behind an object id: what the database knows of an object whether or not the
// object itself is there. Stubs live as long as their database.
#pragma once

#include "PxDbHandle.h"

#include <cstdint>

class PxDbDatabase;
class PxDbObject;

class PxDbStub {
public:
    PxDbDatabase* database = nullptr;
    PxDbHandle handle;
    // Owned by the database; null for a handle reserved before its object was read.
    PxDbObject* object = nullptr;
    bool erased = false;
    // The append was undone: the object is kept for redo but is not in the drawing.
    bool unappended = false;
    // The undo group being built holds the object's state from before the group changed it.
    bool undoRecorded = false;
    // The id's number, unique in the session and given in the order the stubs were made.
    std::int32_t number = 0;

    bool isResident() const { return object != nullptr && !unappended; }
};
