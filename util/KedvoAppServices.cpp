/*
 * Holds one pointer it does not own; setting null uninstalls the services.
 */
#include "util/KedvoAppServices.h"

namespace {

KedvoAppServices* installedServices = nullptr;

} // namespace

KedvoAppServices* kedvoAppServices() {
    return installedServices;
}

void kedvoSetAppServices(KedvoAppServices* services) {
    installedServices = services;
}
