/*
 * Checks what dimensions compute from their defining points: the measured value, the formatted
 * text and its position, the drawn parts, and how these follow a transform or a trip through a
 * file. The dimensions are built on the stack and are not added to the database, so measuring and
 * drawing work from the points alone. Expected values come from simple figures such as a 3-4-5
 * triangle and lines at 45 degrees. Angles are in radians.
 */
#include "EntityTestSupport.h"

#include "PxDbDimension.h"

#include <cmath>

namespace {

constexpr double kPi = 3.14159265358979323846;

// Returns the measurement and fails the running test if there is none. The start value of -1
// cannot be taken for a length or an angle. EXPECT_EQ is used because the ASSERT macros only work
// in functions that return void.
double measured(const PxDbDimension& dimension) {
    double value = -1.0;
    EXPECT_EQ(dimension.measurement(value), Vstl::eOk);
    return value;
}

} // namespace

using DimensionTest = EntityTest;

TEST_F(DimensionTest, LinearMeasurements) {
    const PxGePoint3d p1(0, 0, 0);
    const PxGePoint3d p2(3, 4, 0);
    // An aligned dimension measures the straight distance between its points, sqrt(9 + 16) = 5;
    // the third point only places the dimension line.
    EXPECT_NEAR(measured(PxDbAlignedDimension(p1, p2, PxGePoint3d(0, 5, 0))), 5.0, 1e-12);
    // Horizontal, vertical and at 45 degrees: 3, 4 and (3 + 4) / sqrt 2.
    EXPECT_NEAR(measured(PxDbRotatedDimension(0.0, p1, p2, PxGePoint3d(0, 6, 0))), 3.0, 1e-12);
    EXPECT_NEAR(measured(PxDbRotatedDimension(kPi / 2, p1, p2, PxGePoint3d(6, 0, 0))), 4.0, 1e-12);
    EXPECT_NEAR(measured(PxDbRotatedDimension(kPi / 4, p1, p2, PxGePoint3d(0, 6, 0))),
                7.0 / std::sqrt(2.0), 1e-12);
    EXPECT_NEAR(measured(PxDbDiametricDimension(PxGePoint3d(2, 0, 0), PxGePoint3d(-2, 0, 0), 1)),
                4.0, 1e-12);
    // The first point is the centre and the second lies on the curve, so the radius is 3 - 1 = 2.
    EXPECT_NEAR(measured(PxDbRadialDimension(PxGePoint3d(1, 1, 0), PxGePoint3d(1, 3, 0), 1)), 2.0,
                1e-12);
    PxDbOrdinateDimension ordinate(true, PxGePoint3d(7, 2, 0), PxGePoint3d(7, 5, 0));
    // An ordinate is counted from this origin: along x it is 7 - 1 = 6, and after the switch to
    // the y axis 2 - 1 = 1.
    ordinate.setOrigin(PxGePoint3d(1, 1, 0));
    EXPECT_NEAR(measured(ordinate), 6.0, 1e-12);
    ordinate.useYAxis();
    EXPECT_TRUE(ordinate.isUsingYAxis());
    EXPECT_NEAR(measured(ordinate), 1.0, 1e-12);
}

TEST_F(DimensionTest, AngularMeasurementsTakeTheSideOfTheArcPoint) {
    const PxGePoint3d center(1, 1, 0);
    PxDb3PointAngularDimension inside(center, PxGePoint3d(3, 1, 0), PxGePoint3d(1, 3, 0),
                                      PxGePoint3d(2, 2, 0));
    // The arc point (2, 2) lies between the two rays from the centre, so the quarter turn between
    // them is measured.
    EXPECT_NEAR(measured(inside), kPi / 2, 1e-12);
    PxDb3PointAngularDimension outside(center, PxGePoint3d(3, 1, 0), PxGePoint3d(1, 3, 0),
                                       PxGePoint3d(0, 0, 0));
    // Here the arc point lies on the far side of the centre, so the arc goes the long way round:
    // 360 - 90 = 270 degrees.
    EXPECT_NEAR(measured(outside), 3 * kPi / 2, 1e-12);
    // The lines y = 0 and y = x meet at the origin at 45 and 135 degrees.
    PxDb2LineAngularDimension acute(PxGePoint3d(1, 0, 0), PxGePoint3d(2, 0, 0),
                                    PxGePoint3d(1, 1, 0), PxGePoint3d(2, 2, 0),
                                    PxGePoint3d(3, 1, 0));
    // Seen from the origin, (3, 1) lies at about 18 degrees, inside the 45 degree sector between
    // the lines.
    EXPECT_NEAR(measured(acute), kPi / 4, 1e-12);
    // The new arc point lies at 90 degrees, between the line at 45 and the other one at 180, so
    // the 135 degree sector is taken.
    acute.setArcPoint(PxGePoint3d(0, 3, 0));
    EXPECT_NEAR(measured(acute), 3 * kPi / 4, 1e-12);
    PxDb2LineAngularDimension parallel(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0),
                                       PxGePoint3d(0, 1, 0), PxGePoint3d(1, 1, 0),
                                       PxGePoint3d(0, 2, 0));
    double value = 0.0;
    // Parallel lines have no vertex to measure an angle at, which is reported as an error and not
    // as an angle of zero.
    EXPECT_EQ(parallel.measurement(value), Vstl::eDegenerateGeometry);
}

