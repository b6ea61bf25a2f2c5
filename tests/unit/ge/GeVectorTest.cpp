/*
 * Checks vector and point arithmetic in 3D and 2D against values that can be worked out by hand.
 * The tests are independent and keep no state. Results made from small whole numbers are compared
 * exactly, while those that pass through a root, a division or an angle get a tolerance near
 * rounding error. Several cases use vectors of other than unit length to show that only the
 * direction counts.
 */
#include "GeExpect.h"
#include "PxGe.h"
#include "PxGePlane.h"
#include "PxGeVector2d.h"

#include <cmath>

namespace {

constexpr double kPi = PxGe::kPi;

TEST(GeVector3d, AngleToWithReferenceRunsCounterClockwiseInZeroToTwoPi) {
    struct Case {
        PxGeVector3d from, to, reference;
        double angle;
    };
    // The reference picks the side from which the turn is seen, so flipping it turns pi/2 into 3
    // pi/2. In the last case Z turns to Y about X, which is against the X rotation, hence 3 pi/2.
    const Case cases[] = {
        {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, kPi / 2},
        {{1, 0, 0}, {0, 1, 0}, {0, 0, -1}, 3 * kPi / 2},
        {{1, 0, 0}, {1, 0, 0}, {0, 0, 1}, 0.0},
        {{1, 0, 0}, {-1, 0, 0}, {0, 0, 1}, kPi},
        {{1, 0, 0}, {1, -1, 0}, {0, 0, 1}, 7 * kPi / 4},
        {{0, 0, 2}, {0, 3, 0}, {1, 0, 0}, 3 * kPi / 2},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.from.angleTo(c.to, c.reference), c.angle, 1e-14);
        // Without a reference the smaller angle is answered: 3 pi/2 becomes 2 pi - 3 pi/2 = pi/2.
        EXPECT_NEAR(c.from.angleTo(c.to), std::min(c.angle, 2 * kPi - c.angle), 1e-14);
    }
}

TEST(GeVector3d, ProductsAndLengths) {
    EXPECT_POINT_NEAR(PxGeVector3d(1, 2, 3).crossProduct(PxGeVector3d(4, 5, 6)),
                      PxGeVector3d(-3, 6, -3), 0.0);
    EXPECT_DOUBLE_EQ(PxGeVector3d(1, 2, 3).dotProduct(PxGeVector3d(4, 5, 6)), 32.0);
    EXPECT_DOUBLE_EQ(PxGeVector3d(2, 3, 6).length(), 7.0);
    EXPECT_POINT_NEAR(PxGeVector3d(3, 4, 0).normal(), PxGeVector3d(0.6, 0.8, 0), 1e-15);
    PxGeVector3d zero;
    // A zero vector has no direction; normalizing it leaves zero instead of dividing by its
    // length.
    EXPECT_POINT_NEAR(zero.normalize(), PxGeVector3d(), 0.0);
}

TEST(GeVector3d, DirectionPredicates) {
    const PxGeVector3d v(1, 1, 0);
    EXPECT_TRUE(v.isParallelTo(PxGeVector3d(-2, -2, 0)));
    EXPECT_FALSE(v.isCodirectionalTo(PxGeVector3d(-2, -2, 0)));
    EXPECT_TRUE(v.isCodirectionalTo(PxGeVector3d(3, 3, 0)));
    EXPECT_TRUE(v.isPerpendicularTo(PxGeVector3d(0, 0, 5)));
    EXPECT_FALSE(v.isPerpendicularTo(PxGeVector3d(1, 0, 0)));
    // The zero vector counts as parallel to nothing.
    EXPECT_FALSE(PxGeVector3d().isParallelTo(v));
    // These two lines bracket the default vector tolerance between 1e-11 and 1e-9.
    EXPECT_TRUE(PxGeVector3d(0, 0, 1e-11).isZeroLength());
    EXPECT_FALSE(PxGeVector3d(0, 0, 1e-9).isZeroLength());
    EXPECT_TRUE(PxGeVector3d(0.6, 0.8, 0).isUnitLength());
    // The second tolerance value is the one vectors use: the difference of 1e-3 passes under 1e-2
    // although the first value is 0.
    EXPECT_TRUE(v.isEqualTo(PxGeVector3d(1, 1, 1e-3), PxGeTol(0, 1e-2)));
    EXPECT_FALSE(v.isEqualTo(PxGeVector3d(1, 1, 1e-3)));
}

TEST(GeVector3d, PerpVectorFollowsTheArbitraryAxisRule) {
    // For a normal along Z the rule crosses world Y with it, giving X; for other normals such as X
    // it crosses world Z, giving Y.
    EXPECT_POINT_NEAR(PxGeVector3d::kZAxis.perpVector(), PxGeVector3d(1, 0, 0), 1e-15);
    EXPECT_POINT_NEAR(PxGeVector3d::kXAxis.perpVector(), PxGeVector3d(0, 1, 0), 1e-15);
    const PxGeVector3d n(1, 2, 3);
    EXPECT_NEAR(n.perpVector().dotProduct(n), 0.0, 1e-15);
    EXPECT_TRUE(n.perpVector().isUnitLength());
}

