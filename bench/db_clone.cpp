// Cost of copying a drawing's contents: a deep clone of 100,000 lines within model space (the
// clone, the translation and the notifications), and the same lines wblocked into a new
// drawing. Each iteration starts from a drawing holding only the originals.
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbIdMapping.h"
#include "PxDbLine.h"
#include "PxDbMain.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

struct Drawing {
    std::unique_ptr<PxDbDatabase> db = std::make_unique<PxDbDatabase>(true, true);
    PxDbObjectIdArray ids;

    explicit Drawing(std::int64_t count) {
        PxDbBlockTableRecord* space = nullptr;
        pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite);
        for (std::int64_t i = 0; i < count; ++i) {
            const double x = static_cast<double>(i);
            auto* line = new PxDbLine(PxGePoint3d(x, 0, 0), PxGePoint3d(x, 1, 0));
            PxDbObjectId id;
            space->appendPxDbEntity(id, line);
            line->close();
            ids.append(id);
        }
        space->close();
    }
};

void deepCloneEntities(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Drawing drawing(state.range(0));
        PxDbIdMapping map;
        state.ResumeTiming();
        const Vstl::ErrorStatus es =
            drawing.db->deepCloneObjects(drawing.ids, drawing.db->modelSpaceId(), map);
        if (es != Vstl::eOk || map.numPairs() != state.range(0))
            state.SkipWithError("the deep clone failed");
        state.PauseTiming();
        // Deleting the drawing is not part of the measure.
        drawing.db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

void wblockEntities(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        Drawing drawing(state.range(0));
        state.ResumeTiming();
        PxDbDatabase* out = nullptr;
        if (drawing.db->wblock(out, drawing.ids, PxGePoint3d::kOrigin) != Vstl::eOk)
            state.SkipWithError("the wblock failed");
        state.PauseTiming();
        delete out;
        drawing.db.reset();
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}

} // namespace

BENCHMARK(deepCloneEntities)->Arg(100000)->Unit(benchmark::kMillisecond);
BENCHMARK(wblockEntities)->Arg(100000)->Unit(benchmark::kMillisecond);
