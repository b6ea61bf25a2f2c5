// The editor's selections on a drawing of N lines laid out on a grid: SELECT ALL, ERASE ALL
// and LIST ALL through the commands as a user types them, and a pick at a point, a small
// window and a small crossing through pxedSSGet. The commands must grow no faster than the
// drawing; the small selections must not grow with it once the first has built the index.
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxEdInput.h"
#include "PxEdSelectionSet.h"
#include "ed/VstlCommandLine.h"
#include "ed/VstlSelectionSets.h"

#include "BenchDrawing.h"
#include "BenchSizes.h"

#include <benchmark/benchmark.h>

#include <chrono>

namespace {

// Output goes nowhere (as LIST's output to a file would); input comes from the commands.
class QuietFrontEnd : public VstlFrontEnd {
public:
    void write(std::string_view text) override { written += text.size(); }
    bool readLine(std::string_view, std::string&) override { return false; }
    std::size_t written = 0;
};

void command(benchmark::State& state, std::initializer_list<const char*> words,
             bool changesDrawing) {
    QuietFrontEnd frontEnd;
    vstlCommandLine().setFrontEnd(&frontEnd);
    benchFreshDrawing(state.range(0));
    for (auto _ : state) {
        benchRunCommand(words);
        if (changesDrawing) {
            state.PauseTiming();
            benchFreshDrawing(state.range(0));
            state.ResumeTiming();
        }
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    vstlDocManager().closeAll();
    vstlCommandLine().setFrontEnd(nullptr);
}

// ZOOM Extents after a first one (which builds the index, reported as first_ms).
void zoomExtents(benchmark::State& state) {
    QuietFrontEnd frontEnd;
    vstlCommandLine().setFrontEnd(&frontEnd);
    benchFreshDrawing(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    benchRunCommand({"_ZOOM", "E"});
    const std::chrono::duration<double, std::milli> firstTime =
        std::chrono::steady_clock::now() - start;
    for (auto _ : state)
        benchRunCommand({"_ZOOM", "E"});
    state.counters["first_ms"] = firstTime.count();
    vstlDocManager().closeAll();
    vstlCommandLine().setFrontEnd(nullptr);
}

void selectAll(benchmark::State& state) {
    command(state, {"_SELECT", "ALL", ""}, false);
}
void eraseAll(benchmark::State& state) {
    command(state, {"_ERASE", "ALL", ""}, true);
}
void listAll(benchmark::State& state) {
    command(state, {"_LIST", "ALL", ""}, false);
}

// A selection by pxedSSGet with two points; the size of the set it made.
long selectOnce(const char* mode, const PxPoint& first, const PxPoint& second) {
    long found = 0;
    PxName set = {0, 0};
    if (pxedSSGet(mode, first, mode == nullptr ? nullptr : second, nullptr, set) == PxEd::kNormal) {
        pxedSSLength(set, &found);
        pxedSSFree(set);
    }
    return found;
}

// The first selection in a drawing builds its spatial index (reported as first_ms); the
// benchmark times the ones after it.
void selectBetween(benchmark::State& state, const char* mode, const PxPoint& first,
                   const PxPoint& second) {
    QuietFrontEnd frontEnd;
    vstlCommandLine().setFrontEnd(&frontEnd);
    PxDbDatabase* db = benchFreshDrawing(state.range(0));
    const auto start = std::chrono::steady_clock::now();
    long found = selectOnce(mode, first, second);
    const std::chrono::duration<double, std::milli> firstTime =
        std::chrono::steady_clock::now() - start;
    for (auto _ : state)
        found = selectOnce(mode, first, second);
    state.counters["found"] = static_cast<double>(found);
    state.counters["first_ms"] = firstTime.count();
    vstlSelectionSets().forget(db);
    vstlDocManager().closeAll();
    vstlCommandLine().setFrontEnd(nullptr);
}

// In the middle of the grid's first row: one line under the point, a few in the boxes.
void pickAtPoint(benchmark::State& state) {
    selectBetween(state, nullptr, PxPoint{502.5, 0, 0}, PxPoint{0, 0, 0});
}
void smallWindow(benchmark::State& state) {
    selectBetween(state, "_W", PxPoint{495, -1, 0}, PxPoint{526, 1, 0});
}
void smallCrossing(benchmark::State& state) {
    selectBetween(state, "_C", PxPoint{497, -1, 0}, PxPoint{523, 1, 0});
}

} // namespace

BENCHMARK(selectAll)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(eraseAll)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(listAll)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(pickAtPoint)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(smallWindow)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(zoomExtents)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(smallCrossing)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
