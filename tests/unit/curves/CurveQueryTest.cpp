/*
 * Compares the answers of curve queries with values worked out by hand. Two tables drive the broad
 * tests: one gives point, distance and derivatives at a chosen parameter, the other closedness,
 * planarity and area. Both hold maker functions rather than curves, so a test builds a fresh curve
 * for each row. The remaining tests cover what a table row cannot show, such as refused input,
 * unbounded curves, closest points and a curve that lies in no plane.
 */
#include "CurveFixtures.h"

#include "PxGePlane.h"

namespace {

struct ParamCase {
    std::string kind;
    std::function<std::unique_ptr<PxDbCurve>()> make;
    double startParam;
    double endParam;
    // For the polylines the whole part of a parameter counts segments and the fraction runs along
    // one. On the square, 1.5 is halfway up the second side: the point (2,1), at distance 2 + 1 =
    // 3, with a derivative of 2 because one unit of parameter covers a side of length 2.
    double param;
    PxGePoint3d point; // at param
    // A negative value marks a row without a known distance, and the distance checks are then
    // skipped.
    double dist;       // from the start to param
    PxGeVector3d firstDeriv;
    PxGeVector3d secondDeriv;
};

// Points, distances and derivatives worked out by hand from each curve's definition.
const std::vector<ParamCase> kParamCases = {
    {"line", makeLine, 0, 5, 2.5, {1.5, 2, 0}, 2.5, {0.6, 0.8, 0}, {0, 0, 0}},
    {"circle", makeCircle, 0, 2 * kPi, kPi / 2, {1, 3, 0}, kPi, {-2, 0, 0}, {0, -2, 0}},
    {"arc",
     makeArc,
     0,
     kPi / 2,
     kPi / 4,
     {std::sqrt(0.5), std::sqrt(0.5), 0},
     kPi / 4,
     {-std::sqrt(0.5), std::sqrt(0.5), 0},
     {-std::sqrt(0.5), -std::sqrt(0.5), 0}},
    {"ellipse", makeEllipse, 0, 2 * kPi, kPi / 2, {0, 1, 0}, -1, {-2, 0, 0}, {0, -1, 0}},
    {"square", makeSquare, 0, 4, 1.5, {2, 1, 0}, 3, {0, 2, 0}, {0, 0, 0}},
    {"bulge", makeBulge, 0, 1, 0.5, {1, -1, 0}, kPi / 2, {kPi, 0, 0}, {0, kPi* kPi, 0}},
    {"spline", makeSpline, 0, 1, 0.25, {1, 0, 0}, 1, {4, 0, 0}, {0, 0, 0}},
    {"3dpoly", make3dPolyline, 0, 2, 1.5, {1, 0.5, 0.5}, 1 + std::sqrt(0.5), {0, 1, 1}, {0, 0, 0}},
    {"2dpoly", make2dPolyline, 0, 2, 1.5, {4, 1.5, 0}, 5.5, {0, 3, 0}, {0, 0, 0}},
    {"leader", makeLeader, 0, 2, 0.5, {0, 1.5, 0}, 1.5, {0, 3, 0}, {0, 0, 0}},
};

// Runs each row in both directions, parameter to point and back, then parameter to distance and
// back. The inverse queries are fed the table's values rather than computed ones, so two errors
// that cancel out cannot pass. For the bulge, a half circle of radius 1 is swept while the
// parameter goes from 0 to 1, which gives a first derivative of length pi and a second of pi
// squared.
TEST(CurveQuery, ParametersPointsDistancesAndDerivatives) {
    for (const ParamCase& c : kParamCases) {
        SCOPED_TRACE(c.kind);
        const auto curve = c.make();
        // No row expects -1, so a query that reports success without writing its result is caught.
        double start = -1;
        double end = -1;
        ASSERT_EQ(curve->getStartParam(start), Vstl::eOk);
        ASSERT_EQ(curve->getEndParam(end), Vstl::eOk);
        EXPECT_NEAR(start, c.startParam, 1e-12);
        EXPECT_NEAR(end, c.endParam, 1e-12);
        PxGePoint3d point;
        ASSERT_EQ(curve->getPointAtParam(c.param, point), Vstl::eOk);
        EXPECT_TRUE(near3d(point, c.point));
        double param = -1;
        ASSERT_EQ(curve->getParamAtPoint(c.point, param), Vstl::eOk);
        EXPECT_NEAR(param, c.param, 1e-9);
        PxGeVector3d first;
        PxGeVector3d second;
        ASSERT_EQ(curve->getFirstDeriv(c.param, first), Vstl::eOk);
        ASSERT_EQ(curve->getSecondDeriv(c.param, second), Vstl::eOk);
        EXPECT_TRUE(near3d(first, c.firstDeriv, 1e-7));
        EXPECT_TRUE(near3d(second, c.secondDeriv, 1e-6));
        if (c.dist < 0) // the ellipse's quarter has no closed form; see the round trip
            continue;
        double dist = -1;
        ASSERT_EQ(curve->getDistAtParam(c.param, dist), Vstl::eOk);
        EXPECT_NEAR(dist, c.dist, 1e-9);
        ASSERT_EQ(curve->getParamAtDist(c.dist, param), Vstl::eOk);
        EXPECT_NEAR(param, c.param, 1e-9);
        ASSERT_EQ(curve->getPointAtDist(c.dist, point), Vstl::eOk);
        EXPECT_TRUE(near3d(point, c.point));
    }
}

struct ShapeCase {
    std::string kind;
    std::function<std::unique_ptr<PxDbCurve>()> make;
    bool closed;
    bool periodic;
    PxDb::Planarity planarity;
    // The area is compared just for rows that expect eOk here; for the others the area column is a
    // filler.
    Vstl::ErrorStatus areaStatus;
    double area;
};

// Open curves are measured as if the chord from end to start closed them. The bulge gives a half
// disc of radius 1, pi / 2. The 2D polyline has legs of 4 and 3, so its triangle has area 6. The
// 3D polyline through (0,0,0), (1,0,0) and (1,1,1) gives half of the square root of 2.
const std::vector<ShapeCase> kShapeCases = {
    {"line", makeLine, false, false, PxDb::kLinear, Vstl::eOk, 0},
    {"circle", makeCircle, true, true, PxDb::kPlanar, Vstl::eOk, 4 * kPi},
    // The quarter disc less the triangle under the chord.
    {"arc", makeArc, false, false, PxDb::kPlanar, Vstl::eOk, kPi / 4 - 0.5},
    {"ellipse", makeEllipse, true, true, PxDb::kPlanar, Vstl::eOk, 2 * kPi},
    {"square", makeSquare, true, false, PxDb::kPlanar, Vstl::eOk, 4},
    {"bulge", makeBulge, false, false, PxDb::kPlanar, Vstl::eOk, kPi / 2},
    {"spline", makeSpline, false, false, PxDb::kLinear, Vstl::eOk, 0},
    {"ray", makeRay, false, false, PxDb::kLinear, Vstl::eNotApplicable, 0},
    {"xline", makeXline, false, false, PxDb::kLinear, Vstl::eNotApplicable, 0},
    {"3dpoly", make3dPolyline, false, false, PxDb::kPlanar, Vstl::eOk, 0.5 * std::sqrt(2.0)},
    {"2dpoly", make2dPolyline, false, false, PxDb::kPlanar, Vstl::eOk, 6},
};

TEST(CurveQuery, ClosednessPlanarityAndArea) {
    for (const ShapeCase& c : kShapeCases) {
        SCOPED_TRACE(c.kind);
        const auto curve = c.make();
        EXPECT_EQ(curve->isClosed(), c.closed);
        EXPECT_EQ(curve->isPeriodic(), c.periodic);
        PxGePlane plane;
        // Starts at a value no row expects, so the query has to write it.
        PxDb::Planarity planarity = PxDb::kNonPlanar;
        // A straight curve lies in many planes, yet the call still succeeds; the planarity value
        // kLinear is what marks the case.
        EXPECT_EQ(curve->getPlane(plane, planarity), Vstl::eOk);
        EXPECT_EQ(planarity, c.planarity);
        EXPECT_TRUE(curve->isPlanar());
        double area = -1;
        EXPECT_EQ(curve->getArea(area), c.areaStatus);
        if (c.areaStatus == Vstl::eOk) {
            EXPECT_NEAR(area, c.area, 1e-7);
        }
    }
}

TEST(CurveQuery, ACurveOutOfAnyPlaneHasNoPlaneNoOffsetAndNoArea) {
    PxGePoint3dArray points;
    // The first three points lie in the plane z = 0 and the fourth leaves it, so no single plane
    // holds them all.
    for (const PxGePoint3d& p :
         {PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0), PxGePoint3d(1, 1, 0), PxGePoint3d(1, 1, 1)})
        points.append(p);
    PxDb3dPolyline twisted(PxDb::k3dSimplePoly, points);
    PxGePlane plane;
    // Starts at the opposite of the expected value, which shows that the planarity is written even
    // though the call returns an error.
    PxDb::Planarity planarity = PxDb::kPlanar;
    EXPECT_EQ(twisted.getPlane(plane, planarity), Vstl::eNotPlanar);
    EXPECT_EQ(planarity, PxDb::kNonPlanar);
    EXPECT_FALSE(twisted.isPlanar());
    double area = 0;
    EXPECT_EQ(twisted.getArea(area), Vstl::eNotPlanar);
    PxDbVoidPtrArray offsets;
    EXPECT_EQ(twisted.getOffsetCurves(1.0, offsets), Vstl::eNotPlanar);
    EXPECT_TRUE(offsets.isEmpty());
}

