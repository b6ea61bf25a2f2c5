// Comparisons of geometric values for the geometry tests.
#pragma once

#include "PxGePoint2d.h"
#include "PxGePoint3d.h"

#include <gtest/gtest.h>

// The comparison the other helpers end up in: the straight-line distance must not exceed tol. The
// limit itself passes, so a tolerance of 0 demands equality, and a NaN distance fails.
inline ::testing::AssertionResult near3d(const PxGeVector3d& actual, const PxGeVector3d& expected,
                                         double tol) {
    if ((actual - expected).length() <= tol)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.x << ", " << actual.y << ", " << actual.z << ") is not (" << expected.x
           << ", " << expected.y << ", " << expected.z << ")";
}

inline ::testing::AssertionResult near3d(const PxGePoint3d& actual, const PxGePoint3d& expected,
                                         double tol) {
    return near3d(actual.asVector(), expected.asVector(), tol);
}

// Lifts both points to z = 0, so a failure message shows three coordinates for planar points too.
inline ::testing::AssertionResult near2d(const PxGePoint2d& actual, const PxGePoint2d& expected,
                                         double tol) {
    return near3d(PxGePoint3d(actual.x, actual.y, 0), PxGePoint3d(expected.x, expected.y, 0), tol);
}

// Expands to EXPECT_TRUE, so a failure does not end the test and callers can stream a case name
// after it.
#define EXPECT_POINT_NEAR(actual, expected, tol) EXPECT_TRUE(near3d((actual), (expected), (tol)))
#define EXPECT_POINT2D_NEAR(actual, expected, tol) EXPECT_TRUE(near2d((actual), (expected), (tol)))
