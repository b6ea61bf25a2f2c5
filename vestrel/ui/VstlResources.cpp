/*
 * Keeps one resource set per module handle and answers lookups by trying the modules in a fixed
 * order until one has the resource. Compiled script text is parsed on registration and stored
 * under the module's handle; unregistering drops it. The finders return pointers into the stored
 * sets, so registering the same module again or unregistering it invalidates what was found there
 * earlier.
 */
#include "ui/VstlResources.h"

#include "PxRxApp.h"
#include "PxUiResources.h"
#include "PxUtPrintf.h"
#include "afxdll.h"
#include "ui/VstlResourceScript.h"

#include <algorithm>
#include <map>
#include <vector>

namespace {

std::map<HINSTANCE, VstlResourceSet>& registry() {
    // Never destroyed: modules take their resources away at their own unload, which may come
    // after the host's static objects are gone.
    static auto* resources = new std::map<HINSTANCE, VstlResourceSet>();
    return *resources;
}

std::vector<HINSTANCE> searchOrder(HINSTANCE preferred) {
    std::vector<HINSTANCE> order;
    auto add = [&](HINSTANCE instance) {
        // Null handles are skipped and a module already listed keeps its first, higher place. If
        // preferred is also the current resource handle, it is searched once.
        if (instance != nullptr && std::find(order.begin(), order.end(), instance) == order.end())
            order.push_back(instance);
    };
    add(preferred);
    add(AfxGetResourceHandle());
    for (int i = 0; i < AfxResourceChainLength(); ++i)
        add(AfxResourceChainAt(i));
    add(vstlHostInstance());
    return order;
}

// Find returns a pointer, and the first one that is not null ends the search, so an earlier module
// hides the same id in later ones. The output foundIn is written only on success.
template <typename Find>
auto findInOrder(HINSTANCE preferred, Find find, HINSTANCE* foundIn = nullptr)
    -> decltype(find(std::declval<const VstlResourceSet&>())) {
    for (HINSTANCE instance : searchOrder(preferred)) {
        const VstlResourceSet* resources = vstlResourcesOf(instance);
        if (resources == nullptr)
            continue;
        if (auto found = find(*resources)) {
            if (foundIn != nullptr)
                *foundIn = instance;
            return found;
        }
    }
    return nullptr;
}

} // namespace

HINSTANCE vstlHostInstance() {
    // The function's own address lies inside the host's module, so looking up the module of that
    // address yields the host's handle.
    return pxrxGetModuleInstance(reinterpret_cast<const void*>(&vstlHostInstance));
}

void vstlRegisterResources(HINSTANCE instance, VstlResourceSet resources) {
    registry()[instance] = std::move(resources);
}

const VstlResourceSet* vstlResourcesOf(HINSTANCE instance) {
    // Uses find because operator[] would add an empty set for an unknown module, and
    // pxuiHasModuleResources would then report TRUE for it.
    auto found = registry().find(instance);
    return found == registry().end() ? nullptr : &found->second;
}

const VstlDialogTemplate* vstlFindDialogTemplate(const VstlResourceId& id, HINSTANCE preferred,
                                                 HINSTANCE* foundIn) {
    return findInOrder(
        preferred, [&](const VstlResourceSet& set) { return set.findDialog(id); }, foundIn);
}

const VstlMenuTemplate* vstlFindMenu(const VstlResourceId& id, HINSTANCE preferred) {
    return findInOrder(preferred, [&](const VstlResourceSet& set) { return set.findMenu(id); });
}

const VstlBitmapResource* vstlFindBitmap(const VstlResourceId& id, HINSTANCE preferred) {
    return findInOrder(preferred, [&](const VstlResourceSet& set) { return set.findBitmap(id); });
}

const std::string* vstlFindString(UINT id, HINSTANCE preferred) {
    return findInOrder(preferred, [&](const VstlResourceSet& set) { return set.findString(id); });
}

BOOL pxuiRegisterModuleResources(HINSTANCE instance, const char* data, size_t size) {
    VstlResourceScriptResult result =
        vstlReadResourceScript(std::string(data, size), "compiled resources");
    // On a parse error nothing is stored, and a set registered earlier for this instance stays in
    // place.
    if (!result.ok) {
        pxutPrintf("\n** The compiled resources of a module cannot be read: %s",
                   result.error.c_str());
        return FALSE;
    }
    vstlRegisterResources(instance, std::move(result.resources));
    return TRUE;
}

void pxuiUnregisterModuleResources(HINSTANCE instance) {
    registry().erase(instance);
}

BOOL pxuiHasModuleResources(HINSTANCE instance) {
    return vstlResourcesOf(instance) != nullptr ? TRUE : FALSE;
}
