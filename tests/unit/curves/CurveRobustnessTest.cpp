// Curve entities far from the origin, with tiny or repeated features, and under transforms
// that are not similarities: each case once gave a wrong answer reported as success.
#include "CurveFixtures.h"

#include "PxDbPolyline.h"
#include "PxGeMatrix3d.h"
#include "PxGePlane.h"

#include <chrono>

namespace {

PxGePoint3dArray pointArray(std::initializer_list<PxGePoint3d> points) {
    PxGePoint3dArray array;
    for (const PxGePoint3d& p : points)
        array.append(p);
    return array;
}

std::unique_ptr<PxDb3dPolyline> polyline3d(std::initializer_list<PxGePoint3d> points,
                                           bool closed = false) {
    return std::make_unique<PxDb3dPolyline>(PxDb::k3dSimplePoly, pointArray(points), closed);
}

// Each point goes in at index numVerts(), so the vertices keep the order of the list. Tests set
// bulges, normal and elevation afterwards; a bulge index names the vertex its segment starts from.
std::unique_ptr<PxDbPolyline> lwPolyline(std::initializer_list<PxGePoint2d> points,
                                         bool closed = false) {
    auto polyline = std::make_unique<PxDbPolyline>();
    for (const PxGePoint2d& p : points)
        polyline->addVertexAt(polyline->numVerts(), p);
    polyline->setClosed(closed);
    return polyline;
}

// The value starts at -1, which no case expects as an end parameter, so a failed call that leaves
// it alone also fails the caller's comparison. The check is an EXPECT because gtest's ASSERT
// macros only work in functions that return void.
double endParam(const PxDbCurve& curve) {
    double param = -1.0;
    EXPECT_EQ(curve.getEndParam(param), Vstl::eOk);
    return param;
}

double startParam(const PxDbCurve& curve) {
    double param = -1.0;
    EXPECT_EQ(curve.getStartParam(param), Vstl::eOk);
    return param;
}

// The length is the distance at the end parameter, so a wrong getEndParam shows up here as a wrong
// length too.
double lengthOf(const PxDbCurve& curve) {
    double dist = -1.0;
    EXPECT_EQ(curve.getDistAtParam(endParam(curve), dist), Vstl::eOk);
    return dist;
}

PxGePoint3d pointAt(const PxDbCurve& curve, double param) {
    PxGePoint3d point;
    EXPECT_EQ(curve.getPointAtParam(param, point), Vstl::eOk);
    return point;
}

// x' = x + z.
PxGeMatrix3d shearXByZ() {
    PxGeMatrix3d m;
    // Row 0, column 2 feeds z into x: (2, 2, 3) goes to (5, 2, 3), while points with z = 0 stay
    // where they are.
    m.entry[0][2] = 1.0;
    return m;
}

// A bound far above what the work takes, so that only a search that no longer ends in time
// (as these did, for a minute and more) fails; bench/ measures how long the work takes.
constexpr double kHangSeconds = 5.0;

// Uses the steady clock, so a change of the system time cannot bend the result. An ASSERT that
// fails inside the work leaves only the lambda, and the calling test goes on to its next check.
double seconds(const std::function<void()>& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Near 2e6 neighbouring doubles are about 2.3e-10 apart, so the end of one segment, once computed,
// need not equal the start of the next bit for bit. Both polylines have three vertices and so two
// segments; an end parameter below 2 would mean that a segment was lost.
TEST(CurveRobustness, PolylineVerticesChainAtSurveyCoordinates) {
    const auto polyline = polyline3d(
        {{-724111.1, -1090643.7, 0}, {-177660.4, 1912891.6, 0}, {-944516.6, -767948.9, 0}});
    EXPECT_DOUBLE_EQ(endParam(*polyline), 2.0);
    EXPECT_TRUE(near3d(pointAt(*polyline, 2.0), {-944516.6, -767948.9, 0}, 1e-6));
    const auto far =
        polyline3d({{1e7, 1e7, 3}, {1e7 + 1234.5, 1e7 - 77.25, 3}, {1e7, 1e7 + 99, 3}});
    EXPECT_TRUE(far->isPlanar());
    EXPECT_DOUBLE_EQ(endParam(*far), 2.0);
}

// The point asked for is the line's own end point. Its coordinates are large and not aligned with
// an axis, so rounding puts it slightly off the computed line, and it must still be accepted. The
// tolerance grows with the end parameter.
TEST(CurveRobustness, EndPointLiesOnALongSlantedLine) {
    const PxDbLine line(PxGePoint3d(0, 0, 0), PxGePoint3d(1.7e6, -1e5, -1.2e6));
    double param = -1.0;
    ASSERT_EQ(line.getParamAtPoint(PxGePoint3d(1.7e6, -1e5, -1.2e6), param), Vstl::eOk);
    double end = -1.0;
    ASSERT_EQ(line.getEndParam(end), Vstl::eOk);
    EXPECT_NEAR(param, end, 1e-9 * end);
}

// A bulge is the tangent of a quarter of the arc's angle. On a chord of 1000, a bulge of 1e-12
// means a radius of 2.5e14 and a rise of 5e-10, so the arc cannot be told from a line by its
// shape. Even 1e-6 lengthens the segment by only about 7e-10, which is why 3000 holds for every
// bulge listed.
TEST(CurveRobustness, TinyBulgesKeepEverySegment) {
    for (double bulge : {1e-12, 1e-10, 1e-9, 1e-8, 1e-7, 1e-6}) {
        SCOPED_TRACE(bulge);
        // Four vertices without closing give segments 0, 1 and 2, so the bulge visits the first,
        // the middle and the last one. If the bulged segment were dropped, the end parameter would
        // be 2.
        for (unsigned int bulged = 0; bulged < 3; ++bulged) {
            auto polyline = lwPolyline({{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}});
            polyline->setBulgeAt(bulged, bulge);
            EXPECT_DOUBLE_EQ(endParam(*polyline), 3.0);
            EXPECT_NEAR(lengthOf(*polyline), 3000.0, 1e-6);
            EXPECT_TRUE(near3d(pointAt(*polyline, 3.0), {0, 1000, 0}, 1e-6));
        }
    }
}

// Three straight polylines go through the same shear: a 3D one with free vertices, a planar one
// whose plane maps to itself, and a planar one whose plane changes. Vertex i sits at parameter i,
// so each can be compared with the shear of its old position.
TEST(CurveRobustness, ShearsMoveEveryVertexOfStraightPolylines) {
    const PxGeMatrix3d shear = shearXByZ();
    const std::vector<PxGePoint3d> points = {{0, 0, 0}, {1, 0, 1},  {2, 1, 1}, {2, 2, 3},
                                             {0, 3, 2}, {-1, 1, 5}, {-2, 0, 0}};
    auto polyline = std::make_unique<PxDb3dPolyline>();
    for (const PxGePoint3d& p : points)
        polyline->appendVertex(new PxDb3dPolylineVertex(p));
    ASSERT_EQ(polyline->transformBy(shear), Vstl::eOk);
    ASSERT_DOUBLE_EQ(endParam(*polyline), 6.0);
    for (size_t i = 0; i < points.size(); ++i)
        EXPECT_TRUE(near3d(pointAt(*polyline, static_cast<double>(i)), shear * points[i]));

    // A square standing in the XZ plane: the shear keeps it in that plane.
    auto standing = lwPolyline({{0, 0}, {2, 0}, {2, 3}, {0, 3}}, true);
    // The shear never changes y, so it carries the plane y = 0 to itself, and the normal must come
    // back unchanged. Within the plane a point at z = 3 moves 3 along x, so the corners no longer
    // form right angles.
    standing->setNormal(PxGeVector3d(0, -1, 0));
    // The positions are read after the normal is set, so the comparison does not depend on which
    // axes the polyline uses inside its plane.
    std::vector<PxGePoint3d> before;
    for (unsigned int i = 0; i < 4; ++i)
        before.push_back(pointAt(*standing, i));
    ASSERT_EQ(standing->transformBy(shear), Vstl::eOk);
    for (unsigned int i = 0; i < 4; ++i)
        EXPECT_TRUE(near3d(pointAt(*standing, i), shear * before[i]));
    EXPECT_TRUE(near3d(standing->normal(), PxGeVector3d(0, -1, 0)));

    // A lightweight polyline tilted out of XY: its points go where the shear takes them.
    auto tilted = lwPolyline({{0, 0}, {4, 0}, {4, 1}});
    // The plane through the origin with this normal is x + z = 0, and the shear turns it into x =
    // 0. Moving the vertices within the old plane is therefore not enough: the plane itself has to
    // change.
    tilted->setNormal(PxGeVector3d(1, 0, 1));
    std::vector<PxGePoint3d> tiltedBefore;
    for (unsigned int i = 0; i < 3; ++i)
        tiltedBefore.push_back(pointAt(*tilted, i));
    ASSERT_EQ(tilted->transformBy(shear), Vstl::eOk);
    for (unsigned int i = 0; i < 3; ++i)
        EXPECT_TRUE(near3d(pointAt(*tilted, i), shear * tiltedBefore[i]));
}

// A bulged segment is part of a circle. Stretching or shearing it within its plane makes it part
// of an ellipse, which a bulge cannot describe, so transformBy has to return an error instead of
// an approximate polyline.
TEST(CurveRobustness, ShearsAndNonUniformScalesOfArcsAreRefused) {
    PxGeMatrix3d stretch;
    stretch.entry[0][0] = 2.0;
    auto bulged = lwPolyline({{0, 0}, {2, 0}, {2, 2}});
    bulged->setBulgeAt(0, 0.5);
    auto bulgedCopy = lwPolyline({{0, 0}, {2, 0}, {2, 2}});
    bulgedCopy->setBulgeAt(0, 0.5);
    // Taken before the refused call to show that nothing was half applied: with the stretch in
    // effect, the last vertex (2, 2) would have moved to (4, 2).
    const PxGePoint3d end = pointAt(*bulged, 2.0);
    EXPECT_NE(bulged->transformBy(stretch), Vstl::eOk);
    EXPECT_TRUE(near3d(pointAt(*bulged, 2.0), end));
    // A shear along the normal leaves the plane's points where they are except in z.
    auto flat = lwPolyline({{0, 0}, {2, 0}, {2, 2}});
    flat->setBulgeAt(1, 0.25);
    flat->setNormal(PxGeVector3d(0, -1, 0));
    // With this normal the shear works inside the polyline's plane. The plane survives, as it does
    // for the standing square of the straight case, but the arc on segment 1 would not stay
    // circular.
    EXPECT_NE(flat->transformBy(shearXByZ()), Vstl::eOk);
}

// The expected points are (4, 0) and (4, 3) scaled by 3 in x and 0.5 in y: (12, 0) and (12, 1.5).
// Straight segments stay straight under such a scale, so there is no reason to refuse it.
TEST(CurveRobustness, NonUniformScaleOfAStraight2dPolylineIsExact) {
    PxGeMatrix3d stretch;
    stretch.entry[0][0] = 3.0;
    stretch.entry[1][1] = 0.5;
    const auto polyline = make2dPolyline();
    PxDbEntity* copy = nullptr;
    ASSERT_EQ(polyline->getTransformedCopy(stretch, copy), Vstl::eOk);
    // The copy belongs to the caller. It is put under a unique_ptr before the ASSERTs that follow,
    // which return early on failure; curve only looks into it. The test asks that the copy be a
    // curve, not that it have the class of the source.
    std::unique_ptr<PxDbEntity> owned(copy);
    const auto* curve = PxDbCurve::cast(copy);
    ASSERT_NE(curve, nullptr);
    ASSERT_DOUBLE_EQ(endParam(*curve), 2.0);
    EXPECT_TRUE(near3d(pointAt(*curve, 1.0), {12, 0, 0}));
    EXPECT_TRUE(near3d(pointAt(*curve, 2.0), {12, 1.5, 0}));
}

TEST(CurveRobustness, FullArcsMoveLikeAnyArc) {
    const PxGeMatrix3d move = PxGeMatrix3d::translation(PxGeVector3d(5, -2, 1));
    // Three spellings of a full turn: 0 to 2 pi, 0 to 0, and 1 to 1. Equal angles must be taken as
    // a whole circle, not as an arc of no length.
    for (double end : {2 * kPi, 0.0, 1.0}) {
        SCOPED_TRACE(end);
        const double start = end == 1.0 ? 1.0 : 0.0;
        PxDbArc arc(PxGePoint3d(1, 1, 0), 2.0, start, end);
        ASSERT_EQ(arc.transformBy(move), Vstl::eOk);
        EXPECT_TRUE(near3d(arc.center(), {6, -1, 1}));
        // The sweep gets 2 pi added when the end angle does not exceed the start. Thus 1 to 1
        // gives 0 + 2 pi and 0 to 2 pi gives 2 pi as it is; either form may come back from the
        // transform.
        EXPECT_NEAR(arc.endAngle() - arc.startAngle() +
                        (arc.endAngle() <= arc.startAngle() ? 2 * kPi : 0),
                    2 * kPi, 1e-12);
    }
}

TEST(CurveRobustness, RepeatedVerticesKeepOneParameterPerVertex) {
    // One curve with the end parameter it must report and one position to probe.
    struct Case {
        std::string name;
        // Returns the base class, so the same table can hold lightweight and 3D polylines.
        std::function<std::unique_ptr<PxDbCurve>()> make;
        // The number of segments, with repeats counted: three vertices give 2 when open and 3 when
        // closed.
        double end;
        double param;
        PxGePoint3d point; // at param
        bool closed = false;
    };
    const std::vector<Case> cases = {
        {"repeat at the end",
         [] {
             // The second segment has no length but still owns the parameters from 1 to 2.
             return lwPolyline({{0, 0}, {1, 0}, {1, 0}});
         },
         2,
         1,
         {1, 0, 0}},
        {"repeat at the start",
         [] {
             // Were the empty first segment skipped, the end would be 1 and (1, 0, 0) would answer
             // to parameter 1 instead of 2.
             return lwPolyline({{0, 0}, {0, 0}, {1, 0}});
         },
         2,
         2,
         {1, 0, 0}},
        {"3d repeat inside",
         [] {
             return polyline3d({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
         },
         3,
         2,
         {1, 0, 0}},
        {"3d repeat inside, last vertex",
         [] {
             return polyline3d({{0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {1, 1, 0}});
         },
         3,
         3,
         {1, 1, 0}},
        {"closed pair",
         [] {
             // Out to (3, 0, 0) at parameter 1 and back to the first vertex at parameter 2.
             return polyline3d({{0, 0, 0}, {3, 0, 0}}, true);
         },
         2,
         1,
         {3, 0, 0},
         true},
        // Segments of no length keep their parameters even when every vertex is one point.
        {"all at one point",
         [] {
             return lwPolyline({{2, 3}, {2, 3}, {2, 3}});
         },
         2,
         1,
         {2, 3, 0}},
        {"3d all at one point",
         [] {
             return polyline3d({{2, 3, 4}, {2, 3, 4}, {2, 3, 4}, {2, 3, 4}});
         },
         3,
         2,
         {2, 3, 4}},
        {"closed, all at one point",
         [] {
             return lwPolyline({{2, 3}, {2, 3}, {2, 3}}, true);
         },
         3,
         3,
         {2, 3, 0},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto curve = c.make();
        EXPECT_DOUBLE_EQ(startParam(*curve), 0.0);
        EXPECT_DOUBLE_EQ(endParam(*curve), c.end);
        EXPECT_TRUE(near3d(pointAt(*curve, c.param), c.point));
        PxGePoint3d start;
        PxGePoint3d end;
        ASSERT_EQ(curve->getStartPoint(start), Vstl::eOk);
        ASSERT_EQ(curve->getEndPoint(end), Vstl::eOk);
        // Coinciding ends do not make a curve closed: the open cases at one point start and end in
        // the same place, yet they must report false.
        EXPECT_EQ(curve->isClosed(), c.closed);
        if (curve->isClosed()) {
            EXPECT_TRUE(near3d(start, end));
        }
    }
}

TEST(CurveRobustness, AreaOfABulgedSquareIsQuickAnywhere) {
    // The same shape is moved out along x. Neither the area nor the time allowed may depend on
    // where it lies.
    for (double x : {1000.0, 17360.0, 1e6}) {
        SCOPED_TRACE(x);
        auto square = lwPolyline({{x, 0}, {x + 10, 0}, {x + 10, 10}, {x, 10}}, true);
        square->setBulgeAt(1, 0.5);
        double area = 0.0;
        const double took = seconds([&] { ASSERT_EQ(square->getArea(area), Vstl::eOk); });
        // The square gives 100. The bulge of 0.5 on a side of 10 adds a circular segment outside
        // it: radius 6.25, angle 4 atan(0.5) = 1.85459, area 6.25² / 2 * (1.85459 - 0.96) =
        // 17.47247.
        EXPECT_NEAR(area, 117.472469453, 1e-6);
        EXPECT_LT(took, kHangSeconds);
    }
}

TEST(CurveRobustness, TiltedPolylineFarOutIsPlanar) {
    auto polyline = lwPolyline({{1e6, 2e6}, {1e6 + 30, 2e6}, {1e6 + 30, 2e6 + 40}}, true);
    polyline->setNormal(PxGeVector3d(0.3, -0.2, 1.0));
    // Elevation shifts the plane along its normal and leaves the area alone, so the right triangle
    // with legs 30 and 40 must still measure 600.
    polyline->setElevation(123.25);
    EXPECT_TRUE(polyline->isPlanar());
    double area = 0.0;
    ASSERT_EQ(polyline->getArea(area), Vstl::eOk);
    EXPECT_NEAR(area, 600.0, 1e-6);
}

TEST(CurveRobustness, SplitPiecesOfASloped3dPolylineStaySloped) {
    const auto polyline = polyline3d({{0, 0, 0}, {10, 0, 10}});
    PxGeDoubleArray params;
    params.append(0.5);
    PxDbVoidPtrArray pieces;
    ASSERT_EQ(polyline->getSplitCurves(params, pieces), Vstl::eOk);
    // Has to be checked before the two entries are read by index.
    ASSERT_EQ(pieces.length(), 2);
    // The array holds bare void pointers and the caller owns the curves behind them, so both are
    // wrapped at once, before an ASSERT can return. Parameter 0.5 is halfway along the only
    // segment: (5, 0, 5), with z kept.
    std::unique_ptr<PxDbCurve> first(static_cast<PxDbCurve*>(pieces[0]));
    std::unique_ptr<PxDbCurve> second(static_cast<PxDbCurve*>(pieces[1]));
    PxGePoint3d p;
    ASSERT_EQ(first->getStartPoint(p), Vstl::eOk);
    EXPECT_TRUE(near3d(p, {0, 0, 0}));
    ASSERT_EQ(first->getEndPoint(p), Vstl::eOk);
    EXPECT_TRUE(near3d(p, {5, 0, 5}));
    ASSERT_EQ(second->getStartPoint(p), Vstl::eOk);
    EXPECT_TRUE(near3d(p, {5, 0, 5}));
    ASSERT_EQ(second->getEndPoint(p), Vstl::eOk);
    EXPECT_TRUE(near3d(p, {10, 0, 10}));
}

// A closed periodic cubic through a square's corners.
std::unique_ptr<PxDbSpline> periodicSpline(const PxGeVector3d& offset) {
    // The offset is added to every control point, so splines made with different offsets have the
    // same shape and should have the same length.
    PxGePoint3dArray control;
    for (const PxGePoint3d& p :
         {PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(4, 4, 0), PxGePoint3d(0, 4, 0)})
        control.append(p + offset);
    // Five knots bound four unit spans, as many as there are control points. Start and end are not
    // repeated, as they would be for a clamped spline.
    PxGeDoubleArray knots;
    for (double k : {0.0, 1.0, 2.0, 3.0, 4.0})
        knots.append(k);
    return std::make_unique<PxDbSpline>(3, false, true, true, control, knots, PxGeDoubleArray());
}

// Two cuts in a curve without a real beginning give two pieces, not the three an open curve would
// give. The first runs from 0.25 to 0.75 of the parameter range, the second from 0.75 across the
// seam to 0.25.
TEST(CurveRobustness, PeriodicSplinesSplitLikeCircles) {
    const auto spline = periodicSpline(PxGeVector3d());
    ASSERT_TRUE(spline->isPeriodic());
    const double start = startParam(*spline);
    const double end = endParam(*spline);
    PxGeDoubleArray params;
    params.append(start + 0.25 * (end - start));
    params.append(start + 0.75 * (end - start));
    PxDbVoidPtrArray pieces;
    ASSERT_EQ(spline->getSplitCurves(params, pieces), Vstl::eOk);
    ASSERT_EQ(pieces.length(), 2);
    double total = 0.0;
    for (int i = 0; i < pieces.length(); ++i) {
        std::unique_ptr<PxDbCurve> piece(static_cast<PxDbCurve*>(pieces[i]));
        PxGePoint3d from;
        PxGePoint3d to;
        ASSERT_EQ(piece->getStartPoint(from), Vstl::eOk);
        ASSERT_EQ(piece->getEndPoint(to), Vstl::eOk);
        EXPECT_TRUE(near3d(from, pointAt(*spline, params[i])));
        // The modulo leads the last piece back to the first cut: piece 0 ends at params[1] and
        // piece 1 at params[0].
        EXPECT_TRUE(near3d(to, pointAt(*spline, params[(i + 1) % 2])));
        total += lengthOf(*piece);
    }
    // The lengths must add up to the whole, which catches a piece that has the right ends but took
    // the wrong way round.
    EXPECT_NEAR(total, lengthOf(*spline), 1e-8);
}

TEST(CurveRobustness, SplineLengthsAreQuickAndAlikeAnywhere) {
    const double near = lengthOf(*periodicSpline(PxGeVector3d()));
    const auto far = periodicSpline(PxGeVector3d(1.6e6, -1.6e6, 0));
    double farLength = 0.0;
    double param = 0.0;
    const double took = seconds([&] {
        farLength = lengthOf(*far);
        // Finding a parameter from a distance is inside the timed work as well; the result is then
        // turned back into a distance, which must give 0.3 of the length again.
        ASSERT_EQ(far->getParamAtDist(0.3 * farLength, param), Vstl::eOk);
    });
    EXPECT_NEAR(farLength, near, 1e-7 * near);
    double dist = 0.0;
    ASSERT_EQ(far->getDistAtParam(param, dist), Vstl::eOk);
    EXPECT_NEAR(dist, 0.3 * farLength, 1e-7 * near);
    EXPECT_LT(took, kHangSeconds);
}

// The tolerances are relative in effect, since an ordinary absolute one would be larger than these
// radii and accept anything. The distance from point to centre gets a wider 1e-15, because
// coordinates near 3 are themselves rounded in steps of about 4e-16.
TEST(CurveRobustness, TinyCirclesRotateAndScale) {
    PxDbCircle rotated(PxGePoint3d(1, 2, 3), PxGeVector3d::kZAxis, 3e-6);
    ASSERT_EQ(rotated.transformBy(PxGeMatrix3d::rotation(0.3, PxGeVector3d::kXAxis)), Vstl::eOk);
    EXPECT_NEAR(rotated.normal().length(), 1.0, 1e-12);
    EXPECT_NEAR(rotated.radius(), 3e-6, 1e-18);
    EXPECT_NEAR(pointAt(rotated, 0.0).distanceTo(rotated.center()), 3e-6, 1e-15);

    PxDbCircle scaled(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, 1e-6);
    ASSERT_EQ(scaled.transformBy(PxGeMatrix3d::scaling(1e-3)), Vstl::eOk);
    EXPECT_NEAR(scaled.radius(), 1e-9, 1e-21);
}

// With a radius ratio of 1e-6 the speed along the ellipse is almost |sin t|, and it falls to 1e-6
// at t = pi, where the curve turns back. The range crosses that sharp dip, which a numerical
// integration can easily step over. The two sides give about 1.000796 + 0.964021 = 1.964817.
TEST(CurveRobustness, FlatEllipseLength) {
    const PxDbEllipse ellipse(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, PxGeVector3d(1, 0, 0),
                              1e-6);
    double from = 0.0;
    double to = 0.0;
    ASSERT_EQ(ellipse.getDistAtParam(1.57, from), Vstl::eOk);
    ASSERT_EQ(ellipse.getDistAtParam(4.676401947431989, to), Vstl::eOk);
    EXPECT_NEAR(to - from, 1.964817060870151, 1e-10);
}

} // namespace