TEST(GeVector3d, RotateMirrorAndProject) {
    EXPECT_POINT_NEAR(PxGeVector3d(1, 0, 0).rotateBy(kPi / 2, PxGeVector3d::kZAxis),
                      PxGeVector3d(0, 1, 0), 1e-15);
    // The argument is the normal of the mirror plane, not a line to mirror about: (1,0,0) -
    // (1,1,0) = (0,-1,0).
    EXPECT_POINT_NEAR(PxGeVector3d(1, 0, 0).mirror(PxGeVector3d(1, 1, 0)), PxGeVector3d(0, -1, 0),
                      1e-15);
    EXPECT_POINT_NEAR(PxGeVector3d(1, 2, 3).orthoProject(PxGeVector3d(0, 0, 4)),
                      PxGeVector3d(1, 2, 0), 1e-15);
    // Two steps of (1,0,1) are taken off to bring z from 2 to 0, which leaves x at -2.
    EXPECT_POINT_NEAR(PxGeVector3d(0, 0, 2).project(PxGeVector3d::kZAxis, PxGeVector3d(1, 0, 1)),
                      PxGeVector3d(-2, 0, 0), 1e-15);
}

TEST(GeVector3d, IdentityIsTheWorldPlaneNormal) {
    // The default plane through the origin with this normal is the world XY plane.
    const PxGePlane plane(PxGePoint3d::kOrigin, PxGeVector3d::kIdentity);
    EXPECT_TRUE(plane.isCoplanarTo(PxGePlane::kXYPlane));
}

TEST(GePoint3d, DistanceMirrorAndPlaneCoordinates) {
    EXPECT_DOUBLE_EQ(PxGePoint3d(1, 2, 3).distanceTo(PxGePoint3d(4, 6, 3)), 5.0);
    EXPECT_POINT_NEAR(PxGePoint3d(1, 2, 3).mirror(PxGePlane::kXYPlane), PxGePoint3d(1, 2, -3), 0.0);
    const PxGePlane raised(PxGePoint3d(1, 1, 5), PxGeVector3d::kXAxis, PxGeVector3d::kYAxis);
    // Plane coordinates count from the plane's origin (1,1,5): 3 - 1 = 2 and 4 - 1 = 3.
    const PxGePoint2d p = PxGePoint3d(3, 4, 5).convert2d(raised);
    EXPECT_POINT2D_NEAR(p, PxGePoint2d(2, 3), 1e-15);
    EXPECT_POINT_NEAR(PxGePoint3d(3, 4, 9).orthoProject(raised), PxGePoint3d(3, 4, 5), 1e-15);
    EXPECT_POINT_NEAR(PxGePoint3d(3, 4, 5).project(PxGePlane::kXYPlane, PxGeVector3d(0, 1, 1)),
                      PxGePoint3d(3, -1, 0), 1e-15);
    EXPECT_POINT_NEAR(
        PxGePoint3d(2, 0, 0).rotateBy(kPi / 2, PxGeVector3d::kZAxis, PxGePoint3d(1, 0, 0)),
        PxGePoint3d(1, 1, 0), 1e-15);
    EXPECT_TRUE(PxGePoint3d(1, 1, 1).isEqualTo(PxGePoint3d(1, 1, 1 + 1e-11)));
    EXPECT_FALSE(PxGePoint3d(1, 1, 1).isEqualTo(PxGePoint3d(1, 1, 1 + 1e-9)));
}

TEST(GeVector2d, AnglesAndPerpendiculars) {
    // 2D angles run from 0 to 2 pi, so straight down is 3 pi/2 and not -pi/2.
    EXPECT_NEAR(PxGeVector2d(0, -1).angle(), 3 * kPi / 2, 1e-15);
    EXPECT_NEAR(PxGeVector2d(1, 0).angleTo(PxGeVector2d(0, -1)), 3 * kPi / 2, 1e-15);
    // The perpendicular is a quarter turn counter-clockwise: (2,1) becomes (-1,2).
    EXPECT_POINT2D_NEAR(PxGePoint2d(0, 0) + PxGeVector2d(2, 1).perpVector(), PxGePoint2d(-1, 2),
                        0.0);
    EXPECT_DOUBLE_EQ(PxGeVector2d(1, 2).crossProduct(PxGeVector2d(3, 4)), -2.0);
    EXPECT_TRUE(PxGeVector2d(1, 2).isParallelTo(PxGeVector2d(-2, -4)));
}

} // namespace
