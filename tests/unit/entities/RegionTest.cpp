/*
 * Builds planar regions from lines, arcs, polylines, ellipses and splines, then checks them
 * against areas and moments derived by hand. Input entities sit in an owning list whose raw
 * pointers go to createFromCurves, and the resulting regions come back in owning pointers, so most
 * tests need only one call to get a region. From there they exercise measurement, loop nesting,
 * transformation, explosion, intersection, boolean operations and filing. The rectangle capped by
 * a half circle is the common subject, since it mixes straight and curved edges and still has
 * closed-form properties.
 */
#include "EntityTestSupport.h"

#include "PxDbArc.h"
#include "PxDbCircle.h"
#include "PxDbEllipse.h"
#include "PxDbLine.h"
#include "PxDbPoint.h"
#include "PxDbPolyline.h"
#include "PxDbRegion.h"
#include "PxDbSpline.h"
#include "PxGeNurbCurve3d.h"
#include "db/VstlDbMemoryFiler.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Curves handed to createFromCurves, owned by the test.
class Curves {
public:
    // Takes ownership of the entity. Returning a reference allows chaining even on a temporary, as
    // in single(Curves().add(a).add(b)), where the temporary lives until the whole expression has
    // ended.
    Curves& add(PxDbEntity* entity) {
        entities_.emplace_back(entity);
        return *this;
    }
    // The pointers are borrowed, in the order of adding, and are valid only while this object is
    // alive.
    PxDbVoidPtrArray pointers() const {
        PxDbVoidPtrArray result;
        for (const auto& entity : entities_)
            result.append(entity.get());
        return result;
    }

private:
    std::vector<std::unique_ptr<PxDbEntity>> entities_;
};

// Regions made from the curves, owned by the test.
struct Made {
    Vstl::ErrorStatus status = Vstl::eOk;
    std::vector<std::unique_ptr<PxDbRegion>> regions;
};

// Results are wrapped before the status is looked at, so anything returned alongside an error is
// owned too. The cast from void* is unchecked and relies on the array holding PxDbRegion pointers.
Made makeRegions(const Curves& curves) {
    PxDbVoidPtrArray regions;
    Made made;
    made.status = PxDbRegion::createFromCurves(curves.pointers(), regions);
    for (void* region : regions)
        made.regions.emplace_back(static_cast<PxDbRegion*>(region));
    return made;
}

// A 4 x 2 rectangle on the X axis closed at the top by a half circle of radius 2 about
// (2, 2), given out of order and with the bottom edge running backwards.
Curves rectangleWithArc() {
    // The arc runs from (4,2) over (2,4) to (0,2), so the four pieces meet end to end only after
    // being reordered and the bottom edge reversed. This makes every user of the shape depend on
    // chain building.
    Curves curves;
    curves.add(new PxDbLine(PxGePoint3d(0, 2, 0), PxGePoint3d(0, 0, 0)))
        .add(new PxDbArc(PxGePoint3d(2, 2, 0), 2.0, 0.0, kPi))
        .add(new PxDbLine(PxGePoint3d(4, 0, 0), PxGePoint3d(0, 0, 0)))
        .add(new PxDbLine(PxGePoint3d(4, 0, 0), PxGePoint3d(4, 2, 0)));
    return curves;
}

// Uses EXPECT because ASSERT needs a function returning void. When no region was made the result
// is null, so callers that want to stop cleanly must test it before dereferencing.
std::unique_ptr<PxDbRegion> single(const Curves& curves) {
    Made made = makeRegions(curves);
    EXPECT_EQ(made.status, Vstl::eOk);
    EXPECT_EQ(made.regions.size(), 1u);
    return made.regions.empty() ? nullptr : std::move(made.regions.front());
}

double areaOf(const PxDbRegion& region) {
    // Starts at a value no area can have, so an output left unwritten cannot pass for a real
    // result.
    double area = -1.0;
    EXPECT_EQ(region.getArea(area), Vstl::eOk);
    return area;
}

