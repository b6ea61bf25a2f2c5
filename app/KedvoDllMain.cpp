// Process attach and detach of Kedvo.zev: the loader runs these when the host loads and
// unloads the module.
#include "PxRxApp.h"
#include "app/KedvoModuleState.h"

namespace {

__attribute__((constructor)) void onProcessAttach() {
    kedvoProcessAttach(pxrxGetModuleInstance(reinterpret_cast<const void*>(&onProcessAttach)));
}

__attribute__((destructor)) void onProcessDetach() {
    kedvoProcessDetach();
}

} // namespace
