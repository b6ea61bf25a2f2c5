/*
 * Turns curves in space into the faces of a region. vstlFindCurvesPlane fits a plane to sampled
 * points and fills a VstlRegionPlane, whose tolerance then governs how vstlLoopsInPlane flattens
 * the curves and joins them into loops. vstlFacesOfLoops takes such loops over, gives them a known
 * direction and uses vstlLoopNesting to tell outer boundaries from holes.
 */
#include "db/entities/surfaces/VstlRegionBuilder.h"

#include "PxDbCurve.h"
#include "db/entities/curves/VstlEcsAxis.h"
#include "db/entities/surfaces/VstlLoopCrossings.h"
#include "db/entities/surfaces/VstlPlaneCurves.h"
#include "ge/GePlaneFit.h"

#include <algorithm>
#include <cmath>

namespace {

// Flips the normal so that its first non-zero component among z, y and x is positive.
PxGeVector3d positiveNormal(PxGeVector3d normal) {
    // Smaller components count as zero, so rounding noise cannot decide the sign: (0, -1, 1e-15)
    // skips z and is flipped because of y.
    constexpr double kZero = 1e-12;
    for (double component : {normal.z, normal.y, normal.x}) {
        if (component > kZero)
            return normal;
        if (component < -kZero)
            return -normal;
    }
    return normal;
}

double sizeOf(const PxGePoint3dArray& points) {
    double size = 1.0;
    for (const PxGePoint3d& point : points)
        size = std::max({size, std::abs(point.x), std::abs(point.y), std::abs(point.z)});
    return size;
}

} // namespace

PxGeMatrix3d VstlRegionPlane::planeToWorld() const {
    PxGeMatrix3d matrix;
    matrix.setCoordSystem(origin, xAxis, yAxis, normal);
    return matrix;
}

PxGeMatrix3d VstlRegionPlane::worldToPlane() const {
    return planeToWorld().inverse();
}

Vstl::ErrorStatus vstlFindCurvesPlane(const std::vector<const PxGeCurve3d*>& curves,
                                      VstlRegionPlane& plane) {
    PxGePoint3dArray points;
    for (const PxGeCurve3d* curve : curves) {
        if (!curve->interval().isBounded())
            return Vstl::eNotClosedPath;
        curve->getSamplePoints(17, points);
    }
    // Scales with the largest coordinate, as rounding errors do: points out to 5000 give 5e-6, and
    // sizeOf keeps it from falling below 1e-9. It is set before the fit, so it has changed even
    // when the fit fails.
    plane.tolerance = 1e-9 * sizeOf(points);
    PxGePlane fitted;
    PxGeLine3d line;
    switch (GePlaneFit::fit(points, PxGeTol(plane.tolerance, 1e-9), fitted, line)) {
    case GePlaneFit::Flatness::kNeither:
        return Vstl::eNonCoplanarGeometry;
    case GePlaneFit::Flatness::kLinear:
        return Vstl::eDegenerateGeometry;
    case GePlaneFit::Flatness::kPlanar:
        break;
    }
    plane.normal = positiveNormal(fitted.normal().normal());
    // The normal scaled by this distance is the foot of the perpendicular from the world origin:
    // normal (0, 0, 1) and point (3, 4, 5) give (0, 0, 5).
    const double distance = plane.normal.dotProduct(points[0].asVector());
    plane.origin = PxGePoint3d::kOrigin + plane.normal * distance;
    plane.xAxis = vstlEcsXAxis(plane.normal);
    plane.yAxis = plane.normal.crossProduct(plane.xAxis);
    return Vstl::eOk;
}

Vstl::ErrorStatus vstlLoopsInPlane(const std::vector<const PxGeCurve3d*>& curves,
                                   const VstlRegionPlane& plane, std::vector<VstlEdgeLoop>& loops) {
    const PxGeMatrix3d toPlane = plane.worldToPlane();
    std::vector<std::unique_ptr<PxGeCurve2d>> edges;
    for (const PxGeCurve3d* curve : curves) {
        // A closed curve stays one piece, so that a closed polyline is one loop.
        std::vector<std::unique_ptr<PxGeCurve2d>> pieces;
        if (Vstl::ErrorStatus es = vstlPlaneEdgesOf(*curve, toPlane, 100 * plane.tolerance, pieces);
            es != Vstl::eOk)
            return es;
        // A closed curve that yields a single piece goes on to vstlChainLoops, which makes it a
        // loop of its own. Loops stored here stay in the output when a later curve fails.
        if (curve->isClosed() && pieces.size() > 1) {
            VstlEdgeLoop loop(std::make_move_iterator(pieces.begin()),
                              std::make_move_iterator(pieces.end()));
            loops.push_back(std::move(loop));
            continue;
        }
        for (auto& piece : pieces)
            edges.push_back(std::move(piece));
    }
    return vstlChainLoops(std::move(edges), 100 * plane.tolerance, loops);
}

