// The host profile: a small text file of "key=value" lines in the profile folder, holding
// the host's settings, dialog positions and column widths. Read on first use, written at
// every change. Internal to the host.
#pragma once

#include <map>
#include <string>

class VstlProfile {
public:
    std::string get(const std::string& key, const std::string& fallback = std::string());
    bool getFlag(const std::string& key, bool fallback);
    // False when the file cannot be written (the value is kept for the session).
    bool set(const std::string& key, const std::string& value);
    bool setFlag(const std::string& key, bool value) { return set(key, value ? "1" : "0"); }
    std::string path() const;

private:
    void load();

    std::map<std::string, std::string> values_;
    std::string loadedFrom_;
};

VstlProfile& vstlProfile();

// The folder the profile lives in; until one is set, the user's configuration folder.
const std::string& vstlProfileFolder();
// Empty: the user's configuration folder.
void vstlSetProfileFolder(std::string folder);

// Sets a setting the user chose; when the profile cannot be written, says so on the command
// line (the value holds for the session) and returns false.
bool vstlSaveSetting(const std::string& key, const std::string& value);

// The "Display" setting of the OPTIONS dialog: dialogs are shown as text when they open and
// after every action (as interactive use wants it).
bool vstlShowDialogsAfterActions();
