#include "app/KedvoClassRegistration.h"

#include "instruments/KedvoDwgFiler.h"
#include "instruments/KedvoReferenceFiler.h"
#include "reactors/KedvoDLinkerReactor.h"

namespace {

using ClassFunction = void (*)();

const ClassFunction kRegistrationOrder[] = {
    KedvoDLinkerReactor::rxInit,
    KedvoDwgFiler::rxInit,
    KedvoReferenceFiler::rxInit,
};

const ClassFunction kUnregistrationOrder[] = {
    KedvoReferenceFiler::rxUninit,
    KedvoDwgFiler::rxUninit,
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
