/*
 * Brings a host session up in a fixed order, runs its command loop, takes it down again and turns
 * the outcome into an exit status. Drawings named at start are typed ahead into the command line,
 * so they take the same path as user input. The path of the running executable, read here, also
 * gives the dynamic linker a folder to search for modules.
 */
#include "ap/VstlHost.h"

#include "PxApSessionLog.h"

#include "PxRxApp.h"
#include "PxRxDictionary.h"
#include "PxUtPrintf.h"
#include "ap/VstlDocManager.h"
#include "ap/VstlDocumentClasses.h"
#include "ap/VstlOptionsDialog.h"
#include "ed/VstlCommandHelp.h"
#include "ed/VstlCommandLine.h"
#include "ed/VstlCommandProcessor.h"
#include "ed/VstlHostCommands.h"
#include "ed/commands/VstlEditorCommands.h"
#include "rx/VstlDynamicLinker.h"
#include "rx/VstlRuntime.h"
#include "ui/VstlDefaultContextMenus.h"
#include "ui/VstlProfile.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string& executablePath() {
    static std::string path;
    // A failed read leaves the path empty, so the next call tries again; once read, it is kept.
    if (path.empty()) {
        std::error_code error;
        path = fs::read_symlink("/proc/self/exe", error).string();
    }
    return path;
}

} // namespace

const char* vstlHostExecutablePath() {
    return executablePath().c_str();
}

namespace {
std::string gMonitorLogFile;
} // namespace

const char* pxapSessionLogFile(const char* logName) {
    if (logName != nullptr && std::string(logName) == "monitor" && !gMonitorLogFile.empty())
        return gMonitorLogFile.c_str();
    return nullptr;
}

VstlHost::VstlHost(VstlFrontEnd& frontEnd, VstlHostOptions options)
    : frontEnd_(frontEnd), options_(std::move(options)) {
    // Taken from the member: the parameter was moved from in the initialiser list.
    gMonitorLogFile = options_.monitorLog;
}

int VstlHost::run() {
    vstlCommandLine().setFrontEnd(&frontEnd_);
    vstlSetProfileFolder(options_.profileFolder);
    pxrxSysRegistry();
    vstlRegisterDocumentClasses();
    vstlRegisterHostCommands();
    vstlRegisterUiCommands();
    vstlRegisterEditorCommands();
    vstlRegisterContextMenuCommand();
    vstlRegisterHelpCommands();
    VstlDynamicLinker& linker = vstlDynamicLinker();
    linker.addSearchFolder(fs::path(vstlHostExecutablePath()).parent_path().string());
    linker.setModuleInitialisedHook(
        [](void* appId) { vstlDocManager().announceDocumentsTo(appId); });
    // Comes after the hook is set and before the modules load, so a module finds this document
    // already there.
    if (options_.drawings.empty())
        vstlDocManager().appContextNewDocument(nullptr);
    if (options_.showLogo) {
        pxutPrintf("Vestrel CAD host, interface version %d.%d. Type HELP for the commands, "
                   "QUIT to leave.",
                   PXRX_API_VERSION_MAJOR, PXRX_API_VERSION_MINOR);
    }
    bool modulesLoaded = true;
    // loadModule stands left of the && so that the remaining modules are still tried after one has
    // failed.
    for (const std::string& module : options_.modules)
        modulesLoaded = linker.loadModule(module.c_str(), false) && modulesLoaded;
    VstlCommandProcessor& processor = vstlCommandProcessor();
    if (modulesLoaded) {
        // The drawings named at start open as if OPEN had been typed for each.
        for (const std::string& drawing : options_.drawings) {
            // Two entries per drawing: a.dwg and b.dwg queue OPEN, a.dwg, OPEN, b.dwg.
            vstlCommandLine().queueInput("OPEN");
            vstlCommandLine().queueInput(drawing);
        }
        processor.setStrict(options_.strict);
        processor.run();
    } else {
        pxutPrintf("\n** A module named with --load cannot be loaded; quitting.");
        processor.quit();
    }
    // Documents close while the runtime is still up, and the front end is detached last.
    vstlShutdownDocuments();
    vstlRuntime().shutdown();
    frontEnd_.finish();
    vstlCommandLine().setFrontEnd(nullptr);
    return modulesLoaded && !processor.stoppedAtFailure() ? 0 : 1;
}
