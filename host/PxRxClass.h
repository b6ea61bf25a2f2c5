// Runtime class descriptors and their registration.
#pragma once

#include "PxRxObject.h"

#include <map>
#include <string>

using PxRxPseudoConstructor = PxRxObject* (*)();

class PxRxClass : public PxRxObject {
    PXRX_DECLARE_MEMBERS(PxRxClass)

    PxRxClass(const char* className, const char* parentName, int dwgVersion, int maintVersion,
              int proxyFlags, PxRxPseudoConstructor constructor, const char* dxfName,
              const char* appName);
    ~PxRxClass() override;
    PxRxClass(const PxRxClass&) = delete;
    PxRxClass& operator=(const PxRxClass&) = delete;

    const char* name() const { return name_.c_str(); }
    // Null when the class has none.
    const char* dxfName() const { return dxfName_.empty() ? nullptr : dxfName_.c_str(); }
    const char* appName() const { return appName_.empty() ? nullptr : appName_.c_str(); }
    // The parent's name as registered; the parent itself is linked once it is registered.
    const char* parentName() const { return parentName_.c_str(); }
    PxRxClass* myParent() const { return parent_; }
    bool isDerivedFrom(const PxRxClass* other) const;

    int proxyFlags() const { return proxyFlags_; }
    Vstl::ErrorStatus getClassVersion(int& dwgVersion, int& maintVersion) const;
    PxRxPseudoConstructor constructor() const { return constructor_; }
    // A new object of the class, or null when it has no constructor.
    PxRxObject* create() const;
    // The module that registered the class (its application id); null for host classes.
    void* appId() const { return appId_; }

    // Protocol extensions: an object of protocolClass's kind attached to this class.
    // addX returns the object it replaced, delX the object it removed.
    PxRxObject* addX(PxRxClass* protocolClass, PxRxObject* protocolObject);
    PxRxObject* getX(const PxRxClass* protocolClass) const;
    PxRxObject* delX(const PxRxClass* protocolClass);
    // getX, searched from this class up the tree.
    PxRxObject* queryX(const PxRxClass* protocolClass) const;

    // Host use: linking to the parent once both are registered.
    void setParent(PxRxClass* parent) { parent_ = parent; }
    void setAppId(void* appId) { appId_ = appId; }

private:
    std::string name_;
    std::string parentName_;
    std::string dxfName_;
    std::string appName_;
    PxRxClass* parent_ = nullptr;
    int dwgVersion_ = 0;
    int maintVersion_ = 0;
    int proxyFlags_ = 0;
    PxRxPseudoConstructor constructor_ = nullptr;
    void* appId_ = nullptr;
    std::map<const PxRxClass*, PxRxObject*> extensions_;
};

// Creates a class, registers it in the class dictionary and links it to its parent when the
// parent is registered. Aborts the host with "Class mismatch" when the name is taken.
PxRxClass* newPxRxClass(const char* className, const char* parentClassName, int proxyFlags = 0,
                        PxRxPseudoConstructor constructor = nullptr, const char* dxfName = nullptr,
                        const char* appName = nullptr);
PxRxClass* newPxRxClass(const char* className, const char* parentClassName, int dwgVersion,
                        int maintVersion, int proxyFlags, PxRxPseudoConstructor constructor,
                        const char* dxfName, const char* appName);
// Removes a class from the class dictionary and deletes it; its derived classes lose their
// parent link until a class of that name is registered again.
void deletePxRxClass(PxRxClass* aClass);
// Links every registered class to its parent by name.
void pxrxBuildClassHierarchy();
// Ends the host process with a fatal message.
[[noreturn]] void pxrx_abort(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The descriptor is cached once found; until then it is looked up by name.
#define PXRX_DEFINE_LOOKUP_MEMBERS(CLASS_NAME)                                                     \
    PxRxClass* CLASS_NAME::gpDesc = nullptr;                                                       \
    PxRxClass* CLASS_NAME::desc() {                                                                \
        if (gpDesc == nullptr)                                                                     \
            gpDesc = pxrxClassNamed(#CLASS_NAME);                                                  \
        return gpDesc;                                                                             \
    }                                                                                              \
    PxRxClass* CLASS_NAME::isA() const {                                                           \
        return CLASS_NAME::desc();                                                                 \
    }                                                                                              \
    void CLASS_NAME::rxUninit() {                                                                  \
        pxrxUnregisterClass(gpDesc, #CLASS_NAME);                                                  \
    }

// A class whose objects the host never constructs by name (no DXF name, no constructor).
#define PXRX_NO_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS)                                      \
    PXRX_DEFINE_LOOKUP_MEMBERS(CLASS_NAME)                                                         \
    void CLASS_NAME::rxInit() {                                                                    \
        if (pxrxIsRegistered(gpDesc, #CLASS_NAME))                                                 \
            return;                                                                                \
        gpDesc = newPxRxClass(#CLASS_NAME, #PARENT_CLASS, 0, nullptr, nullptr, nullptr);           \
    }

// A class the host can construct by name, without filing data.
#define PXRX_CONS_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, PROXY_FLAGS)                            \
    PXRX_DEFINE_LOOKUP_MEMBERS(CLASS_NAME)                                                         \
    void CLASS_NAME::rxInit() {                                                                    \
        if (pxrxIsRegistered(gpDesc, #CLASS_NAME))                                                 \
            return;                                                                                \
        gpDesc = newPxRxClass(                                                                     \
            #CLASS_NAME, #PARENT_CLASS, PROXY_FLAGS,                                               \
            []() -> PxRxObject* { return new CLASS_NAME(); }, nullptr, nullptr);                   \
    }

// A class the host files into drawings under its DXF name (DXF_NAME and APP_NAME are texts).
#define PXRX_DXF_DEFINE_MEMBERS(CLASS_NAME, PARENT_CLASS, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS, \
                                DXF_NAME, APP_NAME)                                                \
    PXRX_DEFINE_LOOKUP_MEMBERS(CLASS_NAME)                                                         \
    void CLASS_NAME::rxInit() {                                                                    \
        if (pxrxIsRegistered(gpDesc, #CLASS_NAME))                                                 \
            return;                                                                                \
        gpDesc = newPxRxClass(                                                                     \
            #CLASS_NAME, #PARENT_CLASS, DWG_VERSION, MAINT_VERSION, PROXY_FLAGS,                   \
            []() -> PxRxObject* { return new CLASS_NAME(); }, DXF_NAME, APP_NAME);                 \
    }
