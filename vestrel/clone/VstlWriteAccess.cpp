/*
 * Uses an object that is already open for write as it is, or opens it, and closes only what it
 * opened itself.
 */
#include "clone/VstlWriteAccess.h"

#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbObject.h"

VstlWriteAccess::~VstlWriteAccess() {
    if (opened_ && object_ != nullptr && object_->isWriteEnabled())
        object_->close();
}

Vstl::ErrorStatus VstlWriteAccess::open(PxDbObjectId id) {
    // A repeated open first gives back what the earlier one opened, then starts from the empty
    // state.
    if (opened_ && object_ != nullptr)
        object_->close();
    object_ = nullptr;
    opened_ = false;
    if (id.isNull())
        return status_ = Vstl::eNullObjectId;
    PxDbObject* resident = PxDbDatabase::residentObject(id);
    if (resident != nullptr && resident->isWriteEnabled()) {
        object_ = resident;
        return status_ = Vstl::eOk;
    }
    status_ = pxdbOpenObject(object_, id, PxDb::kForWrite);
    opened_ = status_ == Vstl::eOk;
    return status_;
}
