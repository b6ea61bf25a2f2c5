/*
 * Loads and unloads extension modules as shared libraries and passes messages to their entry
 * points. loadModule finds and checks the file, opens it, and lists the module before sending
 * kInitAppMsg. Unloading sends kUnloadAppMsg, runs the work prepared by the hooks, removes what
 * the module left registered and closes the library last. The address of a Module serves as its
 * application id, and running_ is a stack of the modules whose code is being run.
 */
#include "rx/VstlDynamicLinker.h"
#include "PxRxClass.h"

#include "PxRxDLinkerReactor.h"
#include "PxRxDictionary.h"
#include "PxRxService.h"
#include "PxUtPrintf.h"
#include "base/VstlText.h"
#include "rx/VstlModuleFile.h"
#include "rx/VstlRuntime.h"
#include "rx/VstlRuntimeHooks.h"

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <memory>

PXRX_NO_CONS_DEFINE_MEMBERS(PxRxDynamicLinker, PxRxObject)
PXRX_NO_CONS_DEFINE_MEMBERS(PxRxDLinkerReactor, PxRxObject)

void PxRxDLinkerReactor::rxAppWillBeLoaded(const char*) {}
// The empty bodies let a reactor override only the notifications it wants.
void PxRxDLinkerReactor::rxAppLoaded(const char*) {}
void PxRxDLinkerReactor::rxAppLoadAborted(const char*) {}
void PxRxDLinkerReactor::rxAppWillBeUnloaded(const char*) {}
void PxRxDLinkerReactor::rxAppUnloaded(const char*) {}
void PxRxDLinkerReactor::rxAppUnloadAborted(const char*) {}

namespace fs = std::filesystem;

namespace {

constexpr const char* kModuleExtension = ".zev";

// Keeps the module's path current for pxedGetAppName and makes what the module registers
// meanwhile its own.
class RunningModule {
public:
    RunningModule(std::vector<const VstlDynamicLinker::Module*>& running,
                  const VstlDynamicLinker::Module* module)
        : running_(running), registering_(const_cast<VstlDynamicLinker::Module*>(module)) {
        // A stack is needed because a module may load or message another from its own code: while
        // A runs and loads B, the top goes from A to B and back to A.
        running_.push_back(module);
    }
    ~RunningModule() { running_.pop_back(); }
    RunningModule(const RunningModule&) = delete;
    RunningModule& operator=(const RunningModule&) = delete;

private:
    std::vector<const VstlDynamicLinker::Module*>& running_;
    VstlRegisteringAppScope registering_;
};

std::string moduleNameOf(const std::string& path) {
    return fs::path(path).filename().string();
}

// "draw" becomes "draw.zev", while "draw.zev" and "draw.v2" stay as they are, since whatever
// follows the last dot counts as an extension.
std::string withExtension(const std::string& name) {
    return fs::path(name).has_extension() ? name : name + kModuleExtension;
}

void moduleInitialised(const char* moduleName) {
    if (vstlRuntimeHooks().moduleInitialised != nullptr)
        vstlRuntimeHooks().moduleInitialised(moduleName);
}

// What the hooks do with the module's objects once it has agreed to go; nothing without them.
std::function<void()> moduleAboutToUnload(const void* appId) {
    // Callers run the result without testing it, so a function that does nothing stands in for a
    // missing hook.
    if (vstlRuntimeHooks().moduleAboutToUnload == nullptr)
        return [] {};
    return vstlRuntimeHooks().moduleAboutToUnload(appId);
}

int removeCommandsOf(void* appId) {
    if (vstlRuntimeHooks().removeCommandsOf == nullptr)
        return 0;
    return vstlRuntimeHooks().removeCommandsOf(appId);
}

} // namespace

VstlDynamicLinker& vstlDynamicLinker() {
    // The cast is not checked: the registry must hold a VstlDynamicLinker under this name before
    // the first call.
    return *static_cast<VstlDynamicLinker*>(pxrxDynamicLinker());
}

PxRxDynamicLinker* pxrxDynamicLinker() {
    return PxRxDynamicLinker::cast(pxrxSysRegistry()->at("DynamicLinker"));
}

