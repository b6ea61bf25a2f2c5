#include "EntityTestSupport.h"

#include "PxDb3dSolid.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

} // namespace

using SolidTest = EntityTest;

// A 2 x 4 x 6 box turned a quarter about Z and centred at (1,2,3): volume 48, area
// 2 (8 + 24 + 12) = 88. About its centroid along its edges the moments are V/12 (b^2 + c^2,
// a^2 + c^2, a^2 + b^2) = (208, 160, 80); turned, the world X sees the box's Y. Moved to the
// origin: Ixx = 160 + 48 (4 + 9), Iyy = 208 + 48 (1 + 9), Izz = 80 + 48 (1 + 4); the
// products are V cx cy, V cy cz, V cz cx.
TEST_F(SolidTest, MassPropertiesOfARotatedBox) {
    PxDb3dSolid box;
    ASSERT_EQ(box.createBox(2, 4, 6), Vstl::eOk);
    ASSERT_EQ(box.transformBy(PxGeMatrix3d::translation(PxGeVector3d(1, 2, 3)) *
                              PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kZAxis)),
              Vstl::eOk);
    double area = 0.0;
    ASSERT_EQ(box.getArea(area), Vstl::eOk);
    EXPECT_NEAR(area, 88.0, 1e-9);

    double volume = 0.0;
    PxGePoint3d centroid;
    double moments[3], products[3], principal[3], radii[3];
    PxGeVector3d axes[3];
    PxDbExtents extents;
    ASSERT_EQ(box.getMassProp(volume, centroid, moments, products, principal, axes, radii, extents),
              Vstl::eOk);
    EXPECT_NEAR(volume, 48.0, 1e-9);
    expectNear(centroid, PxGePoint3d(1, 2, 3));
    const double expectedMoments[3] = {784, 688, 320};
    const double expectedProducts[3] = {96, 288, 144};
    const double expectedPrincipal[3] = {208, 160, 80};
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_NEAR(moments[i], expectedMoments[i], 1e-9);
        EXPECT_NEAR(products[i], expectedProducts[i], 1e-9);
        EXPECT_NEAR(principal[i], expectedPrincipal[i], 1e-9);
        EXPECT_NEAR(radii[i], std::sqrt(expectedMoments[i] / 48.0), 1e-9);
    }
    expectNear(axes[0], PxGeVector3d(0, 1, 0));
    expectNear(axes[1], PxGeVector3d(-1, 0, 0));
    expectNear(axes[2], PxGeVector3d(0, 0, 1));
    expectNear(extents.minPoint(), PxGePoint3d(-1, 1, 0));
    expectNear(extents.maxPoint(), PxGePoint3d(3, 3, 6));
}

TEST_F(SolidTest, ScaleGrowsAreaAndVolume) {
    PxDb3dSolid box;
    box.createBox(1, 1, 1);
    ASSERT_EQ(box.transformBy(PxGeMatrix3d::scaling(2.0)), Vstl::eOk);
    double area = 0.0;
    box.getArea(area);
    EXPECT_NEAR(area, 24.0, 1e-12);
    EXPECT_EQ(box.transformBy(PxGeMatrix3d::scaling(PxGeScale3d(1, 2, 3))),
              Vstl::eCannotScaleNonUniformly);
}

TEST_F(SolidTest, EmptySolidAndBadBox) {
    PxDb3dSolid empty;
    double area = 0.0;
    EXPECT_EQ(empty.getArea(area), Vstl::eNotApplicable);
    PxDbExtents extents;
    EXPECT_EQ(empty.getGeomExtents(extents), Vstl::eInvalidExtents);
    EXPECT_EQ(empty.createBox(1, 0, 1), Vstl::eInvalidInput);
    EXPECT_TRUE(empty.isNull());
}

TEST_F(SolidTest, DrawsAClosedShellAndFilesUnchanged) {
    PxDb3dSolid box;
    box.createBox(2, 4, 6);
    box.transformBy(PxGeMatrix3d::rotation(0.3, PxGeVector3d(1, 1, 0)) *
                    PxGeMatrix3d::scaling(1.5));
    const VstlDisplayList list = drawnList(box);
    // Six faces and each of the twelve edges once.
    EXPECT_EQ(list.primitives.size(), 18u);
    dwgRoundTrip(box);
    dxfRoundTrip(box);
}
