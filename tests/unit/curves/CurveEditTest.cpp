/*
 * Checks the editing operations of the curve classes: splitting, extending, offsetting,
 * converting, projecting, transforming, grips, object snaps and extents. The curves are built in
 * memory, by the shared makers or on the spot, and no database is involved. Operations that
 * produce new curves hand them to the caller, so the tests put the results under smart pointers
 * before measuring them. Expected values are worked out by hand from small shapes, and refusals
 * are checked by their exact status.
 */
#include "CurveFixtures.h"

#include "PxGeMatrix3d.h"
#include "PxGePlane.h"

#include <algorithm>

namespace {

// Takes ownership of the entities in the array.
std::vector<std::unique_ptr<PxDbCurve>> owned(PxDbVoidPtrArray& array) {
    std::vector<std::unique_ptr<PxDbCurve>> result;
    for (int i = 0; i < array.length(); ++i)
        result.emplace_back(static_cast<PxDbCurve*>(array[i]));
    // Emptying the array leaves each curve with one owner and lets the same array be passed to the
    // next call.
    array.removeAll();
    return result;
}

// The length is the distance along the curve at its end parameter. The curve needs an end, so this
// does not suit a ray.
double lengthOf(const PxDbCurve& curve) {
    double end = 0;
    double dist = 0;
    EXPECT_EQ(curve.getEndParam(end), Vstl::eOk);
    EXPECT_EQ(curve.getDistAtParam(end, dist), Vstl::eOk);
    return dist;
}

TEST(CurveEdit, SplitByParametersAndPoints) {
    const auto line = makeLine();
    PxGeDoubleArray params;
    // The parameters are given out of order on purpose. On this line of length 5 a parameter is a
    // distance, so cuts at 1 and 3 leave 1, 2 and 2, in order along the line.
    params.append(3.0);
    params.append(1.0);
    PxDbVoidPtrArray pieces;
    ASSERT_EQ(line->getSplitCurves(params, pieces), Vstl::eOk);
    auto lines = owned(pieces);
    ASSERT_EQ(lines.size(), 3u);
    const double lengths[] = {1, 2, 2};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_TRUE(PxDbLine::cast(lines[i].get()) != nullptr);
        EXPECT_NEAR(lengthOf(*lines[i]), lengths[i], 1e-9);
    }

    // A circle cut at two places gives two arcs that make up its length.
    const auto circle = makeCircle();
    params.removeAll();
    params.append(0.5);
    params.append(2.0);
    ASSERT_EQ(circle->getSplitCurves(params, pieces), Vstl::eOk);
    auto arcs = owned(pieces);
    ASSERT_EQ(arcs.size(), 2u);
    EXPECT_TRUE(PxDbArc::cast(arcs[0].get()) != nullptr);
    // With radius 2, the arc from 0.5 to 2.0 is 2 * 1.5 = 3 long. The second arc runs from 2.0 on
    // through the circle's start to 0.5 and takes the rest.
    EXPECT_NEAR(lengthOf(*arcs[0]), 2 * 1.5, 1e-9);
    EXPECT_NEAR(lengthOf(*arcs[1]), 2 * (2 * kPi - 1.5), 1e-9);

    // The square cut at the middle of its second side, by a point.
    const auto square = makeSquare();
    PxGePoint3dArray points;
    // The sides are 2 long, so the point lies 2 + 1 = 3 from the start and 5 remain of the
    // perimeter of 8. One cut gives two pieces here because the polyline's start also counts as an
    // end.
    points.append(PxGePoint3d(2, 1, 0));
    ASSERT_EQ(square->getSplitCurves(points, pieces), Vstl::eOk);
    auto halves = owned(pieces);
    ASSERT_EQ(halves.size(), 2u);
    EXPECT_TRUE(PxDbPolyline::cast(halves[0].get()) != nullptr);
    EXPECT_NEAR(lengthOf(*halves[0]), 3, 1e-9);
    EXPECT_NEAR(lengthOf(*halves[1]), 5, 1e-9);

