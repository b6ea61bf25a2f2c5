// Services: named objects in the service dictionary through which modules depend on each
// other. While a service has dependents its module cannot be unloaded.
#pragma once

#include "PxRxObject.h"

class PxRxService : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxRxService)

    PxRxService() = default;
    ~PxRxService() override;

    PxRxObject* getSysInfo() const { return sysInfo_; }
    void setSysInfo(PxRxObject* sysInfo) { sysInfo_ = sysInfo; }

    // The first dependency sends the owning module the dependency message, the removal of
    // the last one the no-dependency message; both carry this service.
    void addDependency();
    void removeDependency();
    int dependencyCount() const { return dependencies_; }
    bool unloadable() const { return dependencies_ == 0; }

    // The application id of the module that registered the service; null for the host's.
    void* ownerAppId() const { return ownerAppId_; }
    void setOwnerAppId(void* appId) { ownerAppId_ = appId; }

private:
    PxRxObject* sysInfo_ = nullptr;
    int dependencies_ = 0;
    void* ownerAppId_ = nullptr;
};

// Registers a new service under serviceName in the service dictionary and returns it; the
// module being initialised owns it. Returns the existing service when the name is taken.
PxRxObject* pxrxRegisterService(const char* serviceName);
bool pxrxServiceIsRegistered(const char* serviceName);
