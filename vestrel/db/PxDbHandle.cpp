#include "PxDbHandle.h"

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

bool PxDbHandle::getIntoAsciiBuffer(char* buffer, std::size_t size) const {
    if (buffer == nullptr || size == 0)
        return false;
    // Digits from the last one back, so that there are no leading zeros.
    static constexpr char kDigits[] = "0123456789ABCDEF";
    char digits[16];
    std::size_t count = 0;
    std::uint64_t rest = value_;
    do {
        digits[sizeof digits - ++count] = kDigits[rest & 15];
        rest >>= 4;
    } while (rest != 0);
    const std::size_t kept = count < size ? count : size - 1;
    std::memcpy(buffer, digits + sizeof digits - count, kept);
    buffer[kept] = '\0';
    return count < size;
}
