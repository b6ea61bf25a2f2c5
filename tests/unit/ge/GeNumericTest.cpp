// The numeric helpers of the geometry library.
#include "ge/GeNumeric.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

TEST(GeNumeric, IntegrationConvergesAndStopsAtOnceOnValuesThatAreNotFinite) {
    EXPECT_NEAR(GeNumeric::integrate([](double t) { return std::cos(t); }, 0.0, M_PI / 2, 1e-12),
                1.0, 1e-12);
    // A curve with a value that is not finite once made every length query split its
    // interval to the deepest level everywhere: millions of evaluations.
    int evaluations = 0;
    const double length = GeNumeric::integrate(
        [&](double) {
            ++evaluations;
            return NAN;
        },
        0.0, 2 * M_PI, 1e-9);
    EXPECT_TRUE(std::isnan(length));
    EXPECT_LT(evaluations, 100);
}

} // namespace
