// Extension-module support: a module links its resources into the host's resource search
// chain at process attach and takes them out at detach.
#pragma once

#include "CObject.h"
#include "PxTypes.h"

struct AFX_EXTENSION_MODULE {
    BOOL bInitialized = FALSE;
    HINSTANCE hModule = nullptr;
    HINSTANCE hResource = nullptr;
};

// Records the module's instance handle in state; FALSE when hInstance is null.
BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HINSTANCE hInstance);
// Takes the module's resources out of the search chain (deleting its CDynLinkLibrary
// objects) and marks state uninitialised.
void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL bAll = FALSE);

// One link of the resource search chain; created with new at process attach, deleted by
// AfxTermExtensionModule.
class CDynLinkLibrary : public CObject {
public:
    explicit CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem = FALSE);
    ~CDynLinkLibrary() override;
    CDynLinkLibrary(const CDynLinkLibrary&) = delete;
    CDynLinkLibrary& operator=(const CDynLinkLibrary&) = delete;

    HINSTANCE m_hModule;
    HINSTANCE m_hResource;
    BOOL m_bSystem;
};

// The handle under which resources are looked up first, and switching it.
HINSTANCE AfxGetResourceHandle();
void AfxSetResourceHandle(HINSTANCE hInstance);
// The modules of the search chain, newest first.
int AfxResourceChainLength();
HINSTANCE AfxResourceChainAt(int index);

// Makes a module's resources current for a scope and restores the previous handle.
class CPxModuleResourceOverride {
public:
    explicit CPxModuleResourceOverride(HINSTANCE hInstance) : previous_(AfxGetResourceHandle()) {
        AfxSetResourceHandle(hInstance);
    }
    ~CPxModuleResourceOverride() { AfxSetResourceHandle(previous_); }
    CPxModuleResourceOverride(const CPxModuleResourceOverride&) = delete;
    CPxModuleResourceOverride& operator=(const CPxModuleResourceOverride&) = delete;

private:
    HINSTANCE previous_;
};