// Corners run counterclockwise from (x, y), and closing the polyline supplies the fourth side. The
// caller owns the result, normally by passing it to Curves.
PxDbPolyline* square(double x, double y, double side) {
    auto* polyline = new PxDbPolyline();
    polyline->addVertexAt(0, PxGePoint2d(x, y));
    polyline->addVertexAt(1, PxGePoint2d(x + side, y));
    polyline->addVertexAt(2, PxGePoint2d(x + side, y + side));
    polyline->addVertexAt(3, PxGePoint2d(x, y + side));
    polyline->setClosed(true);
    return polyline;
}

PxDbCircle* circle(double x, double y, double radius) {
    return new PxDbCircle(PxGePoint3d(x, y, 0), PxGeVector3d::kZAxis, radius);
}

} // namespace

using RegionTest = EntityTest;

// Rectangle: area 8, centroid (2, 1). Half disk of radius 2 on y = 2: area 2 pi, centroid
// height 2 + 8 / (3 pi). Integrals over the whole: of y^2, 32/3 + (4 A + 4 (16/3) + 2 pi) =
// 32 + 10 pi; of x^2, 128/3 + (4 A + 2 pi) = 128/3 + 10 pi; of x y, 16 + 8 pi + 32/3.
TEST_F(RegionTest, RectangleWithArcAreaProperties) {
    const std::unique_ptr<PxDbRegion> region = single(rectangleWithArc());
    ASSERT_NE(region, nullptr);
    const double area = 8.0 + 2.0 * kPi;
    // First moment about the X axis, area times centroid height: 8 * 1 for the rectangle plus 2 pi
    // * (2 + 8 / (3 pi)) = 4 pi + 16/3 for the half disk.
    const double firstY = 8.0 + 4.0 * kPi + 16.0 / 3.0;
    EXPECT_NEAR(areaOf(*region), area, 1e-12);
    double perimeter = 0.0;
    ASSERT_EQ(region->getPerimeter(perimeter), Vstl::eOk);
    // Bottom 4, two sides of 2 and an arc of pi * 2. The line y = 2 between rectangle and half
    // disk is interior and does not count; that the sum equals the area is a coincidence of these
    // sizes.
    EXPECT_NEAR(perimeter, 8.0 + 2.0 * kPi, 1e-12);

    PxGePlane plane;
    ASSERT_EQ(region->getPlane(plane), Vstl::eOk);
    PxGePoint3d origin;
    PxGeVector3d xAxis, yAxis;
    plane.getCoordSystem(origin, xAxis, yAxis);
    // The plane must coincide with the world XY system, because its origin and axes are passed to
    // getAreaProp below and the expected moments are worked out in world coordinates.
    expectNear(origin, PxGePoint3d::kOrigin);
    expectNear(xAxis, PxGeVector3d::kXAxis);
    expectNear(yAxis, PxGeVector3d::kYAxis);

    double perimeterOut = 0.0, areaOut = 0.0, moments[2], product = 0.0, principal[2], radii[2];
    PxGePoint2d centroid, low, high;
    PxGeVector2d axes[2];
    ASSERT_EQ(region->getAreaProp(origin, xAxis, yAxis, perimeterOut, areaOut, centroid, moments,
                                  product, principal, axes, radii, low, high),
              Vstl::eOk);
    EXPECT_NEAR(areaOut, area, 1e-12);
    EXPECT_NEAR(perimeterOut, perimeter, 1e-12);
    EXPECT_NEAR(centroid.x, 2.0, 1e-12);
    EXPECT_NEAR(centroid.y, firstY / area, 1e-12);
    EXPECT_NEAR(moments[0], 32.0 + 10.0 * kPi, 1e-10);
    EXPECT_NEAR(moments[1], 128.0 / 3.0 + 10.0 * kPi, 1e-10);
    EXPECT_NEAR(product, 80.0 / 3.0 + 8.0 * kPi, 1e-10);
    // Symmetric about x = 2: the principal axes are the system's, the smaller moment about X.
    EXPECT_NEAR(principal[0], 32.0 + 10.0 * kPi - firstY * firstY / area, 1e-10);
    // Parallel axis theorem: a principal moment is taken about the centroid, so area times squared
    // distance comes off. The centroid has x = 2, hence 4 * area here; for the X axis the term is
    // firstY * firstY / area.
    EXPECT_NEAR(principal[1], 128.0 / 3.0 + 10.0 * kPi - 4.0 * area, 1e-10);
    // An axis may point either way along its line, so only the size of the component is compared.
    EXPECT_NEAR(std::abs(axes[0].x), 1.0, 1e-12);
    EXPECT_NEAR(std::abs(axes[1].y), 1.0, 1e-12);
    // The radius of gyration comes from the moment about the given X axis, not from the principal
    // moment.
    EXPECT_NEAR(radii[0], std::sqrt((32.0 + 10.0 * kPi) / area), 1e-12);
    EXPECT_NEAR(low.x, 0.0, 1e-12);
    EXPECT_NEAR(low.y, 0.0, 1e-12);
    EXPECT_NEAR(high.x, 4.0, 1e-12);
    EXPECT_NEAR(high.y, 4.0, 1e-12);

    PxDbExtents extents;
    ASSERT_EQ(region->getGeomExtents(extents), Vstl::eOk);
    expectNear(extents.maxPoint(), PxGePoint3d(4, 4, 0));
}

