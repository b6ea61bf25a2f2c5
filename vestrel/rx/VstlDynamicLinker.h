// The host's dynamic linker.
#pragma once

#include "PxRxDLinkerReactor.h"
#include "PxRxDynamicLinker.h"
#include "PxRxReactorList.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class VstlDynamicLinker : public PxRxDynamicLinker {
public:
    ~VstlDynamicLinker() override;

    bool loadModule(const char* fileName, bool printIt) override;
    bool unloadModule(const char* moduleName, bool printIt) override;

    bool lockApplication(void* appId) const override;
    bool unlockApplication(void* appId) const override;
    bool isApplicationLocked(const char* moduleName) const override;
    bool registerAppMDIAware(void* appId) const override;
    bool registerAppNotMDIAware(void* appId) const override;
    bool isAppMDIAware(const char* moduleName) const override;

    int numModules() const override { return static_cast<int>(modules_.size()); }
    const char* moduleName(int index) const override;
    const char* modulePath(int index) const override;
    void* moduleAppId(int index) const override;
    bool isModuleLoaded(const char* moduleName) const override;

    void sendAppMessage(PxRx::AppMsgCode msg, void* pkt) override;
    PxRx::AppRetCode sendAppMessage(void* appId, PxRx::AppMsgCode msg, void* pkt) override;

    void addReactor(PxRxDLinkerReactor* reactor) override;
    void removeReactor(PxRxDLinkerReactor* reactor) override;

    // Unloads every module, newest first, whether locked or not (the host is quitting).
    void unloadAll();
    // Called after a module has initialised, with its application id (the documents send
    // it their drawing-load messages).
    void setModuleInitialisedHook(std::function<void(void*)> hook) {
        moduleInitialised_ = std::move(hook);
    }
    // Folders searched for a module given by name, after the current folder.
    void addSearchFolder(std::string folder);
    // The path of the module whose code is running, for pxedGetAppName; empty for the host.
    const char* runningModulePath() const;
    // Marks the code of the module of appId (a command of it) as running, until leaveModule.
    // A null appId marks host code.
    void enterModule(void* appId);
    void leaveModule();

    struct Module {
        std::string name; // file name, "Kedvo.zev"
        std::string path; // absolute path
        void* handle = nullptr;
        PxRxEntryPointFunction entryPoint = nullptr;
        mutable bool locked = true;
        mutable bool mdiAware = false;
    };

private:
    PxRx::AppRetCode sendAppMessage(Module* module, PxRx::AppMsgCode msg, void* pkt) {
        return sendAppMessage(static_cast<void*>(module), msg, pkt);
    }
    Module* findByAppId(void* appId) const;
    Module* findByName(const char* moduleName) const;
    std::string resolvePath(const std::string& fileName) const;
    bool refuseApiVersion(void* handle, const std::string& name, bool printIt);
    void removeLeftovers(Module& module);
    void closeModule(std::unique_ptr<Module>& module);
    template <typename Notification> void notifyReactors(Notification notification);

    std::vector<std::unique_ptr<Module>> modules_;
    std::vector<std::string> searchFolders_;
    PxRxReactorList<PxRxDLinkerReactor> reactors_;
    std::vector<const Module*> running_;
    std::function<void(void*)> moduleInitialised_;
};

VstlDynamicLinker& vstlDynamicLinker();
