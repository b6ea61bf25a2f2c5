#include "PxEdInput.h"

#include "ed/VstlCommandLine.h"
#include "ed/VstlCommandProcessor.h"
#include "rx/VstlDynamicLinker.h"
#include "ap/VstlHost.h"

#include <cstring>

int pxedGetString(int allowSpaces, const char* prompt, char* result, size_t bufferLength) {
    if (result == nullptr || bufferLength == 0)
        return PxEd::kRtReject;
    std::string text;
    VstlCommandLine::Reply reply = vstlCommandLine().read(prompt == nullptr ? "" : prompt, text);
    if (reply == VstlCommandLine::Reply::kCancel) {
        vstlCommandProcessor().noteCancelled();
        return PxEd::kRtCancel;
    }
    if (allowSpaces == 0)
        text = text.substr(0, text.find_first_of(" \t"));
    if (text.size() >= bufferLength) {
        vstlCommandLine().write("\nThe text is too long.");
        return PxEd::kRtError;
    }
    std::memcpy(result, text.c_str(), text.size() + 1);
    return PxEd::kRtNorm;
}

const char* pxedGetAppName() {
    const char* modulePath = vstlDynamicLinker().runningModulePath();
    return *modulePath != '\0' ? modulePath : vstlHostExecutablePath();
}
