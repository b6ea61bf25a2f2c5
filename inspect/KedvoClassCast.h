// The kind-of tests of the class chain: the object itself when its run-time class derives
// from T's, else null.
#pragma once

#include "PxRxClass.h"
#include "PxRxObject.h"

template <typename T, typename From> T* kedvoKindOf(From* object) {
    if (object == nullptr)
        return nullptr;
    const PxRxClass* objectClass = object->isA();
    if (objectClass == nullptr || !objectClass->isDerivedFrom(T::desc()))
        return nullptr;
    return static_cast<T*>(object);
}
