/*
 * Stores the handle as given; it is null until set.
 */
#include "util/KedvoModuleInstance.h"

namespace {

HINSTANCE moduleInstance = nullptr;

} // namespace

HINSTANCE kedvoInstance() {
    return moduleInstance;
}

void kedvoSetInstance(HINSTANCE instance) {
    moduleInstance = instance;
}
