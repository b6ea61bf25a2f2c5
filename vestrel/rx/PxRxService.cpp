/*
 * Registers named services and counts who depends on them. The module owning a service hears only
 * when the count leaves zero and when it returns there: two adds and two removes send one message
 * at the first add and one at the last remove.
 */
#include "PxRxService.h"
#include "PxRxClass.h"

#include "PxRxDictionary.h"
#include "PxRxDynamicLinker.h"
#include "rx/VstlRuntime.h"

PXRX_NO_CONS_DEFINE_MEMBERS(PxRxService, PxRxObject)

PxRxService::~PxRxService() = default;

void PxRxService::addDependency() {
    if (++dependencies_ == 1 && ownerAppId_ != nullptr)
        pxrxDynamicLinker()->sendAppMessage(ownerAppId_, PxRx::kDependencyMsg, this);
}

void PxRxService::removeDependency() {
    // An unmatched call is ignored, which keeps the count from going below zero.
    if (dependencies_ == 0)
        return;
    if (--dependencies_ == 0 && ownerAppId_ != nullptr)
        pxrxDynamicLinker()->sendAppMessage(ownerAppId_, PxRx::kNoDependencyMsg, this);
}

PxRxObject* pxrxRegisterService(const char* serviceName) {
    if (serviceName == nullptr || *serviceName == '\0')
        return nullptr;
    PxRxDictionary* services = pxrxServiceDictionary();
    auto* service = PxRxService::cast(services->at(serviceName));
    if (service == nullptr) {
        service = new PxRxService();
        // atPut() hands back whatever non-service object held the name, and it is freed here; for
        // a new name this deletes null.
        delete services->atPut(serviceName, service);
    }
    // A module that registers the name again (after a reload) owns the service again.
    if (service->ownerAppId() == nullptr)
        service->setOwnerAppId(vstlRuntime().registeringAppId());
    return service;
}

bool pxrxServiceIsRegistered(const char* serviceName) {
    return pxrxServiceDictionary()->has(serviceName);
}
