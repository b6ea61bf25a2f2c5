// What a runtime-extension module (.zev) exports, and the messages the host sends it.
#pragma once

#include "PxTypes.h"

namespace PxRx {

// Application messages, sent to a module's entry function. The underlying type is fixed so
// that any integer the host sends is a valid value.
enum AppMsgCode : int {
    kNullMsg = 0,
    kInitAppMsg = 1,
    kUnloadAppMsg = 2,
    kLoadDwgMsg = 3,
    kUnloadDwgMsg = 4,
    kInvkSubrMsg = 5,
    kCfgMsg = 6,
    kEndMsg = 7,
    kQuitMsg = 8,
    kSaveMsg = 9,
    kDependencyMsg = 10,
    kNoDependencyMsg = 11,
    kOleUnloadAppMsg = 12,
    kPreQuitMsg = 13,
    kInitDialogMsg = 14,
    kEndDialogMsg = 15,
};

enum AppRetCode : int { kRetOK = 0, kRetError = 3 };

} // namespace PxRx

// The host interface version: modules must be built for the same major version and for a
// minor version no newer than the host's.
#define PXRX_API_VERSION_MAJOR 1
#define PXRX_API_VERSION_MINOR 0
#define PXRX_API_VERSION ((PXRX_API_VERSION_MAJOR << 16) | PXRX_API_VERSION_MINOR)

// Marks the module's two exported entry functions.
#define PXRX_EXPORT extern "C" __attribute__((visibility("default")))

// The entry functions every module defines:
//   PXRX_EXPORT PxRx::AppRetCode pxrxEntryPoint(PxRx::AppMsgCode msg, void* pkt);
//   PXRX_EXPORT int pxrxGetApiVersion();   // returns PXRX_API_VERSION
using PxRxEntryPointFunction = PxRx::AppRetCode (*)(PxRx::AppMsgCode, void*);
using PxRxApiVersionFunction = int (*)();

// The module declares whether the user may unload it, by its application id.
bool pxrxUnlockApplication(void* appId);
bool pxrxLockApplication(void* appId);
bool pxrxApplicationIsLocked(const char* moduleName);

// A module's instance handle, found from any address inside the module (on this platform a
// module learns its handle this way in its process-attach code).
HINSTANCE pxrxGetModuleInstance(const void* addressInModule);
