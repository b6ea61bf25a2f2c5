// The includes that break the folder rules today, each a known cycle waiting to be broken. A
// new include against the rules fails the check; an entry here that is no longer needed fails
// it too, so the list only shrinks.
#include "KnownIncludeExceptions.h"

const std::vector<IncludeException>& knownIncludeExceptions() {
    static const std::vector<IncludeException> exceptions = {
        // Host: the runtime's start-up wiring (the dynamic linker, the host class tree) reaches
        // up into the folders it brings up.
        {"vestrel/rx/VstlDynamicLinker.cpp", "ed/"},
        {"vestrel/rx/VstlDynamicLinker.cpp", "io/"},
        {"vestrel/rx/VstlHostClasses.cpp", "db/"},
        {"vestrel/rx/VstlHostClasses.cpp", "ed/"},
        {"vestrel/rx/VstlHostClasses.cpp", "gi/"},
    };
    return exceptions;
}
