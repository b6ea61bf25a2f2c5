// A module built only for the tests: it claims a newer major host interface version than
// the host's, so the host must refuse to load it.
#include "PxRxApp.h"
#include "PxUtPrintf.h"

PXRX_EXPORT int pxrxGetApiVersion() {
    return (PXRX_API_VERSION_MAJOR + 1) << 16;
}

PXRX_EXPORT PxRx::AppRetCode pxrxEntryPoint(PxRx::AppMsgCode, void*) {
    pxutPrintf("\nFutureApi: this module must never be initialised.");
    return PxRx::kRetOK;
}
