// Conics against conics and lines, in both orders, near tangency and far from the origin.
#include "GeExpect.h"
#include "PxGeCircArc3d.h"
#include "PxGeCurveCurveInt3d.h"
#include "PxGeEllipArc3d.h"
#include "PxGeLineSeg3d.h"

#include <cmath>
#include <string>
#include <vector>

namespace {

constexpr double kPi = PxGe::kPi;

// Unit vector in the XY plane, so multiplying it by a distance moves a centre by exactly that
// much.
PxGeVector3d direction(double angle) {
    return {std::cos(angle), std::sin(angle), 0.0};
}

// The points, whichever curve asks, each lying on both curves within tol.
void expectCommonPoints(const PxGeCurve3d& a, const PxGeCurve3d& b, int count, double tol,
                        const std::string& name) {
    // The second pass swaps the operands: first and second follow the order given to the
    // intersector, so p1 is evaluated on first and p2 on second in both passes.
    for (int order = 0; order < 2; ++order) {
        const PxGeCurve3d& first = order == 0 ? a : b;
        const PxGeCurve3d& second = order == 0 ? b : a;
        const PxGeCurveCurveInt3d result(first, second);
        // A wrong count ends this helper before any index beyond the found points is asked for,
        // but the caller's loop goes on to its next case.
        ASSERT_EQ(result.numIntPoints(), count) << name << (order == 0 ? "" : " (swapped)");
        for (int i = 0; i < count; ++i) {
            double p1 = 0.0;
            double p2 = 0.0;
            result.getIntParams(i, p1, p2);
            EXPECT_POINT_NEAR(first.evalPoint(p1), result.intPoint(i), tol) << name;
            EXPECT_POINT_NEAR(second.evalPoint(p2), result.intPoint(i), tol) << name;
        }
    }
}

TEST(GeConicIntersect, CirclesOfVeryDifferentRadiiInEveryDirection) {
    const PxGeCircArc3d small(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis, 1.0);
    for (double radius : {10.0, 20.0, 50.0, 1000.0}) {
        for (int degree = 0; degree < 360; degree += 7) {
            // The centres are radius + 0.9 apart, between the difference radius - 1 and the sum
            // radius + 1, so there are two crossings in each direction: for radius 10, 10.9 lies
            // between 9 and 11.
            const PxGePoint3d center =
                PxGePoint3d::kOrigin + direction(degree * kPi / 180.0) * (radius + 1.0 - 0.1);
            const PxGeCircArc3d big(center, PxGeVector3d::kZAxis, radius);
            expectCommonPoints(small, big, 2, 1e-9 * radius,
                               "R " + std::to_string(radius) + " at " + std::to_string(degree));
        }
    }
}

TEST(GeConicIntersect, NearTangentAndTangentCircles) {
    struct Case {
        const char* name;
        double radius;
        double centerDistance;
        int count;
    };
    // Against the unit circle, outside contact comes at a distance of 1 + radius (2 for radius 1)
    // and inside contact at radius - 1 (4 for radius 5). In the first case an overlap of 1e-7
    // still leaves crossings about 6.3e-4 apart, so they must not be merged into one.
    const std::vector<Case> cases = {
        {"outside, apart by 1e-7 of the radius", 1.0, 2.0 - 1e-7, 2},
        {"outside, touching", 1.0, 2.0, 1},
        {"outside, 1e-9 apart", 1.0, 2.0 + 1e-9, 0},
        {"inside, near tangent", 5.0, 4.0 - 1e-7, 0},
        {"inside, touching", 5.0, 4.0, 1},
        {"inside, overlapping a little", 5.0, 4.0 + 1e-7, 2},
    };
    for (const Case& c : cases) {
        for (double angle : {0.0, 0.7, 2.0, 4.1}) {
            const PxGeCircArc3d unit(PxGePoint3d(3, -2, 0), PxGeVector3d::kZAxis, 1.0);
            const PxGeCircArc3d other(PxGePoint3d(3, -2, 0) + direction(angle) * c.centerDistance,
                                      PxGeVector3d::kZAxis, c.radius);
            expectCommonPoints(unit, other, c.count, 1e-9, c.name);
        }
    }
}

TEST(GeConicIntersect, LinesNearlyTouchingCirclesAndEllipses) {
    const PxGeCircArc3d circle(PxGePoint3d(1, 1, 0), PxGeVector3d::kZAxis, 2.0);
    const PxGeEllipArc3d ellipse(PxGePoint3d(1, 1, 0), PxGeVector3d(1, 0, 0), PxGeVector3d(0, 1, 0),
                                 3.0, 2.0);
    for (const PxGeCurve3d* conic :
         {static_cast<const PxGeCurve3d*>(&circle), static_cast<const PxGeCurve3d*>(&ellipse)}) {
        for (double gap : {-1e-6, -1e-9, 0.0}) {
            // Both conics have their top at y = 3, the circle from 1 + 2 and the ellipse from 1 +
            // its minor radius 2. A negative gap lowers the line into the conic for two points,
            // and zero touches it once.
            const double y = 3.0 + gap;
            const PxGeLineSeg3d line(PxGePoint3d(-5, y, 0), PxGePoint3d(6, y, 0));
            expectCommonPoints(*conic, line, gap == 0.0 ? 1 : 2, 1e-8,
                               "gap " + std::to_string(gap));
        }
        const PxGeLineSeg3d clear(PxGePoint3d(-5, 3 + 1e-7, 0), PxGePoint3d(6, 3 + 1e-7, 0));
        expectCommonPoints(*conic, clear, 0, 1e-8, "clear");
    }
}

TEST(GeConicIntersect, LinesThroughACircleAtSurveyCoordinates) {
    const PxGePoint3d center(5e5, 5e6, 0);
    const PxGeCircArc3d circle(center, PxGeVector3d::kZAxis, 10.0);
    for (int degree = 0; degree < 360; ++degree) {
        const PxGeVector3d along = direction(degree * kPi / 180.0);
        // The segment reaches 20 to both sides of the centre, past the radius of 10, so both
        // crossings lie inside it. Near 5e6 neighbouring doubles are about 1e-9 apart, which is
        // why the tolerance is wider here.
        const PxGeLineSeg3d line(center - along * 20.0, center + along * 20.0);
        expectCommonPoints(circle, line, 2, 1e-6, "at " + std::to_string(degree));
    }
}

} // namespace
