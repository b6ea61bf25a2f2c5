// A lightweight polyline of 10,000 vertices (lines and bulged arcs folded into rows): point
// at a distance and closest point through the curve interface, and the first query after an
// edit (which rebuilds the geometry).
#include "PxDbPolyline.h"

#include <benchmark/benchmark.h>

#include <random>

namespace {

constexpr unsigned int kVertices = 10000;

void fill(PxDbPolyline& polyline) {
    for (unsigned int i = 0; i < kVertices; ++i) {
        // Odd rows run backwards, so consecutive vertices stay neighbours: i = 99 gives column 99
        // of row 0, and i = 100 gives 99 - 0 = 99 again in row 1, 3 units above.
        const unsigned int row = i / 100;
        const double column = row % 2 == 0 ? i % 100 : 99 - i % 100;
        // A bulge is the tangent of a quarter of the arc's angle, so 0.5 is an arc of about 106
        // degrees; 0 leaves the segment straight.
        const double bulge = i % 3 == 0 ? 0.5 : 0.0;
        polyline.addVertexAt(i, PxGePoint2d(column, row * 3.0), bulge);
    }
}

void pointAtDistance(benchmark::State& state) {
    PxDbPolyline polyline(kVertices);
    fill(polyline);
    double length = 0;
    double end = 0;
    // The distance at the end parameter is the whole length, which keeps the random distances on
    // the curve.
    polyline.getEndParam(end);
    polyline.getDistAtParam(end, length);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> along(0.0, length);
    for (auto _ : state) {
        PxGePoint3d point;
        benchmark::DoNotOptimize(polyline.getPointAtDist(along(random), point));
        benchmark::DoNotOptimize(point);
    }
}
BENCHMARK(pointAtDistance);

void closestPoint(benchmark::State& state) {
    PxDbPolyline polyline(kVertices);
    fill(polyline);
    std::mt19937 random(11);
    // The vertices span 0 to 99 in x and 0 to 297 in y, so these ranges also give points outside
    // the path.
    std::uniform_real_distribution<double> x(-10.0, 110.0);
    std::uniform_real_distribution<double> y(-10.0, 310.0);
    for (auto _ : state) {
        PxGePoint3d point;
        benchmark::DoNotOptimize(
            polyline.getClosestPointTo(PxGePoint3d(x(random), y(random), 0), point));
        benchmark::DoNotOptimize(point);
    }
}
BENCHMARK(closestPoint);

void firstQueryAfterAnEdit(benchmark::State& state) {
    PxDbPolyline polyline(kVertices);
    fill(polyline);
    for (auto _ : state) {
        // The edit stands inside the timed loop, so each pass pays for it and for the rebuild in
        // the query below.
        polyline.setBulgeAt(5, 0.25);
        PxGePoint3d point;
        benchmark::DoNotOptimize(polyline.getPointAtDist(10.0, point));
    }
}
BENCHMARK(firstQueryAfterAnEdit)->Unit(benchmark::kMillisecond);

} // namespace
