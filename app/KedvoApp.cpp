/*
 * Brings the module up when the host initialises it and takes it down at unload. onInitApp works
 * through a fixed order of steps that build on one another: module folder, splash, classes,
 * commands, reactors, options tab and context menu. onUnloadApp removes the menu and reactors
 * first, then the commands and classes, the last two only if didInit shows that initialisation ran
 * to its end. appId is handed to the host's linker and menu calls, so it must be set before
 * onInitApp runs.
 */
#include "app/KedvoApp.h"
#include "reactors/KedvoMonitorLog.h"

#include "CPxUiTabExtensionManager.h"
#include "PxEdCommandStack.h"
#include "PxEdInput.h"
#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "PxRxDynamicLinker.h"
#include "PxRxService.h"
#include "PxUtPrintf.h"
#include "afxwin.h"
#include "app/KedvoAppEditorReactor.h"
#include "app/KedvoClassRegistration.h"
#include "app/KedvoCmdReactors.h"
#include "app/KedvoCmdSnoop.h"
#include "app/KedvoCmdTests.h"
#include "app/KedvoCmdVemtaLogo.h"
#include "app/KedvoCommandHelp.h"
#include "app/KedvoEdUiContextApp.h"
#include "app/KedvoUiDlgAboutBox.h"
#include "app/KedvoUiDlgSplash.h"
#include "app/KedvoUiTdcOptions.h"
#include "reactors/KedvoObjReactorEvents.h"
#include "reactors/KedvoReactorState.h"
#include "res/resource.h"
#include "testcommands/KedvoMapTestReactor.h"
#include "testcommands/KedvoUiDlgObjState.h"
#include "util/KedvoModuleInstance.h"

#include <sys/stat.h>

namespace {

// The application object's own commands, after those of the command groups.
const KedvoCommandEntry kAppCommands[] = {
    {"KedvoAbout", "KedvoAbout", 0, kedvoShowAboutBox},
    {"KedvoMapTestExport", "MapTestExport", 0, kedvoMapTestExport},
    {"KedvoMapTestImport", "MapTestImport", 0, kedvoMapTestImport},
};

// The host's dynamic linker, if the registry holds one of the right class.
PxRxDynamicLinker* dynamicLinker() {
    return PxRxDynamicLinker::cast(pxrxSysRegistry()->at("DynamicLinker"));
}

// Looked up at each call, once for adding the commands and again for removing them.
PxEdCommandStack* commandStack() {
    return PxEdCommandStack::cast(pxrxSysRegistry()->at("VSTL_REGISTERED_COMMANDS"));
}

bool fileExists(const CString& path) {
    // Only a regular file counts: a folder of that name, or a path stat cannot read, gives false.
    struct stat status = {};
    return stat(path, &status) == 0 && S_ISREG(status.st_mode);
}

} // namespace

// appName is also the name of the command group, so it must not change between registerCommands
// and removeCommands.
KedvoApp::KedvoApp() : appName("Kedvo"), version("2.0") {
    appFileName = appName;
}

KedvoApp::~KedvoApp() {
    // Covers a page still held because onEndDialog did not run; deleting null does nothing.
    delete optionsPage;
    commandGroups.RemoveAll();
}

PxRx::AppRetCode KedvoApp::onInitApp() {
    pxrxUnlockApplication(appId);
    if (PxRxDynamicLinker* linker = dynamicLinker())
        linker->registerAppMDIAware(appId);
    // Must come before showSplash, which builds its paths from moduleDir.
    computeModuleDir();
    KedvoMonitorLog::instance().openSessionFile();

    KedvoUiDlgSplash* splash = showSplash();

    // Classes are registered before pxrxBuildClassHierarchy, which has to find them all, and
    // before getAppEditorReactor makes an instance of one of them.
    kedvoRegisterClasses();
    registerCommands();
    KedvoObjReactorEvents::setStateDialog(kedvoShowObjectState);
    pxrxBuildClassHierarchy();
    serviceObject = pxrxRegisterService("KedvoServices");
    getAppEditorReactor();
    getMapTestReactor();
    pxedRegisterExtendedTab(appFileName, "OptionsDialog");
    addContextMenu();
    if (splash != nullptr)
        removeSplash(splash);

    // Set as the last step, so onUnloadApp knows there are commands and classes to remove.
    didInit = true;
    return PxRx::kRetOK;
}

