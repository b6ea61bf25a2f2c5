// The host's own settings that system variables give access to (the drawing's header
// variables live in the database).
#pragma once

struct VstlHostSettings {
    // The status of the last entity pick: 52 after an empty pick, 0 otherwise.
    int errnoValue = 0;
    // The half size of the pick box in pixels.
    int pickBox = 3;
    int pickFirst = 1;
    int osmode = 0;
    int cmdEcho = 1;
    int fileDia = 1;
};

VstlHostSettings& vstlHostSettings();

#include <string>
#include <vector>

// Every system variable's name, sorted; read-only ones are marked by isReadOnly.
std::vector<std::string> vstlSystemVariableNames();
bool vstlIsReadOnlySystemVariable(const std::string& name);