TEST_F(DimensionTest, TextPositionIsTheMiddleOfTheDimensionLineUntilSet) {
    PxDbRotatedDimension dimension(0.0, PxGePoint3d(0, 0, 0), PxGePoint3d(4, 2, 0),
                                   PxGePoint3d(1, 5, 0));
    // The dimension line runs from x = 0 to 4 at the height of the third point, y = 5. The x = 1
    // of that point plays no part in the middle.
    expectNear(dimension.textPosition(), PxGePoint3d(2, 5, 0));
    EXPECT_STREQ(dimension.formattedText().GetString(), "4.0000");
    // The mark <> stands for the measured value, and the text around it is kept.
    dimension.setDimensionText("L=<> mm");
    EXPECT_STREQ(dimension.formattedText().GetString(), "L=4.0000 mm");
    dimension.setTextPosition(PxGePoint3d(9, 9, 0));
    EXPECT_FALSE(dimension.isUsingDefaultTextPosition());
    expectNear(dimension.textPosition(), PxGePoint3d(9, 9, 0));
    dimension.useDefaultTextPosition();
    expectNear(dimension.textPosition(), PxGePoint3d(2, 5, 0));
    // Grips: the three defining points, then the text; moving the text grip places it.
    ASSERT_EQ(dimension.moveGripPointsAt(PxIntArray{3}, PxGeVector3d(0, 1, 0)), Vstl::eOk);
    // Grip 3 is the text. It moves up by 1 from the default place (2, 5), so the text ends at (2,
    // 6).
    expectNear(dimension.textPosition(), PxGePoint3d(2, 6, 0));
    // Four grips have the indices 0 to 3, so index 4 is refused.
    EXPECT_EQ(dimension.moveGripPointsAt(PxIntArray{4}, PxGeVector3d(0, 1, 0)),
              Vstl::eInvalidIndex);
}

TEST_F(DimensionTest, TransformKeepsTheMeasurementUnderRotationAndScalesIt) {
    PxDbRotatedDimension dimension(0.0, PxGePoint3d(0, 0, 0), PxGePoint3d(4, 2, 0),
                                   PxGePoint3d(1, 5, 0));
    ASSERT_EQ(dimension.transformBy(PxGeMatrix3d::rotation(kPi / 2, PxGeVector3d::kZAxis)),
              Vstl::eOk);
    // The measuring direction turns together with the points. If it stayed at 0, the turned points
    // would measure 2 and not 4.
    EXPECT_NEAR(dimension.rotation(), kPi / 2, 1e-12);
    EXPECT_NEAR(measured(dimension), 4.0, 1e-12);
    ASSERT_EQ(dimension.transformBy(PxGeMatrix3d::scaling(2.5)), Vstl::eOk);
    EXPECT_NEAR(measured(dimension), 10.0, 1e-12);
    // The leader length scales like a distance: 2 * 3 = 6. The chord point moves to x = 3 and the
    // text sits at the leader's end, 3 + 6 = 9.
    PxDbRadialDimension radial(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0), 2.0);
    radial.transformBy(PxGeMatrix3d::scaling(3.0));
    EXPECT_NEAR(radial.leaderLength(), 6.0, 1e-12);
    expectNear(radial.textPosition(), PxGePoint3d(9, 0, 0));
}

TEST_F(DimensionTest, DrawsItsLinesAndText) {
    PxDbAlignedDimension dimension(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0),
                                   PxGePoint3d(0, 2, 0));
    const VstlDisplayList list = drawnList(dimension);
    ASSERT_EQ(list.primitives.size(), 7u)
        << "two extension lines, the dimension line broken at the text, two arrowheads, the text";
    expectNear(list.primitives[2].points.front(), PxGePoint3d(0, 2, 0));
    expectNear(list.primitives[3].points.back(), PxGePoint3d(4, 2, 0));
    EXPECT_EQ(list.primitives[4].kind, VstlPrimitiveKind::kPolygon);
    EXPECT_EQ(list.primitives[6].text.text, "4.0000");
}

TEST_F(DimensionTest, EveryKindFilesUnchanged) {
    PxDbRotatedDimension rotated(0.3, PxGePoint3d(0, 0, 0), PxGePoint3d(4, 2, 0),
                                 PxGePoint3d(1, 5, 0), "<> units", db->dimstyle());
    // A placed text, its attachment and the oblique angle below are set so that these optional
    // values go through both file formats too.
    rotated.setTextPosition(PxGePoint3d(2, 2, 0));
    rotated.setTextAttachment(PxDbMText::kTopRight);
    PxDbAlignedDimension aligned(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(0, 2, 0));
    aligned.setOblique(0.5);
    PxDb3PointAngularDimension angular3(PxGePoint3d(1, 1, 0), PxGePoint3d(3, 1, 0),
                                        PxGePoint3d(1, 3, 0), PxGePoint3d(2, 2, 0));
    PxDb2LineAngularDimension angular2(PxGePoint3d(1, 0, 0), PxGePoint3d(2, 0, 0),
                                       PxGePoint3d(1, 1, 0), PxGePoint3d(2, 2, 0),
                                       PxGePoint3d(3, 1, 0));
    PxDbDiametricDimension diametric(PxGePoint3d(2, 0, 0), PxGePoint3d(-2, 0, 0), 1.5);
    PxDbRadialDimension radial(PxGePoint3d(1, 1, 0), PxGePoint3d(1, 3, 0), 0.5);
    PxDbOrdinateDimension ordinate(false, PxGePoint3d(7, 2, 0), PxGePoint3d(7, 5, 0));
    // The element type is written out because pointers to different classes give no common type to
    // deduce.
    for (const PxDbEntity* dimension : std::initializer_list<const PxDbEntity*>{
             &rotated, &aligned, &angular3, &angular2, &diametric, &radial, &ordinate}) {
        dwgRoundTrip(*dimension);
        dxfRoundTrip(*dimension);
    }
}
