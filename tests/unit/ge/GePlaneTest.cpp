/*
 * Checks plane queries against answers worked out by hand: signed and plain distance, closest
 * point, coefficients, meetings with lines, segments and other planes, coordinate axes, and
 * projection along a slanted direction. The tests share no state; each builds its own planes or
 * takes the constant ones. Calls that can fail answer a bool and write their result through an
 * argument, so that argument is read only after a true answer.
 */
#include "GeExpect.h"
#include "PxGeLine3d.h"
#include "PxGeLineSeg3d.h"
#include "PxGePlane.h"

namespace {

TEST(GePlane, DistancesAndClosestPoints) {
    const PxGePlane plane(PxGePoint3d(0, 0, 1), PxGeVector3d::kZAxis);
    EXPECT_DOUBLE_EQ(plane.signedDistanceTo(PxGePoint3d(5, 5, 3)), 2.0);
    EXPECT_DOUBLE_EQ(plane.signedDistanceTo(PxGePoint3d(5, 5, -1)), -2.0);
    EXPECT_DOUBLE_EQ(plane.distanceTo(PxGePoint3d(5, 5, -1)), 2.0);
    EXPECT_POINT_NEAR(plane.closestPointTo(PxGePoint3d(5, 5, 3)), PxGePoint3d(5, 5, 1), 0.0);
    EXPECT_TRUE(plane.isOn(PxGePoint3d(-7, 3, 1)));
    double a, b, c, d;
    plane.getCoefficients(a, b, c, d);
    // The coefficients fulfil ax + by + cz + d = 0, so normal (0,0,1) through z = 1 gives d = -1.
    EXPECT_EQ(c, 1.0);
    EXPECT_EQ(d, -1.0);
    // 2z - 2 = 0 is again z = 1, so coefficients need not be of unit length.
    const PxGePlane fromCoefficients(0, 0, 2, -2);
    EXPECT_TRUE(fromCoefficients.isCoplanarTo(plane));
}

TEST(GePlane, LinesAndPlanesMeetingIt) {
    const PxGePlane plane(PxGePoint3d(0, 0, 1), PxGeVector3d::kZAxis);
    PxGePoint3d hit;
    EXPECT_TRUE(plane.intersectWith(PxGeLine3d(PxGePoint3d::kOrigin, PxGeVector3d(1, 1, 1)), hit));
    EXPECT_POINT_NEAR(hit, PxGePoint3d(1, 1, 1), 1e-15);
    // This direction lies across the normal, so the line stays at z = 0 and never reaches z = 1.
    EXPECT_FALSE(plane.intersectWith(PxGeLine3d(PxGePoint3d::kOrigin, PxGeVector3d(1, 1, 0)), hit));
    // A segment that stops short of the plane does not meet it.
    EXPECT_FALSE(
        plane.intersectWith(PxGeLineSeg3d(PxGePoint3d::kOrigin, PxGePoint3d(0, 0, 0.5)), hit));
    PxGeLine3d line;
    ASSERT_TRUE(PxGePlane::kXYPlane.intersectWith(PxGePlane::kZXPlane, line));
    EXPECT_TRUE(line.direction().isParallelTo(PxGeVector3d::kXAxis));
    EXPECT_NEAR(line.distanceTo(PxGePoint3d::kOrigin), 0.0, 1e-15);
    // z = 0 and z = 1 are parallel and share no line.
    EXPECT_FALSE(PxGePlane::kXYPlane.intersectWith(plane, line));
}

TEST(GePlane, CoordinateSystems) {
    PxGePoint3d origin;
    PxGeVector3d u;
    PxGeVector3d v;
    // The normal has length 5, yet the axes come back with unit length.
    PxGePlane(PxGePoint3d(1, 2, 3), PxGeVector3d(0, 0, 5)).getCoordSystem(origin, u, v);
    EXPECT_POINT_NEAR(origin, PxGePoint3d(1, 2, 3), 0.0);
    EXPECT_POINT_NEAR(u, PxGeVector3d(1, 0, 0), 1e-15);
    EXPECT_POINT_NEAR(v, PxGeVector3d(0, 1, 0), 1e-15);
    // Three points: the middle one is the origin, the axes run to the others.
    const PxGePlane three(PxGePoint3d(1, 0, 0), PxGePoint3d(0, 0, 0), PxGePoint3d(0, 1, 0));
    EXPECT_POINT_NEAR(three.normal(), PxGeVector3d(0, 0, 1), 1e-15);
    // Axes are kept as given, so a degenerate plane shows its zero axis.
    const PxGePlane degenerate(PxGePoint3d::kOrigin, PxGeVector3d(2, 0, 0), PxGeVector3d());
    degenerate.get(origin, u, v);
    EXPECT_POINT_NEAR(u, PxGeVector3d(2, 0, 0), 0.0);
    EXPECT_TRUE(v.isZeroLength());
    EXPECT_FALSE(degenerate.isValid());
}

TEST(GePlane, ProjectionAlongADirection) {
    PxGePoint3d projected;
    EXPECT_TRUE(
        PxGePlane::kXYPlane.projectPoint(PxGePoint3d(3, 4, 5), PxGeVector3d(0, 1, 1), projected));
    // Reaching z = 0 from z = 5 takes -5 steps of (0,1,1), which moves y from 4 to -1.
    EXPECT_POINT_NEAR(projected, PxGePoint3d(3, -1, 0), 1e-15);
    EXPECT_FALSE(
        PxGePlane::kXYPlane.projectPoint(PxGePoint3d(3, 4, 5), PxGeVector3d(1, 0, 0), projected));
}

} // namespace
