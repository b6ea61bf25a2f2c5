/*
 * Carries open curves on past their start or end and checks the result against positions worked
 * out by hand. The makers here and in the fixtures build a fresh curve for each table row, extend
 * is called on it with either a parameter or an end and a point, and the ends are read back.
 * Further tests check that a spline's old part keeps its points and parameters, and that
 * unsuitable curves or targets give the expected status. The last two read the outcome from the
 * vertices, for a polyline stored in a database and for a splined leader.
 */
#include "CurveFixtures.h"

#include "PxDb2dPolyline.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbMain.h"
#include "PxDbVertex.h"
#include "PxGeCircArc3d.h"
#include "PxGeNurbCurve3d.h"

namespace {

// Lets a maker write its control points or vertices as a braced list inside the constructor call;
// the order of the list is the order along the curve.
PxGePoint3dArray pointsOf(std::initializer_list<PxGePoint3d> points) {
    PxGePoint3dArray array;
    for (const PxGePoint3d& point : points)
        array.append(point);
    return array;
}

// The same for knots and bulges, where the position in the list also matters: knots must not
// decrease, and a bulge belongs to the vertex of the same index.
PxGeDoubleArray valuesOf(std::initializer_list<double> values) {
    PxGeDoubleArray array;
    for (double value : values)
        array.append(value);
    return array;
}

// The quadratic Bezier (0,0) (1,2) (2,0): x = 2t, y = 4t(1 - t) for t in [0, 1].
std::unique_ptr<PxDbCurve> makeArch() {
    // An open spline needs control points + degree + 1 knots, here 3 + 2 + 1 = 6. The triple knots
    // at 0 and 1 make the curve start and end on its outer control points. The empty last array
    // goes with the rational flag being false: there are no weights.
    return std::make_unique<PxDbSpline>(2, false, false, false,
                                        pointsOf({{0, 0, 0}, {1, 2, 0}, {2, 0, 0}}),
                                        valuesOf({0, 0, 0, 1, 1, 1}), PxGeDoubleArray());
}

// A quadratic of two spans, control points (0,0) (1,1) (2,1) (3,0) over knots 0 0 0 1 2 2 2:
// its last span is the Bezier (1.5,1) (2,1) (3,0) on [1, 2].
std::unique_ptr<PxDbCurve> makeTwoSpans() {
    // Here 4 + 2 + 1 = 7 knots. The single inner knot at 1 joins the spans halfway between the two
    // middle control points, at (1.5,1), with a continuous tangent.
    return std::make_unique<PxDbSpline>(2, false, false, false,
                                        pointsOf({{0, 0, 0}, {1, 1, 0}, {2, 1, 0}, {3, 0, 0}}),
                                        valuesOf({0, 0, 0, 1, 2, 2, 2}), PxGeDoubleArray());
}

// The unit quarter circle from (1,0) to (0,1) as a rational quadratic over [0, pi/2].
std::unique_ptr<PxDbCurve> makeRationalQuarter() {
    // The parameter of a rational quadratic is not the angle all along the arc, so carrying it on
    // to pi does not lead to (-1,0). The point expected in the table is about (-0.842, 0.540),
    // which is still at distance 1 from the origin.
    return std::make_unique<PxDbSpline>(PxGeNurbCurve3d(PxGeCircArc3d(
        PxGePoint3d::kOrigin, PxGeVector3d::kZAxis, PxGeVector3d::kXAxis, 1.0, 0.0, kPi / 2)));
}

// (0,0) to (2,0) along the half circle about (1,0) through (1,-1) (bulge 1).
std::unique_ptr<PxDbCurve> makeHalfCircle2d() {
    // A bulge is the tangent of a quarter of the arc's angle, positive for counterclockwise:
    // tan(180/4 degrees) = 1 gives the half circle. The second value belongs to the last vertex,
    // which starts no segment because the polyline is open.
    const PxGeDoubleArray bulges = valuesOf({1.0, 0.0});
    return std::make_unique<PxDb2dPolyline>(PxDb::k2dSimplePoly, pointsOf({{0, 0, 0}, {2, 0, 0}}),
                                            0.0, false, 0.0, 0.0, &bulges);
}

// One table row: a curve, one call of extend, and both ends afterwards. Only one group of inputs
// is read, chosen by byPoint, so the other group holds fillers such as 0 or {}.
struct Extension {
    const char* name;
    std::unique_ptr<PxDbCurve> (*make)();
    // To a parameter when byPoint is false; else from the start or the end to the point.
    bool byPoint;
    // The side of the range it lies on tells which end moves: for a curve over [0, 1], -0.5 moves
    // the start and 1.5 the end.
    double param;
    bool fromStart;
    PxGePoint3d point;
    // Both ends are given in each row, so a call that moves the right end but also disturbs the
    // other one fails.
    PxGePoint3d start;
    PxGePoint3d end;
};

// Where each curve starts and ends once extended: the end span or segment carried on, worked
// out by hand from its definition.
const Extension kExtensions[] = {
    // Splines: the line x = 4t and the arch go on as the same polynomials.
    {"linear spline to t=2", makeSpline, false, 2.0, false, {}, {0, 0, 0}, {8, 0, 0}},
    {"linear spline to t=-0.5", makeSpline, false, -0.5, false, {}, {-2, 0, 0}, {4, 0, 0}},
    {"linear spline back to (-3,1)", makeSpline, true, 0, true, {-3, 1, 0}, {-3, 0, 0}, {4, 0, 0}},
    {"arch to t=1.5", makeArch, false, 1.5, false, {}, {0, 0, 0}, {3, -3, 0}},
    {"arch to t=-0.5", makeArch, false, -0.5, false, {}, {-1, -3, 0}, {2, 0, 0}},
    {"arch on to (3,-3)", makeArch, true, 0, false, {3, -3, 0}, {0, 0, 0}, {3, -3, 0}},
    // s = 2 on the last span: (1.5,1) - 4 (2,1) + 4 (3,0).
    {"two spans to u=3", makeTwoSpans, false, 3.0, false, {}, {0, 0, 0}, {5.5, -3, 0}},
    // The rational quarter goes on round its circle: at s = 2 the weights are 1, -4 w, 4
    // with w = sqrt(2)/2.
    {"rational quarter to pi",
     makeRationalQuarter,
     false,
     kPi,
     false,
     {},
     {1, 0, 0},
     {(1 - 2 * std::sqrt(2.0)) / (5 - 2 * std::sqrt(2.0)),
      (4 - 2 * std::sqrt(2.0)) / (5 - 2 * std::sqrt(2.0)), 0}},
    // 2D polyline (0,0) (4,0) (4,3): its last side on to (4,4.5), its first back to (-4,0).
    {"2d polyline to 2.5", make2dPolyline, false, 2.5, false, {}, {0, 0, 0}, {4, 4.5, 0}},
    {"2d polyline to -1", make2dPolyline, false, -1.0, false, {}, {-4, 0, 0}, {4, 3, 0}},
    {"2d polyline back to (-2,5)",
     make2dPolyline,
     true,
     0,
     true,
     {-2, 5, 0},
     {-2, 0, 0},
     {4, 3, 0}},
    // The half circle goes on counterclockwise to three quarters of a turn: (1,1).
    {"2d arc to 1.5", makeHalfCircle2d, false, 1.5, false, {}, {0, 0, 0}, {1, 1, 0}},
    {"2d arc back to (1,3)", makeHalfCircle2d, true, 0, true, {1, 3, 0}, {1, 1, 0}, {2, 0, 0}},
    // Leader (0,0) (0,3) (4,3).
    {"leader to 2.5", makeLeader, false, 2.5, false, {}, {0, 0, 0}, {6, 3, 0}},
    {"leader to -1/3", makeLeader, false, -1.0 / 3, false, {}, {0, -1, 0}, {4, 3, 0}},
    {"leader on to (10,7)", makeLeader, true, 0, false, {10, 7, 0}, {0, 0, 0}, {10, 3, 0}},
    {"leader back to (5,-2)", makeLeader, true, 0, true, {5, -2, 0}, {0, -2, 0}, {4, 3, 0}},
};

// A target point need not lie on the carried-on curve. The linear spline taken back to (-3,1)
// starts at (-3,0), the nearest point of its line, and the half circle taken back to (1,3) starts
// at (1,1), straight below the target on its circle.
TEST(CurveExtend, SplinesPolylinesAndLeadersCarryTheirEndsOn) {
    for (const Extension& extension : kExtensions) {
        SCOPED_TRACE(extension.name);
        const auto curve = extension.make();
        // The arch shows both forms agreeing: at t = 1.5, x = 2 * 1.5 = 3 and y = 4 * 1.5 * (1 -
        // 1.5) = -3, and extending its end to the point (3,-3) must lead to the same place.
        const Vstl::ErrorStatus es = extension.byPoint
                                         ? curve->extend(extension.fromStart, extension.point)
                                         : curve->extend(extension.param);
        // A failed ASSERT leaves the whole test, so the rows after it are not run; the trace names
        // the row that stopped it.
        ASSERT_EQ(es, Vstl::eOk);
        PxGePoint3d start;
        PxGePoint3d end;
        ASSERT_EQ(curve->getStartPoint(start), Vstl::eOk);
        ASSERT_EQ(curve->getEndPoint(end), Vstl::eOk);
        EXPECT_TRUE(near3d(start, extension.start, 1e-9));
        EXPECT_TRUE(near3d(end, extension.end, 1e-9));
    }
}

TEST(CurveExtend, ASplineKeepsItsShapeAndParametersWhereItWas) {
    // Points of the original spans: the arch at t = 0.5 and the first span of the two-span
    // quadratic at u = 0.5 ((0,0) (1,1) (1.5,1) at s = 0.5).
    const struct {
        // Each row extends to the parameter "to", beyond one end, then evaluates at the parameter
        // "at", which lies in the original range. The last row uses the second span: halfway along
        // (1.5,1) (2,1) (3,0) is (0.375 + 1 + 0.75, 0.25 + 0.5) = (2.125, 0.75).
        std::unique_ptr<PxDbCurve> (*make)();
        double to;
        double at;
        PxGePoint3d point;
    } kept[] = {{makeArch, 1.5, 0.5, {1, 1, 0}},
                {makeArch, -0.5, 0.5, {1, 1, 0}},
                {makeTwoSpans, 3.0, 0.5, {0.875, 0.75, 0}},
                {makeTwoSpans, -1.0, 1.5, {2.125, 0.75, 0}}};
    for (const auto& expected : kept) {
        const auto curve = expected.make();
        ASSERT_EQ(curve->extend(expected.to), Vstl::eOk);
        PxGePoint3d point;
        ASSERT_EQ(curve->getPointAtParam(expected.at, point), Vstl::eOk);
        EXPECT_TRUE(near3d(point, expected.point, 1e-9));
        double start = 0;
        double end = 0;
        ASSERT_EQ(curve->getStartParam(start), Vstl::eOk);
        ASSERT_EQ(curve->getEndParam(end), Vstl::eOk);
        // The original ranges all start at 0, so a negative target must have become the start
        // parameter and any other target the end parameter. A curve with the right shape but
        // rescaled parameters would fail here.
        EXPECT_NEAR(expected.to < 0 ? start : end, expected.to, 1e-12);
    }
    // The arch's tangent at its old end is unchanged: (2, -4).
    const auto arch = makeArch();
    ASSERT_EQ(arch->extend(1.5), Vstl::eOk);
    PxGeVector3d tangent;
    // Parameter 1 was the end and is now inside the curve. The derivative (2, 4 - 8t) is compared
    // with its length, not just its direction, so a change of speed shows as well.
    ASSERT_EQ(arch->getFirstDeriv(1.0, tangent), Vstl::eOk);
    EXPECT_TRUE(near3d(tangent, PxGeVector3d(2, -4, 0), 1e-9));
}

TEST(CurveExtend, WhatCannotBeExtended) {
    // The periodic spline's maker captures this by reference, so it has to be declared before the
    // table and outlive the loop that calls the maker.
    const PxGeDoubleArray knots = valuesOf({0, 1, 2, 3, 4});
    const struct {
        const char* name;
        // A std::function rather than a plain pointer, because one of the makers is a lambda with
        // a capture.
        std::function<std::unique_ptr<PxDbCurve>()> make;
        std::function<Vstl::ErrorStatus(PxDbCurve&)> extend;
        Vstl::ErrorStatus status;
    } cases[] = {
        {"a parameter inside", makeArch, [](PxDbCurve& c) { return c.extend(0.5); },
         Vstl::eInvalidInput},
        {"a point behind the end", makeArch,
         [](PxDbCurve& c) { return c.extend(false, PxGePoint3d(1, 1, 0)); }, Vstl::eInvalidInput},
        {"a periodic spline",
         [&knots] {
             // Four control points with five knots describe one period. The target 9.0 lies
             // outside 0 to 4, so the status comes from the kind of curve and not from a parameter
             // inside its range.
             return std::make_unique<PxDbSpline>(
                 3, false, true, true, pointsOf({{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}),
                 knots, PxGeDoubleArray());
         },
         [](PxDbCurve& c) { return c.extend(9.0); }, Vstl::eNotApplicable},
        {"a closed 2d polyline",
         [] {
             // A closed polyline has no free end to move. Its three sides cover parameters 0 to 3,
             // so 4.0 is again outside the range.
             return std::make_unique<PxDb2dPolyline>(
                 PxDb::k2dSimplePoly, pointsOf({{0, 0, 0}, {4, 0, 0}, {4, 3, 0}}), 0.0, true);
         },
         [](PxDbCurve& c) { return c.extend(4.0); }, Vstl::eNotApplicable},
        {"a spline-fit 2d polyline",
         [] {
             return std::make_unique<PxDb2dPolyline>(
                 PxDb::k2dCubicSplinePoly, pointsOf({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}, {3, 1, 0}}));
         },
         [](PxDbCurve& c) { return c.extend(9.0); }, Vstl::eNotApplicable},
        {"a leader inside its segments", makeLeader,
         [](PxDbCurve& c) { return c.extend(false, PxGePoint3d(2, 3, 0)); }, Vstl::eInvalidInput},
        {"a leader of one point",
         [] {
             // With a single vertex there is no segment to give a direction to carry on in.
             auto leader = std::make_unique<PxDbLeader>();
             leader->appendVertex(PxGePoint3d(1, 1, 0));
             return leader;
         },
         [](PxDbCurve& c) { return c.extend(2.0); }, Vstl::eNotApplicable},
    };
    for (const auto& what : cases) {
        SCOPED_TRACE(what.name);
        const auto curve = what.make();
        EXPECT_EQ(what.extend(*curve), what.status);
    }
}

TEST(CurveExtend, TheVerticesOfA2dPolylineInADrawingMove) {
    PxDbDatabase database(true, true);
    PxDbBlockTableRecord* space = nullptr;
    ASSERT_EQ(pxdbOpenObject(space, database.modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
    // The cast holds because make2dPolyline builds exactly this class. The raw pointer is released
    // from its unique_ptr because the database takes the polyline over when it is appended.
    auto* polyline = static_cast<PxDb2dPolyline*>(make2dPolyline().release());
    PxDbObjectId id;
    ASSERT_EQ(space->appendPxDbEntity(id, polyline), Vstl::eOk);
    space->close();
    // The polyline is still open from being appended, so it can be changed before close. Parameter
    // -1 is one full length of the first side, 4 units, before the start: (-4,0).
    ASSERT_EQ(polyline->extend(-1.0), Vstl::eOk);
    polyline->close();
    // Reopening by id reads what the database now holds. After close the old pointer must not be
    // used until this call sets it again.
    ASSERT_EQ(pxdbOpenObject(polyline, id, PxDb::kForRead), Vstl::eOk);
    PxDbObjectIterator* vertices = polyline->vertexIterator();
    std::vector<PxGePoint3d> positions;
    for (; !vertices->done(); vertices->step()) {
        PxDb2dVertex* vertex = nullptr;
        // Each vertex is a database object of its own, so it is opened and closed separately from
        // the polyline.
        ASSERT_EQ(pxdbOpenObject(vertex, vertices->objectId(), PxDb::kForRead), Vstl::eOk);
        positions.push_back(vertex->position());
        vertex->close();
    }
    // The caller owns the iterator that vertexIterator returns.
    delete vertices;
    polyline->close();
    // Checked before the indexing below. Three vertices also show that the first one was moved
    // rather than a new one put in front of it.
    ASSERT_EQ(positions.size(), 3u);
    EXPECT_TRUE(near3d(positions[0], PxGePoint3d(-4, 0, 0)));
    EXPECT_TRUE(near3d(positions[1], PxGePoint3d(4, 0, 0)));
    EXPECT_TRUE(near3d(positions[2], PxGePoint3d(4, 3, 0)));
}

TEST(CurveExtend, ASplinedLeaderMovesItsEndVertexAlongItsCurve) {
    PxDbLeader leader;
    for (const PxGePoint3d& p : {PxGePoint3d(0, 0, 0), PxGePoint3d(1, 1, 0), PxGePoint3d(2, 0, 0)})
        leader.appendVertex(p);
    leader.setToSplineLeader();
    PxGeVector3d tangent;
    double end = 0;
    ASSERT_EQ(leader.getEndParam(end), Vstl::eOk);
    ASSERT_EQ(leader.getFirstDeriv(end, tangent), Vstl::eOk);
    // The target is half a unit beyond the last vertex along the end tangent. It is a point near
    // the carried-on curve, not necessarily on it, hence the loose bounds at the end of the test.
    const PxGePoint3d target = PxGePoint3d(2, 0, 0) + tangent.normal() * 0.5;
    ASSERT_EQ(leader.extend(false, target), Vstl::eOk);
    // The last vertex itself moves: the count stays at 3 and the first two keep their places.
    EXPECT_EQ(leader.numVertices(), 3);
    EXPECT_TRUE(near3d(leader.vertexAt(0), PxGePoint3d(0, 0, 0)));
    EXPECT_TRUE(near3d(leader.vertexAt(1), PxGePoint3d(1, 1, 0)));
    // The curve carried on bends away from its tangent only a little over half a unit.
    EXPECT_GT((leader.lastVertex() - PxGePoint3d(2, 0, 0)).dotProduct(tangent.normal()), 0.4);
    // Together with the check above, this limits the sideways drift as well as the distance moved
    // forward.
    EXPECT_LT(leader.lastVertex().distanceTo(target), 0.1);
}

} // namespace
