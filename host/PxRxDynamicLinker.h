// The dynamic linker: loads and unloads modules, sends them application messages and keeps
// their lock and multi-document states. It is the "DynamicLinker" entry of the system
// registry.
#pragma once

#include "PxRxApp.h"
#include "PxRxObject.h"
#include "PxTypes.h"

class PxRxDLinkerReactor;

class PxRxDynamicLinker : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxRxDynamicLinker)

    // fileName is a path, or a module name looked up in the module search path (".zev" may
    // be left out). printIt prints the outcome on the command line.
    virtual bool loadModule(const char* fileName, bool printIt) = 0;
    // moduleName is the module's name or file name ("Kedvo" or "Kedvo.zev").
    virtual bool unloadModule(const char* moduleName, bool printIt) = 0;

    virtual bool lockApplication(void* appId) const = 0;
    virtual bool unlockApplication(void* appId) const = 0;
    virtual bool isApplicationLocked(const char* moduleName) const = 0;
    virtual bool registerAppMDIAware(void* appId) const = 0;
    virtual bool registerAppNotMDIAware(void* appId) const = 0;
    virtual bool isAppMDIAware(const char* moduleName) const = 0;

    // Module records, in load order.
    virtual int numModules() const = 0;
    // The file name ("Kedvo.zev") and full path of the i-th module.
    virtual const char* moduleName(int index) const = 0;
    virtual const char* modulePath(int index) const = 0;
    virtual void* moduleAppId(int index) const = 0;
    virtual bool isModuleLoaded(const char* moduleName) const = 0;

    // Sends msg to every loaded module (in load order) and returns after the last.
    virtual void sendAppMessage(PxRx::AppMsgCode msg, void* pkt) = 0;
    // Sends msg to one module; kRetError when it is not loaded.
    virtual PxRx::AppRetCode sendAppMessage(void* appId, PxRx::AppMsgCode msg, void* pkt) = 0;

    virtual void addReactor(PxRxDLinkerReactor* reactor) = 0;
    virtual void removeReactor(PxRxDLinkerReactor* reactor) = 0;
};

PxRxDynamicLinker* pxrxDynamicLinker();
