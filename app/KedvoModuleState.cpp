/*
 * Keeps the single module state and fills it at attach, empties it at detach. The instance handle
 * is stored before KedvoApp is constructed, so the application's constructor can already use it.
 */
#include "app/KedvoModuleState.h"

#include "app/KedvoApp.h"
#include "util/KedvoModuleInstance.h"

KedvoModuleState& kedvoModuleState() {
    static KedvoModuleState state;
    return state;
}

KedvoApp* kedvoApp() {
    return kedvoModuleState().app;
}

void kedvoProcessAttach(HINSTANCE instance) {
    KedvoModuleState& state = kedvoModuleState();
    if (!state.extensionModule.bInitialized) {
        if (AfxInitExtensionModule(state.extensionModule, instance)) {
            kedvoSetInstance(instance);
            // Not leaked: the object links itself into the library chain, and
            // AfxTermExtensionModule deletes it.
            new CDynLinkLibrary(state.extensionModule);
        }
    }
    state.app = new KedvoApp();
}

void kedvoProcessDetach() {
    KedvoModuleState& state = kedvoModuleState();
    if (state.extensionModule.bInitialized)
        AfxTermExtensionModule(state.extensionModule);
    delete state.app;
    state.app = nullptr;
}
