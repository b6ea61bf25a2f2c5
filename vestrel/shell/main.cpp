// vestrel: the host executable. See the usage text below.
#include "ap/VstlHost.h"
#include "shell/VstlConsoleFrontEnd.h"
#include "shell/VstlScriptFrontEnd.h"

#include <cstring>
#include <fstream>
#include <iostream>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

const char* const kUsage =
    "usage: vestrel [options]\n"
    "  --load MODULE.zev   load a module at start (repeatable)\n"
    "  --script FILE       read all input from FILE instead of the terminal, then quit\n"
    "  --profile DIR       folder for the host's profile (saved dialog sizes, columns)\n"
    "  --no-logo           no start-up banner\n"
    "  --help              this text\n";

// The result of parsing: the options handed to VstlHost, and the script path, which stays empty
// when input comes from standard input.
struct ShellArguments {
    VstlHostOptions host;
    std::string script;
};

// Returns false (after saying why) for arguments the host does not understand.
bool parseArguments(int argc, char** argv, ShellArguments& arguments) {
    for (int i = 1; i < argc; ++i) {
        std::string argument = argv[i];
        // Takes the next argument as the option's value and moves i past it, so the loop does not
        // read it as an option. In "--load a.zev --no-logo", i goes from 1 to 2 and the loop
        // continues at 3. The value is taken as it is: "--script --no-logo" names a script called
        // "--no-logo".
        auto value = [&](std::string& target) {
            if (i + 1 >= argc) {
                std::cerr << "vestrel: " << argument << " needs a value\n" << kUsage;
                return false;
            }
            target = argv[++i];
            return true;
        };
        if (argument == "--load") {
            // Modules add up in the order given, while a repeated --script or --profile keeps its
            // last value.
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
        } else if (argument == "--no-logo") {
            arguments.host.showLogo = false;
        } else if (argument == "--help") {
            std::cout << kUsage;
            // Ends the process with status 0 before any host exists; arguments after --help are
            // not looked at.
            std::exit(0);
        } else {
            std::cerr << "vestrel: unknown argument \"" << argument << "\"\n" << kUsage;
            return false;
        }
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    ShellArguments arguments;
    if (!parseArguments(argc, argv, arguments))
        return 2;

    // Locals are destroyed in reverse order, so the host goes before the front end it uses, and
    // the front end before the stream it refers to.
    std::ifstream scriptFile;
    std::unique_ptr<VstlFrontEnd> frontEnd;
    if (!arguments.script.empty()) {
        scriptFile.open(arguments.script);
        if (!scriptFile) {
            std::cerr << "vestrel: cannot read the script \"" << arguments.script
                      << "\": " << std::strerror(errno) << "\n";
            return 2;
        }
        frontEnd = std::make_unique<VstlScriptFrontEnd>(scriptFile, std::cout);
    } else if (isatty(STDIN_FILENO)) {
        frontEnd = std::make_unique<VstlConsoleFrontEnd>();
    } else {
        // Piped or redirected input is treated like a script.
        frontEnd = std::make_unique<VstlScriptFrontEnd>(std::cin, std::cout);
    }
    VstlHost host(*frontEnd, arguments.host);
    return host.run();
}
