// The module's single application object: brings every part of the module up in a fixed
// order when the host initialises it and takes it down again at unload.
#pragma once

#include "CPtrArray.h"
#include "CString.h"
#include "PxRxApp.h"

class KedvoCmd;
class KedvoEdUiContextApp;
class KedvoUiDlgSplash;
class KedvoUiTdcOptions;

class KedvoApp {
public:
    KedvoApp();
    virtual ~KedvoApp();
    KedvoApp(const KedvoApp&) = delete;
    KedvoApp& operator=(const KedvoApp&) = delete;

    virtual PxRx::AppRetCode onInitApp();
    virtual PxRx::AppRetCode onUnloadApp();
    virtual PxRx::AppRetCode onLoadDwg() { return PxRx::kRetOK; }
    virtual PxRx::AppRetCode onUnloadDwg() { return PxRx::kRetOK; }
    virtual PxRx::AppRetCode onSave() { return PxRx::kRetOK; }
    virtual PxRx::AppRetCode onEnd() { return PxRx::kRetOK; }
    virtual PxRx::AppRetCode onQuit() { return PxRx::kRetOK; }
    virtual PxRx::AppRetCode onConfig() { return PxRx::kRetOK; }
    virtual PxRx::AppRetCode onInvokeSubr() { return PxRx::kRetOK; }
    virtual PxRx::AppRetCode onInitDialog(void* tabExtensionManager);
    virtual PxRx::AppRetCode onEndDialog(void* tabExtensionManager);

    void* appId = nullptr;
    void* serviceObject = nullptr;
    CString appName;
    CString appFileName;
    CString moduleDir;
    CString version;
    bool didInit = false;
    KedvoEdUiContextApp* contextMenu = nullptr;
    CPtrArray commandGroups;
    KedvoUiTdcOptions* optionsPage = nullptr;

private:
    void computeModuleDir();
    KedvoUiDlgSplash* showSplash();
    void removeSplash(KedvoUiDlgSplash* splash);
    void addContextMenu();
    void registerCommands();
    void removeCommands();
};

// The module-wide state outside the application object.
KedvoApp* kedvoApp();