// The same shape seen from a system at (1, 1) turned a quarter: x' = y - 1, y' = 1 - x.
TEST_F(RegionTest, AreaPropertiesInAnotherSystem) {
    const std::unique_ptr<PxDbRegion> region = single(rectangleWithArc());
    ASSERT_NE(region, nullptr);
    double perimeter, area, moments[2], product, principal[2], radii[2];
    PxGePoint2d centroid, low, high;
    PxGeVector2d axes[2];
    ASSERT_EQ(region->getAreaProp(PxGePoint3d(1, 1, 0), PxGeVector3d::kYAxis, -PxGeVector3d::kXAxis,
                                  perimeter, area, centroid, moments, product, principal, axes,
                                  radii, low, high),
              Vstl::eOk);
    // World centroid height, first moment over area. With the mapping above, the centroid (2, cy)
    // becomes (cy - 1, -1), and the world box from 0 to 4 both ways becomes x' from -1 to 3 and y'
    // from -3 to 1.
    const double cy = (8.0 + 4.0 * kPi + 16.0 / 3.0) / (8.0 + 2.0 * kPi);
    EXPECT_NEAR(area, 8.0 + 2.0 * kPi, 1e-12);
    EXPECT_NEAR(centroid.x, cy - 1.0, 1e-12);
    EXPECT_NEAR(centroid.y, -1.0, 1e-12);
    EXPECT_NEAR(low.x, -1.0, 1e-12);
    EXPECT_NEAR(high.x, 3.0, 1e-12);
    EXPECT_NEAR(low.y, -3.0, 1e-12);
    EXPECT_NEAR(high.y, 1.0, 1e-12);

    EXPECT_EQ(region->getAreaProp(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis, PxGeVector3d::kZAxis,
                                  perimeter, area, centroid, moments, product, principal, axes,
                                  radii, low, high),
              Vstl::eInvalidInput)
        << "axes must lie in the region's plane";
}

