// Write access to an object for the length of a scope: an object its caller already has open
// for write is used as it is, any other is opened for write and closed again at the end.
#pragma once

#include "PxDbObjectId.h"
#include "PxStatus.h"

class PxDbObject;

class VstlWriteAccess {
public:
    VstlWriteAccess() = default;
    explicit VstlWriteAccess(PxDbObjectId id) { open(id); }
    ~VstlWriteAccess();
    VstlWriteAccess(const VstlWriteAccess&) = delete;
    VstlWriteAccess& operator=(const VstlWriteAccess&) = delete;

    Vstl::ErrorStatus open(PxDbObjectId id);
    // Null when the object could not be had for write.
    PxDbObject* object() const { return object_; }
    Vstl::ErrorStatus status() const { return status_; }

private:
    PxDbObject* object_ = nullptr;
    bool opened_ = false;
    Vstl::ErrorStatus status_ = Vstl::eNullObjectId;
};
