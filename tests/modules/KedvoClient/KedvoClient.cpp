// A module built only for the tests: while it is loaded it depends on the service
// "KedvoServices", so the module that registered the service cannot be unloaded.
#include "PxRxApp.h"
#include "PxRxDictionary.h"
#include "PxRxService.h"
#include "PxUtPrintf.h"

namespace {

PxRxService* gKedvoServices = nullptr;

PxRx::AppRetCode initApp(void* appId) {
    pxrxUnlockApplication(appId);
    gKedvoServices = PxRxService::cast(pxrxServiceDictionary()->at("KedvoServices"));
    if (gKedvoServices == nullptr) {
        pxutPrintf("\nKedvoClient: the service \"KedvoServices\" is not registered.");
        return PxRx::kRetError;
    }
    pxutPrintf("\nKedvoClient: depending on \"KedvoServices\".");
    gKedvoServices->addDependency();
    return PxRx::kRetOK;
}

PxRx::AppRetCode unloadApp() {
    if (gKedvoServices != nullptr) {
        pxutPrintf("\nKedvoClient: no longer depending on \"KedvoServices\".");
        gKedvoServices->removeDependency();
        gKedvoServices = nullptr;
    }
    return PxRx::kRetOK;
}

} // namespace

PXRX_EXPORT int pxrxGetApiVersion() {
    return PXRX_API_VERSION;
}

PXRX_EXPORT PxRx::AppRetCode pxrxEntryPoint(PxRx::AppMsgCode msg, void* pkt) {
    switch (msg) {
    case PxRx::kInitAppMsg:
        return initApp(pkt);
    case PxRx::kUnloadAppMsg:
        return unloadApp();
    default:
        return PxRx::kRetOK;
    }
}
