#include "afxdll.h"

#include "PxRxApp.h"

#include <algorithm>
#include <dlfcn.h>
#include <vector>

namespace {

// Newest first: a module's resources are found before those of modules loaded earlier. The
// chain is never destroyed: a module still loaded when the process exits leaves it in its
// own exit code, which runs after this library's static objects are gone.
std::vector<CDynLinkLibrary*>& resourceChain() {
    static auto* chain = new std::vector<CDynLinkLibrary*>;
    return *chain;
}

HINSTANCE& currentResourceHandle() {
    static HINSTANCE handle = nullptr;
    return handle;
}

} // namespace

HINSTANCE pxrxGetModuleInstance(const void* addressInModule) {
    Dl_info info = {};
    if (addressInModule == nullptr || dladdr(addressInModule, &info) == 0)
        return nullptr;
    // The load address of the library that contains the given address serves as its handle.
    return static_cast<HINSTANCE>(info.dli_fbase);
}

BOOL AfxInitExtensionModule(AFX_EXTENSION_MODULE& state, HINSTANCE hInstance) {
    if (hInstance == nullptr)
        return FALSE;
    state.hModule = hInstance;
    state.hResource = hInstance;
    state.bInitialized = TRUE;
    return TRUE;
}

void AfxTermExtensionModule(AFX_EXTENSION_MODULE& state, BOOL) {
    // The links are gathered first because each destructor erases its link from the chain, which
    // would invalidate a loop still running over it. They are freed with delete, so they must have
    // been made with new.
    std::vector<CDynLinkLibrary*> links;
    for (CDynLinkLibrary* link : resourceChain()) {
        if (link->m_hModule == state.hModule)
            links.push_back(link);
    }
    for (CDynLinkLibrary* link : links)
        delete link;
    if (currentResourceHandle() == state.hResource)
        currentResourceHandle() = nullptr;
    state.bInitialized = FALSE;
}

CDynLinkLibrary::CDynLinkLibrary(AFX_EXTENSION_MODULE& state, BOOL bSystem)
    : m_hModule(state.hModule), m_hResource(state.hResource), m_bSystem(bSystem) {
    // After loading A and then B, index 0 is B.
    resourceChain().insert(resourceChain().begin(), this);
}

CDynLinkLibrary::~CDynLinkLibrary() {
    std::erase(resourceChain(), this);
}

HINSTANCE AfxGetResourceHandle() {
    return currentResourceHandle();
}

void AfxSetResourceHandle(HINSTANCE hInstance) {
    currentResourceHandle() = hInstance;
}

int AfxResourceChainLength() {
    return static_cast<int>(resourceChain().size());
}

HINSTANCE AfxResourceChainAt(int index) {
    if (index < 0 || index >= AfxResourceChainLength())
        return nullptr;
    return resourceChain()[static_cast<size_t>(index)]->m_hResource;
}
