// The module's two exported functions: the host interface version it was built for, and the
// entry function that receives the host's application messages.
#include "PxRxApp.h"
#include "PxRxDictionary.h"
#include "PxRxDynamicLinker.h"
#include "PxUtPrintf.h"
#include "app/KedvoApp.h"

#include <iterator>

namespace {

// For messages that need no work beyond the trace line.
PxRx::AppRetCode traceOnly(KedvoApp&, void*) {
    return PxRx::kRetOK;
}

// With this message the packet is the module's id. It is stored first because onInitApp uses it,
// and changeLock needs it later.
PxRx::AppRetCode initApp(KedvoApp& app, void* pkt) {
    app.appId = pkt;
    return app.onInitApp();
}

// Locks the module while another module depends on its service, and unlocks it again.
PxRx::AppRetCode changeLock(KedvoApp& app, void* pkt, bool lock) {
    // The packet names the service concerned; messages about any other service are ignored.
    if (pkt != app.serviceObject)
        return PxRx::kRetOK;
    pxutPrintf(lock ? "\nLocking app: %s" : "\nUnlocking app: %s", app.appName.GetString());
    auto* linker = PxRxDynamicLinker::cast(pxrxSysRegistry()->at("DynamicLinker"));
    // Without a linker the message has been printed but the lock stays as it was.
    if (linker != nullptr) {
        if (lock)
            linker->lockApplication(app.appId);
        else
            linker->unlockApplication(app.appId);
    }
    return PxRx::kRetOK;
}

// The trace is a format string with exactly one %s, filled with the application name.
struct MessageEntry {
    PxRx::AppMsgCode code;
    const char* trace;
    PxRx::AppRetCode (*action)(KedvoApp&, void*);
};

// Each message code has one row. The lambdas capture nothing, so they convert to plain function
// pointers, and they call virtual methods, so a derived application object could replace a step. A
// new message needs only a row here.
const MessageEntry kMessages[] = {
    {PxRx::kInitAppMsg, "\nAPPMSG: %s, kInitAppMsg", initApp},
    {PxRx::kUnloadAppMsg, "\nAPPMSG: %s, kUnloadAppMsg",
     [](KedvoApp& app, void*) { return app.onUnloadApp(); }},
    {PxRx::kLoadDwgMsg, "\nAPPMSG: %s, kLoadDwgMsg",
     [](KedvoApp& app, void*) { return app.onLoadDwg(); }},
    {PxRx::kUnloadDwgMsg, "\nAPPMSG: %s, kUnloadDwgMsg",
     [](KedvoApp& app, void*) { return app.onUnloadDwg(); }},
    {PxRx::kInvkSubrMsg, "\nAPPMSG: %s, kInvkSubrMsg",
     [](KedvoApp& app, void*) { return app.onInvokeSubr(); }},
    {PxRx::kCfgMsg, "\nAPPMSG: %s, kCfgMsg", [](KedvoApp& app, void*) { return app.onConfig(); }},
    {PxRx::kEndMsg, "\nAPPMSG: %s, kEndMsg", [](KedvoApp& app, void*) { return app.onEnd(); }},
    {PxRx::kQuitMsg, "\nAPPMSG: %s, kQuitMsg", [](KedvoApp& app, void*) { return app.onQuit(); }},
    {PxRx::kSaveMsg, "\nAPPMSG: %s, kSaveMsg", [](KedvoApp& app, void*) { return app.onSave(); }},
    {PxRx::kDependencyMsg, "\nAPPMSG: %s, kDependencyMsg",
     [](KedvoApp& app, void* pkt) { return changeLock(app, pkt, true); }},
    {PxRx::kNoDependencyMsg, "\nAPPMSG: %s, kNoDependencyMsg",
     [](KedvoApp& app, void* pkt) { return changeLock(app, pkt, false); }},
    {PxRx::kOleUnloadAppMsg, "\nAPPMSG: %s, kOleUnloadAppMsg", traceOnly},
    {PxRx::kPreQuitMsg, "\nAPPMSG: %s, kPreQuitMsg", traceOnly},
    {PxRx::kInitDialogMsg, "\nAPPMSG: %s, kInitDialogMsg",
     [](KedvoApp& app, void* pkt) { return app.onInitDialog(pkt); }},
    {PxRx::kEndDialogMsg, "\nAPPMSG: %s, kEndDialogMsg",
     [](KedvoApp& app, void* pkt) { return app.onEndDialog(pkt); }},
};

} // namespace

PXRX_EXPORT int pxrxGetApiVersion() {
    return PXRX_API_VERSION;
}

// Looks the message up in kMessages, prints its trace and returns the result of its action.
PXRX_EXPORT PxRx::AppRetCode pxrxEntryPoint(PxRx::AppMsgCode msg, void* pkt) {
    KedvoApp* app = kedvoApp();
    // The application object exists only between process attach and detach; outside that time
    // messages are accepted and ignored.
    if (app == nullptr)
        return PxRx::kRetOK;
    for (const MessageEntry& entry : kMessages) {
        if (entry.code != msg)
            continue;
        // Printed before the action runs, so any output of the action follows its own trace line.
        pxutPrintf(entry.trace, app->appName.GetString());
        return entry.action(*app, pkt);
    }
    // A code without a row is accepted without a trace.
    return PxRx::kRetOK;
}
