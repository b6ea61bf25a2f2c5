// Long composite curves (polylines of lines and arcs): point at a length and closest point.
#include "PxGeCircArc3d.h"
#include "PxGeCompositeCurve3d.h"
#include "PxGeLineSeg3d.h"

#include <benchmark/benchmark.h>

#include <random>
#include <vector>

namespace {

constexpr int kSegments = 10000;

// A strip of alternating unit segments and half circles of diameter 1 bulging up and down,
// folded into rows of 100 pieces so the path covers an area.
PxGeCompositeCurve3d makePath() {
    // Each piece starts where the last one ended: at carries the end point from one pass to the
    // next.
    PxGeCompositeCurve3d path;
    PxGePoint3d at = PxGePoint3d::kOrigin;
    for (int i = 0; i < kSegments; ++i) {
        const int row = i / 100;
        const double step = row % 2 == 0 ? 1.0 : -1.0;
        const PxGePoint3d next = at + PxGeVector3d(step, 0, 0);
        // The last piece of a row climbs 3 units instead of stepping sideways. Row 0 makes 99
        // steps from x = 0 to x = 99, then i = 99 goes up to (99, 3), and row 1 steps back towards
        // x = 0.
        if (i % 100 == 99) {
            path.appendCurve(PxGeLineSeg3d(at, at + PxGeVector3d(0, 3, 0)));
            at = at + PxGeVector3d(0, 3, 0);
        } else if (i % 2 == 0) {
            path.appendCurve(PxGeLineSeg3d(at, next));
            at = next;
        } else {
            // The arc passes through mid, half a step along and 0.5 to the side, which makes it a
            // half circle of radius 0.5. For i = 1 it runs from (1, 0) through (1.5, 0.5) to (2,
            // 0); i = 3 bulges down.
            const PxGePoint3d mid = at + PxGeVector3d(0.5 * step, (i % 4 == 1) ? 0.5 : -0.5, 0);
            path.appendCurve(PxGeCircArc3d(at, mid, next));
            at = next;
        }
    }
    return path;
}

const PxGeCompositeCurve3d& path() {
    // Built on the first call and then shared by the query benchmarks, which fetch it before their
    // timed loops.
    static const PxGeCompositeCurve3d built = [] {
        PxGeCompositeCurve3d p = makePath();
        p.length(); // builds the cumulative lengths and the tree of extents
        p.closestParamTo(PxGePoint3d::kOrigin);
        return p;
    }();
    return built;
}

void BM_CompositePointAtLength(benchmark::State& state) {
    const PxGeCompositeCurve3d& curve = path();
    const double total = curve.length();
    std::mt19937 random(42);
    std::uniform_real_distribution<double> along(0.0, total);
    // The lengths are drawn before the loop so that the random generator is not timed; the loop
    // cycles through the 1024 values.
    std::vector<double> lengths(1024);
    for (double& l : lengths)
        l = along(random);
    size_t i = 0;
    for (auto _ : state) {
        const double param = curve.paramAtLength(0.0, lengths[i++ % lengths.size()]);
        benchmark::DoNotOptimize(curve.evalPoint(param));
    }
}
BENCHMARK(BM_CompositePointAtLength)->Unit(benchmark::kMicrosecond);

void BM_CompositeClosestPoint(benchmark::State& state) {
    const PxGeCompositeCurve3d& curve = path();
    // Query points are spread over the path's own extents, at z = 0, the plane the path lies in.
    const PxGeBoundBlock3d box = curve.boundBlock();
    std::mt19937 random(7);
    std::uniform_real_distribution<double> x(box.minPoint().x, box.maxPoint().x);
    std::uniform_real_distribution<double> y(box.minPoint().y, box.maxPoint().y);
    std::vector<PxGePoint3d> points(1024);
    for (PxGePoint3d& p : points)
        p.set(x(random), y(random), 0.0);
    size_t i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(curve.closestPointTo(points[i++ % points.size()]));
}
BENCHMARK(BM_CompositeClosestPoint)->Unit(benchmark::kMicrosecond);

void BM_CompositeBuildAndFirstQuery(benchmark::State& state) {
    for (auto _ : state) {
        // A new curve is made on each pass, because the one from path() already holds its lengths
        // and tree. The time covers appending all the pieces as well as the query.
        PxGeCompositeCurve3d curve = makePath();
        benchmark::DoNotOptimize(curve.closestParamTo(PxGePoint3d(10, 10, 0)));
    }
}
BENCHMARK(BM_CompositeBuildAndFirstQuery)->Unit(benchmark::kMillisecond);

} // namespace