PxRx::AppRetCode KedvoApp::onUnloadApp() {
    if (contextMenu != nullptr) {
        // The host lets go of the menu before it is deleted, so it is not left with a dangling
        // pointer.
        pxedRemoveDefaultContextMenu(contextMenu);
        delete contextMenu;
        contextMenu = nullptr;
    }
    // Reactor objects go before kedvoUnregisterClasses below, because they are instances of the
    // classes it removes.
    kedvoRemoveSystemReactors();
    kedvoDeleteTransientReactors();
    removeAppEditorReactor();
    removeMapTestReactor();
    KedvoObjReactorEvents::setStateDialog(nullptr);
    if (didInit) {
        removeCommands();
        kedvoUnregisterClasses();
        pxutPrintf("\n%s has been unloaded ... ", appName.GetString());
    }
    return PxRx::kRetOK;
}

PxRx::AppRetCode KedvoApp::onInitDialog(void* tabExtensionManager) {
    auto* manager = static_cast<CPxUiTabExtensionManager*>(tabExtensionManager);
    // CompareNoCase gives 0 for a match, so any other dialog is left without a tab.
    if (manager == nullptr || manager->GetDialogName().CompareNoCase("OptionsDialog") != 0)
        return PxRx::kRetOK;
    // A page still held from an earlier call is used again; onEndDialog frees it.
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

// The splash window, when its picture is found beside the module or in the folder above it.
KedvoUiDlgSplash* KedvoApp::showSplash() {
    CString splashPath = moduleDir + "support/KedvoSplash.bmp";
    if (!fileExists(splashPath)) {
        // With the module in /apps/kedvo/bin/, the first try is /apps/kedvo/bin/support/ and this
        // one is /apps/kedvo/support/.
        splashPath = moduleDir + "../support/KedvoSplash.bmp";
        if (!fileExists(splashPath)) {
            pxutPrintf("\nCould not find splash box image: \"%s\"", splashPath.GetString());
            return nullptr;
        }
    }
    auto* splash = new KedvoUiDlgSplash(splashPath, pxedGetVstlDwgView());
    splash->setText(0, appName);
    splash->setText(1, version);
    if (!splash->create()) {
        delete splash;
        return nullptr;
    }
    splash->ShowWindow(SW_SHOW);
    splash->UpdateWindow();
    return splash;
}

// The splash stays up a second, then goes without leaving a trace in the drawing view.
void KedvoApp::removeSplash(KedvoUiDlgSplash* splash) {
    // Blocks the calling thread, so initialisation takes at least this second longer whenever a
    // splash is shown.
    Sleep(1000);
    splash->ShowWindow(SW_HIDE);
    splash->UpdateWindow();
    splash->DestroyWindow();
    delete splash;
    if (CWnd* view = pxedGetVstlDwgView()) {
        view->Invalidate();
        view->UpdateWindow();
    }
}

// Drive and folder of the running module's path, with the trailing separator.
void KedvoApp::computeModuleDir() {
    CString path = pxedGetAppName();
    int separator = path.ReverseFind('/');
    // For "/apps/kedvo/main.vrx" the last slash is at 11, so Left(12) keeps "/apps/kedvo/". A path
    // without a slash gives an empty folder, and the splash is then sought relative to the current
    // directory.
    moduleDir = separator < 0 ? CString() : path.Left(separator + 1);
}

void KedvoApp::registerCommands() {
    // commandGroups owns these objects through untyped pointers; removeCommands casts them back
    // and deletes them.
    commandGroups.Add(new KedvoCmdVemtaLogo());
    commandGroups.Add(new KedvoCmdSnoop());
    commandGroups.Add(new KedvoCmdReactors());
    commandGroups.Add(new KedvoCmdTests());
    PxEdCommandStack* commands = commandStack();
    for (INT_PTR i = 0; i < commandGroups.GetSize(); ++i)
        static_cast<KedvoCmd*>(commandGroups[i])->registerCommands(commands, appName);
    kedvoAddCommands(commands, appName, kAppCommands);
    kedvoAddCommandHelp(appName);
}

void KedvoApp::removeCommands() {
    for (INT_PTR i = 0; i < commandGroups.GetSize(); ++i)
        delete static_cast<KedvoCmd*>(commandGroups[i]);
    commandGroups.RemoveAll();
    // Removing the group by name takes out the commands of all groups and kAppCommands together,
    // so the groups need no removal method of their own.
    if (PxEdCommandStack* commands = commandStack())
        commands->removeGroup(appName);
}
