// Module-wide state outside the application object: the module's extension-module state and
// the application object itself, set up at process attach together with the module's instance
// handle (util/KedvoModuleInstance.h).
#pragma once

#include "afxdll.h"

class KedvoApp;

struct KedvoModuleState {
    AFX_EXTENSION_MODULE extensionModule;

    KedvoApp* app = nullptr;
};

KedvoModuleState& kedvoModuleState();

// Process attach: links the module's resources into the host's search chain and
// constructs the application object. Process detach undoes both.
void kedvoProcessAttach(HINSTANCE instance);
void kedvoProcessDetach();
