#include "ed/VstlSession.h"

#include <cassert>

namespace {
VstlSession* gSession = nullptr;
} // namespace

VstlSession& vstlSession() {
    assert(gSession != nullptr);
    return *gSession;
}

void vstlRegisterSession(VstlSession* session) {
    gSession = session;
}