// The members are still alive while this body runs, so modules can call back into the linker
// during their unloading.
VstlDynamicLinker::~VstlDynamicLinker() {
    unloadAll();
}

template <typename Notification> void VstlDynamicLinker::notifyReactors(Notification notification) {
    reactors_.notify(notification);
}

void VstlDynamicLinker::addSearchFolder(std::string folder) {
    searchFolders_.push_back(std::move(folder));
}

std::string VstlDynamicLinker::resolvePath(const std::string& fileName) const {
    std::error_code error;
    // A folder of the wanted name does not count. The path found has its symbolic links resolved,
    // so the module's name is taken from the real file.
    auto existing = [&](const fs::path& candidate) -> std::string {
        if (fs::is_regular_file(candidate, error))
            return fs::weakly_canonical(candidate, error).string();
        return {};
    };
    // The name as given is tried in all places before the one with the extension: for "draw", the
    // current folder and the search folders are first asked for "draw", then for "draw.zev".
    for (const std::string& name : {fileName, withExtension(fileName)}) {
        fs::path asGiven(name);
        // A name that carries a folder is looked for only there, never in the search folders.
        if (asGiven.has_parent_path() || asGiven.is_absolute()) {
            if (std::string found = existing(asGiven); !found.empty())
                return found;
            continue;
        }
        if (std::string found = existing(fs::current_path(error) / asGiven); !found.empty())
            return found;
        for (const std::string& folder : searchFolders_) {
            if (std::string found = existing(fs::path(folder) / asGiven); !found.empty())
                return found;
        }
    }
    return {};
}

// True means refused, with the reason already printed.
bool VstlDynamicLinker::refuseApiVersion(void* handle, const std::string& name, bool) {
    auto apiVersion = reinterpret_cast<PxRxApiVersionFunction>(dlsym(handle, "pxrxGetApiVersion"));
    if (apiVersion == nullptr) {
        pxutPrintf("\nModule \"%s\" is not a runtime-extension module: it has no interface "
                   "version.",
                   name.c_str());
        return true;
    }
    // The major version lies in the upper 16 bits and the minor in the lower: 0x00020003 is 2.3. A
    // host offering 2.5 would take 2.3 but refuse 2.6 and 3.0, as a newer minor may expect more
    // than the host has.
    int version = apiVersion();
    int major = version >> 16;
    int minor = version & 0xFFFF;
    if (major == PXRX_API_VERSION_MAJOR && minor <= PXRX_API_VERSION_MINOR)
        return false;
    pxutPrintf("\nModule \"%s\" was built for host interface version %d.%d, but this host "
               "offers version %d.%d. It was not loaded.",
               name.c_str(), major, minor, PXRX_API_VERSION_MAJOR, PXRX_API_VERSION_MINOR);
    return true;
}

