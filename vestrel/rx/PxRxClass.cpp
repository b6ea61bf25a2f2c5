/*
 * Describes classes at run time and keeps their descriptors in the class dictionary under their
 * names. newPxRxClass makes and enters a descriptor, deletePxRxClass takes it out again, and
 * pxrxBuildClassHierarchy fills in parent links that could not be resolved at registration.
 * isDerivedFrom and queryX climb those links, so both see the ancestors of a class only as far as
 * the links are set.
 */
#include "PxRxClass.h"

#include "PxRxDictionary.h"
#include "rx/VstlRuntime.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <memory>

PXRX_NO_CONS_DEFINE_MEMBERS(PxRxClass, PxRxObject)

namespace {
// Building a std::string from a null pointer is undefined, so null names become empty ones.
std::string textOrEmpty(const char* text) {
    return text == nullptr ? std::string() : text;
}
} // namespace

PxRxClass::PxRxClass(const char* className, const char* parentName, int dwgVersion,
                     int maintVersion, int proxyFlags, PxRxPseudoConstructor constructor,
                     const char* dxfName, const char* appName)
    : name_(textOrEmpty(className)), parentName_(textOrEmpty(parentName)),
      dxfName_(textOrEmpty(dxfName)), appName_(textOrEmpty(appName)), dwgVersion_(dwgVersion),
      maintVersion_(maintVersion), proxyFlags_(proxyFlags), constructor_(constructor) {}

// Extensions still attached belong to the descriptor and die with it; what addX displaces or delX
// takes off is returned and no longer deleted here.
PxRxClass::~PxRxClass() {
    for (auto& [protocolClass, extension] : extensions_)
        delete extension;
}

bool PxRxClass::isDerivedFrom(const PxRxClass* other) const {
    // The climb starts at the class itself, so a class counts as derived from itself; a null other
    // matches no level.
    for (const PxRxClass* level = this; level != nullptr; level = level->myParent()) {
        if (level == other)
            return true;
    }
    return false;
}

Vstl::ErrorStatus PxRxClass::getClassVersion(int& dwgVersion, int& maintVersion) const {
    dwgVersion = dwgVersion_;
    maintVersion = maintVersion_;
    return Vstl::eOk;
}

PxRxObject* PxRxClass::create() const {
    return constructor_ == nullptr ? nullptr : constructor_();
}

PxRxObject* PxRxClass::addX(PxRxClass* protocolClass, PxRxObject* protocolObject) {
    if (protocolClass == nullptr)
        return nullptr;
    // The first use of a protocol class creates an empty slot, so the previous object returned is
    // then null.
    PxRxObject*& slot = extensions_[protocolClass];
    PxRxObject* previous = slot;
    slot = protocolObject;
    return previous;
}

PxRxObject* PxRxClass::getX(const PxRxClass* protocolClass) const {
    auto found = extensions_.find(protocolClass);
    return found == extensions_.end() ? nullptr : found->second;
}

PxRxObject* PxRxClass::delX(const PxRxClass* protocolClass) {
    auto found = extensions_.find(protocolClass);
    if (found == extensions_.end())
        return nullptr;
    PxRxObject* removed = found->second;
    extensions_.erase(found);
    return removed;
}

PxRxObject* PxRxClass::queryX(const PxRxClass* protocolClass) const {
    // The nearest level wins: an extension on the class itself hides one for the same protocol on
    // its parent. A null extension counts as none, and the climb goes on.
    for (const PxRxClass* level = this; level != nullptr; level = level->myParent()) {
        if (PxRxObject* extension = level->getX(protocolClass))
            return extension;
    }
    return nullptr;
}

PxRxClass* newPxRxClass(const char* className, const char* parentClassName, int proxyFlags,
                        PxRxPseudoConstructor constructor, const char* dxfName,
                        const char* appName) {
    return newPxRxClass(className, parentClassName, 0, 0, proxyFlags, constructor, dxfName,
                        appName);
}

PxRxClass* newPxRxClass(const char* className, const char* parentClassName, int dwgVersion,
                        int maintVersion, int proxyFlags, PxRxPseudoConstructor constructor,
                        const char* dxfName, const char* appName) {
    if (className == nullptr || *className == '\0')
        return nullptr;
    PxRxDictionary* classes = pxrxClassDictionary();
    // A second registration of a name ends the process rather than returning, so callers that may
    // register twice must ask pxrxIsRegistered first.
    if (classes->has(className))
        pxrx_abort("Class mismatch");
    auto* created = new PxRxClass(className, parentClassName, dwgVersion, maintVersion, proxyFlags,
                                  constructor, dxfName, appName);
    // The linker finds the classes a module left behind by this id.
    created->setAppId(vstlRuntime().registeringAppId());
    // The parent may not be registered yet; the link is then null and pxrxBuildClassHierarchy sets
    // it later from the stored parent name.
    created->setParent(pxrxClassNamed(parentClassName));
    classes->atPut(className, created);
    
    return created;
}

void deletePxRxClass(PxRxClass* aClass) {
    if (aClass == nullptr)
        return;
    PxRxDictionary* classes = pxrxClassDictionary();
    // The name may by now stand for another descriptor, whose entry must stay.
    if (classes->at(aClass->name()) == aClass)
        classes->remove(aClass->name());
    std::unique_ptr<PxRxDictionaryIterator> iter(classes->newIterator());
    // Children would otherwise keep a pointer to the deleted descriptor. They keep the parent's
    // name, so the link can be made again once a class of that name is registered.
    for (; !iter->done(); iter->next()) {
        auto* other = PxRxClass::cast(iter->object());
        if (other != nullptr && other->myParent() == aClass)
            other->setParent(nullptr);
    }
    delete aClass;
}

void pxrxBuildClassHierarchy() {
    PxRxDictionary* classes = pxrxClassDictionary();
    std::unique_ptr<PxRxDictionaryIterator> iter(classes->newIterator());
    for (; !iter->done(); iter->next()) {
        auto* aClass = PxRxClass::cast(iter->object());
        // A root class has an empty parent name and is passed over. A parent still not registered
        // leaves the link null, to be tried at the next call.
        if (aClass != nullptr && aClass->myParent() == nullptr && *aClass->parentName() != '\0')
            aClass->setParent(pxrxClassNamed(aClass->parentName()));
    }
}

void pxrx_abort(const char* format, ...) {
    // std::abort need not flush open streams, so pending output is written first.
    std::fflush(stdout);
    std::fputs("\nFATAL ERROR: ", stderr);
    va_list args;
    va_start(args, format);
    std::vfprintf(stderr, format, args);
    va_end(args);
    std::fputs("\n", stderr);
    std::abort();
}
