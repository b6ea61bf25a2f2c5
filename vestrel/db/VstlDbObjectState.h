// Host access to an object's internal state: attaching it to its stub, snapshots of its
// filed state, internal restores (undo, cancel) and its notifications.
#pragma once

#include "PxDbObject.h"
#include "PxDbObjectReactor.h"

#include <cstdint>
#include <functional>
#include <vector>

class __attribute__((visibility("hidden"))) PxDbObject::Access {
public:
    static PxDbStub* stub(const PxDbObject* object) { return object->stub_; }
    // Makes a new object resident: its stub, its state right after the append.
    static void attach(PxDbObject* object, PxDbStub* stub);
    static void setOwner(PxDbObject* object, PxDbObjectId owner) { object->owner_ = owner; }

    // The open protocol's bookkeeping.
    static Vstl::ErrorStatus open(PxDbObject* object, PxDb::OpenMode mode);
    static void updateMode(PxDbObject* object);
    static void releaseOneOpen(PxDbObject* object);
    // Keeps the database's count of open objects.
    static void countOpen(PxDbObject* object, int change);
    // Modified-xdata and modified notifications (and the class's subClose) of an open that
    // ends; then, once closed, objectClosed.
    static void sendCloseNotifications(PxDbObject* object);
    static void sendObjectClosed(PxDbObject* object, bool wrote);
    static void resetOpenFlags(PxDbObject* object);
    static void setUndoing(PxDbObject* object, bool undoing);
    static void setTransactionResident(PxDbObject* object, bool resident) {
        object->transactionResident_ = resident;
    }

    // The object's fields through the undo filer, and back. Restoring writes the fields as
    // undo does, without notifications, and keeps the object's open state.
    static std::vector<std::uint8_t> snapshot(const PxDbObject* object);
    static void restore(PxDbObject* object, const std::vector<std::uint8_t>& bytes);
    static void restoreSnapshot(PxDbObject* object, const std::vector<std::uint8_t>& bytes,
                                bool erased);
    static bool isOpen(const PxDbObject* object) { return object->isReadEnabled(); }

    // Sends a notification to the object's transient reactors (transient) and to its
    // persistent reactors opened for notify (persistent).
    static void sendToReactors(const PxDbObject* object,
                               const std::function<void(PxDbObjectReactor&)>& transient,
                               const std::function<void(PxDbObject&)>& persistent);
    static void sendGoodbye(PxDbObject* object);
    static void sendModifyUndone(PxDbObject* object);
    static void sendErased(PxDbObject* object, bool erasing);
    static void sendUnappended(PxDbObject* object);
    static void sendReappended(PxDbObject* object);

private:
    static Vstl::ErrorStatus openOnce(PxDbObject* object, PxDb::OpenMode mode);
    static void releaseOnce(PxDbObject* object);
};

// The name the host's own code knows it by.
using VstlDbObjectState = PxDbObject::Access;
