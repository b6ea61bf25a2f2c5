// Saving and reading drawings of N lines as drawing files and as DXF: the rate, and what the
// memory says: resident bytes per line after reading, and the peak while reading or writing
// over what the drawing holds. The same reading for a mixed drawing of N entities of seven
// kinds in turn.
#include "BenchMemory.h"
#include "BenchSizes.h"
#include "PxDbArc.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbEllipse.h"
#include "PxDbLine.h"
#include "PxDbMain.h"
#include "PxDbPoint.h"
#include "PxDbPolyline.h"
#include "PxDbText.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <malloc.h>
#include <memory>
#include <string>
#include <unistd.h>

namespace {

// Builds a new database with count lines in model space and hands it to the caller. Line i starts
// at x = i / 4: for i = 4 it runs from (1, 1/3) to (3, 1/7).
std::unique_ptr<PxDbDatabase> drawingOf(std::int64_t count) {
    auto db = std::make_unique<PxDbDatabase>(true, true);
    PxDbBlockTableRecord* space = nullptr;
    pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite);
    for (std::int64_t i = 0; i < count; ++i) {
        double x = static_cast<double>(i) * 0.25;
        auto* line = new PxDbLine(PxGePoint3d(x, 1.0 / 3.0, 0), PxGePoint3d(x + 2, x / 7, 0));
        // The line belongs to no database until it is appended, so the one to take the defaults
        // from is passed in.
        line->setDatabaseDefaults(db.get());
        space->appendPxDbEntity(line);
        line->close();
    }
    // Model space stays open for write through the whole loop; it is closed here, before the
    // drawing is saved.
    space->close();
    return db;
}

// The entity number i of a mixed drawing: a line, a circle, an arc, a point, a text, a
// lightweight polyline of four vertices with one bulge and an ellipse, in turn.
PxDbEntity* mixedEntity(std::int64_t i) {
    // The returned entity is in no database yet, so the caller has to append and close it. For i =
    // 12 the remainder is 5 and x is 3, which gives the polyline with corners (3, 0), (6, 0), (6,
    // 2) and (3, 2).
    const double x = static_cast<double>(i) * 0.25;
    const PxGePoint3d at(x, x / 7, 0);
    switch (i % 7) {
    case 0:
        return new PxDbLine(at, PxGePoint3d(x + 2, 1.0 / 3.0, 0));
    case 1:
        return new PxDbCircle(at, PxGeVector3d::kZAxis, 1.5);
    case 2:
        return new PxDbArc(at, 2.0, 0.25, 2.5);
    case 3:
        return new PxDbPoint(at);
    case 4:
        return new PxDbText(at, "Room 101");
    case 5: {
        auto* polyline = new PxDbPolyline(4);
        polyline->addVertexAt(0, PxGePoint2d(x, 0));
        // The bulge belongs to the segment that starts at this vertex, so the side from (x + 3, 0)
        // to (x + 3, 2) is an arc and the others are straight.
        polyline->addVertexAt(1, PxGePoint2d(x + 3, 0), 0.5);
        polyline->addVertexAt(2, PxGePoint2d(x + 3, 2));
        polyline->addVertexAt(3, PxGePoint2d(x, 2));
        return polyline;
    }
    default:
        // Reached for remainder 6. The major axis (3, 1, 0) lies in the plane of the normal, and
        // the range 0 to 2 pi closes the ellipse.
        return new PxDbEllipse(at, PxGeVector3d::kZAxis, PxGeVector3d(3, 1, 0), 0.5, 0.0, 2 * M_PI);
    }
}

std::unique_ptr<PxDbDatabase> mixedDrawingOf(std::int64_t count) {
    auto db = std::make_unique<PxDbDatabase>(true, true);
    PxDbBlockTableRecord* space = nullptr;
    pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite);
    for (std::int64_t i = 0; i < count; ++i) {
        PxDbEntity* entity = mixedEntity(i);
        entity->setDatabaseDefaults(db.get());
        space->appendPxDbEntity(entity);
        entity->close();
    }
    space->close();
    return db;
}

using DrawingMaker = std::function<std::unique_ptr<PxDbDatabase>(std::int64_t)>;

std::string scratchFile(const char* extension) {
    // The process id keeps two benchmark processes apart. Within one process the same extension
    // gives the same path, so save and read each remove their file at the end.
    return "/tmp/vstl-bench-" + std::to_string(getpid()) + extension;
}

