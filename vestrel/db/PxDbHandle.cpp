/*
 * Converts a 64-bit handle to and from hexadecimal text.
 */
#include "PxDbHandle.h"

#include <cinttypes>
#include <cstdio>
#include <cstring>

PxDbHandle::PxDbHandle(const char* hexText) {
    // Sixteen hex digits fill 64 bits exactly; a longer text could overflow.
    if (hexText == nullptr || *hexText == '\0' || std::strlen(hexText) > 16)
        return;
    std::uint64_t value = 0;
    for (const char* c = hexText; *c != '\0'; ++c) {
        int digit = 0;
        if (*c >= '0' && *c <= '9')
            digit = *c - '0';
        else if (*c >= 'A' && *c <= 'F')
            digit = *c - 'A' + 10;
        else if (*c >= 'a' && *c <= 'f')
            digit = *c - 'a' + 10;
        else
            return;
        // For "1F": 0 * 16 + 1 = 1, then 1 * 16 + 15 = 31.
        value = value * 16 + static_cast<std::uint64_t>(digit);
    }
    // Assigned only after every character has passed, so bad text never leaves a partial value.
    value_ = value;
}

// False also when the text was cut short; 17 bytes always suffice.
bool PxDbHandle::getIntoAsciiBuffer(char* buffer, std::size_t size) const {
    if (buffer == nullptr || size == 0)
        return false;
    const int written = std::snprintf(buffer, size, "%" PRIX64, value_);
    return written >= 0 && static_cast<std::size_t>(written) < size;
}