    // No parameter inside the curve: the whole curve; one outside it: refused.
    params.removeAll();
    ASSERT_EQ(line->getSplitCurves(params, pieces), Vstl::eOk);
    EXPECT_EQ(owned(pieces).size(), 1u);
    // The line ends at parameter 5, so 9 lies beyond it.
    params.append(9.0);
    EXPECT_EQ(line->getSplitCurves(params, pieces), Vstl::eInvalidInput);
    points.removeAll();
    points.append(PxGePoint3d(7, 7, 7));
    EXPECT_EQ(square->getSplitCurves(points, pieces), Vstl::eInvalidInput);
    // A refused call must leave nothing in the array, or the caller would have curves to delete
    // after an error.
    EXPECT_TRUE(pieces.isEmpty());
}

TEST(CurveEdit, ExtendToParameterAndPoint) {
    PxDbLine line(PxGePoint3d(0, 0, 0), PxGePoint3d(3, 4, 0));
    // The direction is (0.6, 0.8), so parameter 7 is the point (4.2, 5.6).
    ASSERT_EQ(line.extend(7.0), Vstl::eOk);
    EXPECT_TRUE(near3d(line.endPoint(), PxGePoint3d(4.2, 5.6, 0)));
    // The flag picks the end to move: true for the start, false for the end.
    ASSERT_EQ(line.extend(true, PxGePoint3d(-3, -4, 0)), Vstl::eOk);
    EXPECT_TRUE(near3d(line.startPoint(), PxGePoint3d(-3, -4, 0)));
    // A point inside the line is no extension.
    EXPECT_EQ(line.extend(false, PxGePoint3d(0, 0, 0)), Vstl::eInvalidInput);

    PxDbArc arc(PxGePoint3d(0, 0, 0), 1.0, 0.0, kPi / 2);
    ASSERT_EQ(arc.extend(kPi), Vstl::eOk);
    EXPECT_NEAR(arc.endAngle(), kPi, 1e-12);
    // The point need not lie on the arc: its direction from the centre, 1.5 pi, sets the new
    // start. The arc then runs from 1.5 pi through 0 to pi, a sweep of 0.5 pi + pi.
    ASSERT_EQ(arc.extend(true, PxGePoint3d(0, -5, 0)), Vstl::eOk);
    EXPECT_NEAR(arc.startAngle(), 1.5 * kPi, 1e-9);
    EXPECT_NEAR(arc.totalAngle(), 1.5 * kPi, 1e-9);

    // A closed curve has no end to move, which is a different refusal from a bad parameter.
    EXPECT_EQ(makeCircle()->extend(9.0), Vstl::eNotApplicable);

    // The open polyline (0,0) (2,0) (2,2): its last side goes on to (2,3).
    PxDbPolyline polyline;
    polyline.addVertexAt(0, PxGePoint2d(0, 0));
    polyline.addVertexAt(1, PxGePoint2d(2, 0));
    polyline.addVertexAt(2, PxGePoint2d(2, 2));
    // The last side spans parameters 1 to 2 and is 2 long, so another half parameter adds 1 unit.
    ASSERT_EQ(polyline.extend(2.5), Vstl::eOk);
    PxGePoint3d end;
    ASSERT_EQ(polyline.getEndPoint(end), Vstl::eOk);
    EXPECT_TRUE(near3d(end, PxGePoint3d(2, 3, 0)));
    ASSERT_EQ(polyline.extend(true, PxGePoint3d(-1, 0, 0)), Vstl::eOk);
    PxGePoint3d start;
    ASSERT_EQ(polyline.getStartPoint(start), Vstl::eOk);
    EXPECT_TRUE(near3d(start, PxGePoint3d(-1, 0, 0)));
}

