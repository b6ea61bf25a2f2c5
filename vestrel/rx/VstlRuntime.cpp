/*
 * Creates the system registry on first request and tears it down on shutdown. Each accessor goes
 * through sysRegistry, so whichever is called first triggers the creation.
 */
#include "rx/VstlRuntime.h"

#include "PxRxClass.h"
#include "PxRxDictionary.h"
#include "rx/VstlRuntimeClasses.h"

#include <memory>
#include <string>

VstlRuntime& vstlRuntime() {
    static VstlRuntime runtime;
    return runtime;
}

PxRxDictionary* VstlRuntime::sysRegistry() {
    if (registry_ == nullptr)
        createRegistry();
    return registry_;
}

PxRxDictionary* VstlRuntime::classDictionary() {
    sysRegistry();
    return classes_;
}

PxRxDictionary* VstlRuntime::serviceDictionary() {
    sysRegistry();
    return services_;
}

void VstlRuntime::createRegistry() {
    // The three pointers are set before any class registers, so a call back into the accessors
    // finds the registry instead of creating another.
    registry_ = new PxRxDictionary();
    classes_ = new PxRxDictionary();
    services_ = new PxRxDictionary();
    registry_->atPut("ClassDictionary", classes_);
    registry_->atPut("ServiceDictionary", services_);
    vstlRegisterRuntimeClasses();
    vstlCreateRuntimeServices(*registry_);
}

void VstlRuntime::shutdown() {
    if (registry_ == nullptr)
        return;
    // The host's services go first, newest first, while every class still exists; then the
    // host's classes, which also forgets their cached descriptors; then what is left.
    std::vector<std::string> serviceKeys;
    // Keys are collected first because the loop below removes entries; inserting at the front
    // reverses their order. The class dictionary is left out, as unregistering the classes comes
    // later.
    std::unique_ptr<PxRxDictionaryIterator> iter(registry_->newIterator(PxRx::kDictCollated));
    for (; !iter->done(); iter->next()) {
        if (iter->object() != classes_)
            serviceKeys.insert(serviceKeys.begin(), iter->key());
    }
    iter.reset();
    for (const std::string& key : serviceKeys)
        delete registry_->remove(key.c_str());
    vstlUnregisterRuntimeClasses();
    delete registry_;
    // Null again, so a second shutdown returns at once.
    registry_ = nullptr;
    classes_ = nullptr;
    services_ = nullptr;
}
