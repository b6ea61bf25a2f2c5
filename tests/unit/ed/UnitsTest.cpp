/*
 * Checks how lengths and angles are turned into text by pxdbRToS and pxdbAngToS. Two helpers wrap
 * the calls with a roomy buffer and check the status, so the tables below only list value, unit,
 * precision and expected text. The unit settings that -1 refers to are shared state, which the
 * test that changes them puts back.
 */
#include "PxEdInput.h"
#include "PxUnits.h"

#include <gtest/gtest.h>

#include <numbers>
#include <string>

namespace {

constexpr double kPi = std::numbers::pi;

std::string distance(double value, int unit, int precision) {
    // Room for the longest case, 1e30 with two decimals, which takes 34 characters and the
    // terminator.
    char text[100];
    // The check is an EXPECT because the ASSERT macros return without a value and can't be used in
    // a function that returns a string.
    EXPECT_EQ(pxdbRToS(value, unit, precision, text, sizeof text), PxEd::kNormal);
    return text;
}

std::string angle(double value, int unit, int precision) {
    char text[100];
    EXPECT_EQ(pxdbAngToS(value, unit, precision, text, sizeof text), PxEd::kNormal);
    return text;
}

TEST(Units, DistancesInEveryLinearUnit) {
    struct Case {
        double value;
        int unit;
        int precision;
        const char* expected;
    };
    // Halves round away from zero: 12.5 gives 13 and -3.25 gives -3.3. A value that rounds to zero
    // loses its minus sign. For fractions the precision is a power of two: at 2 the step is a
    // quarter, so 0.2 becomes 1/4, and 11.999 rounds to 12 inches and carries into 1'-0".
    const Case cases[] = {
        {12.5, PxUnits::kDecimal, 4, "12.5000"},
        {12.5, PxUnits::kDecimal, 0, "13"},
        {0.125, PxUnits::kDecimal, 2, "0.13"},
        {-0.00001, PxUnits::kDecimal, 4, "0.0000"},
        {-3.25, PxUnits::kDecimal, 1, "-3.3"},
        {-0.4, PxUnits::kDecimal, 0, "0"},
        {1e30, PxUnits::kDecimal, 2, "1000000000000000019884624838656.00"},
        {0.001, PxUnits::kDecimal, 4, "0.0010"},
        {-1234.56789, PxUnits::kDecimal, 8, "-1234.56789000"},
        {123456789.125, PxUnits::kDecimal, 8, "123456789.12500000"},
        {1000000.5, PxUnits::kDecimal, 0, "1000001"},
        {1234.5, PxUnits::kScientific, 4, "1.2345E+03"},
        {12.5, PxUnits::kFractional, 4, "12 1/2"},
        {0.75, PxUnits::kFractional, 4, "3/4"},
        {5, PxUnits::kFractional, 4, "5"},
        {30.75, PxUnits::kEngineering, 2, "2'-6.75\""},
        {30.5, PxUnits::kArchitectural, 4, "2'-6 1/2\""},
        {11.999, PxUnits::kArchitectural, 2, "1'-0\""},
        {0.2, PxUnits::kArchitectural, 2, "0'-0 1/4\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(distance(c.value, c.unit, c.precision), c.expected) << c.value;
}

TEST(Units, AnglesInEveryAngularUnit) {
    struct Case {
        double value;
        int unit;
        int precision;
        const char* expected;
    };
    // Angles are brought into one turn first, so -90 degrees prints as 270 and a full turn as 0.
    // An angle of 1e-9 radians below 60 degrees is 59d59'59.9998", and the rounding must carry
    // through seconds and minutes to give 60d0'.
    const Case cases[] = {
        {kPi / 2, PxUnits::kDegrees, 0, "90"},
        {kPi / 2, PxUnits::kDegrees, 4, "90.0000"},
        {-kPi / 2, PxUnits::kDegrees, 0, "270"},
        {2 * kPi, PxUnits::kDegrees, 0, "0"},
        {kPi / 4, PxUnits::kDegreesMinutesSeconds, 4, "45d0'0\""},
        {kPi / 3 - 1e-9, PxUnits::kDegreesMinutesSeconds, 2, "60d0'"},
        {kPi / 3 - 1e-9, PxUnits::kDegreesMinutesSeconds, 6, "60d0'0.00\""},
        {kPi / 3, PxUnits::kGrads, 2, "66.67g"},
        {1, PxUnits::kRadians, 4, "1.0000r"},
        {kPi / 4, PxUnits::kSurveyor, 0, "N 45d E"},
        {kPi, PxUnits::kSurveyor, 0, "W"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(angle(c.value, c.unit, c.precision), c.expected) << c.value;
}

TEST(Units, MinusOneTakesTheCurrentSettings) {
    // The settings outlive this test, so they are saved here and restored at the end.
    PxUnitSettings saved = pxdbCurrentUnits();
    pxdbSetCurrentUnits({PxUnits::kDecimal, 2, PxUnits::kDegrees, 1});
    EXPECT_EQ(distance(1.0 / 3, -1, -1), "0.33");
    EXPECT_EQ(angle(kPi, -1, -1), "180.0");
    pxdbSetCurrentUnits(saved);
}

TEST(Units, BadArgumentsAreErrors) {
    // Four characters leave room for three and the terminator, so the four digits of 1234 can't
    // fit.
    char text[4];
    EXPECT_EQ(pxdbRToS(1, 9, 2, text, sizeof text), PxEd::kError);
    EXPECT_EQ(pxdbRToS(1, 2, 99, text, sizeof text), PxEd::kError);
    EXPECT_EQ(pxdbRToS(1234, 2, 2, text, sizeof text), PxEd::kError) << "too long";
    EXPECT_EQ(pxdbAngToS(1, 7, 0, text, sizeof text), PxEd::kError);
}

} // namespace
