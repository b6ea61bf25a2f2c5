// Saving and reading a drawing of 1,000,000 entities: both must take seconds, not minutes.
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDwgFiler.h"
#include "PxDbEntity.h"
#include "PxDbMain.h"
#include "PxRxClass.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// An entity with a little geometry of its own, as a drawing's entities have.
class BenchEntity : public PxDbEntity {
    PXRX_DECLARE_MEMBERS(BenchEntity)

    Vstl::ErrorStatus dwgOutFields(PxDbDwgFiler* filer) const override {
        // The base class's fields go first, then start and end. dwgInFields must read in exactly
        // this order, or each value would land in the wrong field.
        PxDbEntity::dwgOutFields(filer);
        filer->writePoint3d(start_);
        return filer->writePoint3d(end_);
    }
    Vstl::ErrorStatus dwgInFields(PxDbDwgFiler* filer) override {
        PxDbEntity::dwgInFields(filer);
        filer->readPoint3d(&start_);
        return filer->readPoint3d(&end_);
    }
    // Entity i becomes an upright line of length 1 at x = i, so no two entities of a drawing have
    // the same geometry.
    void place(double x) {
        start_ = PxGePoint3d(x, 0, 0);
        end_ = PxGePoint3d(x, 1, 0);
    }

private:
    PxGePoint3d start_;
    PxGePoint3d end_;
};

PXRX_CONS_DEFINE_MEMBERS(BenchEntity, PxDbEntity, 0)

std::unique_ptr<PxDbDatabase> drawingOf(std::int64_t count) {
    PxDbObject::desc();
    auto db = std::make_unique<PxDbDatabase>(true, true);
    PxDbBlockTableRecord* space = nullptr;
    pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite);
    for (std::int64_t i = 0; i < count; ++i) {
        auto* entity = new BenchEntity();
        entity->place(static_cast<double>(i));
        space->appendPxDbEntity(entity);
        // Closed and not deleted: once appended, the entity belongs to the drawing.
        entity->close();
    }
    space->close();
    return db;
}

std::string scratchFile() {
    // The process id keeps runs going on at the same time apart. Within one process the name is
    // the same at each call, so both benchmarks use one path and remove the file when they finish.
    return "/tmp/vstl-bench-" + std::to_string(getpid()) + ".dwg";
}

void saveDrawing(benchmark::State& state) {
    // The class is set up before the first BenchEntity is made and taken down after the last one
    // is gone.
    BenchEntity::rxInit();
    std::unique_ptr<PxDbDatabase> db = drawingOf(state.range(0));
    const std::string file = scratchFile();
    for (auto _ : state) {
        if (db->saveAs(file.c_str(), false) != Vstl::eOk)
            state.SkipWithError("saveAs failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // The file's size is read here, before the file is removed below.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(file)));
    std::remove(file.c_str());
    // The drawing still holds BenchEntity objects, so it must be destroyed before rxUninit takes
    // their class away.
    db.reset();
    BenchEntity::rxUninit();
}

void readDrawing(benchmark::State& state) {
    BenchEntity::rxInit();
    const std::string file = scratchFile();
    // The drawing is a temporary that dies at the end of this statement, so just the file is left
    // when timing starts.
    drawingOf(state.range(0))->saveAs(file.c_str(), false);
    for (auto _ : state) {
        // A new database for each pass; making and destroying it count in the time.
        PxDbDatabase db(false, true);
        if (db.readDwgFile(file.c_str()) != Vstl::eOk)
            state.SkipWithError("readDwgFile failed");
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(file)));
    std::remove(file.c_str());
    BenchEntity::rxUninit();
}

} // namespace

// Iterations(1) fixes the run at one pass; otherwise the library would choose the number of passes
// itself. The argument reaches the function as state.range(0).
BENCHMARK(saveDrawing)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(readDrawing)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(1);
