// ARRAY through the command as a user types it: one line of a drawing copied into N items in
// rows of 1000 columns (N up to the 100k items an array may hold). Each copy appends to the
// same model space, so the command must grow no faster than the number of items.
#include "ed/VstlCommandLine.h"

#include "BenchDrawing.h"
#include "BenchSizes.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>

namespace {

constexpr std::int64_t kMostItems = 100000;
constexpr std::int64_t kColumns = 1000;

// Output goes nowhere; input comes from the command's words.
class QuietFrontEnd : public VstlFrontEnd {
public:
    void write(std::string_view) override {}
    bool readLine(std::string_view, std::string&) override { return false; }
};

void arrayOfOneLine(benchmark::State& state) {
    QuietFrontEnd frontEnd;
    vstlCommandLine().setFrontEnd(&frontEnd);
    const std::int64_t items = state.range(0);
    const std::int64_t columns = std::min(items, kColumns);
    const std::string rowText = std::to_string(items / columns);
    const std::string columnText = std::to_string(columns);
    for (auto _ : state) {
        state.PauseTiming();
        benchFreshDrawing(1);
        state.ResumeTiming();
        benchRunCommand({"_ARRAY", "L", "", "R", rowText.c_str(), columnText.c_str(), "2", "2"});
    }
    state.SetItemsProcessed(state.iterations() * items);
    vstlDocManager().closeAll();
    vstlCommandLine().setFrontEnd(nullptr);
}

void overArraySizes(benchmark::internal::Benchmark* benchmark) {
    for (std::int64_t size : benchDrawingSizes())
        if (size <= kMostItems)
            benchmark->Arg(size);
}

} // namespace

BENCHMARK(arrayOfOneLine)->Apply(overArraySizes)->UseRealTime()->Unit(benchmark::kMillisecond);