TEST_F(RegionTest, NestedLoopsMakeHolesAndNewRegions) {
    struct Case {
        const char* name;
        // Raw pointers only until the loop below hands each one to a Curves, which then owns it.
        // An entity must therefore appear in just one case.
        std::vector<PxDbEntity*> curves;
        std::vector<double> areas;
    };
    // Loops alternate between boundary and hole with depth: radius 3 around radius 1 leaves 9 pi -
    // pi = 8 pi, and a disk of radius 0.25 inside that hole is a region of its own with area pi /
    // 16.
    const Case cases[] = {
        {"ring", {circle(0, 0, 3), circle(0, 0, 1)}, {8 * kPi}},
        {"island in the hole",
         {circle(0, 0, 0.25), circle(0, 0, 3), circle(0, 0, 1)},
         {kPi / 16, 8 * kPi}},
        {"apart", {circle(0, 0, 1), circle(5, 0, 2)}, {kPi, 4 * kPi}},
        {"square with two holes",
         {square(0, 0, 10), circle(2, 2, 1), circle(7, 7, 1)},
         {100 - 2 * kPi}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Curves curves;
        for (PxDbEntity* curve : test.curves)
            curves.add(curve);
        const Made made = makeRegions(curves);
        ASSERT_EQ(made.status, Vstl::eOk);
        ASSERT_EQ(made.regions.size(), test.areas.size());
        // Areas are matched by position, so the order of the regions counts as well: the island is
        // listed first among the curves and is expected first among the results.
        for (std::size_t i = 0; i < test.areas.size(); ++i)
            EXPECT_NEAR(areaOf(*made.regions[i]), test.areas[i], 1e-10);
    }
}

// A unit square whose left side bulges out to a half circle of radius 1.
TEST_F(RegionTest, ClosedPolylineWithBulgeAndClosedSplineAndEllipse) {
    auto* polyline = new PxDbPolyline();
    polyline->addVertexAt(0, PxGePoint2d(0, 0));
    polyline->addVertexAt(1, PxGePoint2d(2, 0));
    polyline->addVertexAt(2, PxGePoint2d(2, 2));
    // A bulge is the tangent of a quarter of the arc's angle, so 1 means a half circle. It belongs
    // to the closing side from (0,2) to (0,0), which has length 2, and being positive it turns
    // counterclockwise, away from the square. The total is 2 * 2 + pi / 2.
    polyline->addVertexAt(3, PxGePoint2d(0, 2), 1.0);
    polyline->setClosed(true);
    EXPECT_NEAR(areaOf(*single(Curves().add(polyline))), 4.0 + kPi / 2, 1e-12);

    auto* ellipse =
        new PxDbEllipse(PxGePoint3d(1, 1, 0), PxGeVector3d::kZAxis, PxGeVector3d(3, 0, 0), 0.5);
    // The ratio 0.5 makes the minor half axis 1.5, and the area is pi times both half axes.
    EXPECT_NEAR(areaOf(*single(Curves().add(ellipse))), kPi * 3 * 1.5, 1e-10);

    // A parabola y = 4 x (1 - x) / ... through (0,0), (1,1), (2,0) closed by the X axis: a
    // quadratic through three points has the area 2/3 of the base times the height.
    PxGeKnotVector knots(PxGeDoubleArray{0, 0, 0, 1, 1, 1});
    // The middle control point is not on the curve: at the halfway parameter the spline is at 0.25
    // * (0,0) + 0.5 * (1,2) + 0.25 * (2,0) = (1,1). Base 2 and height 1 give 2/3 * 2 = 4/3.
    PxGePoint3dArray controls{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    auto* spline = new PxDbSpline(PxGeNurbCurve3d(2, knots, controls));
    auto* base = new PxDbLine(PxGePoint3d(2, 0, 0), PxGePoint3d(0, 0, 0));
    EXPECT_NEAR(areaOf(*single(Curves().add(spline).add(base))), 4.0 / 3.0, 1e-12);
}

TEST_F(RegionTest, CurvesThatMakeNoRegion) {
    struct Case {
        const char* name;
        std::vector<PxDbEntity*> entities;
        Vstl::ErrorStatus status;
    };
    // Shares its centre with the other circle of its case, so the differing normals alone put the
    // two in separate planes.
    auto* tilted = new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kXAxis, 1.0);
    const Case cases[] = {
        {"no curves", {}, Vstl::eInvalidInput},
        {"open chain",
         {new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0)),
          new PxDbLine(PxGePoint3d(1, 0, 0), PxGePoint3d(1, 1, 0))},
         Vstl::eNotClosedPath},
        {"two planes", {circle(0, 0, 1), tilted}, Vstl::eNonCoplanarGeometry},
        {"not a curve",
         {circle(0, 0, 1), new PxDbPoint(PxGePoint3d(0, 0, 0))},
         Vstl::eInvalidInput},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Curves curves;
        for (PxDbEntity* entity : test.entities)
            curves.add(entity);
        const Made made = makeRegions(curves);
        EXPECT_EQ(made.status, test.status);
        // One bad input fails the whole call: the circle listed with the point would make a region
        // by itself, yet none may be returned.
        EXPECT_TRUE(made.regions.empty());
    }
}

