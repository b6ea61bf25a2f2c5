/*
 * Builds 3D and 2D transforms, applies them to points and vectors whose images can be worked out
 * by hand, and compares within a tolerance. Matrices act on columns, so in a product the rightmost
 * factor works first; most expected values below depend on that order. The tests share only the
 * constant kPi and can run in any order. A tolerance of 0.0 marks results that small whole numbers
 * reach without rounding, while anything passing through a sine, cosine or square root gets a
 * small allowance.
 */
#include "GeExpect.h"
#include "PxGeLine2d.h"
#include "PxGeLine3d.h"
#include "PxGeMatrix2d.h"
#include "PxGeMatrix3d.h"
#include "PxGePlane.h"

namespace {

constexpr double kPi = PxGe::kPi;

TEST(GeMatrix3d, AlignCoordSysMapsOneSystemOntoTheOther) {
    // From the system at (1,2,3) with world axes to the one at the origin with axes Y, -X, Z.
    const PxGeMatrix3d m = PxGeMatrix3d::alignCoordSys(
        PxGePoint3d(1, 2, 3), PxGeVector3d::kXAxis, PxGeVector3d::kYAxis, PxGeVector3d::kZAxis,
        PxGePoint3d::kOrigin, PxGeVector3d::kYAxis, -PxGeVector3d::kXAxis, PxGeVector3d::kZAxis);
    // (2,2,3) lies one unit along the source X axis from the source origin, so it lands one unit
    // along the target X axis, which is world Y.
    EXPECT_POINT_NEAR(m * PxGePoint3d(2, 2, 3), PxGePoint3d(0, 1, 0), 1e-15);
    // Local coordinates (0,1,1) become target Y plus target Z: (-1,0,0) + (0,0,1).
    EXPECT_POINT_NEAR(m * PxGePoint3d(1, 3, 4), PxGePoint3d(-1, 0, 1), 1e-15);
    EXPECT_POINT_NEAR(m * PxGePoint3d(1, 2, 3), PxGePoint3d::kOrigin, 1e-15);
}

TEST(GeMatrix3d, InverseOfRotationScaleTranslation) {
    const PxGeMatrix3d m = PxGeMatrix3d::translation(PxGeVector3d(1, 2, 3)) *
                           PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kZAxis) *
                           PxGeMatrix3d::scaling(2.0);
    // Scale first, then turn, then move: (1,0,0) goes to (2,0,0), (0,2,0) and (1,4,3).
    EXPECT_POINT_NEAR(m * PxGePoint3d(1, 0, 0), PxGePoint3d(1, 4, 3), 1e-14);
    // The determinant is the volume factor 2 * 2 * 2; the rotation contributes 1 and the
    // translation nothing.
    EXPECT_NEAR(m.det(), 8.0, 1e-14);
    const PxGeMatrix3d inverse = m.inverse();
    EXPECT_POINT_NEAR(inverse * PxGePoint3d(1, 4, 3), PxGePoint3d(1, 0, 0), 1e-14);
    EXPECT_TRUE((m * inverse).isEqualTo(PxGeMatrix3d::kIdentity, PxGeTol(1e-14, 1e-14)));
    // A copy is inverted because m is still read by the checks that follow.
    PxGeMatrix3d inverted = m;
    EXPECT_TRUE(inverted.invert().isEqualTo(inverse));
    EXPECT_FALSE(m.isSingular());
    // The translation is the leftmost factor and the others leave the origin in place, so its
    // column comes through unrounded.
    EXPECT_POINT_NEAR(m.translation(), PxGeVector3d(1, 2, 3), 0.0);
    EXPECT_NEAR(m.scale(), 2.0, 1e-15);
}

TEST(GeMatrix3d, OrthogonalityTests) {
    // The two flags differ in strength: equal scaling on perpendicular axes satisfies both,
    // unequal scaling only the weaker one. The non-uniform row is what tells the two predicates
    // apart.
    struct Case {
        const char* name;
        PxGeMatrix3d m;
        bool uniScaledOrtho;
        bool scaledOrtho;
    };
    PxGeMatrix3d shear;
    // Entries are indexed row first, then column, so this puts 0.5 of X into the image of the Y
    // axis and the axes stop being perpendicular.
    shear.entry[0][1] = 0.5;
    const Case cases[] = {
        {"identity", PxGeMatrix3d::kIdentity, true, true},
        {"mirror", PxGeMatrix3d::mirroring(PxGePlane(PxGePoint3d(1, 0, 0), PxGeVector3d(1, 1, 0))),
         true, true},
        {"uniform scale", PxGeMatrix3d::scaling(2.5, PxGePoint3d(1, 2, 3)), true, true},
        {"rotation and scale",
         PxGeMatrix3d::rotation(0.3, PxGeVector3d(1, 2, 3)) * PxGeMatrix3d::scaling(3.0), true,
         true},
        {"non-uniform scale", PxGeMatrix3d::scaling(PxGeScale3d(1, 2, 1)), false, true},
        {"shear", shear, false, false},
    };
    for (const Case& c : cases) {
        // The row's name is streamed because all cases fail on the same source line.
        EXPECT_EQ(c.m.isUniScaledOrtho(), c.uniScaledOrtho) << c.name;
        EXPECT_EQ(c.m.isScaledOrtho(), c.scaledOrtho) << c.name;
    }
}

