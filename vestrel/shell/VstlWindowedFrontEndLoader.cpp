#include "shell/VstlWindowedFrontEndLoader.h"

#include "ap/VstlFrontEndServices.h"

#include <dlfcn.h>
#include <filesystem>
#include <iostream>

namespace {

// What libvestrel-gui.so exports.
using MakeFrontEnd = VstlFrontEnd* (*)(int* argc, char** argv, VstlFrontEnd* scriptReader);
constexpr const char* kLibraryName = "libvestrel-gui.so";
constexpr const char* kEntryName = "vstlMakeWindowedFrontEnd";

} // namespace

std::unique_ptr<VstlFrontEnd> vstlLoadWindowedFrontEnd(int& argc, char** argv,
                                                       VstlFrontEnd* scriptReader) {
    // Only the library beside the executable: never one found through the search path.
    const std::filesystem::path library =
        std::filesystem::path(vestrelFrontEndServices().hostExecutablePath()).parent_path() /
        kLibraryName;
    void* handle = dlopen(library.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
        std::cerr << "vestrel: the windowed host is not available (" << dlerror()
                  << "); it is built where Qt 6 is installed (scripts/setup installs it).\n";
        return nullptr;
    }
    auto make = reinterpret_cast<MakeFrontEnd>(dlsym(handle, kEntryName));
    if (make == nullptr) {
        std::cerr << "vestrel: " << library << " has no " << kEntryName << ".\n";
        return nullptr;
    }
    // The library stays loaded for the whole session: the front end's code lives in it.
    std::unique_ptr<VstlFrontEnd> frontEnd(make(&argc, argv, scriptReader));
    if (frontEnd == nullptr)
        std::cerr << "vestrel: the windowed host cannot start.\n";
    return frontEnd;
}
