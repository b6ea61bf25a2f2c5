#include "PxDbObjectId.h"

#include "PxDbObject.h"
#include "PxDbStub.h"

const PxDbObjectId PxDbObjectId::kNull;

bool PxDbObjectId::isErased() const {
    return stub_ != nullptr && (stub_->erased || stub_->unappended);
}

bool PxDbObjectId::isResident() const {
    return stub_ != nullptr && stub_->isResident();
}

PxDbHandle PxDbObjectId::handle() const {
    return stub_ ? stub_->handle : PxDbHandle();
}

PxDbHandle PxDbObjectId::nonForwardedHandle() const {
    return handle();
}

std::int32_t PxDbObjectId::asOldId() const {
    return stub_ ? stub_->number : 0;
}

PxDbDatabase* PxDbObjectId::database() const {
    return stub_ ? stub_->database : nullptr;
}

PxDbDatabase* PxDbObjectId::originalDatabase() const {
    return database();
}

PxRxClass* PxDbObjectId::objectClass() const {
    // The class comes from the object itself, so it is null until one is loaded.
    return stub_ && stub_->object ? stub_->object->isA() : nullptr;
}