bool VstlDynamicLinker::loadModule(const char* fileName, bool printIt) {
    if (fileName == nullptr || *fileName == '\0')
        return false;
    std::string path = resolvePath(fileName);
    if (path.empty()) {
        pxutPrintf("\nUnable to find module \"%s\".", fileName);
        return false;
    }
    std::string name = moduleNameOf(path);
    // Only the file name is compared, without regard to case, so two modules of one name in
    // different folders cannot be loaded together.
    if (findByName(name.c_str()) != nullptr) {
        pxutPrintf("\nModule \"%s\" is already loaded.", name.c_str());
        return false;
    }
    // From here on a failure must leave through abort, so that reactors told of the coming load
    // also hear that it failed.
    notifyReactors([&](PxRxDLinkerReactor& reactor) { reactor.rxAppWillBeLoaded(name.c_str()); });
    auto abort = [&]() {
        notifyReactors(
            [&](PxRxDLinkerReactor& reactor) { reactor.rxAppLoadAborted(name.c_str()); });
        return false;
    };

    // This check comes before dlopen, because dlopen already runs the module's static
    // constructors.
    if (std::string problem = vstlModuleFileProblem(path); !problem.empty()) {
        pxutPrintf("\nUnable to load module \"%s\": %s.", name.c_str(), problem.c_str());
        return abort();
    }
    // The Module is made before the library is opened, since its address is the id under which
    // classes registered during dlopen are recorded.
    auto module = std::make_unique<Module>();
    module->name = name;
    module->path = path;
    {
        // Process attach runs inside dlopen; it counts as the module's own code.
        RunningModule running(running_, module.get());
        // RTLD_NOW makes an unresolved symbol fail here rather than in the middle of a later call;
        // RTLD_LOCAL keeps the module's symbols from serving libraries loaded after it.
        module->handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
    }
    if (module->handle == nullptr) {
        const char* reason = dlerror();
        pxutPrintf("\nUnable to load module \"%s\": %s", name.c_str(),
                   reason == nullptr ? "unknown error" : reason);
        return abort();
    }
    if (refuseApiVersion(module->handle, name, printIt)) {
        dlclose(module->handle);
        return abort();
    }
    module->entryPoint =
        reinterpret_cast<PxRxEntryPointFunction>(dlsym(module->handle, "pxrxEntryPoint"));
    if (module->entryPoint == nullptr) {
        pxutPrintf("\nModule \"%s\" is not a runtime-extension module: it has no entry point.",
                   name.c_str());
        dlclose(module->handle);
        return abort();
    }

    // sendAppMessage finds its target through modules_, so the module must be listed before its
    // first message; unlisted, it would only get kRetError.
    modules_.push_back(std::move(module));
    // The list holds pointers, so this address, and with it the id, stays valid when the vector
    // grows.
    Module* loaded = modules_.back().get();
    // The packet of the first message is the module's own id, which it needs for calls such as
    // pxrxLockApplication. Any answer but kRetOK counts as a failed start.
    if (sendAppMessage(loaded, PxRx::kInitAppMsg, loaded) != PxRx::kRetOK) {
        pxutPrintf("\nModule \"%s\" failed to initialise.", name.c_str());
        removeLeftovers(*loaded);
        closeModule(modules_.back());
        modules_.pop_back();
        return abort();
    }
    moduleInitialised(name.c_str());
    if (moduleInitialised_)
        moduleInitialised_(loaded);
    notifyReactors([&](PxRxDLinkerReactor& reactor) { reactor.rxAppLoaded(name.c_str()); });
    if (printIt)
        pxutPrintf("\nModule \"%s\" loaded.", name.c_str());
    return true;
}

bool VstlDynamicLinker::unloadModule(const char* moduleName, bool printIt) {
    Module* module = findByName(moduleName);
    if (module == nullptr) {
        pxutPrintf("\nModule \"%s\" is not loaded.", moduleName == nullptr ? "" : moduleName);
        return false;
    }
    // The name is copied because the Module is destroyed before the last notification is sent.
    std::string name = module->name;
    notifyReactors([&](PxRxDLinkerReactor& reactor) { reactor.rxAppWillBeUnloaded(name.c_str()); });
    auto abort = [&](const char* why) {
        pxutPrintf("\nModule \"%s\" %s.", name.c_str(), why);
        notifyReactors(
            [&](PxRxDLinkerReactor& reactor) { reactor.rxAppUnloadAborted(name.c_str()); });
        return false;
    };
    // The lock is tested after the reactors were told, so a locked module also gives them
    // rxAppUnloadAborted.
    if (module->locked)
        return abort("is locked and cannot be unloaded");
    // The module's objects are noted while their classes can still name them.
    const std::function<void()> unloadAgreed = moduleAboutToUnload(module);
    // The module may still refuse here. It then stays listed and open, and the work prepared by
    // the hook is dropped without being run.
    if (sendAppMessage(module, PxRx::kUnloadAppMsg, nullptr) != PxRx::kRetOK)
        return abort("refused to be unloaded");
    // This must run before the classes are removed and the library is closed, as handling the
    // module's objects can need both.
    unloadAgreed();
    removeLeftovers(*module);
    // The entry is looked up only now, since code run by the message or the hook may have changed
    // the list.
    auto found = std::find_if(modules_.begin(), modules_.end(),
                              [&](const auto& candidate) { return candidate.get() == module; });
    closeModule(*found);
    modules_.erase(found);
    notifyReactors([&](PxRxDLinkerReactor& reactor) { reactor.rxAppUnloaded(name.c_str()); });
    if (printIt)
        pxutPrintf("\nModule \"%s\" unloaded.", name.c_str());
    return true;
}

