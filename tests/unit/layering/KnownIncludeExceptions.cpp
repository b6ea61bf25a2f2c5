// The includes that break the folder rules today, each a known cycle waiting to be broken. A
// new include against the rules fails the check; an entry here that is no longer needed fails
// it too, so the list only shrinks.
#include "KnownIncludeExceptions.h"

const std::vector<IncludeException>& knownIncludeExceptions() {
    static const std::vector<IncludeException> exceptions = {};
    return exceptions;
}
