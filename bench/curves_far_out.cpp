// Curve queries far from the origin, where tolerances must follow the size of the
// coordinates: the area of a closed square with one bulged side at x = 17360, and the length
// of a periodic spline and the parameter at 0.3 of it, 1.6e6 out.
#include "PxDbPolyline.h"
#include "PxDbSpline.h"

#include <benchmark/benchmark.h>

namespace {

void areaOfABulgedSquare(benchmark::State& state) {
    const double x = 17360.0;
    PxDbPolyline square(4);
    const PxGePoint2d corners[] = {{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}};
    for (unsigned int i = 0; i < 4; ++i)
        square.addVertexAt(i, corners[i], i == 1 ? 0.5 : 0.0);
    square.setClosed(true);
    for (auto _ : state) {
        double area = 0.0;
        benchmark::DoNotOptimize(square.getArea(area));
        benchmark::DoNotOptimize(area);
    }
}
BENCHMARK(areaOfABulgedSquare)->Unit(benchmark::kMicrosecond);

PxDbSpline periodicSplineFarOut() {
    const PxGeVector3d offset(1.6e6, -1.6e6, 0);
    PxGePoint3dArray control;
    for (const PxGePoint3d& p :
         {PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(4, 4, 0), PxGePoint3d(0, 4, 0)})
        control.append(p + offset);
    PxGeDoubleArray knots;
    for (double k : {0.0, 1.0, 2.0, 3.0, 4.0})
        knots.append(k);
    return PxDbSpline(3, false, true, true, control, knots, PxGeDoubleArray());
}

void splineLengthAndParamFarOut(benchmark::State& state) {
    const PxDbSpline spline = periodicSplineFarOut();
    for (auto _ : state) {
        double end = 0.0;
        double length = 0.0;
        double param = 0.0;
        spline.getEndParam(end);
        benchmark::DoNotOptimize(spline.getDistAtParam(end, length));
        benchmark::DoNotOptimize(spline.getParamAtDist(0.3 * length, param));
        benchmark::DoNotOptimize(param);
    }
}
BENCHMARK(splineLengthAndParamFarOut)->Unit(benchmark::kMicrosecond);

} // namespace
