// vestrel: the host executable. See the usage text below.
#include "ap/VstlFrontEndServices.h"
#include "ap/VstlHost.h"
#include "shell/VstlConsoleFrontEnd.h"
#include "shell/VstlScriptFrontEnd.h"
#include "shell/VstlWindowedFrontEndLoader.h"

#include <clocale>
#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <unistd.h>

namespace {

const char* const kUsage =
    "usage: vestrel [options] [drawing.dwg|drawing.dxf ...]\n"
    "  --load MODULE.zev   load a module at start (repeatable); exit status 1 if it fails\n"
    "  --script FILE       read all input from FILE instead of the terminal, then quit\n"
    "  --strict            stop at the first failed line or unknown command, exit status 1\n"
    "  --profile DIR       folder for the host's profile (saved dialog sizes, columns)\n"
    "  --no-logo           no start-up banner\n"
    "  --monitor-log FILE  write the modules' monitor log to FILE as JSON lines from the start\n"
    "  --gui               the windowed host: drawing view, command line and dialogs\n"
    "  --help              this text\n";

struct ShellArguments {
    VstlHostOptions host;
    std::string script;
    bool windowed = false;
};

// Returns false (after saying why) for arguments the host does not understand.
bool parseArguments(int argc, char** argv, ShellArguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) {
                std::cerr << "vestrel: " << argument << " needs a value\n" << kUsage;
                return false;
            }
            target = argv[++i];
            return true;
        };
        if (argument == "--load") {
            std::string module;
            if (!value(module))
                return false;
            arguments.host.modules.push_back(module);
        } else if (argument == "--script") {
            if (!value(arguments.script))
                return false;
        } else if (argument == "--profile") {
            if (!value(arguments.host.profileFolder))
                return false;
        } else if (argument == "--monitor-log") {
            if (!value(arguments.host.monitorLog))
                return false;
        } else if (argument == "--strict") {
            arguments.host.strict = true;
        } else if (argument == "--gui") {
            arguments.windowed = true;
        } else if (argument == "--no-logo") {
            arguments.host.showLogo = false;
        } else if (argument == "--help") {
            std::cout << kUsage;
            std::exit(0);
        } else if (!argument.starts_with("-")) {
            arguments.host.drawings.push_back(argument);
        } else {
            std::cerr << "vestrel: unknown argument \"" << argument << "\"\n" << kUsage;
            return false;
        }
    }
    return true;
}

// Typed text is UTF-8 whatever the environment says, so that line editing keeps every
// character; only the character type is taken from the locale, never number formats.
void useUtf8Input() {
    const char* locale = std::setlocale(LC_CTYPE, "");
    if (locale == nullptr ||
        (std::strstr(locale, "UTF") == nullptr && std::strstr(locale, "utf") == nullptr))
        std::setlocale(LC_CTYPE, "C.UTF-8");
}

} // namespace

int main(int argc, char** argv) {
    useUtf8Input();
    ShellArguments arguments;
    if (!parseArguments(argc, argv, arguments))
        return 2;

    std::ifstream scriptFile;
    if (!arguments.script.empty()) {
        scriptFile.open(arguments.script);
        if (!scriptFile) {
            std::cerr << "vestrel: cannot read the script \"" << arguments.script
                      << "\": " << std::strerror(errno) << "\n";
            return 2;
        }
    }
    // The windowed front end reads a script through a script front end whose own output goes
    // nowhere: the windows and the transcript are the windowed front end's.
    std::ostringstream unused;
    std::unique_ptr<VstlFrontEnd> scriptReader;
    std::unique_ptr<VstlFrontEnd> frontEnd;
    if (arguments.windowed) {
        if (scriptFile.is_open())
            scriptReader = std::make_unique<VstlScriptFrontEnd>(scriptFile, unused);
        frontEnd = vstlLoadWindowedFrontEnd(argc, argv, scriptReader.get());
        if (frontEnd == nullptr)
            return 2;
    } else if (scriptFile.is_open()) {
        frontEnd = std::make_unique<VstlScriptFrontEnd>(scriptFile, std::cout);
    } else if (isatty(STDIN_FILENO)) {
        frontEnd = std::make_unique<VstlConsoleFrontEnd>();
    } else {
        frontEnd = std::make_unique<VstlScriptFrontEnd>(std::cin, std::cout);
    }
    return vestrelFrontEndServices().runSession(*frontEnd, arguments.host);
}
