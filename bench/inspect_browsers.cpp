// The module's browsers on a drawing of N lines, through its commands as a user types them:
// SnoopEnts ALL (the selection and the entity browser filling its tree), the entity browser of
// the model space opened from SnoopDb's symbol table page, and SnoopDb until its first page
// shows, on a drawing saved to a file (the file gives the database page its preview). Each
// dialog is cancelled once its actions are done.
#include "PxRxApp.h"
#include "ap/VstlDocumentClasses.h"
#include "app/KedvoModuleState.h"
#include "ed/VstlCommandLine.h"

#include "BenchDrawing.h"
#include "BenchMemory.h"
#include "BenchSizes.h"

#include <benchmark/benchmark.h>

#include <deque>
#include <string>
#include <unistd.h>

PXRX_EXPORT PxRx::AppRetCode pxrxEntryPoint(PxRx::AppMsgCode msg, void* pkt);

namespace {

// Output goes nowhere; the dialogs' actions come from a list, then every dialog still open is
// cancelled.
class DialogFrontEnd : public VstlFrontEnd {
public:
    void write(std::string_view) override {}
    bool readLine(std::string_view, std::string& line) override {
        line = "@cancel";
        if (!lines.empty()) {
            line = lines.front();
            lines.pop_front();
        }
        return true;
    }
    std::deque<std::string> lines;
};

// The module, linked in, started as the host starts a module it loads.
void startModule() {
    static bool started = false;
    if (started)
        return;
    started = true;
    benchFreshDrawing(0);
    vstlRegisterDocumentClasses();
    kedvoProcessAttach(nullptr);
    static int appId = 0;
    pxrxEntryPoint(PxRx::kInitAppMsg, &appId);
}

// Runs the command for every iteration, the dialog answering the actions.
void browse(benchmark::State& state, std::initializer_list<const char*> words,
            std::initializer_list<const char*> actions, bool saved) {
    // The browsers that list every entity report a rate; SnoopDb's pages a time.
    const bool listsEveryEntity = !saved;
    DialogFrontEnd frontEnd;
    vstlCommandLine().setFrontEnd(&frontEnd);
    startModule();
    PxDbDatabase* db = benchFreshDrawing(state.range(0));
    const std::string file = "/tmp/vstl-bench-" + std::to_string(getpid()) + ".dwg";
    if (saved)
        db->saveAs(file.c_str(), false);
    const std::int64_t before = benchResidentBytes();
    std::int64_t peak = before;
    {
        BenchPeakSampler sampler;
        for (auto _ : state) {
            frontEnd.lines.assign(actions.begin(), actions.end());
            benchRunCommand(words);
        }
        peak = sampler.peak();
    }
    if (listsEveryEntity)
        state.SetItemsProcessed(state.iterations() * state.range(0));
    state.counters["peak_over_drawing_MB"] = static_cast<double>(peak - before) / (1 << 20);
    vstlDocManager().closeAll();
    vstlCommandLine().setFrontEnd(nullptr);
    if (saved)
        unlink(file.c_str());
}

void snoopEntsAll(benchmark::State& state) {
    browse(state, {"SnoopEnts", "ALL", ""}, {}, false);
}

void blockEntities(benchmark::State& state) {
    browse(state, {"SnoopDb"},
           {"@select 1057 \"Block Table/*Model_Space\"", "@click \"Entities In Block...\""}, false);
}

void snoopDbFirstPage(benchmark::State& state) {
    browse(state, {"SnoopDb"}, {}, true);
}

void snoopDbDatabasePage(benchmark::State& state) {
    browse(state, {"SnoopDb"}, {"@tab Database"}, true);
}

} // namespace

BENCHMARK(snoopEntsAll)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(blockEntities)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(snoopDbFirstPage)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(snoopDbDatabasePage)
    ->Apply(overDrawingSizes)
    ->UseRealTime()
    ->Unit(benchmark::kMillisecond);
