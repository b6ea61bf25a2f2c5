// The host runtime's own state: the system registry and what the runtime must know about the
// module being loaded. Internal to the host.
#pragma once

#include <vector>

class PxRxDictionary;

class VstlRuntime {
public:
    // The system registry, created with the host's own classes on first use.
    PxRxDictionary* sysRegistry();
    // Its class and service dictionaries, kept apart so that the bootstrap needs no lookup.
    PxRxDictionary* classDictionary();
    PxRxDictionary* serviceDictionary();
    // Deletes the registry and everything in it; the next use creates a new one.
    void shutdown();

    // The application id of the module whose entry function is running (classes, services
    // and commands created meanwhile belong to it); null while the host itself runs.
    void* registeringAppId() const {
        return registeringAppIds_.empty() ? nullptr : registeringAppIds_.back();
    }
    void pushRegisteringApp(void* appId) { registeringAppIds_.push_back(appId); }
    void popRegisteringApp() { registeringAppIds_.pop_back(); }

    

private:
    void createRegistry();

    PxRxDictionary* registry_ = nullptr;
    PxRxDictionary* classes_ = nullptr;
    PxRxDictionary* services_ = nullptr;
    std::vector<void*> registeringAppIds_;
    
};

VstlRuntime& vstlRuntime();

// Makes the module of appId the registering module for the lifetime of the guard.
class VstlRegisteringAppScope {
public:
    explicit VstlRegisteringAppScope(void* appId) { vstlRuntime().pushRegisteringApp(appId); }
    ~VstlRegisteringAppScope() { vstlRuntime().popRegisteringApp(); }
    VstlRegisteringAppScope(const VstlRegisteringAppScope&) = delete;
    VstlRegisteringAppScope& operator=(const VstlRegisteringAppScope&) = delete;
};
