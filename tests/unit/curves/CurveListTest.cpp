/*
 * Checks what curves print when asked to list themselves. The output goes to standard output,
 * where it is captured and searched for the expected lines.
 */
#include "CurveFixtures.h"

#include <gmock/gmock.h>

namespace {

using ::testing::HasSubstr;

std::string listed(const PxDbEntity& entity) {
    ::testing::internal::CaptureStdout();
    entity.list();
    return ::testing::internal::GetCapturedStdout();
}

TEST(CurveList, DescribesTheGeometry) {
    // The temporary curve lives until the whole expression ends, so it outlasts the capture.
    const std::string line = listed(*makeLine());
    EXPECT_THAT(line, HasSubstr("\n  from point, X=0  Y=0  Z=0"));
    EXPECT_THAT(line, HasSubstr("\n  to point,   X=3  Y=4  Z=0"));
    EXPECT_THAT(line, HasSubstr("\n  Length = 5"));
    const std::string circle = listed(*makeCircle());
    EXPECT_THAT(circle, HasSubstr("\n  center point, X=1  Y=1  Z=0"));
    EXPECT_THAT(circle, HasSubstr("\n  radius 2"));
    const std::string square = listed(*makeSquare());
    EXPECT_THAT(square, HasSubstr("\n  Closed"));
    // The square's sides are 2 long, hence 4.
    EXPECT_THAT(square, HasSubstr("\n  area 4"));
    EXPECT_THAT(square, HasSubstr("\n  at point  X=2  Y=2  Z=0"));
}

} // namespace