TEST(CurveQuery, UnboundedCurvesAnswerFromTheirBasePoint) {
    const auto ray = makeRay();
    double param = 0;
    EXPECT_EQ(ray->getEndParam(param), Vstl::eNotApplicable);
    PxGePoint3d point;
    EXPECT_EQ(ray->getPointAtParam(3, point), Vstl::eOk);
    EXPECT_TRUE(near3d(point, PxGePoint3d(1, 3, 0)));
    // A ray has nothing behind its base point, so a negative parameter is refused, while the
    // construction line below accepts -2.
    EXPECT_EQ(ray->getPointAtParam(-1, point), Vstl::eInvalidInput);
    PxDbExtents extents;
    EXPECT_EQ(ray->getGeomExtents(extents), Vstl::eInvalidExtents);

    const auto xline = makeXline();
    EXPECT_EQ(xline->getStartParam(param), Vstl::eNotApplicable);
    EXPECT_EQ(xline->getPointAtParam(-2, point), Vstl::eOk);
    EXPECT_TRUE(near3d(point, PxGePoint3d(-2, 0, 1)));
    double dist = 0;
    EXPECT_EQ(xline->getDistAtParam(-2, dist), Vstl::eOk);
    // Distance along a construction line is signed: it is measured from the base point and turns
    // negative on the side of negative parameters.
    EXPECT_NEAR(dist, -2, 1e-12);
}

