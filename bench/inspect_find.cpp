// "Find..." over a whole drawing of lines: the class, the name and the rows an object page
// shows, searched for a text that no object has, so that every object is read in full. The
// time grows with the drawing, the same per object at every size.
#include "BenchSizes.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "inspect/KedvoObjectFind.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

void findInADrawing(benchmark::State& state) {
    auto db = std::make_unique<PxDbDatabase>(true, true);
    PxDbBlockTableRecord* space = nullptr;
    pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite);
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        const auto x = static_cast<double>(i);
        auto* line = new PxDbLine(PxGePoint3d(x, 0, 0), PxGePoint3d(x, 1, 0));
        space->appendPxDbEntity(line);
        line->close();
    }
    space->close();
    PxDbObjectIdArray scope;
    kedvoDatabaseObjectIds(db.get(), scope);
    KedvoFindOptions options;
    options.text = "no such text";
    for (auto _ : state) {
        PxDbObjectIdArray found;
        CStringArray notes;
        KedvoObjectFinder(options).find(scope, found, notes);
        benchmark::DoNotOptimize(found.length());
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(findInADrawing)->Apply(overDrawingSizes)->Unit(benchmark::kMillisecond);