TEST(CurveEdit, OffsetCurves) {
    PxDbVoidPtrArray offsets;
    // A positive distance makes the circle larger, here from radius 2 to 3, about the same centre.
    ASSERT_EQ(makeCircle()->getOffsetCurves(1.0, offsets), Vstl::eOk);
    auto circles = owned(offsets);
    ASSERT_EQ(circles.size(), 1u);
    const auto* bigger = PxDbCircle::cast(circles[0].get());
    ASSERT_TRUE(bigger != nullptr);
    EXPECT_NEAR(bigger->radius(), 3.0, 1e-12);
    EXPECT_TRUE(near3d(bigger->center(), PxGePoint3d(1, 1, 0)));

    // To the right of (0,0)->(3,4) seen from +Z is (0.8,-0.6).
    ASSERT_EQ(makeLine()->getOffsetCurves(1.0, offsets), Vstl::eOk);
    auto lines = owned(offsets);
    ASSERT_EQ(lines.size(), 1u);
    const auto* moved = PxDbLine::cast(lines[0].get());
    ASSERT_TRUE(moved != nullptr);
    EXPECT_TRUE(near3d(moved->startPoint(), PxGePoint3d(0.8, -0.6, 0)));
    EXPECT_TRUE(near3d(moved->endPoint(), PxGePoint3d(3.8, 3.4, 0)));

    // The counter-clockwise square moved half a unit inwards (to its left) is the square
    // from (0.5,0.5) to (1.5,1.5).
    ASSERT_EQ(makeSquare()->getOffsetCurves(-0.5, offsets), Vstl::eOk);
    auto squares = owned(offsets);
    ASSERT_EQ(squares.size(), 1u);
    double area = 0;
    ASSERT_EQ(squares[0]->getArea(area), Vstl::eOk);
    EXPECT_NEAR(area, 1.0, 1e-9);
    PxGePoint3d start;
    ASSERT_EQ(squares[0]->getStartPoint(start), Vstl::eOk);
    EXPECT_TRUE(near3d(start, PxGePoint3d(0.5, 0.5, 0)));
}

// A closed shape is given without repeating its first point, since the closed flag supplies the
// last side.
std::unique_ptr<PxDbCurve> polylineOf(std::initializer_list<PxGePoint2d> points, bool closed) {
    auto polyline = std::make_unique<PxDbPolyline>();
    unsigned int index = 0;
    for (const PxGePoint2d& point : points)
        polyline->addVertexAt(index++, point);
    polyline->setClosed(closed);
    return polyline;
}

// Two 4 by 4 squares joined by a corridor 2 long and 1 wide, counter-clockwise.
std::unique_ptr<PxDbCurve> makeDumbbell() {
    return polylineOf({{0, 0},
                       {4, 0},
                       {4, 1.5},
                       {6, 1.5},
                       {6, 0},
                       {10, 0},
                       {10, 4},
                       {6, 4},
                       {6, 2.5},
                       {4, 2.5},
                       {4, 4},
                       {0, 4}},
                      true);
}

// A U open at the top, 2 wide and 2 high, run down its left side.
std::unique_ptr<PxDbCurve> makeU() {
    // Running down the left side puts the inside of the U on the left, so negative distances go
    // inwards as they do for the counter-clockwise shapes.
    return polylineOf({{0, 2}, {0, 0}, {2, 0}, {2, 2}}, false);
}

