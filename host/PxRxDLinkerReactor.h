// Notifications of the dynamic linker: module loading and unloading.
#pragma once

#include "PxRxObject.h"

class PxRxDLinkerReactor : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxRxDLinkerReactor)

    // moduleName is the module's file name, e.g. "Kedvo.zev".
    virtual void rxAppWillBeLoaded(const char* moduleName);
    virtual void rxAppLoaded(const char* moduleName);
    virtual void rxAppLoadAborted(const char* moduleName);
    virtual void rxAppWillBeUnloaded(const char* moduleName);
    virtual void rxAppUnloaded(const char* moduleName);
    virtual void rxAppUnloadAborted(const char* moduleName);
};
