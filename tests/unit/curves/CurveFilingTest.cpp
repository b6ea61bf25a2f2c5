/*
 * Writes curves through the DWG and DXF filers in memory, reads them into blank objects of the
 * same class and checks that the copies match. Most tests follow one path: make a curve, file it
 * out, file it into a blank, then compare through expectSameCurve. Fields which that comparison
 * does not reach, such as widths, fit data and the complex polylines' flags, are checked one by
 * one. One test feeds a hand-written damaged stream to the reader instead, and the last one takes
 * periodic splines through both formats.
 */
#include "CurveFixtures.h"

#include "PxDbDatabase.h"
#include "PxRxClass.h"
#include "db/VstlDbMemoryFiler.h"
#include "io/VstlDxfItemFiler.h"

namespace {

// A new object of the curve's class.
std::unique_ptr<PxDbCurve> blankOf(const PxDbCurve& curve) {
    // Creates the object from the runtime class, so one helper serves each kind without a switch.
    // The result is null if the created object is not a curve, and the caller owns it.
    return std::unique_ptr<PxDbCurve>(PxDbCurve::cast(curve.isA()->create()));
}

// The same curve as seen through its interface: ends, length, a middle point, closedness.
void expectSameCurve(const PxDbCurve& copy, const PxDbCurve& original) {
    // The ASSERT lines below leave only this helper, not the test that called it, so a caller's
    // loop goes on with the next curve.
    EXPECT_EQ(copy.isA(), original.isA());
    EXPECT_EQ(copy.isClosed(), original.isClosed());
    double start = 0;
    double end = 0;
    double copyStart = 0;
    double copyEnd = 0;
    // An unbounded curve, such as an xline, has no parameter for at least one of its ends.
    const bool bounded =
        original.getStartParam(start) == Vstl::eOk && original.getEndParam(end) == Vstl::eOk;
    if (!bounded) {
        // Both are set again because the start may have been read before the end failed. Such
        // curves are then sampled at parameters 0 to 1.
        start = 0;
        end = 1;
    } else {
        ASSERT_EQ(copy.getStartParam(copyStart), Vstl::eOk);
        ASSERT_EQ(copy.getEndParam(copyEnd), Vstl::eOk);
        EXPECT_NEAR(copyStart, start, 1e-12);
        EXPECT_NEAR(copyEnd, end, 1e-12);
    }
    // Fractions of the range, turned into parameters. For the leader, which runs from 0 to 2, 0.3
    // gives 0.6 on the first segment and 0.7 gives 1.4 on the second, so both segments are
    // compared.
    for (double t : {0.0, 0.3, 0.7, 1.0}) {
        PxGePoint3d a;
        PxGePoint3d b;
        ASSERT_EQ(original.getPointAtParam(start + t * (end - start), a), Vstl::eOk);
        ASSERT_EQ(copy.getPointAtParam(start + t * (end - start), b), Vstl::eOk);
        EXPECT_TRUE(near3d(b, a, 1e-12));
    }
}

TEST(CurveFiling, DwgRoundTripOfEveryKind) {
    for (const CurveMaker& maker : everyCurveKind()) {
        SCOPED_TRACE(maker.name);
        const auto original = maker.make();
        VstlDbMemoryFiler filer(PxDb::kCopyFiler);
        ASSERT_EQ(original->dwgOutFields(&filer), Vstl::eOk);
        // The same filer is written and then read, so it has to go back to its first item before
        // dwgInFields.
        filer.rewind();
        const auto copy = blankOf(*original);
        // Has to stop the test here, since the copy is dereferenced on the next lines.
        ASSERT_TRUE(copy != nullptr);
        ASSERT_EQ(copy->dwgInFields(&filer), Vstl::eOk);
        expectSameCurve(*copy, *original);
    }
}

TEST(CurveFiling, DwgKeepsTheFieldsTheQueriesDoNotShow) {
    PxDbPolyline polyline;
    // Bulge, start width and end width all differ, so a reader that mixes up their order is
    // noticed. The second vertex takes the defaults.
    polyline.addVertexAt(0, PxGePoint2d(0, 0), 0.5, 1.0, 2.0);
    polyline.addVertexAt(1, PxGePoint2d(3, 0));
    polyline.setPlinegen(true);
    polyline.setThickness(4);
    VstlDbMemoryFiler filer(PxDb::kCopyFiler);
    ASSERT_EQ(polyline.dwgOutFields(&filer), Vstl::eOk);
    filer.rewind();
    PxDbPolyline copy;
    ASSERT_EQ(copy.dwgInFields(&filer), Vstl::eOk);
    double bulge = 0;
    double startWidth = 0;
    double endWidth = 0;
    ASSERT_EQ(copy.getBulgeAt(0, bulge), Vstl::eOk);
    ASSERT_EQ(copy.getWidthsAt(0, startWidth, endWidth), Vstl::eOk);
    // Compared exactly: doubles go through the filer as binary values, with no rounding to text.
    EXPECT_EQ(bulge, 0.5);
    EXPECT_EQ(startWidth, 1.0);
    EXPECT_EQ(endWidth, 2.0);
    EXPECT_TRUE(copy.hasPlinegen());
    EXPECT_EQ(copy.thickness(), 4.0);

    PxGePoint3dArray fit;
    for (const PxGePoint3d& p : {PxGePoint3d(0, 0, 0), PxGePoint3d(1, 2, 0), PxGePoint3d(3, 1, 0)})
        fit.append(p);
    PxDbSpline spline(fit, 4, 0.0);
    PxDbSpline splineCopy;
    VstlDbMemoryFiler splineFiler(PxDb::kCopyFiler);
    ASSERT_EQ(spline.dwgOutFields(&splineFiler), Vstl::eOk);
    splineFiler.rewind();
    ASSERT_EQ(splineCopy.dwgInFields(&splineFiler), Vstl::eOk);
    // A spline can keep its shape and still lose the fit points it was made from, so these are
    // checked apart from the curve itself.
    EXPECT_TRUE(splineCopy.hasFitData());
    EXPECT_EQ(splineCopy.numFitPoints(), 3);
    expectSameCurve(splineCopy, spline);
}

TEST(CurveFiling, DamagedDwgDataIsRefused) {
    PxDbPolyline polyline;
    VstlDbMemoryFiler filer(PxDb::kCopyFiler);
    // The common entity fields come first, because the polyline's reader takes them before its
    // own. The writes after them have to follow the reader's order and types, or the bad count
    // would be read as some other field. Update them if the polyline's DWG layout changes.
    ASSERT_EQ(PxDbEntity().dwgOutFields(&filer), Vstl::eOk);
    filer.writeBool(false);
    filer.writeBool(false);
    filer.writeDouble(0);
    filer.writeDouble(0);
    filer.writeVector3d(PxGeVector3d::kZAxis);
    filer.writeInt32(-5); // a negative vertex count
    filer.rewind();
    EXPECT_NE(polyline.dwgInFields(&filer), Vstl::eOk);
    // Besides reporting an error, the failed read must leave no vertices behind.
    EXPECT_EQ(polyline.numVerts(), 0u);
}

// The complex polylines' vertices are entities of their own, filed after the polyline.
TEST(CurveFiling, DxfRoundTripOfEveryKind) {
    PxDbDatabase database(true, true);
    for (const CurveMaker& maker : everyCurveKind()) {
        // These names must match the entries of everyCurveKind. The fields of such a polyline
        // alone carry no vertices, so a copy would have no points to compare.
        if (maker.name == "2dpoly" || maker.name == "3dpoly")
            continue;
        SCOPED_TRACE(maker.name);
        const auto original = maker.make();
        VstlDxfItemFiler out(&database);
        ASSERT_EQ(original->dxfOutFields(&out), Vstl::eOk);
        // Reading uses a second filer built on the items of the first, so no rewind is needed
        // here.
        VstlDxfItemFiler in(&database, out.items());
        const auto copy = blankOf(*original);
        ASSERT_EQ(copy->dxfInFields(&in), Vstl::eOk);
        expectSameCurve(*copy, *original);
    }
}

TEST(CurveFiling, DxfOfTheComplexPolylinesOwnFields) {
    PxDbDatabase database(true, true);
    // Covers the two kinds left out of the round trip above. No vertices are added, as only the
    // polyline's own fields are filed, and each value set differs from that of a plain open
    // polyline.
    PxDb2dPolyline polyline;
    polyline.setPolyType(PxDb::k2dCubicSplinePoly);
    polyline.setElevation(2.5);
    polyline.makeClosed();
    polyline.setLinetypeGenerationOn();
    VstlDxfItemFiler out(&database);
    ASSERT_EQ(polyline.dxfOutFields(&out), Vstl::eOk);
    VstlDxfItemFiler in(&database, out.items());
    PxDb2dPolyline copy;
    ASSERT_EQ(copy.dxfInFields(&in), Vstl::eOk);
    EXPECT_EQ(copy.polyType(), PxDb::k2dCubicSplinePoly);
    EXPECT_EQ(copy.elevation(), 2.5);
    EXPECT_TRUE(copy.isClosed());
    EXPECT_TRUE(copy.isLinetypeGenerationOn());

    PxDb3dPolyline polyline3d;
    polyline3d.setPolyType(PxDb::k3dQuadSplinePoly);
    VstlDxfItemFiler out3d(&database);
    ASSERT_EQ(polyline3d.dxfOutFields(&out3d), Vstl::eOk);
    VstlDxfItemFiler in3d(&database, out3d.items());
    PxDb3dPolyline copy3d;
    ASSERT_EQ(copy3d.dxfInFields(&in3d), Vstl::eOk);
    EXPECT_EQ(copy3d.polyType(), PxDb::k3dQuadSplinePoly);
}

// A closed periodic cubic over the corners of a 2 by 2 square, one period of knots 0..4;
// rational with a heavier second corner when asked.
std::unique_ptr<PxDbSpline> makePeriodicSpline(bool rational) {
    // The corners are given once, without repeating the first. One period needs one knot more than
    // there are control points, 5 for 4, instead of the 4 + 3 + 1 = 8 of an open cubic.
    PxGePoint3dArray points;
    for (const PxGePoint3d& p :
         {PxGePoint3d(0, 0, 0), PxGePoint3d(2, 0, 0), PxGePoint3d(2, 2, 0), PxGePoint3d(0, 2, 0)})
        points.append(p);
    PxGeDoubleArray knots;
    for (double k : {0.0, 1.0, 2.0, 3.0, 4.0})
        knots.append(k);
    // Stays empty unless rational is set. The weight 3 pulls the curve towards (2,0), so a copy
    // that lost its weights would have different points.
    PxGeDoubleArray weights;
    if (rational)
        for (double w : {1.0, 3.0, 1.0, 1.0})
            weights.append(w);
    return std::make_unique<PxDbSpline>(3, rational, true, true, points, knots, weights);
}

// Through a file a periodic spline stays periodic, with the same shape and parameters.
TEST(CurveFiling, APeriodicSplineStaysPeriodicInDwgAndDxf) {
    PxDbDatabase database(true, true);
    // Returns the status of the read for the caller to assert. The write is checked with EXPECT
    // because ASSERT cannot be used in a function that returns a value.
    const auto dwgCopy = [](const PxDbSpline& spline, PxDbSpline& copy) {
        VstlDbMemoryFiler filer(PxDb::kCopyFiler);
        EXPECT_EQ(spline.dwgOutFields(&filer), Vstl::eOk);
        filer.rewind();
        return copy.dwgInFields(&filer);
    };
    const auto dxfCopy = [&database](const PxDbSpline& spline, PxDbSpline& copy) {
        VstlDxfItemFiler out(&database);
        EXPECT_EQ(spline.dxfOutFields(&out), Vstl::eOk);
        VstlDxfItemFiler in(&database, out.items());
        return copy.dxfInFields(&in);
    };
    const struct {
        const char* name;
        std::function<Vstl::ErrorStatus(const PxDbSpline&, PxDbSpline&)> file;
    } routes[] = {{"dwg", dwgCopy}, {"dxf", dxfCopy}};
    for (const auto& route : routes) {
        for (bool rational : {false, true}) {
            SCOPED_TRACE(std::string(route.name) + (rational ? " rational" : ""));
            const auto spline = makePeriodicSpline(rational);
            // Makes sure the original is periodic, as otherwise the comparison with the copy would
            // prove nothing.
            ASSERT_TRUE(spline->isPeriodic());
            PxDbSpline copy;
            ASSERT_EQ(route.file(*spline, copy), Vstl::eOk);
            EXPECT_TRUE(copy.isPeriodic());
            // A copy that holds the same shape in another form, with the wrapped points repeated,
            // could pass the shape check alone; the count tells them apart.
            EXPECT_EQ(copy.numControlPoints(), spline->numControlPoints());
            expectSameCurve(copy, *spline);
        }
    }
}

} // namespace