// Offsets to the left (inwards) further than a part is wide leave only what keeps its distance
// from the curve: the loops of the parts still wide enough, or nothing.
TEST(CurveEdit, LargeInnerOffsetsKeepOnlyWhatRemains) {
    // Each size follows from taking the distance off both sides. The square of side 2 at 0.9
    // leaves 2 - 1.8 = 0.2. In the dumbbell at 0.25 the squares shrink to 3.5 and the corridor to
    // 0.5, now reaching from x = 3.75 to 6.25. At 0.75 the corridor, 1 wide, is used up and two
    // squares of 4 - 1.5 = 2.5 stay behind as separate curves.
    const struct {
        const char* name;
        // A maker rather than a curve, so that each case builds its own when it runs.
        std::unique_ptr<PxDbCurve> (*make)();
        double distance;
        Vstl::ErrorStatus status;
        // The areas of the closed results, or the lengths of the open ones, smallest first.
        std::vector<double> sizes;
    } cases[] = {
        {"square nearly to its middle", makeSquare, -0.9, Vstl::eOk, {0.2 * 0.2}},
        {"square past its middle", makeSquare, -1.5, Vstl::eInvalidOffset, {}},
        // The corridor runs 2.5 long, 0.5 wide between the shrunk squares.
        {"dumbbell, corridor kept", makeDumbbell, -0.25, Vstl::eOk, {2 * 3.5 * 3.5 + 2.5 * 0.5}},
        {"dumbbell, corridor gone", makeDumbbell, -0.75, Vstl::eOk, {2.5 * 2.5, 2.5 * 2.5}},
        {"dumbbell, small squares", makeDumbbell, -1.5, Vstl::eOk, {1, 1}},
        {"dumbbell past the squares", makeDumbbell, -2.5, Vstl::eInvalidOffset, {}},
        // Outwards the corners are mitred and the notches above and below the corridor narrow
        // to 0.5 by 1.5.
        {"dumbbell outwards", makeDumbbell, 0.75, Vstl::eOk, {11.5 * 5.5 - 2 * 0.5 * 1.5}},
        {"U inwards", makeU, -0.5, Vstl::eOk, {1.5 + 1 + 1.5}},
        {"U past its width", makeU, -1.5, Vstl::eInvalidOffset, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        PxDbVoidPtrArray offsets;
        // Refused cases go on through the checks below: their list of sizes is empty, so they also
        // prove that no curve was returned.
        ASSERT_EQ(c.make()->getOffsetCurves(c.distance, offsets), c.status);
        std::vector<double> sizes;
        for (const auto& curve : owned(offsets)) {
            double size = 0;
            // Area is the measure for loops, while an open result such as the U is measured by its
            // length: 1.5 + 1 + 1.5 = 4.
            if (curve->isClosed()) {
                ASSERT_EQ(curve->getArea(size), Vstl::eOk);
            } else {
                double end = 0;
                ASSERT_EQ(curve->getEndParam(end), Vstl::eOk);
                ASSERT_EQ(curve->getDistAtParam(end, size), Vstl::eOk);
            }
            sizes.push_back(size);
        }
        // Sorted so that the test does not depend on the order in which separate parts are
        // returned.
        std::sort(sizes.begin(), sizes.end());
        ASSERT_EQ(sizes.size(), c.sizes.size());
        for (std::size_t i = 0; i < sizes.size(); ++i)
            EXPECT_NEAR(sizes[i], c.sizes[i], 1e-9);
    }
}

TEST(CurveEdit, SplinesAndProjections) {
    PxDbSpline* spline = nullptr;
    ASSERT_EQ(makeArc()->getSpline(spline), Vstl::eOk);
    std::unique_ptr<PxDbSpline> owner(spline);
    PxGePoint3d point;
    double end = 0;
    ASSERT_EQ(spline->getEndParam(end), Vstl::eOk);
    // The arc is a quarter of the unit circle, so the point nearest to (1,1) is its middle. The
    // spline has to pass through it to within 1e-9, which shows that it keeps the round shape.
    ASSERT_EQ(spline->getClosestPointTo(PxGePoint3d(1, 1, 0), point), Vstl::eOk);
    EXPECT_TRUE(near3d(point, PxGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 0), 1e-9));
    // The first spline is already held by its owner, so reusing the raw pointer here loses
    // nothing.
    EXPECT_EQ(makeRay()->getSpline(spline), Vstl::eNotApplicable);

    const PxDbLine slanted(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 1, 1));
    const PxGePlane ground(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis);
    PxDbCurve* projected = nullptr;
    // The projection along the plane's normal just drops z, taking (1,1,1) to (1,1,0).
    ASSERT_EQ(slanted.getOrthoProjectedCurve(ground, projected), Vstl::eOk);
    std::unique_ptr<PxDbCurve> flat(projected);
    ASSERT_TRUE(PxDbLine::cast(projected) != nullptr);
    EXPECT_TRUE(near3d(PxDbLine::cast(projected)->endPoint(), PxGePoint3d(1, 1, 0)));
    // Along (1,0,1) the end (1,1,1) lands on (0,1,0).
    ASSERT_EQ(slanted.getProjectedCurve(ground, PxGeVector3d(1, 0, 1), projected), Vstl::eOk);
    // Ownership is taken before the next call is given the same pointer variable.
    std::unique_ptr<PxDbCurve> sheared(projected);
    EXPECT_TRUE(near3d(PxDbLine::cast(projected)->endPoint(), PxGePoint3d(0, 1, 0)));
    // This direction lies in the plane, so moving along it never reaches the plane.
    EXPECT_EQ(slanted.getProjectedCurve(ground, PxGeVector3d(1, 0, 0), projected),
              Vstl::eInvalidInput);
}

