// Costs of the database's local operations: opening and closing an object, finding an id by
// its handle, appending an entity to model space. Each runs in a drawing of 10 and of
// 1,000,000 objects; the times must not grow with the drawing. Open and lookup cycle over
// ten objects spread over the whole drawing, so that the measure is the operation and not
// how many objects the processor cache holds.
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxDbUndoController.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

// A default drawing with count entities in model space; ids of all of them.
struct Drawing {
    std::unique_ptr<PxDbDatabase> db = std::make_unique<PxDbDatabase>(true, true);
    std::vector<PxDbObjectId> ids;

    // Ten of the entities, evenly spread.
    std::vector<PxDbObjectId> sample() const {
        std::vector<PxDbObjectId> chosen;
        for (std::size_t i = 0; i < 10; ++i)
            chosen.push_back(ids[i * ids.size() / 10]);
        return chosen;
    }

    explicit Drawing(std::int64_t count) {
        PxDbBlockTableRecord* space = nullptr;
        pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite);
        ids.reserve(static_cast<std::size_t>(count));
        for (std::int64_t i = 0; i < count; ++i) {
            auto* entity = new PxDbEntity();
            PxDbObjectId id;
            space->appendPxDbEntity(id, entity);
            entity->close();
            ids.push_back(id);
        }
        space->close();
    }
};

void openAndClose(benchmark::State& state) {
    Drawing drawing(state.range(0));
    const std::vector<PxDbObjectId> ids = drawing.sample();
    std::size_t next = 0;
    for (auto _ : state) {
        PxDbObject* object = nullptr;
        pxdbOpenObject(object, ids[next], PxDb::kForRead);
        object->close();
        next = (next + 1) % ids.size();
    }
}

void idByHandle(benchmark::State& state) {
    Drawing drawing(state.range(0));
    std::vector<PxDbHandle> handles;
    for (const PxDbObjectId& id : drawing.sample())
        handles.push_back(id.handle());
    std::size_t next = 0;
    for (auto _ : state) {
        PxDbObjectId id;
        drawing.db->getPxDbObjectId(id, false, handles[next]);
        benchmark::DoNotOptimize(id);
        next = (next + 1) % handles.size();
    }
}

// As a command appends: an undo group, model space opened for write, one entity, closed.
void appendToModelSpace(benchmark::State& state) {
    Drawing drawing(state.range(0));
    PxDbUndoController* undo = drawing.db->undoController();
    for (auto _ : state) {
        undo->beginGroup("APPEND");
        PxDbBlockTableRecord* space = nullptr;
        pxdbOpenObject(space, drawing.db->modelSpaceId(), PxDb::kForWrite);
        auto* entity = new PxDbEntity();
        space->appendPxDbEntity(entity);
        entity->close();
        space->close();
        undo->endGroup();
    }
}

} // namespace

BENCHMARK(openAndClose)->Arg(10)->Arg(1000000)->Unit(benchmark::kNanosecond);
BENCHMARK(idByHandle)->Arg(10)->Arg(1000000)->Unit(benchmark::kNanosecond);
BENCHMARK(appendToModelSpace)->Arg(10)->Arg(1000000)->Unit(benchmark::kNanosecond);
