// Objects of a module's classes while the module is away: before it unloads, its live objects
// are noted (their classes are still there to name them); once it has agreed to go, they
// become proxies holding their own filed data; when a class of that name is registered again,
// the proxies become objects of it once more and each database's reactors hear of it.
#pragma once

#include "PxDbStub.h"

#include <string>
#include <vector>

class VstlProxyObjects {
public:
    struct Noted {
        PxDbStub* stub = nullptr;
        std::string className;
        std::string dxfName;
        std::string appName;
        int proxyFlags = 0;
        bool entity = false;
    };

    // The resident objects, in every database, of the classes registered by appId.
    static std::vector<Noted> objectsOf(const void* appId);
    // Replaces each noted object by a proxy (while the module's code is still loaded).
    static void makeProxies(const std::vector<Noted>& objects);
    // Proxies whose original class is registered become objects of it again; appName names
    // the module in the reactors' notification.
    static void resurrect(const char* appName);
};