TEST(GeMatrix3d, MirrorsProjectionsAndRotations) {
    // Mirroring in a line is a half turn about it: x stays, y and z change sign.
    EXPECT_POINT_NEAR(PxGeMatrix3d::mirroring(PxGeLine3d::kXAxis) * PxGePoint3d(1, 2, 3),
                      PxGePoint3d(1, -2, -3), 1e-15);
    // Mirroring in a point c gives 2c - p, here (2-2, 2-3, 2-4).
    EXPECT_POINT_NEAR(PxGeMatrix3d::mirroring(PxGePoint3d(1, 1, 1)) * PxGePoint3d(2, 3, 4),
                      PxGePoint3d(0, -1, -2), 1e-15);
    EXPECT_POINT_NEAR(PxGeMatrix3d::mirroring(PxGePlane::kXYPlane) * PxGePoint3d(1, 2, 3),
                      PxGePoint3d(1, 2, -3), 1e-15);
    const PxGeMatrix3d projection =
        PxGeMatrix3d::projection(PxGePlane::kXYPlane, PxGeVector3d(1, 0, 1));
    // The point slides along (1,0,1) until z is 0: (0,0,2) - 2 * (1,0,1) = (-2,0,0). A
    // perpendicular projection would give the origin instead.
    EXPECT_POINT_NEAR(projection * PxGePoint3d(0, 0, 2), PxGePoint3d(-2, 0, 0), 1e-15);
    EXPECT_TRUE(projection.isSingular());
    // Relative to the centre (1,1,0) the point is (1,0,0); a quarter turn makes that (0,1,0), and
    // adding the centre back gives (1,2,0).
    EXPECT_POINT_NEAR(PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kZAxis, PxGePoint3d(1, 1, 0)) *
                          PxGePoint3d(2, 1, 0),
                      PxGePoint3d(1, 2, 0), 1e-15);
    // A third of a turn about the diagonal cycles the axes, X to Y to Z to X.
    EXPECT_POINT_NEAR(PxGeMatrix3d::rotation(2 * kPi / 3, PxGeVector3d(1, 1, 1)) *
                          PxGePoint3d(1, 0, 0),
                      PxGePoint3d(0, 1, 0), 1e-15);
}

TEST(GeMatrix3d, CoordinateSystemsAndPlanes) {
    PxGeMatrix3d m;
    m.setCoordSystem(PxGePoint3d(1, 2, 3), PxGeVector3d(0, 1, 0), PxGeVector3d(-1, 0, 0),
                     PxGeVector3d(0, 0, 1));
    // The image is the origin plus one of each axis: (1,2,3) + (0,1,0) + (-1,0,0) + (0,0,1).
    EXPECT_POINT_NEAR(m * PxGePoint3d(1, 1, 1), PxGePoint3d(0, 3, 4), 1e-15);
    PxGePoint3d origin;
    PxGeVector3d x;
    PxGeVector3d y;
    PxGeVector3d z;
    m.getCoordSystem(origin, x, y, z);
    EXPECT_POINT_NEAR(origin, PxGePoint3d(1, 2, 3), 0.0);
    EXPECT_POINT_NEAR(y, PxGeVector3d(-1, 0, 0), 0.0);
    // Column 3 holds the origin and columns 0 to 2 the axes, so (0,3) is the origin's x and
    // entry[1][0] below is the y of the X axis.
    EXPECT_EQ(m(0, 3), 1.0);
    EXPECT_EQ(m.entry[1][0], 1.0);

    // Normal -Z: the arbitrary axis gives X = Wy x n = (-1, 0, 0) and Y = n x X = (0, 1, 0).
    const PxGeMatrix3d toWorld = PxGeMatrix3d::planeToWorld(PxGeVector3d(0, 0, -1));
    EXPECT_POINT_NEAR(toWorld * PxGePoint3d(1, 0, 0), PxGePoint3d(-1, 0, 0), 1e-15);
    EXPECT_POINT_NEAR(toWorld * PxGePoint3d(0, 1, 0), PxGePoint3d(0, 1, 0), 1e-15);
    // worldToPlane undoes planeToWorld, so the pair of points from the first check above is
    // swapped.
    EXPECT_POINT_NEAR(PxGeMatrix3d::worldToPlane(PxGeVector3d(0, 0, -1)) * PxGePoint3d(-1, 0, 0),
                      PxGePoint3d(1, 0, 0), 1e-15);
    // For normal +Z the same rule gives Wy x n = (1,0,0), so the plane axes are the world axes.
    EXPECT_TRUE(
        PxGeMatrix3d::worldToPlane(PxGeVector3d::kZAxis).isEqualTo(PxGeMatrix3d::kIdentity));
    const PxGePlane raised(PxGePoint3d(0, 0, 5), PxGeVector3d::kZAxis);
    // Given a plane and not just a normal, the plane's origin counts too: the height becomes 7 - 5
    // = 2.
    EXPECT_POINT_NEAR(PxGeMatrix3d::worldToPlane(raised) * PxGePoint3d(2, 3, 7),
                      PxGePoint3d(2, 3, 2), 1e-15);
}