TEST(CurveQuery, BadParametersDistancesAndPointsAreRefused) {
    const auto line = makeLine();
    PxGePoint3d point;
    double value = 0;
    // The line is 5 long and its parameter runs from 0 to 5, so 5.5 here and the distances 6 and
    // -1 below are out of range.
    EXPECT_EQ(line->getPointAtParam(5.5, point), Vstl::eInvalidInput);
    // NaN compares false with both limits, so a check written as "below start or above end" would
    // let it through.
    EXPECT_EQ(line->getPointAtParam(std::nan(""), point), Vstl::eInvalidInput);
    EXPECT_EQ(line->getParamAtDist(6, value), Vstl::eInvalidInput);
    EXPECT_EQ(line->getParamAtDist(-1, value), Vstl::eInvalidInput);
    // This point is off the line. The query does not snap to the nearest point on the curve;
    // getClosestPointTo does that.
    EXPECT_EQ(line->getParamAtPoint(PxGePoint3d(0, 1, 0), value), Vstl::eInvalidInput);
    EXPECT_EQ(line->getDistAtPoint(PxGePoint3d(9, 9, 0), value), Vstl::eInvalidInput);
}

TEST(CurveQuery, ClosestPointsWithExtendAndDirection) {
    const auto line = makeLine();
    PxGePoint3d point;
    // The foot of (0,5) on the line through the segment: 4 along the unit direction.
    ASSERT_EQ(line->getClosestPointTo(PxGePoint3d(0, 5, 0), point), Vstl::eOk);
    EXPECT_TRUE(near3d(point, PxGePoint3d(2.4, 3.2, 0)));
    // Beyond the end: the end point, or the foot on the extended line.
    ASSERT_EQ(line->getClosestPointTo(PxGePoint3d(6, 8, 0), point), Vstl::eOk);
    EXPECT_TRUE(near3d(point, PxGePoint3d(3, 4, 0)));
    ASSERT_EQ(line->getClosestPointTo(PxGePoint3d(6, 8, 0), point, true), Vstl::eOk);
    // The point (6,8) lies on the extended line, 10 from the start, so it is its own foot.
    EXPECT_TRUE(near3d(point, PxGePoint3d(6, 8, 0)));
    // Seen along Z, a point above the line projects straight down onto it.
    ASSERT_EQ(line->getClosestPointTo(PxGePoint3d(1.5, 2, 7), PxGeVector3d::kZAxis, point),
              Vstl::eOk);
    EXPECT_TRUE(near3d(point, PxGePoint3d(1.5, 2, 0)));
    // A zero vector gives no direction to look along.
    EXPECT_EQ(line->getClosestPointTo(PxGePoint3d(1, 1, 1), PxGeVector3d(), point),
              Vstl::eInvalidInput);

    const auto arc = makeArc();
    // (-1,-1) is nearest the arc's start; on the full circle it is the point at 225 degrees.
    ASSERT_EQ(arc->getClosestPointTo(PxGePoint3d(0, -3, 0), point), Vstl::eOk);
    // From (0,-3) the arc's start (1,0) is about 3.16 away and its end (0,1) is 4 away, so the
    // start wins.
    EXPECT_TRUE(near3d(point, PxGePoint3d(1, 0, 0)));
    ASSERT_EQ(arc->getClosestPointTo(PxGePoint3d(-2, -2, 0), point, true), Vstl::eOk);
    EXPECT_TRUE(near3d(point, PxGePoint3d(-std::sqrt(0.5), -std::sqrt(0.5), 0)));
}