// Memory the allocator keeps after a free counts as resident; give it back first.
std::int64_t settledResidentBytes() {
    malloc_trim(0);
    return benchResidentBytes();
}

void report(benchmark::State& state, const std::string& file) {
    state.SetItemsProcessed(state.iterations() * state.range(0));
    // file_size throws when the file does not exist, so report has to run before the file is
    // removed.
    state.SetBytesProcessed(state.iterations() *
                            static_cast<std::int64_t>(std::filesystem::file_size(file)));
}

void save(benchmark::State& state, const char* extension, bool dxf) {
    std::unique_ptr<PxDbDatabase> db = drawingOf(state.range(0));
    const std::string file = scratchFile(extension);
    // Measured once the drawing exists, so the peak below counts what saving needs on top of it.
    const std::int64_t resident = settledResidentBytes();
    double peakOver = 0;
    for (auto _ : state) {
        // A new sampler for each iteration; the counter keeps the peak of the last one.
        BenchPeakSampler sampler;
        Vstl::ErrorStatus es = dxf ? db->dxfOut(file.c_str()) : db->saveAs(file.c_str(), false);
        if (es != Vstl::eOk)
            state.SkipWithError("saving failed");
        peakOver = static_cast<double>(sampler.peak() - resident) / 1e6;
    }
    state.counters["peak_over_drawing_MB"] = peakOver;
    report(state, file);
    std::remove(file.c_str());
}

void read(benchmark::State& state, const char* extension, bool dxf,
          const DrawingMaker& make = drawingOf) {
    const std::string file = scratchFile(extension);
    {
        // The source drawing lives only in this block. It is destroyed before the loop starts, so
        // its memory is not held while the file is read back.
        std::unique_ptr<PxDbDatabase> db = make(state.range(0));
        if (dxf)
            db->dxfOut(file.c_str());
        else
            db->saveAs(file.c_str(), false);
    }
    double bytesPerEntity = 0;
    double peakRatio = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // The previous iteration's database is gone by now and the allocator's free memory given
        // back, so each iteration starts from its own baseline.
        const std::int64_t before = settledResidentBytes();
        // Held by pointer so that it can be started and destroyed while the clock is stopped, yet
        // span the timed reading.
        auto sampler = std::make_unique<BenchPeakSampler>();
        state.ResumeTiming();
        auto db = std::make_unique<PxDbDatabase>(false, true);
        Vstl::ErrorStatus es = dxf ? db->dxfIn(file.c_str()) : db->readDwgFile(file.c_str());
        if (es != Vstl::eOk)
            state.SkipWithError("reading failed");
        state.PauseTiming();
        // Taken while the database is still alive and without trimming first, so freed memory that
        // the allocator kept counts as held. With 1,000,000 entities, 200 MB held gives 200 bytes
        // per entity, and a peak 300 MB above the baseline gives a ratio of 1.5.
        const std::int64_t held = benchResidentBytes() - before;
        bytesPerEntity = static_cast<double>(held) / static_cast<double>(state.range(0));
        peakRatio = static_cast<double>(sampler->peak() - before) / static_cast<double>(held);
        sampler.reset();
        // Destroying the drawing is kept out of the reading time.
        db.reset();
        state.ResumeTiming();
    }
    state.counters["resident_B_per_entity"] = bytesPerEntity;
    state.counters["peak_over_resident"] = peakRatio;
    report(state, file);
    std::remove(file.c_str());
}

void saveDrawing(benchmark::State& state) {
    save(state, ".dwg", false);
}
void readDrawing(benchmark::State& state) {
    read(state, ".dwg", false);
}
void readMixedDrawing(benchmark::State& state) {
    read(state, ".dwg", false, mixedDrawingOf);
}
void dxfOut(benchmark::State& state) {
    save(state, ".dxf", true);
}
void dxfIn(benchmark::State& state) {
    read(state, ".dxf", true);
}

} // namespace

// With real time the rates rest on the wall clock, so waiting for the disk counts too.
BENCHMARK(saveDrawing)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(readDrawing)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(readMixedDrawing)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(dxfOut)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(dxfIn)->Apply(overDrawingSizes)->UseRealTime()->Unit(benchmark::kMillisecond);
