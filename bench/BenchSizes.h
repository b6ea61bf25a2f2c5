// The drawing sizes the benchmarks that grow with the drawing run over: the numbers in
// VESTREL_BENCH_SIZES (separated by spaces or commas), else 1k, 10k, 100k and 1M entities.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdlib>
#include <sstream>
#include <string>
#include <vector>

inline std::vector<std::int64_t> benchDrawingSizes() {
    std::vector<std::int64_t> sizes;
    if (const char* text = std::getenv("VESTREL_BENCH_SIZES")) {
        std::string list(text);
        for (char& c : list)
            if (c == ',')
                c = ' ';
        std::istringstream in(list);
        for (std::int64_t size = 0; in >> size;)
            if (size > 0)
                sizes.push_back(size);
    }
    if (sizes.empty())
        sizes = {1000, 10000, 100000, 1000000};
    return sizes;
}

inline void overDrawingSizes(benchmark::internal::Benchmark* benchmark) {
    for (std::int64_t size : benchDrawingSizes())
        benchmark->Arg(size);
}
