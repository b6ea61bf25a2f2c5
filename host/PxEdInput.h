// Replies of the host's input functions, and the input functions themselves.
#pragma once

#include <cstddef>

namespace PxEd {
// What an input function returns.
enum ReplyCode : int {
    kRtNorm = 5100,     // a value was given
    kRtNone = 5000,     // the empty reply (RETURN)
    kRtError = -5001,   // the request failed
    kRtCancel = -5002,  // the user cancelled
    kRtReject = -5003,  // the request was invalid
    kRtFail = -5004,    // the host could not carry it out
    kRtKeyword = -5005, // a keyword was given
    kRtDirect = -5999,  // direct input into a modeless context
};
} // namespace PxEd

// Asks for a text. With allowSpaces 0 the text ends at its first blank. result receives at
// most bufferLength - 1 characters.
int pxedGetString(int allowSpaces, const char* prompt, char* result, size_t bufferLength);

// The full path of the module whose entry function or command is running; the host
// executable's path while the host itself runs.
const char* pxedGetAppName();
