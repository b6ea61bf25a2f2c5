/*
 * Checks polylines whose vertices are database objects of their own, from joining a drawing to
 * being split up or copied. The fixture gives each test a new database, puts entities into its
 * model space and, at the end, expects that no object is still open. Tests that use the drawing
 * therefore append an entity, close it, and open it again by its id to read back what was stored.
 * The spline test works on polylines that never enter a database.
 */
#include "CurveFixtures.h"

#include "PxDbBlockTableRecord.h"
#include "PxDbDatabase.h"
#include "PxDbDatabaseReactor.h"
#include "PxDbMain.h"
#include "PxRxClass.h"

namespace {

// Counts the vertices appended to a database.
class VertexAppends : public PxDbDatabaseReactor {
public:
    // The class test keeps the polyline itself, which is appended too, out of the count.
    void objectAppended(const PxDbDatabase*, const PxDbObject* object) override {
        if (object->isKindOf(PxDbVertex::desc()))
            ++count;
    }
    int count = 0;
};

class ComplexPolylineTest : public ::testing::Test {
protected:
    void SetUp() override { db = std::make_unique<PxDbDatabase>(true, true); }
    // A test that leaves early through a failed ASSERT may skip a close, so this check can fail as
    // well and is then a consequence, not the cause.
    void TearDown() override { EXPECT_EQ(db->numOpenObjects(), 0); }

    // Returns with the entity still open: the caller has to close it. The space is closed here, so
    // the next append can open it for writing again.
    PxDbObjectId appendToModelSpace(PxDbEntity* entity) {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, db->modelSpaceId(), PxDb::kForWrite), Vstl::eOk);
        PxDbObjectId id;
        EXPECT_EQ(space->appendPxDbEntity(id, entity), Vstl::eOk);
        space->close();
        return id;
    }

    // Takes ownership of the iterator and deletes it, so a caller can pass the result of
    // vertexIterator() directly.
    int countVertices(PxDbObjectIterator* iterator) {
        int count = 0;
        for (iterator->start(); !iterator->done(); iterator->step())
            ++count;
        delete iterator;
        return count;
    }

    std::unique_ptr<PxDbDatabase> db;
};