TEST(CurveEdit, TransformationsAClassCannotTake) {
    PxGeMatrix3d stretch;
    stretch.setToScaling(PxGeScale3d(2, 1, 1));
    // transformBy changes an object in place and cannot change its class. A circle or arc
    // stretched along one axis would become elliptic, and so would the arc segment of a polyline
    // with a bulge.
    EXPECT_EQ(makeCircle()->transformBy(stretch), Vstl::eCannotScaleNonUniformly);
    EXPECT_EQ(makeArc()->transformBy(stretch), Vstl::eCannotScaleNonUniformly);
    EXPECT_EQ(makeBulge()->transformBy(stretch), Vstl::eCannotScaleNonUniformly);
    // Lines and ellipses take it.
    auto line = makeLine();
    ASSERT_EQ(line->transformBy(stretch), Vstl::eOk);
    EXPECT_TRUE(near3d(PxDbLine::cast(line.get())->endPoint(), PxGePoint3d(6, 4, 0)));
    auto ellipse = makeEllipse();
    ASSERT_EQ(ellipse->transformBy(stretch), Vstl::eOk);
    // The ellipse has radii 2 along X and 1 along Y. Doubling X gives 4 and 1, hence the ratio
    // 0.25.
    EXPECT_NEAR(PxDbEllipse::cast(ellipse.get())->majorAxis().length(), 4.0, 1e-12);
    EXPECT_NEAR(PxDbEllipse::cast(ellipse.get())->radiusRatio(), 0.25, 1e-12);

    // The copy of the stretched circle is the ellipse with radii 4 and 2.
    PxDbEntity* copy = nullptr;
    // A copy may be of another class than its source, so the stretch refused above succeeds here.
    ASSERT_EQ(makeCircle()->getTransformedCopy(stretch, copy), Vstl::eOk);
    std::unique_ptr<PxDbEntity> owner(copy);
    const auto* stretched = PxDbEllipse::cast(copy);
    ASSERT_TRUE(stretched != nullptr);
    EXPECT_TRUE(near3d(stretched->center(), PxGePoint3d(2, 1, 0)));
    EXPECT_NEAR(stretched->majorAxis().length(), 4.0, 1e-12);
    EXPECT_NEAR(stretched->radiusRatio(), 0.5, 1e-12);

    // A quarter turn about Z moves the arc's angles with it.
    PxDbArc arc(PxGePoint3d(1, 0, 0), 1.0, 0.0, kPi / 2);
    // The turn is about the origin, not the arc's centre, so the centre moves from (1,0) to (0,1)
    // while both angles grow by a quarter turn.
    ASSERT_EQ(arc.transformBy(PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kZAxis)), Vstl::eOk);
    EXPECT_TRUE(near3d(arc.center(), PxGePoint3d(0, 1, 0)));
    EXPECT_NEAR(arc.startAngle(), kPi / 2, 1e-12);
    EXPECT_NEAR(arc.endAngle(), kPi, 1e-12);
}

