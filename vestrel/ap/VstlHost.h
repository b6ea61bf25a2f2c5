// The host session: brings the runtime up, loads the modules the user named, runs the
// command line until QUIT and takes everything down again.
#pragma once

#include <string>
#include <vector>

class VstlFrontEnd;

struct VstlHostOptions {
    std::vector<std::string> modules;  // loaded at start, in order
    std::string profileFolder;         // empty: the user's configuration folder
    std::vector<std::string> drawings; // opened at start, in order, instead of a new drawing
    bool showLogo = true;
    bool strict = false;    // stop at the first failed line, with an error status
    std::string monitorLog; // the file the modules' monitor log is written to, when not empty
};

class VstlHost {
public:
    VstlHost(VstlFrontEnd& frontEnd, VstlHostOptions options);
    // Returns the process exit status: 0, or 1 when a module named at start cannot be loaded
    // or a strict session stopped at a failed line.
    int run();

private:
    VstlFrontEnd& frontEnd_;
    VstlHostOptions options_;
};

// The running host executable's path.
const char* vstlHostExecutablePath();
