// The process's resident memory as the kernel counts it, and its peak over a stretch of work,
// sampled every millisecond by a thread of its own (the kernel's own high-water mark is not
// kept up to date when memory is given back).
#pragma once

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <thread>
#include <unistd.h>

// Resident bytes now.
inline std::int64_t benchResidentBytes() {
    std::ifstream statm("/proc/self/statm");
    std::int64_t size = 0;
    std::int64_t residentPages = 0;
    statm >> size >> residentPages;
    return residentPages * sysconf(_SC_PAGESIZE);
}

class BenchPeakSampler {
public:
    BenchPeakSampler() : peak_(benchResidentBytes()), sampler_([this] { sample(); }) {}
    ~BenchPeakSampler() {
        stop_ = true;
        sampler_.join();
    }
    BenchPeakSampler(const BenchPeakSampler&) = delete;
    BenchPeakSampler& operator=(const BenchPeakSampler&) = delete;

    // The highest resident size seen since the sampler started.
    std::int64_t peak() const { return std::max<std::int64_t>(peak_, benchResidentBytes()); }

private:
    void sample() {
        while (!stop_) {
            peak_ = std::max<std::int64_t>(peak_, benchResidentBytes());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }

    std::atomic<std::int64_t> peak_;
    std::atomic<bool> stop_{false};
    std::thread sampler_;
};