TEST(CurveEdit, GripsAndStretchPoints) {
    PxDbLine line(PxGePoint3d(0, 0, 0), PxGePoint3d(2, 0, 0));
    PxGePoint3dArray grips;
    PxIntArray modes;
    PxIntArray ids;
    ASSERT_EQ(line.getGripPoints(grips, modes, ids), Vstl::eOk);
    ASSERT_EQ(grips.length(), 3);
    EXPECT_TRUE(near3d(grips[1], PxGePoint3d(1, 0, 0)));
    PxIntArray middle;
    middle.append(1);
    // Grip 1 is the midpoint, and moving it carries the whole line along instead of bending or
    // lengthening it.
    ASSERT_EQ(line.moveGripPointsAt(middle, PxGeVector3d(0, 1, 0)), Vstl::eOk);
    EXPECT_TRUE(near3d(line.startPoint(), PxGePoint3d(0, 1, 0)));
    EXPECT_TRUE(near3d(line.endPoint(), PxGePoint3d(2, 1, 0)));
    PxIntArray bad;
    bad.append(7);
    EXPECT_EQ(line.moveGripPointsAt(bad, PxGeVector3d(0, 1, 0)), Vstl::eInvalidIndex);

    // A circle's quadrant grip pulled out sets the radius.
    PxDbCircle circle(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, 1.0);
    // The line's grips are cleared so that the five counted next are the circle's alone.
    grips.removeAll();
    ASSERT_EQ(circle.getGripPoints(grips, modes, ids), Vstl::eOk);
    ASSERT_EQ(grips.length(), 5);
    EXPECT_TRUE(near3d(grips[2], PxGePoint3d(0, 1, 0)));
    PxIntArray quadrant;
    quadrant.append(1);
    // Grip 1 sits at (1,0,0). Pulled by 2 it lands at (3,0,0), and its distance from the centre
    // becomes the radius.
    ASSERT_EQ(circle.moveGripPointsAt(quadrant, PxGeVector3d(2, 0, 0)), Vstl::eOk);
    EXPECT_NEAR(circle.radius(), 3.0, 1e-12);

    // Stretching the polyline's corner moves that vertex only.
    auto square = makeSquare();
    PxGePoint3dArray stretch;
    ASSERT_EQ(square->getStretchPoints(stretch), Vstl::eOk);
    ASSERT_EQ(stretch.length(), 4);
    PxIntArray corner;
    corner.append(2);
    // Index 2 is the corner (2,2), which goes to (3,3) while the other three stay.
    ASSERT_EQ(square->moveStretchPointsAt(corner, PxGeVector3d(1, 1, 0)), Vstl::eOk);
    double area = 0;
    ASSERT_EQ(square->getArea(area), Vstl::eOk);
    EXPECT_NEAR(area, 6.0, 1e-9); // the square plus two triangles of area 1
}

// Collects the snap points of one mode. The pick point matters for the nearest snap and the last
// point for the tangent and perpendicular ones; tests of other modes leave both at the origin.
std::vector<PxGePoint3d> snaps(const PxDbCurve& curve, PxDb::OsnapMode mode,
                               PxGePoint3d pick = PxGePoint3d::kOrigin,
                               PxGePoint3d last = PxGePoint3d::kOrigin) {
    PxGePoint3dArray points;
    PxIntArray ids;
    EXPECT_EQ(curve.getOsnapPoints(mode, 0, pick, last, PxGeMatrix3d(), points, ids), Vstl::eOk);
    std::vector<PxGePoint3d> result;
    for (int i = 0; i < points.length(); ++i)
        result.push_back(points[i]);
    return result;
}