// The normal of a region made from curves in a tilted plane, and its transformation.
TEST_F(RegionTest, TransformScalesMirrorsAndMoves) {
    std::unique_ptr<PxDbRegion> region = single(rectangleWithArc());
    ASSERT_NE(region, nullptr);
    const double area = 8.0 + 2.0 * kPi;
    // The product applies from right to left: scale, rotate, then move. A point (x, y, 0) becomes
    // (2x, 2y, 0), then (2x, 0, 2y), then (2x + 10, 0, 2y + 5). The rotation also turns the normal
    // from +Z to -Y.
    ASSERT_EQ(region->transformBy(PxGeMatrix3d::translation(PxGeVector3d(10, 0, 5)) *
                                  PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kXAxis) *
                                  PxGeMatrix3d::scaling(2.0)),
              Vstl::eOk);
    EXPECT_NEAR(areaOf(*region), 4.0 * area, 1e-10);
    expectNear(region->normal(), PxGeVector3d(0, -1, 0));
    // The top of the half circle, (2, 4), went to (10 + 4, 0, 5 + 8).
    PxDbExtents extents;
    ASSERT_EQ(region->getGeomExtents(extents), Vstl::eOk);
    expectNear(extents.minPoint(), PxGePoint3d(10, 0, 5));
    expectNear(extents.maxPoint(), PxGePoint3d(18, 0, 13));

    ASSERT_EQ(region->transformBy(PxGeMatrix3d::mirroring(PxGePlane::kYZPlane)), Vstl::eOk);
    // Mirroring reverses the sense of the loops, but the area must stay positive and unchanged.
    EXPECT_NEAR(areaOf(*region), 4.0 * area, 1e-10);
    EXPECT_EQ(region->transformBy(PxGeMatrix3d::scaling(PxGeScale3d(1, 2, 1))),
              Vstl::eCannotScaleNonUniformly);

    PxGePoint3dArray grips;
    PxIntArray modes, ids;
    ASSERT_EQ(region->getGripPoints(grips, modes, ids), Vstl::eOk);
    ASSERT_EQ(grips.length(), 1);
    const PxGePoint3d before = grips[0];
    ASSERT_EQ(region->moveGripPointsAt(PxIntArray{0}, PxGeVector3d(1, 2, 3)), Vstl::eOk);
    // Emptied first so that index 0 can only hold the grip reported after the move.
    grips.removeAll();
    region->getGripPoints(grips, modes, ids);
    expectNear(grips[0], before + PxGeVector3d(1, 2, 3));
}