// Modules go in reverse order of loading, so one that builds on an earlier module leaves before
// it. Locks are not looked at and the answer to kUnloadAppMsg is ignored: a module cannot keep
// itself loaded here.
void VstlDynamicLinker::unloadAll() {
    while (!modules_.empty()) {
        Module* module = modules_.back().get();
        std::string name = module->name;
        notifyReactors(
            [&](PxRxDLinkerReactor& reactor) { reactor.rxAppWillBeUnloaded(name.c_str()); });
        const std::function<void()> unloadAgreed = moduleAboutToUnload(module);
        sendAppMessage(module, PxRx::kUnloadAppMsg, nullptr);
        unloadAgreed();
        removeLeftovers(*module);
        closeModule(modules_.back());
        modules_.pop_back();
        notifyReactors([&](PxRxDLinkerReactor& reactor) { reactor.rxAppUnloaded(name.c_str()); });
    }
}

// No command, class or service may keep pointing into a module's code once it is gone.
void VstlDynamicLinker::removeLeftovers(Module& module) {
    // Commands, classes and services are matched by this address, so the Module must still exist;
    // the library must still be open as well.
    void* appId = &module;
    if (int count = removeCommandsOf(appId); count > 0) {
        pxutPrintf("\nWarning: module \"%s\" left %d command(s) registered; they were removed.",
                   module.name.c_str(), count);
    }
    // The classes are collected first and the iterator is released before any is deleted, because
    // deletePxRxClass changes the dictionary being walked.
    std::vector<PxRxClass*> classes;
    std::unique_ptr<PxRxDictionaryIterator> iter(pxrxClassDictionary()->newIterator());
    for (; !iter->done(); iter->next()) {
        auto* aClass = PxRxClass::cast(iter->object());
        if (aClass != nullptr && aClass->appId() == appId)
            classes.push_back(aClass);
    }
    iter.reset();
    if (!classes.empty()) {
        pxutPrintf("\nWarning: module \"%s\" left %d class(es) registered; they were removed.",
                   module.name.c_str(), static_cast<int>(classes.size()));
    }
    // Any order will do, as deletePxRxClass clears the parent link of the children that remain.
    for (PxRxClass* aClass : classes)
        deletePxRxClass(aClass);
    // A service outlives its module (others may hold it) but no longer belongs to it.
    iter.reset(pxrxServiceDictionary()->newIterator());
    // Clearing the owner also keeps a service from being taken for the property of a later module
    // whose Module happens to get the same address.
    for (; !iter->done(); iter->next()) {
        auto* service = PxRxService::cast(iter->object());
        if (service != nullptr && service->ownerAppId() == appId)
            service->setOwnerAppId(nullptr);
    }
}

void VstlDynamicLinker::closeModule(std::unique_ptr<Module>& module) {
    // Static destructors of the library run inside dlclose and count as the module's own code. The
    // Module itself outlives the call; the caller takes it off the list afterwards.
    RunningModule running(running_, module.get());
    dlclose(module->handle);
    module->handle = nullptr;
}

// The id is only compared, never followed, so one of a module already unloaded gives null unless
// its address is in use again.
VstlDynamicLinker::Module* VstlDynamicLinker::findByAppId(void* appId) const {
    for (const auto& module : modules_) {
        if (module.get() == appId)
            return module.get();
    }
    return nullptr;
}

VstlDynamicLinker::Module* VstlDynamicLinker::findByName(const char* moduleName) const {
    if (moduleName == nullptr)
        return nullptr;
    // Any folder is dropped and case ignored, so "draw", "DRAW.ZEV" and "/tools/draw.zev" all find
    // the module "draw.zev".
    std::string wanted = moduleNameOf(moduleName);
    for (const auto& module : modules_) {
        if (vstlEqualsNoCase(module->name, wanted) ||
            vstlEqualsNoCase(module->name, withExtension(wanted)))
            return module.get();
    }
    return nullptr;
}

// True means that the id is known, not that the lock was new. Locks are not counted: one unlock
// undoes any number of them.
bool VstlDynamicLinker::lockApplication(void* appId) const {
    Module* module = findByAppId(appId);
    if (module != nullptr)
        module->locked = true;
    return module != nullptr;
}

