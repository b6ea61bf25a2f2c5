// The process's memory as the kernel counts it: what is resident now, and the peak since the
// last reset, so that a benchmark can say what one operation needed at most.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>

// Resident bytes now.
inline std::int64_t benchResidentBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmRSS:") {
            std::int64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

// The peak of resident bytes since benchResetPeak.
inline std::int64_t benchPeakBytes() {
    std::ifstream status("/proc/self/status");
    for (std::string key; status >> key;) {
        if (key == "VmHWM:") {
            std::int64_t kilobytes = 0;
            status >> kilobytes;
            return kilobytes * 1024;
        }
    }
    return 0;
}

inline void benchResetPeak() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