TEST_F(RegionTest, ExplodesDrawsSnapsAndIntersects) {
    const std::unique_ptr<PxDbRegion> region = single(rectangleWithArc());
    ASSERT_NE(region, nullptr);
    PxArray<PxDbEntity*> pieces;
    ASSERT_EQ(region->explode(pieces), Vstl::eOk);
    ASSERT_EQ(pieces.length(), 4);
    int lines = 0;
    // The exploded pieces belong to the caller, so each is deleted once it has been inspected. The
    // cast yields null for another class, which sorts arcs from lines.
    for (PxDbEntity* piece : pieces) {
        if (PxDbArc* arc = PxDbArc::cast(piece)) {
            EXPECT_NEAR(arc->radius(), 2.0, 1e-12);
            expectNear(arc->center(), PxGePoint3d(2, 2, 0));
        }
        lines += PxDbLine::cast(piece) != nullptr;
        delete piece;
    }
    EXPECT_EQ(lines, 3);
    EXPECT_EQ(drawnList(*region).primitives.size(), 4u);

    PxGePoint3dArray centres;
    PxIntArray ids;
    region->getOsnapPoints(PxDb::kOsModeCen, 0, {}, {}, {}, centres, ids);
    // Of the four edges only the arc has a centre to snap to.
    ASSERT_EQ(centres.length(), 1);
    expectNear(centres[0], PxGePoint3d(2, 2, 0));

    // At y = 1 the line passes below the arc and crosses just the two straight sides, at x = 0 and
    // x = 4. The order of the points is left open, so the smaller and larger x are compared.
    PxDbLine across(PxGePoint3d(-1, 1, 0), PxGePoint3d(5, 1, 0));
    PxGePoint3dArray points;
    ASSERT_EQ(region->intersectWith(&across, PxDb::kOnBothOperands, points), Vstl::eOk);
    ASSERT_EQ(points.length(), 2);
    EXPECT_NEAR(std::min(points[0].x, points[1].x), 0.0, 1e-12);
    EXPECT_NEAR(std::max(points[0].x, points[1].x), 4.0, 1e-12);
}

TEST_F(RegionTest, BooleansOfRegions) {
    struct Case {
        const char* name;
        PxDb::BoolOperType operation;
        PxDbEntity* first;
        PxDbEntity* second;
        Vstl::ErrorStatus status;
        double area;
    };
    // The circle about (10, 5) is centred on the big square's right side, so half of it, pi / 2,
    // lies inside: a union adds that much and a difference removes it. The small squares overlap
    // from (0.5, 0.5) to (1, 1), which gives 2 - 0.25 = 1.75.
    const Case cases[] = {
        {"hole cut", PxDb::kBoolSubtract, square(0, 0, 10), circle(5, 5, 1), Vstl::eOk, 100 - kPi},
        {"cut away", PxDb::kBoolSubtract, circle(5, 5, 1), square(0, 0, 10), Vstl::eOk, 0.0},
        {"union apart", PxDb::kBoolUnite, circle(0, 0, 1), circle(5, 0, 2), Vstl::eOk, 5 * kPi},
        {"union inside", PxDb::kBoolUnite, square(0, 0, 10), circle(5, 5, 1), Vstl::eOk, 100},
        {"intersection inside", PxDb::kBoolIntersect, square(0, 0, 10), circle(5, 5, 1), Vstl::eOk,
         kPi},
        {"intersection apart", PxDb::kBoolIntersect, circle(0, 0, 1), circle(5, 0, 2), Vstl::eOk,
         0.0},
        {"union across", PxDb::kBoolUnite, square(0, 0, 10), circle(10, 5, 1), Vstl::eOk,
         100 + kPi / 2},
        {"intersection across", PxDb::kBoolIntersect, square(0, 0, 10), circle(10, 5, 1), Vstl::eOk,
         kPi / 2},
        {"difference across", PxDb::kBoolSubtract, square(0, 0, 10), circle(10, 5, 1), Vstl::eOk,
         100 - kPi / 2},
        // Two unit squares overlapping in a 0.5 x 1 strip: 1 + 1 - 0.5.
        {"squares across", PxDb::kBoolUnite, square(0, 0, 1), square(0.5, 0.5, 1), Vstl::eOk, 1.75},
        {"sharing an edge", PxDb::kBoolUnite, square(0, 0, 10), square(10, 0, 10),
         Vstl::eGeneralModelingFailure, 100},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        std::unique_ptr<PxDbRegion> first = single(Curves().add(test.first));
        std::unique_ptr<PxDbRegion> second = single(Curves().add(test.second));
        ASSERT_TRUE(first && second);
        EXPECT_EQ(first->booleanOper(test.operation, second.get()), test.status);
        double area = 0.0;
        // An operation can succeed and leave nothing, as when a disk is cut by a square that
        // covers it. The area query may then fail, and that counts as zero.
        if (first->getArea(area) != Vstl::eOk)
            area = 0.0;
        EXPECT_NEAR(area, test.area, 1e-10);
        // Success empties the second operand, while a failure keeps it. The edge-sharing case also
        // expects the first operand to retain its area of 100.
        EXPECT_EQ(second->isNull(), test.status == Vstl::eOk);
    }

    // A ring minus a disk in its hole is the same ring; plus the disk it gains an island.
    Made ring = makeRegions(Curves().add(circle(0, 0, 3)).add(circle(0, 0, 1)));
    std::unique_ptr<PxDbRegion> disk = single(Curves().add(circle(0, 0, 0.5)));
    // The disk of radius 0.5 lies wholly within the hole of radius 1, so uniting must neither fill
    // the hole nor drop the disk: the area grows by pi / 4 and the loops are outer edge, hole and
    // island.
    ASSERT_EQ(ring.regions[0]->booleanOper(PxDb::kBoolUnite, disk.get()), Vstl::eOk);
    EXPECT_NEAR(areaOf(*ring.regions[0]), 8 * kPi + kPi / 4, 1e-10);
    EXPECT_EQ(ring.regions[0]->numLoops(), 3);
}

