/*
 * Checks the text that curve entities print when listed. Each test builds curves, catches what
 * list() writes to standard output through one helper, and looks for fragments of it, so the order
 * of the fragments is not checked. The output follows the shared current units, which the fixture
 * replaces before each test and restores afterwards.
 */
#include "CurveFixtures.h"

#include "PxDbArc.h"
#include "PxDbLine.h"
#include "PxUnits.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

// Capture must start before list() and end before the next call, since googletest allows one
// stdout capture at a time.
std::string listed(const PxDbEntity& entity) {
    ::testing::internal::CaptureStdout();
    entity.list();
    return ::testing::internal::GetCapturedStdout();
}

// Each test lists in units of its own and gives the host its settings back.
class CurveList : public ::testing::Test {
protected:
    void SetUp() override {
        // Read before the defaults go in, or TearDown would restore those instead.
        saved = pxdbCurrentUnits();
        pxdbSetCurrentUnits(PxUnitSettings{});
    }
    void TearDown() override { pxdbSetCurrentUnits(saved); }
    PxUnitSettings saved;
};

TEST_F(CurveList, DescribesTheGeometryAtTheDefaultPrecision) {
    const std::string line = listed(*makeLine());
    EXPECT_THAT(line, HasSubstr("\n  from point, X=0.0000  Y=0.0000  Z=0.0000"));
    EXPECT_THAT(line, HasSubstr("\n  to point,   X=3.0000  Y=4.0000  Z=0.0000"));
    EXPECT_THAT(line, HasSubstr("\n  Length = 5.0000"));
    const std::string circle = listed(*makeCircle());
    EXPECT_THAT(circle, HasSubstr("\n  center point, X=1.0000  Y=1.0000  Z=0.0000"));
    EXPECT_THAT(circle, HasSubstr("\n  radius 2.0000"));
    const std::string square = listed(*makeSquare());
    EXPECT_THAT(square, HasSubstr("\n  Closed"));
    EXPECT_THAT(square, HasSubstr("\n  area 4.0000"));
    EXPECT_THAT(square, HasSubstr("\n  at point  X=2.0000  Y=2.0000  Z=0.0000"));
}

TEST_F(CurveList, RoundingNoiseReadsAsZero) {
    // Plain fixed-point formatting turns -1e-17 into -0.0000, so the match on X=0.0000 also rules
    // out a stray minus sign.
    const PxDbLine line(PxGePoint3d(9, 6.123233995736766e-17, 0), PxGePoint3d(-1e-17, 2, 0));
    const std::string text = listed(line);
    EXPECT_THAT(text, HasSubstr("from point, X=9.0000  Y=0.0000  Z=0.0000"));
    EXPECT_THAT(text, HasSubstr("to point,   X=0.0000  Y=2.0000  Z=0.0000"));
}

TEST_F(CurveList, FollowsTheLinearAndAngularUnits) {
    pxdbSetCurrentUnits({PxUnits::kArchitectural, 2, PxUnits::kDegreesMinutesSeconds, 2});
    // Taken as inches, 30 is 2'-6" and 18.25 is 1'-6 1/4"; pi/3 radians is 60 degrees.
    const PxDbArc arc(PxGePoint3d(30, 0, 0), 18.25, 0.0, kPi / 3);
    const std::string text = listed(arc);
    EXPECT_THAT(text, HasSubstr("center point, X=2'-6\"  Y=0'-0\"  Z=0'-0\""));
    EXPECT_THAT(text, HasSubstr("radius 1'-6 1/4\""));
    EXPECT_THAT(text, HasSubstr("end angle 60d0'"));
}

} // namespace
