#include "app/KedvoClassRegistration.h"

#include "reactors/KedvoDLinkerReactor.h"

namespace {

using ClassFunction = void (*)();

const ClassFunction kRegistrationOrder[] = {
    KedvoDLinkerReactor::rxInit,
};

const ClassFunction kUnregistrationOrder[] = {
    KedvoDLinkerReactor::rxUninit,
};

} // namespace

void kedvoRegisterClasses() {
    for (ClassFunction registerClass : kRegistrationOrder)
        registerClass();
}

void kedvoUnregisterClasses() {
    for (ClassFunction unregisterClass : kUnregistrationOrder)
        unregisterClass();
}