TEST_F(RegionTest, FilesUnchangedAndRefusesDamage) {
    const std::unique_ptr<PxDbRegion> region = single(rectangleWithArc());
    PxGeKnotVector knots(PxGeDoubleArray{0, 0, 0, 1, 1, 1});
    PxGePoint3dArray controls{{0, 0, 0}, {1, 2, 0}, {2, 0, 0}};
    // The spline arches over the X axis from (0,0) to (2,0), and the lower half of the ellipse,
    // from angle pi to 2 pi, joins the same two points below it. This gives the filing test a loop
    // without any straight edge.
    const std::unique_ptr<PxDbRegion> curved =
        single(Curves()
                   .add(new PxDbSpline(PxGeNurbCurve3d(2, knots, controls)))
                   .add(new PxDbEllipse(PxGePoint3d(1, 0, 0), PxGeVector3d::kZAxis,
                                        PxGeVector3d(1, 0, 0), 0.5, kPi, 2 * kPi)));
    for (const PxDbRegion* original : {region.get(), curved.get()}) {
        ASSERT_NE(original, nullptr);
        std::vector<std::unique_ptr<PxDbEntity>> copies;
        copies.push_back(dwgRoundTrip(*original));
        copies.push_back(dxfRoundTrip(*original));
        // This trip also takes the fixture's database, unlike the two before it.
        copies.push_back(hostDxfRoundTrip(*original, db.get()));
        for (const auto& copy : copies)
            EXPECT_NEAR(areaOf(*PxDbRegion::cast(copy.get())), areaOf(*original), 1e-12);
    }

    // A loop count no file can hold.
    VstlDbMemoryFiler out(PxDb::kCopyFiler);
    // The qualified call bypasses the region's own override and writes just the common entity
    // fields. The region's data is then written by hand, in the order the reader expects: origin,
    // two axes, loop count.
    region->PxDbEntity::dwgOutFields(&out);
    out.writePoint3d(PxGePoint3d::kOrigin);
    out.writeVector3d(PxGeVector3d::kXAxis);
    out.writeVector3d(PxGeVector3d::kYAxis);
    out.writeInt32(-1);
    PxDbRegion damaged;
    VstlDbMemoryFiler in(PxDb::kCopyFiler, out.bytes());
    EXPECT_NE(damaged.dwgInFields(&in), Vstl::eOk);
    // A failed read must leave the region empty rather than partly filled.
    EXPECT_TRUE(damaged.isNull());
}