bool VstlDynamicLinker::unlockApplication(void* appId) const {
    Module* module = findByAppId(appId);
    if (module != nullptr)
        module->locked = false;
    return module != nullptr;
}

// An unknown module gives the same false as an unlocked one.
bool VstlDynamicLinker::isApplicationLocked(const char* moduleName) const {
    Module* module = findByName(moduleName);
    return module != nullptr && module->locked;
}

bool VstlDynamicLinker::registerAppMDIAware(void* appId) const {
    Module* module = findByAppId(appId);
    if (module != nullptr)
        module->mdiAware = true;
    return module != nullptr;
}

bool VstlDynamicLinker::registerAppNotMDIAware(void* appId) const {
    Module* module = findByAppId(appId);
    if (module != nullptr)
        module->mdiAware = false;
    return module != nullptr;
}

bool VstlDynamicLinker::isAppMDIAware(const char* moduleName) const {
    Module* module = findByName(moduleName);
    return module != nullptr && module->mdiAware;
}

// Indexes follow the order of loading and shift down when an earlier module goes. The text belongs
// to the Module and ends with it.
const char* VstlDynamicLinker::moduleName(int index) const {
    return index >= 0 && index < numModules() ? modules_[static_cast<size_t>(index)]->name.c_str()
                                              : nullptr;
}

const char* VstlDynamicLinker::modulePath(int index) const {
    return index >= 0 && index < numModules() ? modules_[static_cast<size_t>(index)]->path.c_str()
                                              : nullptr;
}

void* VstlDynamicLinker::moduleAppId(int index) const {
    return index >= 0 && index < numModules() ? modules_[static_cast<size_t>(index)].get()
                                              : nullptr;
}

bool VstlDynamicLinker::isModuleLoaded(const char* moduleName) const {
    return findByName(moduleName) != nullptr;
}

// The ids are copied first because a module may load or unload others while it handles the
// message. One that has gone meanwhile is no longer found and is passed over; one loaded meanwhile
// is not sent this message.
void VstlDynamicLinker::sendAppMessage(PxRx::AppMsgCode msg, void* pkt) {
    std::vector<void*> appIds;
    for (const auto& module : modules_)
        appIds.push_back(module.get());
    for (void* appId : appIds)
        sendAppMessage(appId, msg, pkt);
}

PxRx::AppRetCode VstlDynamicLinker::sendAppMessage(void* appId, PxRx::AppMsgCode msg, void* pkt) {
    Module* module = findByAppId(appId);
    if (module == nullptr || module->entryPoint == nullptr)
        return PxRx::kRetError;
    // The module is current only during the call, so what it registers is recorded as its own.
    RunningModule running(running_, module);
    return module->entryPoint(msg, pkt);
}

void VstlDynamicLinker::addReactor(PxRxDLinkerReactor* reactor) {
    reactors_.add(reactor);
}

void VstlDynamicLinker::removeReactor(PxRxDLinkerReactor* reactor) {
    reactors_.remove(reactor);
}

// The top can be null after enterModule with an unknown id; that gives an empty text, as when no
// module runs.
const char* VstlDynamicLinker::runningModulePath() const {
    return running_.empty() || running_.back() == nullptr ? "" : running_.back()->path.c_str();
}

// An unknown id still pushes a null entry on both stacks, so that the matching leaveModule takes
// off the right one. The two calls must come in pairs.
void VstlDynamicLinker::enterModule(void* appId) {
    Module* module = findByAppId(appId);
    running_.push_back(module);
    vstlRuntime().pushRegisteringApp(module);
}

void VstlDynamicLinker::leaveModule() {
    vstlRuntime().popRegisteringApp();
    running_.pop_back();
}

// These free functions use the linker from the system registry without testing for null, so it
// must be registered before they are called.
bool pxrxUnlockApplication(void* appId) {
    return pxrxDynamicLinker()->unlockApplication(appId);
}

bool pxrxLockApplication(void* appId) {
    return pxrxDynamicLinker()->lockApplication(appId);
}

bool pxrxApplicationIsLocked(const char* moduleName) {
    return pxrxDynamicLinker()->isApplicationLocked(moduleName);
}