TEST(GeMatrix3d, ProductsAndTranspose) {
    // The axis has length 3, so transpose and inverse agree only if rotation() reduces it to unit
    // length.
    const PxGeMatrix3d r = PxGeMatrix3d::rotation(0.7, PxGeVector3d(1, -2, 2));
    EXPECT_TRUE(r.transpose().isEqualTo(r.inverse(), PxGeTol(1e-15, 1e-15)));
    // Not const, as preMultBy below is called on it directly; the postMultBy check works on a
    // temporary copy so that a is still the plain translation by then.
    PxGeMatrix3d a = PxGeMatrix3d::translation(PxGeVector3d(1, 0, 0));
    const PxGeMatrix3d s = PxGeMatrix3d::scaling(2.0);
    // Post-multiplying scales first; pre-multiplying scales the translation too.
    EXPECT_POINT_NEAR(PxGeMatrix3d(a).postMultBy(s) * PxGePoint3d(1, 0, 0), PxGePoint3d(3, 0, 0),
                      0.0);
    EXPECT_POINT_NEAR(a.preMultBy(s) * PxGePoint3d(1, 0, 0), PxGePoint3d(4, 0, 0), 0.0);
    EXPECT_POINT_NEAR(s * PxGeVector3d(1, 1, 1), PxGeVector3d(2, 2, 2), 0.0);
    // Vectors have no position, so a translation leaves them alone.
    EXPECT_POINT_NEAR(PxGeMatrix3d::translation(PxGeVector3d(5, 5, 5)) * PxGeVector3d(1, 0, 0),
                      PxGeVector3d(1, 0, 0), 0.0);
}

TEST(GeMatrix2d, TransformationsOfThePlane) {
    // About (1,0) the offset (1,0) turns to (0,1), giving (1,1).
    EXPECT_POINT2D_NEAR(PxGeMatrix2d::rotation(kPi / 2, PxGePoint2d(1, 0)) * PxGePoint2d(2, 0),
                        PxGePoint2d(1, 1), 1e-15);
    EXPECT_POINT2D_NEAR(PxGeMatrix2d::mirroring(PxGeLine2d(PxGePoint2d(0, 0), PxGePoint2d(1, 1))) *
                            PxGePoint2d(1, 0),
                        PxGePoint2d(0, 1), 1e-15);
    // In the plane the determinant is an area factor, 3 * 3.
    EXPECT_DOUBLE_EQ(PxGeMatrix2d::scaling(3.0).det(), 9.0);
    const PxGeMatrix2d m =
        PxGeMatrix2d::alignCoordSys(PxGePoint2d(1, 1), PxGeVector2d::kXAxis, PxGeVector2d::kYAxis,
                                    PxGePoint2d(0, 0), PxGeVector2d::kYAxis, -PxGeVector2d::kXAxis);
    EXPECT_POINT2D_NEAR(m * PxGePoint2d(2, 1), PxGePoint2d(0, 1), 1e-15);
    EXPECT_POINT2D_NEAR(m.inverse() * PxGePoint2d(0, 1), PxGePoint2d(2, 1), 1e-15);
    EXPECT_TRUE(PxGeMatrix2d::mirroring(PxGePoint2d(1, 1)).isUniScaledOrtho());
    EXPECT_FALSE(PxGeMatrix2d::scaling(PxGeScale2d(1, 2)).isUniScaledOrtho());
    // A zero factor flattens the plane onto the X axis, which cannot be undone.
    PxGeMatrix2d flat = PxGeMatrix2d::scaling(PxGeScale2d(1, 0));
    EXPECT_TRUE(flat.isSingular());
}

TEST(GeScale3d, MatrixAndExtraction) {
    PxGeMatrix3d m;
    PxGeScale3d(2, 3, 4).getMatrix(m);
    EXPECT_POINT_NEAR(m * PxGePoint3d(1, 1, 1), PxGePoint3d(2, 3, 4), 0.0);
    PxGeScale3d s;
    // The rotation stands on the left, where it turns the axis columns without changing their
    // lengths 2, 3 and 4. On the right it would mix the factors.
    s.extractScale(PxGeMatrix3d::rotation(1.0, PxGeVector3d::kZAxis) * m);
    EXPECT_TRUE(s.isEqualTo(PxGeScale3d(2, 3, 4), PxGeTol(1e-14, 1e-14)));
    EXPECT_TRUE((PxGeScale3d(2, 3, 4) * PxGeScale3d(0.5)).isEqualTo(PxGeScale3d(1, 1.5, 2)));
}

} // namespace
