/*
 * Gives the root class its default behaviour and holds the helpers that look up, check and remove
 * descriptors by name. The root descriptor is cached in gRootDesc, and type and extension queries
 * go from isA to the descriptor's chain of parents.
 */
#include "PxRxObject.h"

#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "rx/VstlRuntimeClasses.h"

PxRxObject::~PxRxObject() = default;

namespace {
PxRxClass* gRootDesc = nullptr;
} // namespace

PxRxClass* PxRxObject::desc() {
    // A failed lookup leaves the cache null, so a call made before registration does no harm to
    // later ones.
    if (gRootDesc == nullptr)
        gRootDesc = pxrxClassNamed("PxRxObject");
    return gRootDesc;
}

void vstlRegisterRootClass() {
    // Repeated calls register the root only once, as a second newPxRxClass of the name would
    // abort.
    if (!pxrxIsRegistered(gRootDesc, "PxRxObject"))
        gRootDesc = newPxRxClass("PxRxObject", "", 0, nullptr, nullptr, nullptr);
}

void vstlUnregisterRootClass() {
    pxrxUnregisterClass(gRootDesc, "PxRxObject");
}

PxRxClass* PxRxObject::isA() const {
    return PxRxObject::desc();
}

bool PxRxObject::isKindOf(const PxRxClass* aClass) const {
    const PxRxClass* mine = isA();
    return mine != nullptr && aClass != nullptr && mine->isDerivedFrom(aClass);
}

PxRxObject* PxRxObject::queryX(const PxRxClass* protocolClass) const {
    const PxRxClass* mine = isA();
    return mine == nullptr ? nullptr : mine->queryX(protocolClass);
}

PxRxObject* PxRxObject::clone() const {
    return nullptr;
}

Vstl::ErrorStatus PxRxObject::copyFrom(const PxRxObject* other) {
    return other == nullptr ? Vstl::eNullObjectPointer : Vstl::eNotApplicable;
}

bool PxRxObject::isEqualTo(const PxRxObject* other) const {
    return other == this;
}

PxRxClass* pxrxClassNamed(const char* className) {
    if (className == nullptr)
        return nullptr;
    PxRxDictionary* classes = pxrxClassDictionary();
    return classes == nullptr ? nullptr : PxRxClass::cast(classes->at(className));
}

bool pxrxIsRegistered(PxRxClass* cachedDescriptor, const char* className) {
    if (cachedDescriptor == nullptr)
        return false;
    // A cached pointer alone proves nothing: the name must still be in the dictionary, and under
    // this same descriptor. A different one there ends the process.
    PxRxObject* registered = pxrxClassDictionary()->at(className);
    if (registered == nullptr)
        return false;
    if (registered != cachedDescriptor)
        pxrx_abort("Class mismatch");
    return true;
}

// With an empty cache the class is found by its name. The cache is taken by reference and cleared,
// so that no caller goes on using the deleted descriptor.
void pxrxUnregisterClass(PxRxClass*& cachedDescriptor, const char* className) {
    PxRxClass* registered =
        cachedDescriptor != nullptr ? cachedDescriptor : pxrxClassNamed(className);
    if (registered != nullptr)
        deletePxRxClass(registered);
    cachedDescriptor = nullptr;
}
