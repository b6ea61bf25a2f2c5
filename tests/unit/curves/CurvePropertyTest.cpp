// Properties every curve kind keeps: parameter, point and distance convert back and forth,
// and what it draws lies where its extents say.
#include "CurveFixtures.h"

#include "gi/VstlDisplayList.h"
#include "gi/VstlRecordingWorldDraw.h"

namespace {

// Parameters spread over the curve (over [-3, 3] for the unbounded ones).
std::vector<double> sampleParams(const PxDbCurve& curve) {
    // These values stand in for an end the curve cannot give.
    double start = -3;
    double end = 3;
    if (curve.getStartParam(start) != Vstl::eOk)
        start = -3;
    // A curve with a start but no end is sampled over six units from that start: a start of 0
    // gives 0 to 6.
    if (curve.getEndParam(end) != Vstl::eOk)
        end = start + 6;
    std::vector<double> params;
    // Eleven evenly spaced samples take in both ends. Index 5 is the midpoint, which
    // EveryEditAnswersForEveryKind relies on.
    for (int i = 0; i <= 10; ++i)
        params.push_back(start + (end - start) * i / 10.0);
    return params;
}

TEST(CurveProperty, ParamPointAndDistanceRoundTrip) {
    for (const CurveMaker& maker : everyCurveKind()) {
        SCOPED_TRACE(maker.name);
        const auto curve = maker.make();
        for (double param : sampleParams(*curve)) {
            SCOPED_TRACE(param);
            PxGePoint3d point;
            ASSERT_EQ(curve->getPointAtParam(param, point), Vstl::eOk);
            double back = 0;
            ASSERT_EQ(curve->getParamAtPoint(point, back), Vstl::eOk);
            PxGePoint3d again;
            // A closed curve's end parameter names its start point too.
            ASSERT_EQ(curve->getPointAtParam(back, again), Vstl::eOk);
            EXPECT_TRUE(near3d(again, point, 1e-8));
            double dist = 0;
            ASSERT_EQ(curve->getDistAtParam(param, dist), Vstl::eOk);
            double fromDist = 0;
            ASSERT_EQ(curve->getParamAtDist(dist, fromDist), Vstl::eOk);
            // Unlike a point, a distance tells the start of a closed curve from its end (0 against
            // the full length), so the parameter itself has to come back.
            EXPECT_NEAR(fromDist, param, 1e-7);
            PxGePoint3d atDist;
            ASSERT_EQ(curve->getPointAtDist(dist, atDist), Vstl::eOk);
            EXPECT_TRUE(near3d(atDist, point, 1e-8));
            double distAtPoint = 0;
            ASSERT_EQ(curve->getDistAtPoint(point, distAtPoint), Vstl::eOk);
            // Where start and end coincide, the point alone cannot say whether the distance is 0
            // or the full length, so this comparison is left to open curves.
            if (!curve->isClosed()) {
                EXPECT_NEAR(distAtPoint, dist, 1e-7);
            }
        }
    }
}

TEST(CurveProperty, DrawingStaysWithinTheExtents) {
    for (const CurveMaker& maker : everyCurveKind()) {
        SCOPED_TRACE(maker.name);
        const auto curve = maker.make();
        PxDbExtents extents;
        if (curve->getGeomExtents(extents) != Vstl::eOk)
            continue; // rays and construction lines have none
        VstlDisplayList list;
        VstlRecordingWorldDraw(list).draw(*curve);
        const PxGeBoundBlock3d drawn = list.extents();
        ASSERT_FALSE(drawn.isEmpty());
        // Both corners must agree within 1e-6, so the test also fails when the drawing falls short
        // of the extents, not just when it goes beyond them.
        EXPECT_TRUE(near3d(drawn.minPoint(), extents.minPoint(), 1e-6));
        EXPECT_TRUE(near3d(drawn.maxPoint(), extents.maxPoint(), 1e-6));
    }
}

} // namespace

namespace {

// Frees the entities a query handed back and empties the array, so no dangling pointers stay in
// it. The cast is needed because deleting through a void pointer would not run the destructor.
void deleteAll(PxDbVoidPtrArray& entities) {
    for (int i = 0; i < entities.length(); ++i)
        delete static_cast<PxDbEntity*>(entities[i]);
    entities.removeAll();
}

// Every query the curve test offers has an answer for every kind: the new curves exist and
// lie where the original is.
TEST(CurveProperty, EveryEditAnswersForEveryKind) {
    const PxGePlane ground(PxGePoint3d::kOrigin, PxGeVector3d::kZAxis);
    for (const CurveMaker& maker : everyCurveKind()) {
        SCOPED_TRACE(maker.name);
        const auto curve = maker.make();
        // Boundedness is decided by name, so another unbounded kind has to be added here or the
        // expected statuses below will be wrong for it.
        const bool bounded = maker.name != "ray" && maker.name != "xline";
        const std::vector<double> params = sampleParams(*curve);
        // The midpoint lies strictly inside the parameter range, so a cut there does not fall on
        // an end.
        const double middle = params[5];
        PxGePoint3d middlePoint;
        ASSERT_EQ(curve->getPointAtParam(middle, middlePoint), Vstl::eOk);

        PxDbSpline* spline = nullptr;
        EXPECT_EQ(curve->getSpline(spline), bounded ? Vstl::eOk : Vstl::eNotApplicable);
        if (spline != nullptr) {
            PxGePoint3d onSpline;
            EXPECT_EQ(spline->getClosestPointTo(middlePoint, onSpline), Vstl::eOk);
            EXPECT_TRUE(near3d(onSpline, middlePoint, 1e-6));
            delete spline;
        }

        PxDbCurve* projected = nullptr;
        ASSERT_EQ(curve->getOrthoProjectedCurve(ground, projected), Vstl::eOk);
        ASSERT_TRUE(projected != nullptr);
        PxGePoint3d onProjection;
        // Projecting along Z onto the ground plane changes z alone, so the image of the middle
        // point keeps its x and y and has z 0.
        EXPECT_EQ(projected->getClosestPointTo(middlePoint, PxGeVector3d::kZAxis, onProjection),
                  Vstl::eOk);
        EXPECT_TRUE(near3d(onProjection, PxGePoint3d(middlePoint.x, middlePoint.y, 0), 1e-6));
        delete projected;

        PxGeDoubleArray cut;
        cut.append(middle);
        PxDbVoidPtrArray pieces;
        EXPECT_EQ(curve->getSplitCurves(cut, pieces), bounded ? Vstl::eOk : Vstl::eNotApplicable);
        if (bounded) {
            // One cut merely opens a periodic curve, leaving one piece. Other bounded curves fall
            // into two, even a closed one that is not periodic.
            EXPECT_EQ(pieces.length(), curve->isPeriodic() ? 1 : 2);
        }
        deleteAll(pieces);

        if (curve->isPlanar()) {
            PxDbVoidPtrArray offsets;
            EXPECT_EQ(curve->getOffsetCurves(0.1, offsets), Vstl::eOk);
            EXPECT_FALSE(offsets.isEmpty());
            deleteAll(offsets);
        }
    }
}

} // namespace
