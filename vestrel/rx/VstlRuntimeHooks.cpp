#include "rx/VstlRuntimeHooks.h"

namespace {

// Constructed on first use: the start-up sets the hooks from a static object of another file.
VstlRuntimeHooks& hooks() {
    static VstlRuntimeHooks theHooks;
    return theHooks;
}

} // namespace

void vstlSetRuntimeHooks(const VstlRuntimeHooks& newHooks) {
    hooks() = newHooks;
}

const VstlRuntimeHooks& vstlRuntimeHooks() {
    return hooks();
}