TEST(CurveEdit, ObjectSnapPoints) {
    const auto arc = makeArc();
    // Of the four quadrant directions, the quarter arc contains just those at 0 and 90 degrees,
    // its two ends.
    auto quads = snaps(*arc, PxDb::kOsModeQuad);
    ASSERT_EQ(quads.size(), 2u);
    EXPECT_TRUE(near3d(quads[0], PxGePoint3d(1, 0, 0)));
    EXPECT_TRUE(near3d(quads[1], PxGePoint3d(0, 1, 0)));
    auto mid = snaps(*arc, PxDb::kOsModeMid);
    ASSERT_EQ(mid.size(), 1u);
    EXPECT_TRUE(near3d(mid[0], PxGePoint3d(std::sqrt(0.5), std::sqrt(0.5), 0)));
    auto center = snaps(*makeCircle(), PxDb::kOsModeCen);
    ASSERT_EQ(center.size(), 1u);
    EXPECT_TRUE(near3d(center[0], PxGePoint3d(1, 1, 0)));
    EXPECT_EQ(snaps(*makeCircle(), PxDb::kOsModeQuad).size(), 4u);
    EXPECT_EQ(snaps(*makeSquare(), PxDb::kOsModeEnd).size(), 4u);
    EXPECT_EQ(snaps(*arc, PxDb::kOsModeEnd).size(), 2u);
    EXPECT_TRUE(snaps(*makeCircle(), PxDb::kOsModeEnd).empty()) << "a circle has no ends";
    EXPECT_TRUE(snaps(*makeEllipse(), PxDb::kOsModeEnd).empty()) << "nor has a whole ellipse";
    EXPECT_EQ(snaps(*makeSquare(), PxDb::kOsModeMid).size(), 4u);

    // From (2,0) the tangents touch the unit circle at (1/2, +-sqrt(3)/2).
    PxDbCircle unit(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis, 1.0);
    auto tangents = snaps(unit, PxDb::kOsModeTan, PxGePoint3d::kOrigin, PxGePoint3d(2, 0, 0));
    ASSERT_EQ(tangents.size(), 2u);
    EXPECT_NEAR(tangents[0].x, 0.5, 1e-12);
    // The absolute value accepts the two tangent points in either order.
    EXPECT_NEAR(std::fabs(tangents[0].y), std::sqrt(3.0) / 2, 1e-12);
    // The foot of the perpendicular from (0,5) lies 5 * 0.8 = 4 along the line, at 4 * (0.6, 0.8)
    // = (2.4, 3.2).
    auto perp = snaps(*makeLine(), PxDb::kOsModePerp, PxGePoint3d::kOrigin, PxGePoint3d(0, 5, 0));
    ASSERT_EQ(perp.size(), 1u);
    EXPECT_TRUE(near3d(perp[0], PxGePoint3d(2.4, 3.2, 0)));
    // The same foot is expected, but this mode starts from the pick point, not the last point.
    auto near = snaps(*makeLine(), PxDb::kOsModeNear, PxGePoint3d(0, 5, 0));
    ASSERT_EQ(near.size(), 1u);
    EXPECT_TRUE(near3d(near[0], PxGePoint3d(2.4, 3.2, 0)));
}

TEST(CurveEdit, Extents) {
    // The boxes must fit the curve itself, not just its defining points: the circle of radius 2
    // about (1,1) spans -1 to 3 both ways, and the bulge dips to y = -1.
    const struct {
        std::function<std::unique_ptr<PxDbCurve>()> make;
        PxGePoint3d min;
        PxGePoint3d max;
    } cases[] = {
        {makeLine, {0, 0, 0}, {3, 4, 0}},   {makeCircle, {-1, -1, 0}, {3, 3, 0}},
        {makeArc, {0, 0, 0}, {1, 1, 0}},    {makeEllipse, {-2, -1, 0}, {2, 1, 0}},
        {makeBulge, {0, -1, 0}, {2, 0, 0}},
    };
    for (const auto& c : cases) {
        PxDbExtents extents;
        ASSERT_EQ(c.make()->getGeomExtents(extents), Vstl::eOk);
        EXPECT_TRUE(near3d(extents.minPoint(), c.min));
        EXPECT_TRUE(near3d(extents.maxPoint(), c.max));
    }
}

} // namespace
