// Small curves with hand-known geometry, shared by the curve tests.
#pragma once

#include "PxDb2dPolyline.h"
#include "PxDb3dPolyline.h"
#include "PxDbArc.h"
#include "PxDbCircle.h"
#include "PxDbEllipse.h"
#include "PxDbLeader.h"
#include "PxDbLine.h"
#include "PxDbPolyline.h"
#include "PxDbRay.h"
#include "PxDbSpline.h"
#include "PxDbXline.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>

constexpr double kPi = 3.14159265358979323846;

// Returns an AssertionResult rather than a bool, so that EXPECT_TRUE prints both points when they
// differ. The tolerance is a distance in space, not one per coordinate, and is inclusive. A NaN
// coordinate fails, since no comparison with NaN holds.
inline ::testing::AssertionResult near3d(const PxGePoint3d& actual, const PxGePoint3d& expected,
                                         double tol = 1e-9) {
    if (actual.distanceTo(expected) <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

// Treats both vectors as points measured from the origin, so a difference in length counts as much
// as one in direction.
inline ::testing::AssertionResult near3d(const PxGeVector3d& actual, const PxGeVector3d& expected,
                                         double tol = 1e-9) {
    return near3d(PxGePoint3d::kOrigin + actual, PxGePoint3d::kOrigin + expected, tol);
}

// (0,0,0) to (3,4,0): length 5.
inline std::unique_ptr<PxDbCurve> makeLine() {
    return std::make_unique<PxDbLine>(PxGePoint3d(0, 0, 0), PxGePoint3d(3, 4, 0));
}

// Centre (1,1,0), radius 2.
inline std::unique_ptr<PxDbCurve> makeCircle() {
    return std::make_unique<PxDbCircle>(PxGePoint3d(1, 1, 0), PxGeVector3d::kZAxis, 2.0);
}

// The quarter of the unit circle from (1,0,0) to (0,1,0).
inline std::unique_ptr<PxDbCurve> makeArc() {
    // The angles are in radians and run counterclockwise from the X axis.
    return std::make_unique<PxDbArc>(PxGePoint3d(0, 0, 0), 1.0, 0.0, kPi / 2);
}

// Radii 2 and 1 about the origin, the major axis along X.
inline std::unique_ptr<PxDbCurve> makeEllipse() {
    // The last argument is the ratio of the minor to the major radius: 2 * 0.5 = 1.
    return std::make_unique<PxDbEllipse>(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis,
                                         PxGeVector3d(2, 0, 0), 0.5);
}

// The closed square (0,0) (2,0) (2,2) (0,2).
inline std::unique_ptr<PxDbCurve> makeSquare() {
    auto square = std::make_unique<PxDbPolyline>();
    square->addVertexAt(0, PxGePoint2d(0, 0));
    square->addVertexAt(1, PxGePoint2d(2, 0));
    square->addVertexAt(2, PxGePoint2d(2, 2));
    square->addVertexAt(3, PxGePoint2d(0, 2));
    // Closing adds the fourth side, from (0,2) back to (0,0), without a fifth vertex. The
    // intersection tests count on a crossing at (0,1) on that side.
    square->setClosed(true);
    return square;
}

// A half circle from (0,0) to (2,0), counter-clockwise about +Z: it passes (1,-1).
inline std::unique_ptr<PxDbCurve> makeBulge() {
    auto polyline = std::make_unique<PxDbPolyline>();
    // The bulge is stored with the vertex where its segment starts. It is tan(angle / 4), so 1
    // stands for 180 degrees.
    polyline->addVertexAt(0, PxGePoint2d(0, 0), 1.0);
    polyline->addVertexAt(1, PxGePoint2d(2, 0));
    return polyline;
}

// The degree 1 spline from (0,0,0) to (4,0,0), parameters 0 to 1.
inline std::unique_ptr<PxDbCurve> makeSpline() {
    PxGePoint3dArray points;
    points.append(PxGePoint3d(0, 0, 0));
    points.append(PxGePoint3d(4, 0, 0));
    PxGeDoubleArray knots;
    // Two control points of degree 1 take 2 + 1 + 1 = 4 knots. With the ends doubled the curve is
    // x = 4t, which the extension tests use for their expected values.
    for (double k : {0.0, 0.0, 1.0, 1.0})
        knots.append(k);
    return std::make_unique<PxDbSpline>(1, false, false, false, points, knots, PxGeDoubleArray());
}

// From (1,0,0) along +Y.
inline std::unique_ptr<PxDbCurve> makeRay() {
    auto ray = std::make_unique<PxDbRay>();
    ray->setBasePoint(PxGePoint3d(1, 0, 0));
    // The vector is 5 long, so a test that relies on parameters along the ray depends on how the
    // setter scales it; one that relies only on the line it follows does not.
    ray->setUnitDir(PxGeVector3d(0, 5, 0));
    return ray;
}

// Through (0,0,1) along +X.
inline std::unique_ptr<PxDbCurve> makeXline() {
    auto xline = std::make_unique<PxDbXline>();
    // At z = 1 this line passes over makeRay, which lies in z = 0. The intersection tests expect
    // no common point; at z = 0 the two would meet at (1,0,0).
    xline->setBasePoint(PxGePoint3d(0, 0, 1));
    xline->setUnitDir(PxGeVector3d(2, 0, 0));
    return xline;
}

// (0,0,0) (1,0,0) (1,1,1), simple.
inline std::unique_ptr<PxDbCurve> make3dPolyline() {
    PxGePoint3dArray points;
    points.append(PxGePoint3d(0, 0, 0));
    points.append(PxGePoint3d(1, 0, 0));
    // The last vertex leaves the XY plane, so a z that gets lost on the way shows up in a
    // comparison.
    points.append(PxGePoint3d(1, 1, 1));
    return std::make_unique<PxDb3dPolyline>(PxDb::k3dSimplePoly, points);
}

// (0,0) (4,0) (4,3), simple, at elevation 0.
inline std::unique_ptr<PxDbCurve> make2dPolyline() {
    // The sides are 4 and 3 long and each takes one unit of parameter. The extension tests derive
    // their numbers from this: parameter 2.5 is (4, 3 * 1.5) = (4, 4.5).
    PxGePoint3dArray points;
    points.append(PxGePoint3d(0, 0, 0));
    points.append(PxGePoint3d(4, 0, 0));
    points.append(PxGePoint3d(4, 3, 0));
    return std::make_unique<PxDb2dPolyline>(PxDb::k2dSimplePoly, points);
}

// (0,0,0) (0,3,0) (4,3,0), straight.
inline std::unique_ptr<PxDbCurve> makeLeader() {
    // Parameters run from 0 to 2, one unit for each segment, whatever its length. The leader stays
    // straight because setToSplineLeader is not called.
    auto leader = std::make_unique<PxDbLeader>();
    leader->appendVertex(PxGePoint3d(0, 0, 0));
    leader->appendVertex(PxGePoint3d(0, 3, 0));
    leader->appendVertex(PxGePoint3d(4, 3, 0));
    return leader;
}

// Holds a way to make a curve rather than a curve, so each test gets its own object to own and
// change.
struct CurveMaker {
    // Used in traces, and also compared by the DXF round trip to skip "2dpoly" and "3dpoly";
    // renaming either of those here would end the skip.
    std::string name;
    std::function<std::unique_ptr<PxDbCurve>()> make;
};

// One of every curve kind.
inline const std::vector<CurveMaker>& everyCurveKind() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. A kind added here is picked up by the tests that loop over the list.
    static const std::vector<CurveMaker> makers = {
        {"line", makeLine},         {"circle", makeCircle},     {"arc", makeArc},
        {"ellipse", makeEllipse},   {"square", makeSquare},     {"bulge", makeBulge},
        {"spline", makeSpline},     {"ray", makeRay},           {"xline", makeXline},
        {"3dpoly", make3dPolyline}, {"2dpoly", make2dPolyline}, {"leader", makeLeader},
    };
    return makers;
}
