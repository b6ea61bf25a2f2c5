/*
 * Holds the settings in one process-wide object backed by a text file. Reading or setting a value
 * first calls load, which reads the file again only when the profile path has changed, and set
 * then writes the whole file out. The folder comes from the environment unless
 * vstlSetProfileFolder gave one; a new folder takes effect at the next get or set.
 */
#include "ui/VstlProfile.h"

#include "ed/VstlCommandLine.h"

#include "PxUtPrintf.h"

#include "io/VstlFileReplace.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::string& profileFolder() {
    static std::string folder;
    return folder;
}

std::string defaultProfileFolder() {
    // A variable that is set but empty counts as unset. With only HOME=/home/u the folder is
    // /home/u/.config/vestrel.
    if (const char* config = std::getenv("XDG_CONFIG_HOME"); config != nullptr && *config != '\0')
        return (fs::path(config) / "vestrel").string();
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0')
        return (fs::path(home) / ".config" / "vestrel").string();
    return (fs::temp_directory_path() / "vestrel").string();
}

} // namespace

void vstlSetProfileFolder(std::string folder) {
    profileFolder() = std::move(folder);
}

const std::string& vstlProfileFolder() {
    // The default is stored, so later changes of the environment count only after the folder is
    // set to empty again.
    if (profileFolder().empty())
        profileFolder() = defaultProfileFolder();
    return profileFolder();
}

VstlProfile& vstlProfile() {
    static VstlProfile profile;
    return profile;
}

std::string VstlProfile::path() const {
    return (fs::path(vstlProfileFolder()) / "vestrel-profile.txt").string();
}

// The profile folder may change between sessions of one process (tests); the file is read
// again then.
void VstlProfile::load() {
    std::string file = path();
    if (file == loadedFrom_)
        return;
    // Remembered before the file is opened, so a missing file counts as loaded and is not tried
    // again at each call.
    loadedFrom_ = file;
    values_.clear();
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        size_t equals = line.find('=');
        // Split at the first '=': "a=b=c" gives key a and value b=c. A line without '=' is
        // dropped, and the next set writes the file without it.
        if (equals != std::string::npos)
            values_[line.substr(0, equals)] = line.substr(equals + 1);
    }
}

std::string VstlProfile::get(const std::string& key, const std::string& fallback) {
    load();
    auto found = values_.find(key);
    return found == values_.end() ? fallback : found->second;
}

bool VstlProfile::getFlag(const std::string& key, bool fallback) {
    std::string value = get(key);
    // Only "1" is true; an empty stored value counts as missing.
    return value.empty() ? fallback : value == "1";
}

bool VstlProfile::set(const std::string& key, const std::string& value) {
    // The file is rewritten from values_, so what it already holds must be loaded first or it
    // would be lost.
    load();
    values_[key] = value;
    std::error_code error;
    fs::create_directories(fs::path(loadedFrom_).parent_path(), error);
    std::string text;
    for (const auto& [name, line] : values_)
        text += name + '=' + line + '\n';
    return vstlWriteFileSafely(loadedFrom_, text) == Vstl::eOk;
}

bool vstlSaveSetting(const std::string& key, const std::string& value) {
    VstlProfile& profile = vstlProfile();
    if (profile.set(key, value))
        return true;
    pxutPrintf("\n** The setting %s cannot be saved in \"%s\"; it holds for this session only.",
               key.c_str(), profile.path().c_str());
    return false;
}

bool vstlShowDialogsAfterActions() {
    // Unless the user chose otherwise, a person at a terminal sees every change; a script's
    // transcript shows a dialog only when asked (@show).
    VstlFrontEnd* frontEnd = vstlCommandLine().frontEnd();
    bool interactive = frontEnd != nullptr && frontEnd->isInteractive();
    // A stored choice wins; interactive is only the fallback.
    return vstlProfile().getFlag("Display.ShowDialogs", interactive);
}
