// Property tests over every curve kind: parameter -> point -> parameter and
// parameter -> length -> parameter come back to where they started.
#include "GeExpect.h"
#include "PxGeCircArc2d.h"
#include "PxGeCircArc3d.h"
#include "PxGeCompositeCurve3d.h"
#include "PxGeEllipArc3d.h"
#include "PxGeLine3d.h"
#include "PxGeLineSeg3d.h"
#include "PxGeNurbCurve2d.h"
#include "PxGeNurbCurve3d.h"
#include "PxGeRay3d.h"

#include <cmath>
#include <functional>
#include <memory>
#include <vector>

namespace {

constexpr double kPi = PxGe::kPi;

// One curve to test. Equal from and to mean that the curve's own interval is visited; the line and
// the ray name a finite stretch instead.
struct Kind {
    const char* name;
    // A factory rather than a curve, so that each test gets a fresh object it owns.
    std::function<std::unique_ptr<PxGeCurve3d>()> make;
    double from, to; // the parameters to visit
};

// Builds the table both 3D tests run over; a new curve kind added here is covered by both.
std::vector<Kind> kinds() {
    return {
        {"line",
         [] {
             return std::make_unique<PxGeLine3d>(PxGePoint3d(1, 2, 3), PxGeVector3d(2, -1, 0.5));
         },
         -5, 5},
        {"ray",
         [] { return std::make_unique<PxGeRay3d>(PxGePoint3d(1, 2, 3), PxGeVector3d(0, 3, 4)); }, 0,
         5},
        {"segment",
         [] {
             return std::make_unique<PxGeLineSeg3d>(PxGePoint3d(1, 2, 3), PxGePoint3d(-4, 6, 1));
         },
         0, 1},
        {"arc",
         [] {
             // The reference direction (1,-1,0) is perpendicular to the normal (1,1,1). The range
             // 0.5 to 5.0 is less than a full turn, so no point on the arc has two parameters.
             return std::make_unique<PxGeCircArc3d>(PxGePoint3d(1, 0, -2), PxGeVector3d(1, 1, 1),
                                                    PxGeVector3d(1, -1, 0), 3.0, 0.5, 5.0);
         },
         0.5, 5.0},
        {"ellipse",
         [] {
             // Starting at -1.0 makes the range cross zero, which catches a parameter wrapped into
             // 0 to 2 pi.
             return std::make_unique<PxGeEllipArc3d>(PxGePoint3d(2, 2, 0), PxGeVector3d(0, 1, 1),
                                                     PxGeVector3d(1, 0, 0), 5.0, 2.0, -1.0, 4.0);
         },
         -1.0, 4.0},
        {"cubic",
         [] {
             const PxGePoint3dArray fit = {PxGePoint3d(0, 0, 0), PxGePoint3d(2, 3, 1),
                                           PxGePoint3d(5, 2, -1), PxGePoint3d(7, 6, 0),
                                           PxGePoint3d(9, 5, 2)};
             return std::make_unique<PxGeNurbCurve3d>(fit, PxGeVector3d(1, 1, 0),
                                                      PxGeVector3d(1, -1, 0));
         },
         0, 0},
        {"rational",
         [] {
             // Built from an elliptical arc, so the spline has its own parameters; the test asks
             // the curve for them instead of assuming the arc's 0.2 to 5.5.
             return std::make_unique<PxGeNurbCurve3d>(
                 PxGeEllipArc3d(PxGePoint3d::kOrigin, PxGeVector3d::kXAxis, PxGeVector3d::kZAxis,
                                3.0, 1.0, 0.2, 5.5));
         },
         0, 0},
        {"composite",
         [] {
             // The pieces must join end to start. The segment ends at (4,0,0), where the arc of
             // radius 2 about (4,2,0) begins; its half turn ends at (4,4,0), the first point of
             // the spline.
             auto c = std::make_unique<PxGeCompositeCurve3d>();
             c->appendCurve(PxGeLineSeg3d(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0)));
             c->appendCurve(PxGeCircArc3d(PxGePoint3d(4, 2, 0), PxGeVector3d::kZAxis,
                                          PxGeVector3d(0, -1, 0), 2.0, 0.0, kPi));
             c->appendCurve(PxGeNurbCurve3d(PxGePoint3dArray{
                 PxGePoint3d(4, 4, 0), PxGePoint3d(2, 5, 0), PxGePoint3d(0, 4, 1)}));
             return c;
         },
         0, 0},
    };
}