TEST_F(ComplexPolylineTest, VerticesAppendedToAPolylineInTheDrawing) {
    auto* polyline = new PxDb2dPolyline();
    const PxDbObjectId id = appendToModelSpace(polyline);
    for (const PxGePoint3d& p :
         {PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(4, 3, 0)}) {
        auto* vertex = new PxDb2dVertex(p);
        PxDbObjectId vertexId;
        ASSERT_EQ(polyline->appendVertex(vertexId, vertex), Vstl::eOk);
        EXPECT_FALSE(vertexId.isNull());
        // The vertex belongs to the polyline, not to model space, though both are in the same
        // database.
        EXPECT_EQ(vertex->ownerId(), id);
        // appendVertex leaves the vertex open, as it does the polyline, and each needs its own
        // close.
        vertex->close();
    }
    polyline->close();

    PxDb2dPolyline* read = nullptr;
    ASSERT_EQ(pxdbOpenObject(read, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(countVertices(read->vertexIterator()), 3);
    double length = 0;
    // Parameter 2 is the third vertex, so the length is the side of 4 plus the side of 3.
    EXPECT_EQ(read->getDistAtParam(2.0, length), Vstl::eOk);
    EXPECT_NEAR(length, 7.0, 1e-12);
    read->close();
}

TEST_F(ComplexPolylineTest, VerticesMadeBeforeTheDrawingJoinItOnClose) {
    PxGePoint3dArray points;
    points.append(PxGePoint3d(0, 0, 0));
    points.append(PxGePoint3d(1, 0, 0));
    points.append(PxGePoint3d(1, 1, 1));
    auto* polyline = new PxDb3dPolyline(PxDb::k3dSimplePoly, points);
    // The three points given to the constructor are not yet visible to the iterator while the
    // polyline is outside a database.
    EXPECT_EQ(countVertices(polyline->vertexIterator()), 0);
    VertexAppends appends;
    // Listening starts before the append and ends after the close, so the count covers both steps.
    // The reactor lives on the stack and must be removed before it goes out of scope.
    db->addReactor(&appends);
    const PxDbObjectId id = appendToModelSpace(polyline);
    polyline->close();
    db->removeReactor(&appends);
    EXPECT_EQ(appends.count, 3) << "the first close of a new polyline puts its vertices in";

    PxDb3dPolyline* read = nullptr;
    ASSERT_EQ(pxdbOpenObject(read, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(countVertices(read->vertexIterator()), 3);
    PxGePoint3d end;
    ASSERT_EQ(read->getEndPoint(end), Vstl::eOk);
    EXPECT_TRUE(near3d(end, PxGePoint3d(1, 1, 1)));
    read->close();
}

TEST_F(ComplexPolylineTest, SplineKindsFollowTheirControlVertices) {
    PxGePoint3dArray points;
    points.append(PxGePoint3d(0, 0, 0));
    points.append(PxGePoint3d(1, 2, 0));
    points.append(PxGePoint3d(2, 0, 0));
    // The quadratic B-spline of three points is the Bezier: its middle is (1, 1).
    PxDb3dPolyline polyline(PxDb::k3dQuadSplinePoly, points);
    double end = 0;
    ASSERT_EQ(polyline.getEndParam(end), Vstl::eOk);
    PxGePoint3d middle;
    // Half of the end parameter weighs the points 1/4, 1/2, 1/4: x is 0.5 + 0.5 = 1 and y is 0.5 *
    // 2 = 1.
    ASSERT_EQ(polyline.getPointAtParam(end / 2, middle), Vstl::eOk);
    EXPECT_TRUE(near3d(middle, PxGePoint3d(1, 1, 0)));
    PxArray<PxDbEntity*> parts;
    EXPECT_EQ(polyline.explode(parts), Vstl::eCannotExplodeEntity);

    PxDb2dPolyline simple(PxDb::k2dSimplePoly, points);
    // Three points of an open polyline give two lines, which belong to the caller and are deleted
    // below.
    ASSERT_EQ(simple.explode(parts), Vstl::eOk);
    ASSERT_EQ(parts.length(), 2);
    EXPECT_TRUE(PxDbLine::cast(parts[0]) != nullptr);
    for (int i = 0; i < parts.length(); ++i)
        delete parts[i];
}

// A transformed copy takes vertices of its own: moving it leaves the original where it was.
TEST_F(ComplexPolylineTest, ATransformedCopyLeavesTheOriginalsVerticesAlone) {
    PxGePoint3dArray points;
    points.append(PxGePoint3d(0, 0, 0));
    points.append(PxGePoint3d(4, 0, 0));
    points.append(PxGePoint3d(4, 3, 0));
    std::vector<std::unique_ptr<PxDbCurve>> originals;
    originals.push_back(std::make_unique<PxDb3dPolyline>(PxDb::k3dSimplePoly, points));
    originals.push_back(std::make_unique<PxDb2dPolyline>(PxDb::k2dSimplePoly, points));
    const PxGeMatrix3d shift = PxGeMatrix3d::translation(PxGeVector3d(0, 10, 0));
    for (auto& original : originals) {
        // The database owns the object once it is appended, so the smart pointer has to let go of
        // it first.
        PxDbCurve* added = original.release();
        const PxDbObjectId id = appendToModelSpace(added);
        added->close();
        PxDbCurve* curve = nullptr;
        ASSERT_EQ(pxdbOpenObject(curve, id, PxDb::kForRead), Vstl::eOk);
        PxDbEntity* copy = nullptr;
        ASSERT_EQ(curve->getTransformedCopy(shift, copy), Vstl::eOk) << curve->isA()->name();
        // The copy is in no database, so the test must delete it.
        std::unique_ptr<PxDbEntity> owned(copy);
        curve->close();

        PxDbCurve* read = nullptr;
        ASSERT_EQ(pxdbOpenObject(read, id, PxDb::kForRead), Vstl::eOk);
        PxGePoint3d start;
        ASSERT_EQ(read->getStartPoint(start), Vstl::eOk);
        EXPECT_TRUE(near3d(start, PxGePoint3d(0, 0, 0))) << read->isA()->name();
        read->close();
        ASSERT_EQ(static_cast<PxDbCurve*>(copy)->getStartPoint(start), Vstl::eOk);
        EXPECT_TRUE(near3d(start, PxGePoint3d(0, 10, 0))) << copy->isA()->name();
    }
}

} // namespace