void vstlLoopNesting(const std::vector<const VstlEdgeLoop*>& loops, std::vector<int>& depths,
                     std::vector<int>& parents) {
    const std::size_t count = loops.size();
    std::vector<VstlMonotoneLoop> monotone;
    std::vector<PxGePoint2d> samples;
    for (const VstlEdgeLoop* loop : loops) {
        monotone.emplace_back(*loop, 0.0);
        samples.push_back(vstlLoopSamplePoint(*loop));
    }
    std::vector<std::vector<int>> enclosing(count);
    depths.assign(count, 0);
    parents.assign(count, -1);
    for (std::size_t i = 0; i < count; ++i) {
        for (std::size_t j = 0; j < count; ++j) {
            // One sample point stands for all of loop i, which holds as long as the loops do not
            // cross. Any winding but 0 is inside, so loops may run either way.
            if (i != j && monotone[j].winding(samples[i]) != 0)
                enclosing[i].push_back(static_cast<int>(j));
        }
        depths[i] = static_cast<int>(enclosing[i].size());
    }
    // The innermost enclosing loop is the one enclosed by all the others.
    for (std::size_t i = 0; i < count; ++i) {
        // With A around B around C the depths are 0, 1 and 2; C takes B, since 1 + 1 = 2, and not
        // A. Crossing loops may match none and keep -1.
        for (int j : enclosing[i]) {
            if (depths[static_cast<std::size_t>(j)] + 1 == depths[i])
                parents[i] = j;
        }
    }
}

Vstl::ErrorStatus vstlFacesOfLoops(std::vector<VstlEdgeLoop> loops,
                                   std::vector<std::vector<VstlEdgeLoop>>& faces) {
    std::vector<const VstlEdgeLoop*> pointers;
    for (VstlEdgeLoop& loop : loops) {
        const double area = vstlLoopIntegrals(loop).area;
        const double size = vstlLoopsSize({&loop});
        // The limit follows the square of the size: 1e-8 for size 100. This loop ends before faces
        // is touched, so a failure adds nothing to it.
        if (std::abs(area) <= 1e-12 * size * size)
            return Vstl::eDegenerateGeometry;
        if (area < 0.0)
            vstlReverseLoop(loop);
        pointers.push_back(&loop);
    }
    std::vector<int> depths, parents;
    vstlLoopNesting(pointers, depths, parents);
    // A loop at an odd depth is a hole of its parent; loops that cross others may have no
    // parent and then make faces of their own.
    const auto isHole = [&](std::size_t i) { return depths[i] % 2 != 0 && parents[i] >= 0; };
    std::vector<int> faceOf(loops.size(), -1);
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (isHole(i))
            continue;
        faceOf[i] = static_cast<int>(faces.size());
        faces.emplace_back();
        faces.back().push_back(vstlCopyLoop(loops[i]));
    }
    // A second pass, since a hole may come before its parent in the list. The parent's depth is
    // one less, hence even, so it already has a face. With A around B around C, B joins A's face
    // and C has its own.
    for (std::size_t i = 0; i < loops.size(); ++i) {
        if (!isHole(i))
            continue;
        VstlEdgeLoop hole = vstlCopyLoop(loops[i]);
        // Running the other way makes the hole's area negative: a 10 by 10 face with a 2 by 2 hole
        // sums to 100 - 4 = 96.
        vstlReverseLoop(hole);
        faces[static_cast<std::size_t>(faceOf[static_cast<std::size_t>(parents[i])])].push_back(
            std::move(hole));
    }
    return Vstl::eOk;
}

bool vstlRegionLoopsAreClosed(const std::vector<VstlEdgeLoop>& loops) {
    std::vector<const VstlEdgeLoop*> pointers;
    for (const VstlEdgeLoop& loop : loops)
        pointers.push_back(&loop);
    // The same factor as the 100 * 1e-9 used for chaining. An empty list counts as closed.
    const double tolerance = 1e-7 * vstlLoopsSize(pointers);
    return std::all_of(loops.begin(), loops.end(), [tolerance](const VstlEdgeLoop& loop) {
        return vstlIsClosedLoop(loop, tolerance);
    });
}
