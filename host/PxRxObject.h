// The root of the host's runtime classes, and the macros that give a class its runtime
// descriptor.
#pragma once

#include "PxStatus.h"

class PxRxClass;

class PxRxObject {
public:
    virtual ~PxRxObject();

    static PxRxClass* desc();
    static PxRxObject* cast(const PxRxObject* object) { return const_cast<PxRxObject*>(object); }
    // The object's runtime class; null for a class that was never registered.
    virtual PxRxClass* isA() const;

    bool isKindOf(const PxRxClass* aClass) const;
    // The protocol extension object of protocolClass for this object's class, searched up
    // the class tree; null when there is none.
    PxRxObject* queryX(const PxRxClass* protocolClass) const;
    // A new object of the same class with the same contents, or null when the class does
    // not support cloning.
    virtual PxRxObject* clone() const;
    virtual Vstl::ErrorStatus copyFrom(const PxRxObject* other);
    virtual bool isEqualTo(const PxRxObject* other) const;
};

// Looks a class up by name in the class dictionary; null when it is not registered.
PxRxClass* pxrxClassNamed(const char* className);
// True when the cached descriptor is already the registered one. Aborts the host with
// "Class mismatch" when another descriptor holds the name. False when the class still has
// to be created.
bool pxrxIsRegistered(PxRxClass* cachedDescriptor, const char* className);
// Removes the class found as the descriptor lookup finds it.
void pxrxUnregisterClass(PxRxClass*& cachedDescriptor, const char* className);

// Declares the runtime members of a class: descriptor lookup, checked cast, registration.
#define PXRX_DECLARE_MEMBERS(CLASS_NAME)                                                           \
public:                                                                                            \
    static PxRxClass* desc();                                                                      \
    static CLASS_NAME* cast(const PxRxObject* object) {                                            \
        if (object == nullptr || !object->isKindOf(CLASS_NAME::desc()))                            \
            return nullptr;                                                                        \
        return dynamic_cast<CLASS_NAME*>(const_cast<PxRxObject*>(object));                         \
    }                                                                                              \
    PxRxClass* isA() const override;                                                               \
    static void rxInit();                                                                          \
    static void rxUninit();                                                                        \
                                                                                                   \
private:                                                                                           \
    static PxRxClass* gpDesc;                                                                      \
                                                                                                   \
public:

// The PXRX_..._DEFINE_MEMBERS macros that go with it are in PxRxClass.h.