// Closed curves must give the same point for both ends; the circle of radius 2 around (1,1) starts
// and ends at (3,1).
TEST(CurveQuery, StartAndEndPoints) {
    const struct {
        std::function<std::unique_ptr<PxDbCurve>()> make;
        PxGePoint3d start;
        PxGePoint3d end;
    } cases[] = {
        {makeLine, {0, 0, 0}, {3, 4, 0}},   {makeCircle, {3, 1, 0}, {3, 1, 0}},
        {makeArc, {1, 0, 0}, {0, 1, 0}},    {makeEllipse, {2, 0, 0}, {2, 0, 0}},
        {makeSquare, {0, 0, 0}, {0, 0, 0}}, {makeBulge, {0, 0, 0}, {2, 0, 0}},
        {makeLeader, {0, 0, 0}, {4, 3, 0}}, {make3dPolyline, {0, 0, 0}, {1, 1, 1}},
    };
    for (const auto& c : cases) {
        const auto curve = c.make();
        PxGePoint3d start;
        PxGePoint3d end;
        ASSERT_EQ(curve->getStartPoint(start), Vstl::eOk);
        ASSERT_EQ(curve->getEndPoint(end), Vstl::eOk);
        EXPECT_TRUE(near3d(start, c.start));
        EXPECT_TRUE(near3d(end, c.end));
    }
}

} // namespace
