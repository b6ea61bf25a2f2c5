// The reverse-reference index: the objects that refer to one entity, asked after another
// entity changed (so the index reads that one again first), in a drawing of 10 and of
// 1,000,000 entities. The index is built before the timing starts; the time must not grow
// with the drawing.
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxDbReferenceIndex.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

void referrersAfterAChange(benchmark::State& state) {
    auto db = std::make_unique<PxDbDatabase>(true, true);
    std::vector<PxDbObjectId> ids;
    PxDbBlockTableRecord* space = nullptr;
    pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite);
    for (std::int64_t i = 0; i < state.range(0); ++i) {
        auto* entity = new PxDbEntity();
        PxDbObjectId id;
        space->appendPxDbEntity(id, entity);
        entity->close();
        ids.push_back(id);
    }
    space->close();
    PxArray<PxDbReferrer> referrers;
    pxdbGetReferrers(ids.front(), referrers);
    std::size_t next = 0;
    for (auto _ : state) {
        const PxDbObjectId changed = ids[next * ids.size() / 10];
        PxDbEntity* entity = nullptr;
        pxdbOpenObject(entity, changed, PxDb::kForWrite);
        entity->setColorIndex(static_cast<std::uint16_t>(1 + next));
        entity->close();
        pxdbGetReferrers(ids[(next + 5) % 10 * ids.size() / 10], referrers);
        benchmark::DoNotOptimize(referrers.length());
        next = (next + 1) % 10;
    }
}

} // namespace

BENCHMARK(referrersAfterAChange)->Arg(10)->Arg(1000000)->Unit(benchmark::kMicrosecond);
