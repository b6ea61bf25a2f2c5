/*
 * Intersects pairs of curves and compares the points found with ones worked out by hand. Each
 * table row makes two curves, names an extend mode and lists the expected points. The main test
 * runs the row once as given and once with the operands exchanged, and compares the points without
 * regard to their order. A separate test covers intersection as seen in projection onto a plane,
 * and a null operand.
 */
#include "CurveFixtures.h"

#include <algorithm>

namespace {

std::unique_ptr<PxDbCurve> line(PxGePoint3d a, PxGePoint3d b) {
    return std::make_unique<PxDbLine>(a, b);
}

std::unique_ptr<PxDbCurve> circle(PxGePoint3d center, double radius) {
    return std::make_unique<PxDbCircle>(center, PxGeVector3d::kZAxis, radius);
}

// Angles are in radians, counterclockwise from start to end, so 0 to kPi is the upper half.
std::unique_ptr<PxDbCurve> arc(PxGePoint3d center, double radius, double start, double end) {
    return std::make_unique<PxDbArc>(center, radius, start, end);
}

// The degree 1 spline between two points.
std::unique_ptr<PxDbCurve> straightSpline(PxGePoint3d a, PxGePoint3d b) {
    // Same knots as makeSpline in the fixtures, but between any two points, so that the row using
    // it can cross the whole square.
    PxGePoint3dArray points;
    points.append(a);
    points.append(b);
    PxGeDoubleArray knots;
    for (double k : {0.0, 0.0, 1.0, 1.0})
        knots.append(k);
    return std::make_unique<PxDbSpline>(1, false, false, false, points, knots, PxGeDoubleArray());
}

// The mode is stated from the side of the first curve: kExtendThis carries on the first,
// kExtendArg the second.
struct IntersectCase {
    std::string name;
    std::function<std::unique_ptr<PxDbCurve>()> first;
    std::function<std::unique_ptr<PxDbCurve>()> second;
    PxDb::Intersect mode;
    // In any order. An empty list means that the call succeeds and finds nothing, not that it
    // fails.
    std::vector<PxGePoint3d> expected;
};

// The x at which y = 0.5 or y = -0.5 cuts the unit circle: sqrt(1 - 0.25), about 0.866. It has to
// stay above kCases, because the table reads it while being initialised and a file's variables are
// initialised from top to bottom.
const double kHalfRoot3 = std::sqrt(3.0) / 2.0;

const std::vector<IntersectCase> kCases = {
    {"line/line crossing",
     [] {
         return line({0, 0, 0}, {2, 2, 0});
     },
     [] {
         return line({0, 2, 0}, {2, 0, 0});
     },
     PxDb::kOnBothOperands,
     {{1, 1, 0}}},
    {"line/line parallel",
     [] {
         // Parallel lines one unit apart do not meet even when both are extended, which is the
         // widest mode.
         return line({0, 0, 0}, {2, 0, 0});
     },
     [] {
         return line({0, 1, 0}, {2, 1, 0});
     },
     PxDb::kExtendBoth,
     {}},
    // (0,0)-(1,0) stops short of x = 3; (3,-1)-(3,1) crosses y = 0.
    {"line/line short",
     [] {
         return line({0, 0, 0}, {1, 0, 0});
     },
     [] {
         return line({3, -1, 0}, {3, 1, 0});
     },
     PxDb::kOnBothOperands,
     {}},
    {"line/line extend this",
     [] {
         return line({0, 0, 0}, {1, 0, 0});
     },
     [] {
         return line({3, -1, 0}, {3, 1, 0});
     },
     PxDb::kExtendThis,
     {{3, 0, 0}}},
    {"line/line extend arg",
     [] {
         // Only the upright line may be carried on here. It already crosses y = 0, while the first
         // line still ends at x = 1, short of x = 3.
         return line({0, 0, 0}, {1, 0, 0});
     },
     [] {
         return line({3, -1, 0}, {3, 1, 0});
     },
     PxDb::kExtendArg,
     {}},
    {"line/line extend both",
     [] {
         return line({0, 0, 0}, {1, 0, 0});
     },
     [] {
         // Spans y = 5 to 6, so this line must be carried back to y = 0 as well as the first one
         // on to x = 3; extending just one of them would not be enough.
         return line({3, 5, 0}, {3, 6, 0});
     },
     PxDb::kExtendBoth,
     {{3, 0, 0}}},
    {"line/arc crossing",
     [] {
         return line({-2, 0.5, 0}, {2, 0.5, 0});
     },
     [] {
         return arc({0, 0, 0}, 1, 0, kPi);
     },
     PxDb::kOnBothOperands,
     {{-kHalfRoot3, 0.5, 0}, {kHalfRoot3, 0.5, 0}}},
    {"line/arc tangent",
     [] {
         // Touches the top of the arc. The contact is a double root and must be reported once,
         // since samePoints also compares the counts.
         return line({-2, 1, 0}, {2, 1, 0});
     },
     [] {
         return arc({0, 0, 0}, 1, 0, kPi);
     },
     PxDb::kOnBothOperands,
     {{0, 1, 0}}},
    // The lower half of the circle is not on the arc until the arc is extended.
    {"line/arc below",
     [] {
         return line({-2, -0.5, 0}, {2, -0.5, 0});
     },
     [] {
         return arc({0, 0, 0}, 1, 0, kPi);
     },
     PxDb::kOnBothOperands,
     {}},
    {"line/arc extend arg",
     [] {
         return line({-2, -0.5, 0}, {2, -0.5, 0});
     },
     [] {
         // Extending the arc completes its circle, which brings in the lower half.
         return arc({0, 0, 0}, 1, 0, kPi);
     },
     PxDb::kExtendArg,
     {{-kHalfRoot3, -0.5, 0}, {kHalfRoot3, -0.5, 0}}},
    {"arc/circle",
     [] {
         // Subtracting x^2 + y^2 = 1 from (x - 1)^2 + y^2 = 1 gives x = 0.5 and y = +-0.866. The
         // arc is only the upper half, so the lower point drops out; the next row uses the full
         // circle and keeps both.
         return arc({1, 0, 0}, 1, 0, kPi);
     },
     [] {
         return circle({0, 0, 0}, 1);
     },
     PxDb::kOnBothOperands,
     {{0.5, kHalfRoot3, 0}}},
    {"circle/circle",
     [] {
         return circle({1, 0, 0}, 1);
     },
     [] {
         return circle({0, 0, 0}, 1);
     },
     PxDb::kOnBothOperands,
     {{0.5, kHalfRoot3, 0}, {0.5, -kHalfRoot3, 0}}},
    {"circle/circle apart",
     [] {
         // The centres are 5 apart and the radii add up to 2. Extending changes nothing for curves
         // that are already closed.
         return circle({5, 0, 0}, 1);
     },
     [] {
         return circle({0, 0, 0}, 1);
     },
     PxDb::kExtendBoth,
     {}},
    // x^2/4 + y^2 = 1 and x^2 + y^2 = 1 touch at (0, +-1).
    {"circle/ellipse",
     [] {
         return circle({0, 0, 0}, 1);
     },
     makeEllipse,
     PxDb::kOnBothOperands,
     {{0, 1, 0}, {0, -1, 0}}},
    {"polyline/spline",
     makeSquare,
     [] {
         // The line y = 1 crosses the sides x = 0 and x = 2. The first of these is the closing
         // side, so the point (0,1) is found only if the polyline is treated as closed.
         return straightSpline({-1, 1, 0}, {3, 1, 0});
     },
     PxDb::kOnBothOperands,
     {{0, 1, 0}, {2, 1, 0}}},
    {"polyline/line",
     makeSquare,
     [] {
         return line({1, -1, 0}, {1, 3, 0});
     },
     PxDb::kOnBothOperands,
     {{1, 0, 0}, {1, 2, 0}}},
    {"ray/xline", makeRay, makeXline, PxDb::kOnBothOperands, {}},
    {"ray/line",
     makeRay,
     [] {
         // The ray goes up from (1,0), so it meets y = 2 at (1,2).
         return line({0, 2, 0}, {2, 2, 0});
     },
     PxDb::kOnBothOperands,
     {{1, 2, 0}}},
};

// Takes its arguments by value because matched points are removed from actual as it goes.
bool samePoints(std::vector<PxGePoint3d> actual, std::vector<PxGePoint3d> expected) {
    if (actual.size() != expected.size())
        return false;
    for (const PxGePoint3d& p : expected) {
        const auto found = std::find_if(actual.begin(), actual.end(), [&](const PxGePoint3d& q) {
            // Looser than the 1e-9 of near3d. At a tangent contact the position depends on a
            // square root near zero, so a rounding error of 1e-16 can move a point by 1e-8.
            return q.distanceTo(p) < 1e-7;
        });
        if (found == actual.end())
            return false;
        // Each found point can match only once. Without this, finding A twice would pass for an
        // expected A and B if B lay within the tolerance of A.
        actual.erase(found);
    }
    return true;
}

std::vector<PxGePoint3d> toVector(const PxGePoint3dArray& points) {
    std::vector<PxGePoint3d> result;
    for (int i = 0; i < points.length(); ++i)
        result.push_back(points[i]);
    return result;
}

TEST(CurveIntersect, ExactPointsForEveryPairAndExtendMode) {
    for (const IntersectCase& c : kCases) {
        SCOPED_TRACE(c.name);
        const auto first = c.first();
        const auto second = c.second();
        PxGePoint3dArray points;
        ASSERT_EQ(first->intersectWith(second.get(), c.mode, points), Vstl::eOk);
        EXPECT_TRUE(samePoints(toVector(points), c.expected)) << points.length() << " points";
        // Swapping the operands swaps the extend mode.
        const PxDb::Intersect swapped = c.mode == PxDb::kExtendThis  ? PxDb::kExtendArg
                                        : c.mode == PxDb::kExtendArg ? PxDb::kExtendThis
                                                                     : c.mode;
        PxGePoint3dArray back;
        // In the row "line/line extend this", the horizontal line is now the argument, so
        // kExtendArg carries the same line on and the answer is again (3,0).
        ASSERT_EQ(second->intersectWith(first.get(), swapped, back), Vstl::eOk);
        EXPECT_TRUE(samePoints(toVector(back), c.expected));
    }
}

TEST(CurveIntersect, ProjectedOntoAPlane) {
    // Two skew lines cross when both are seen from above.
    const auto low = line({0, 0, 0}, {2, 2, 0});
    // Five units above the other line, so the two share no point in space, though both pass over
    // (1,1).
    const auto high = line({0, 2, 5}, {2, 0, 5});
    PxGePoint3dArray points;
    ASSERT_EQ(low->intersectWith(high.get(), PxDb::kOnBothOperands, points), Vstl::eOk);
    // The array is still empty here, so the count of 1 after the next call comes from that call
    // alone.
    EXPECT_EQ(points.length(), 0);
    const PxGePlane ground(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis);
    ASSERT_EQ(low->intersectWith(high.get(), PxDb::kOnBothOperands, ground, points), Vstl::eOk);
    ASSERT_EQ(points.length(), 1);
    EXPECT_TRUE(near3d(points[0], PxGePoint3d(1, 1, 0)));
    // A null operand is reported through the status instead of being dereferenced.
    EXPECT_EQ(low->intersectWith(nullptr, PxDb::kOnBothOperands, points), Vstl::eNullEntityPointer);
}

} // namespace