TEST(GeRoundTrip, ParameterPointParameterOnEveryKind) {
    for (const Kind& kind : kinds()) {
        const auto curve = kind.make();
        const PxGeInterval range = curve->interval();
        // Falls back to the interval only when the table gives no range.
        const double from = kind.from == kind.to ? range.lowerBound() : kind.from;
        const double to = kind.from == kind.to ? range.upperBound() : kind.to;
        // 25 samples with both ends included, as the ends are where a search for the parameter is
        // most easily off.
        for (int i = 0; i <= 24; ++i) {
            const double t = from + (to - from) * i / 24.0;
            const PxGePoint3d p = curve->evalPoint(t);
            EXPECT_NEAR(curve->paramOf(p), t, 1e-9) << kind.name << " t = " << t;
            double onParam = 0.0;
            // Only the answer is checked here; the parameter written to onParam is not compared.
            EXPECT_TRUE(curve->isOn(p, onParam)) << kind.name << " t = " << t;
        }
    }
}

TEST(GeRoundTrip, ParameterLengthParameterOnEveryKind) {
    for (const Kind& kind : kinds()) {
        const auto curve = kind.make();
        const PxGeInterval range = curve->interval();
        const double from = kind.from == kind.to ? range.lowerBound() : kind.from;
        const double to = kind.from == kind.to ? range.upperBound() : kind.to;
        for (int i = 0; i <= 12; ++i) {
            const double t = from + (to - from) * i / 12.0;
            // Measured from the start of the range, so the first sample has length zero and must
            // lead back to the start itself.
            const double forward = curve->length(from, t);
            EXPECT_NEAR(curve->paramAtLength(from, forward), t, 1e-9) << kind.name << " t = " << t;
            const double backward = curve->length(t, to);
            // Passing false walks against the parameter direction: from the end, back by the
            // length that is left, must land on t as well.
            EXPECT_NEAR(curve->paramAtLength(to, backward, false), t, 1e-9)
                << kind.name << " t = " << t;
        }
        // Lengths add up over a split.
        const double mid = 0.5 * (from + to);
        // Guards against an error that cancels out above because length and paramAtLength share
        // it, at least where it does not add up.
        EXPECT_NEAR(curve->length(from, mid) + curve->length(mid, to), curve->length(from, to),
                    1e-9)
            << kind.name;
    }
}

TEST(GeRoundTrip, InTwoDimensions) {
    // The 2D curves go through the same two round trips as the 3D ones, over the interval each
    // curve reports.
    const PxGeCircArc2d clockwise(PxGePoint2d(1, 1), 2.0, 0.0, 3.0, PxGeVector2d(0, 1), true);
    const PxGeNurbCurve2d spline(
        {PxGePoint2d(0, 0), PxGePoint2d(1, 2), PxGePoint2d(3, 1), PxGePoint2d(4, 3)},
        PxGeVector2d(), PxGeVector2d());
    // Base class pointers to the two locals let one loop serve both; they own nothing.
    const PxGeCurve2d* curves[] = {&clockwise, &spline};
    for (const PxGeCurve2d* curve : curves) {
        const PxGeInterval range = curve->interval();
        for (int i = 0; i <= 10; ++i) {
            const double t = range.lowerBound() + range.length() * i / 10.0;
            EXPECT_NEAR(curve->paramOf(curve->evalPoint(t)), t, 1e-9);
            // The inner call turns the stretch from the start to t into a length, and the outer
            // one must turn that length back into t.
            EXPECT_NEAR(
                curve->paramAtLength(range.lowerBound(), curve->length(range.lowerBound(), t)), t,
                1e-9);
        }
    }
}

} // namespace
