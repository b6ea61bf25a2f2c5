#include "app/KedvoApp.h"

#include "CPxUiTabExtensionManager.h"
#include "PxEdCommandStack.h"
#include "PxEdInput.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "PxRxDynamicLinker.h"
#include "PxRxService.h"
#include "PxUtPrintf.h"
#include "app/KedvoClassRegistration.h"
#include "app/KedvoCmdReactors.h"
#include "app/KedvoCmdSnoop.h"
#include "app/KedvoCmdTests.h"
#include "app/KedvoCmdVemtaLogo.h"
#include "app/KedvoEdUiContextApp.h"
#include "app/KedvoUiDlgAboutBox.h"
#include "app/KedvoUiTdcOptions.h"
#include "res/resource.h"

#include <sys/stat.h>

namespace {

// The application object's own commands, after those of the command groups.
const KedvoCommandEntry kAppCommands[] = {
    {"KedvoAbout", "KedvoAbout", 0, kedvoShowAboutBox},
};

// The host's dynamic linker, if the registry holds one of the right class.
PxRxDynamicLinker* dynamicLinker() {
    return PxRxDynamicLinker::cast(pxrxSysRegistry()->at("DynamicLinker"));
}

PxEdCommandStack* commandStack() {
    return PxEdCommandStack::cast(pxrxSysRegistry()->at("VSTL_REGISTERED_COMMANDS"));
}

bool fileExists(const CString& path) {
    struct stat status = {};
    return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

KedvoApp::KedvoApp() : appName("Kedvo"), version("2.0") {
    appFileName = appName;
}

KedvoApp::~KedvoApp() {
    delete optionsPage;
    commandGroups.RemoveAll();
}

PxRx::AppRetCode KedvoApp::onInitApp() {
    pxrxUnlockApplication(appId);
    if (PxRxDynamicLinker* linker = dynamicLinker())
        linker->registerAppMDIAware(appId);
    computeModuleDir();

    CString splashPath = moduleDir + "support/KedvoSplash.bmp";
    if (!fileExists(splashPath)) {
        splashPath = moduleDir + "../support/KedvoSplash.bmp";
        if (!fileExists(splashPath))
            pxutPrintf("\nCould not find splash box image: \"%s\"", splashPath.GetString());
    }

    kedvoRegisterClasses();
    registerCommands();
    pxrxBuildClassHierarchy();
    serviceObject = pxrxRegisterService("KedvoServices");
    pxedRegisterExtendedTab(appFileName, "OptionsDialog");
    addContextMenu();

    didInit = true;
    return PxRx::kRetOK;
}

PxRx::AppRetCode KedvoApp::onUnloadApp() {
    if (contextMenu != nullptr) {
        pxedRemoveDefaultContextMenu(contextMenu);
        delete contextMenu;
        contextMenu = nullptr;
    }
    if (didInit) {
        removeCommands();
        kedvoUnregisterClasses();
        pxutPrintf("\n%s has been unloaded ... ", appName.GetString());
    }
    return PxRx::kRetOK;
}

PxRx::AppRetCode KedvoApp::onInitDialog(void* tabExtensionManager) {
    auto* manager = static_cast<CPxUiTabExtensionManager*>(tabExtensionManager);
    if (manager == nullptr || manager->GetDialogName().CompareNoCase("OptionsDialog") != 0)
        return PxRx::kRetOK;
    if (optionsPage == nullptr)
        optionsPage = new KedvoUiTdcOptions();
    if (optionsPage != nullptr)
        manager->AddTab(kedvoInstance(), IDD_KEDVO_OPTIONS, "Kedvo", optionsPage);
    return PxRx::kRetOK;
}

PxRx::AppRetCode KedvoApp::onEndDialog(void*) {
    delete optionsPage;
    optionsPage = nullptr;
    return PxRx::kRetOK;
}

// A context menu whose menu did not load, or that the host refuses, is dropped.
void KedvoApp::addContextMenu() {
    auto* menu = new KedvoEdUiContextApp();
    if (menu->menu() != nullptr && pxedAddDefaultContextMenu(menu, appId, "Kedvo"))
        contextMenu = menu;
    else
        delete menu;
}

// Drive and folder of the running module's path, with the trailing separator.
void KedvoApp::computeModuleDir() {
    CString path = pxedGetAppName();
    int separator = path.ReverseFind('/');
    moduleDir = separator < 0 ? CString() : path.Left(separator + 1);
}

void KedvoApp::registerCommands() {
    commandGroups.Add(new KedvoCmdVemtaLogo());
    commandGroups.Add(new KedvoCmdSnoop());
    commandGroups.Add(new KedvoCmdReactors());
    commandGroups.Add(new KedvoCmdTests());
    PxEdCommandStack* commands = commandStack();
    for (INT_PTR i = 0; i < commandGroups.GetSize(); ++i)
        static_cast<KedvoCmd*>(commandGroups[i])->registerCommands(commands, appName);
    kedvoAddCommands(commands, appName, kAppCommands);
}

void KedvoApp::removeCommands() {
    for (INT_PTR i = 0; i < commandGroups.GetSize(); ++i)
        delete static_cast<KedvoCmd*>(commandGroups[i]);
    commandGroups.RemoveAll();
    if (PxEdCommandStack* commands = commandStack())
        commands->removeGroup(appName);
}
