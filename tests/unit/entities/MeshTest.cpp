/*
 * Checks two kinds of mesh entity through their drawing, extents, snap points, grips, exploded
 * faces and filed data. A poly face mesh owns vertices followed by face records, which name the
 * vertices by numbers starting at 1; most of its tests reopen, by id, a slab the fixture stores in
 * model space. A polygon mesh is a grid of M rows by N columns that can be fitted with a smooth
 * surface; its tests build it on the stack or, where it must live in a drawing, in model space.
 * Objects in the drawing are closed after use, while exploded parts and copies belong to the test.
 */
#include "EntityTestSupport.h"

#include "PxDbFace.h"
#include "PxDbPolyFaceMesh.h"
#include "PxDbPolygonMesh.h"
#include "io/VstlDxfItemFiler.h"

#include <cstdio>

namespace {

std::size_t countOf(const VstlDisplayList& list, VstlPrimitiveKind kind) {
    std::size_t count = 0;
    for (const VstlPrimitive& primitive : list.primitives)
        count += primitive.kind == kind ? 1 : 0;
    return count;
}

// Takes over the iterator and deletes it, so a caller can pass the result of vertexIterator()
// directly and must not use that pointer again. The ids stay usable after the mesh is closed.
std::vector<PxDbObjectId> idsOf(PxDbObjectIterator* iterator) {
    std::vector<PxDbObjectId> ids;
    for (iterator->start(); !iterator->done(); iterator->step())
        ids.push_back(iterator->objectId());
    delete iterator;
    return ids;
}

// Frees the entities explode() hands out, which belong to no drawing, and empties the array so
// that no dangling pointers stay behind.
void deleteAll(PxArray<PxDbEntity*>& entities) {
    for (PxDbEntity* entity : entities)
        delete entity;
    entities.removeAll();
}

// A failed ASSERT leaves this helper but not the calling test; it keeps extents that were not
// computed from being compared.
void expectExtents(const PxDbEntity& entity, const PxGePoint3d& low, const PxGePoint3d& high) {
    PxDbExtents extents;
    ASSERT_EQ(entity.getGeomExtents(extents), Vstl::eOk);
    expectNear(extents.minPoint(), low);
    expectNear(extents.maxPoint(), high);
}

} // namespace

// A slab 4 long, 2 wide and 1 high: eight vertices and six quadrilateral faces.
class PolyFaceMeshTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        auto* mesh = new PxDbPolyFaceMesh();
        meshId = addToModelSpace(mesh);
        // The mesh goes into model space first and is then reopened by id, so the vertices and
        // faces below are appended to a mesh that already lives in the drawing.
        ASSERT_EQ(pxdbOpenObject(mesh, meshId, PxDb::kForWrite), Vstl::eOk);
        // The first pass makes these corners vertices 1 to 4 and the second, lifted by 1, makes
        // vertices 5 to 8, so vertex n + 4 lies right above vertex n. The face table and the
        // expected points in the tests depend on this order.
        const PxGePoint3d bottom[4] = {{0, 1, 0}, {0, -1, 0}, {4, -1, 0}, {4, 1, 0}};
        for (const PxGeVector3d& lift : {PxGeVector3d(), PxGeVector3d(0, 0, 1)})
            for (const PxGePoint3d& corner : bottom) {
                PxDbObjectId id;
                auto* vertex = new PxDbPolyFaceMeshVertex(corner + lift);
                ASSERT_EQ(mesh->appendVertex(id, vertex), Vstl::eOk);
                // The appended vertex now belongs to the drawing and is still open, so it is
                // closed here and not deleted.
                vertex->close();
            }
        // In order: bottom, top, then the sides at x = 0, x = 4, y = 1 and y = -1. For example {1,
        // 2, 6, 5} joins (0,1,0), (0,-1,0), (0,-1,1) and (0,1,1). Tests pick faces by their
        // position in this table, so reordering it breaks them.
        const std::int16_t faces[6][4] = {{1, 2, 3, 4}, {5, 6, 7, 8}, {1, 2, 6, 5},
                                          {3, 4, 8, 7}, {4, 1, 5, 8}, {2, 3, 7, 6}};
        for (const auto& f : faces) {
            PxDbObjectId id;
            auto* face = new PxDbFaceRecord(f[0], f[1], f[2], f[3]);
            ASSERT_EQ(mesh->appendFaceRecord(id, face), Vstl::eOk);
            face->close();
        }
        mesh->close();
    }

    // The caller has to close the mesh. The check is an EXPECT because an ASSERT cannot be used in
    // a function that returns a value.
    PxDbPolyFaceMesh* open(PxDb::OpenMode mode = PxDb::kForRead) {
        PxDbPolyFaceMesh* mesh = nullptr;
        EXPECT_EQ(pxdbOpenObject(mesh, meshId, mode), Vstl::eOk);
        return mesh;
    }

    PxDbObjectId meshId;
};

TEST_F(PolyFaceMeshTest, OwnsItsVerticesThenItsFaceRecords) {
    PxDbPolyFaceMesh* mesh = open();
    EXPECT_EQ(mesh->numVertices(), 8);
    EXPECT_EQ(mesh->numFaces(), 6);
    const std::vector<PxDbObjectId> ids = idsOf(mesh->vertexIterator());
    // Eight vertices and six face records come from one iterator, vertices first.
    ASSERT_EQ(ids.size(), 14u);
    for (std::size_t i = 0; i < ids.size(); ++i) {
        PxDbEntity* entity = nullptr;
        ASSERT_EQ(pxdbOpenObject(entity, ids[i], PxDb::kForRead), Vstl::eOk);
        EXPECT_EQ(entity->ownerId(), meshId);
        // Comparing the cast's success with the position checks both ways: entries 0 to 7 are
        // vertices, and entries 8 to 13 are not.
        EXPECT_EQ(PxDbPolyFaceMeshVertex::cast(entity) != nullptr, i < 8) << i;
        EXPECT_EQ(PxDbFaceRecord::cast(entity) != nullptr, i >= 8) << i;
        entity->close();
    }
    expectExtents(*mesh, {0, -1, 0}, {4, 1, 1});
    mesh->close();
}

TEST_F(PolyFaceMeshTest, FaceRecordsMustNameItsVertices) {
    // The slab has eight vertices, so 9 is out of range, and -9 is too, because the sign only
    // marks an invisible edge. A face also needs three corners: {1, 2, 0, 0} names two and is
    // refused as degenerate, while {8, -7, 6, 0} is a valid triangle with one hidden edge.
    const struct {
        std::int16_t vertices[4];
        Vstl::ErrorStatus expected;
    } cases[] = {
        {{1, 2, 9, 0}, Vstl::eInvalidIndex},
        {{1, -9, 3, 0}, Vstl::eInvalidIndex},
        {{1, 2, 0, 0}, Vstl::eDegenerateGeometry},
        {{0, 0, 0, 0}, Vstl::eDegenerateGeometry},
        {{8, -7, 6, 0}, Vstl::eOk},
    };
    PxDbPolyFaceMesh* mesh = open(PxDb::kForWrite);
    for (const auto& c : cases) {
        auto* face = new PxDbFaceRecord(c.vertices[0], c.vertices[1], c.vertices[2], c.vertices[3]);
        PxDbObjectId id;
        EXPECT_EQ(mesh->appendFaceRecord(id, face), c.expected) << c.vertices[1];
        // An accepted record belongs to the drawing and is closed; a refused one still belongs to
        // the test and is deleted.
        if (c.expected == Vstl::eOk)
            face->close();
        else
            delete face;
    }
    // Six faces from the fixture plus the single accepted case; the four refused records left
    // nothing behind.
    EXPECT_EQ(mesh->numFaces(), 7);
    mesh->close();
}

TEST_F(PolyFaceMeshTest, DrawsAShellWithEachSharedEdgeOnce) {
    PxDbPolyFaceMesh* mesh = open();
    const VstlDisplayList list = drawnList(*mesh);
    mesh->close();
    // Six quadrilaterals have 6 * 4 = 24 sides, and each edge of the slab is a side of two of
    // them, which leaves 12 lines when a shared edge is drawn once.
    EXPECT_EQ(countOf(list, VstlPrimitiveKind::kPolygon), 6u);
    // A box has twelve edges.
    EXPECT_EQ(countOf(list, VstlPrimitiveKind::kPolyline), 12u);
}

TEST_F(PolyFaceMeshTest, InvisibleEdgesAreNeitherDrawnNorSnapped) {
    // The negative 4 makes the edge from vertex 4 back to vertex 1 invisible; the same edge
    // of the slab's face (4, 1, 5, 8) is made invisible there too.
    PxDbFaceRecord record(1, 2, 3, -4);
    std::int16_t number = 0;
    bool visible = true;
    // The vertex number comes back without its sign, so the stored -4 reads as 4; whether the edge
    // shows is asked separately through isEdgeVisibleAt. Corner indexes run from 0 to 3, which
    // makes 4 and -1 invalid.
    ASSERT_EQ(record.getVertexAt(3, number), Vstl::eOk);
    EXPECT_EQ(number, 4);
    ASSERT_EQ(record.isEdgeVisibleAt(3, visible), Vstl::eOk);
    EXPECT_FALSE(visible);
    EXPECT_EQ(record.getVertexAt(4, number), Vstl::eInvalidIndex);
    EXPECT_EQ(record.makeEdgeInvisibleAt(-1), Vstl::eInvalidIndex);

    PxDbPolyFaceMesh* mesh = open();
    std::vector<PxDbObjectId> ids = idsOf(mesh->vertexIterator());
    mesh->close();
    // The ids list eight vertices first, so 8 is the first face record, {1, 2, 3, 4}, and 12 is
    // the fifth, {4, 1, 5, 8}.
    for (std::size_t face : {8u, 12u}) {
        PxDbFaceRecord* stored = nullptr;
        ASSERT_EQ(pxdbOpenObject(stored, ids[face], PxDb::kForWrite), Vstl::eOk);
        // Edge i starts at corner i. In the first face, edge 3 runs from vertex 4 back to vertex
        // 1; in the fifth, edge 0 runs from vertex 4 to vertex 1, so both calls hide the same edge
        // of the slab.
        ASSERT_EQ(stored->makeEdgeInvisibleAt(face == 8 ? 3 : 0), Vstl::eOk);
        stored->close();
    }
    mesh = open();
    // One of the twelve edges is hidden, which leaves eleven lines.
    EXPECT_EQ(countOf(drawnList(*mesh), VstlPrimitiveKind::kPolyline), 11u);
    PxGePoint3dArray mids;
    PxIntArray geomIds;
    ASSERT_EQ(mesh->getOsnapPoints(PxDb::kOsModeMid, 0, {}, {}, {}, mids, geomIds), Vstl::eOk);
    EXPECT_EQ(mids.length(), 11);
    // This is the middle of the hidden edge between vertex 4 at (4,1,0) and vertex 1 at (0,1,0).
    EXPECT_FALSE(mids.contains(PxGePoint3d(2, 1, 0)));
    PxGePoint3dArray ends;
    mesh->getOsnapPoints(PxDb::kOsModeEnd, 0, {}, {}, {}, ends, geomIds);
    // Hiding one edge loses no end point, because the remaining edges still reach all eight
    // vertices.
    EXPECT_EQ(ends.length(), 8);
    mesh->close();
}

TEST_F(PolyFaceMeshTest, ExplodesIntoFacesWithTheirEdgeVisibility) {
    PxDbPolyFaceMesh* mesh = open();
    auto* triangle = new PxDbFaceRecord(1, 2, -5);
    // The mesh was opened for reading and has to be raised to write access before a face can be
    // appended.
    mesh->upgradeOpen();
    ASSERT_EQ(mesh->appendFaceRecord(triangle), Vstl::eOk);
    triangle->close();
    PxArray<PxDbEntity*> parts;
    ASSERT_EQ(mesh->explode(parts), Vstl::eOk);
    mesh->close();
    // The parts follow the order of the face records: the slab's six faces, then the triangle at
    // index 6.
    ASSERT_EQ(parts.length(), 7);
    // The second face is {5, 6, 7, 8}, so its corner 2 is vertex 7, at (4,-1,1).
    const auto* top = PxDbFace::cast(parts[1]);
    ASSERT_NE(top, nullptr);
    PxGePoint3d corner;
    top->getVertexAt(2, corner);
    expectNear(corner, PxGePoint3d(4, -1, 1));
    // The triangle repeats its third corner; its invisible closing edge is the face's fourth.
    const auto* last = PxDbFace::cast(parts[6]);
    // The triangle's third corner is vertex 5, at (0,1,1), and it is expected again as corner 3.
    PxGePoint3d third;
    PxGePoint3d fourth;
    last->getVertexAt(2, third);
    last->getVertexAt(3, fourth);
    expectNear(third, PxGePoint3d(0, 1, 1));
    expectNear(fourth, third);
    bool visible = true;
    last->isEdgeVisibleAt(3, visible);
    EXPECT_FALSE(visible);
    deleteAll(parts);
}

TEST_F(PolyFaceMeshTest, GripsAndTransformMoveTheVertices) {
    PxDbPolyFaceMesh* mesh = open(PxDb::kForWrite);
    PxGePoint3dArray grips;
    PxIntArray modes;
    PxIntArray geomIds;
    ASSERT_EQ(mesh->getGripPoints(grips, modes, geomIds), Vstl::eOk);
    // There is one grip per vertex, counted from 0, so grip 6 is vertex 7 and index 8 is one past
    // the end.
    ASSERT_EQ(grips.length(), 8);
    expectNear(grips[6], PxGePoint3d(4, -1, 1));
    EXPECT_EQ(mesh->moveGripPointsAt(PxIntArray{8}, PxGeVector3d(0, 0, 1)), Vstl::eInvalidIndex);
    // Grips 6 and 7 are the top corners at x = 4; raising them by 1 lifts the highest z from 1 to
    // 2.
    ASSERT_EQ(mesh->moveGripPointsAt(PxIntArray{6, 7}, PxGeVector3d(0, 0, 1)), Vstl::eOk);
    expectExtents(*mesh, {0, -1, 0}, {4, 1, 2});
    ASSERT_EQ(mesh->transformBy(PxGeMatrix3d::translation(PxGeVector3d(10, 0, 0))), Vstl::eOk);
    // The shift by 10 moves the x range from 0..4 to 10..14 and keeps the z range left by the grip
    // move.
    expectExtents(*mesh, {10, -1, 0}, {14, 1, 2});
    mesh->close();
}

// The copy has vertices of its own: transforming it leaves the mesh's vertices where they are.
TEST_F(PolyFaceMeshTest, TransformedCopyHasItsOwnVertices) {
    PxDbPolyFaceMesh* mesh = open();
    PxDbEntity* copy = nullptr;
    ASSERT_EQ(mesh->getTransformedCopy(PxGeMatrix3d::translation(PxGeVector3d(0, 0, 5)), copy),
              Vstl::eOk);
    // The copy is in no drawing, so the test owns it and has to free it.
    std::unique_ptr<PxDbEntity> owned(copy);
    expectExtents(*copy, {0, -1, 5}, {4, 1, 6});
    // The lift of 5 shows in the copy alone; the mesh, open just for reading, keeps its z range of
    // 0 to 1.
    expectExtents(*mesh, {0, -1, 0}, {4, 1, 1});
    EXPECT_EQ(PxDbPolyFaceMesh::cast(copy)->numFaces(), 6);
    mesh->close();
}

TEST_F(PolyFaceMeshTest, ErasingTheMeshErasesWhatItOwns) {
    PxDbPolyFaceMesh* mesh = open(PxDb::kForWrite);
    // The ids are gathered while the mesh is still intact; afterwards each id can be asked whether
    // it is erased without opening the object.
    const std::vector<PxDbObjectId> ids = idsOf(mesh->vertexIterator());
    ASSERT_EQ(mesh->erase(), Vstl::eOk);
    mesh->close();
    for (PxDbObjectId id : ids)
        EXPECT_TRUE(id.isErased());
}

TEST_F(PolyFaceMeshTest, FilesUnchanged) {
    PxDbPolyFaceMesh* mesh = open();
    dwgRoundTrip(*mesh);
    dxfRoundTrip(*mesh);
    const std::vector<PxDbObjectId> ids = idsOf(mesh->vertexIterator());
    mesh->close();
    // Index 0 is the first vertex and 13 the last face record, so both owned classes are filed on
    // their own as well.
    for (std::size_t i : {0u, 13u}) {
        PxDbEntity* owned = nullptr;
        ASSERT_EQ(pxdbOpenObject(owned, ids[i], PxDb::kForRead), Vstl::eOk);
        dwgRoundTrip(*owned);
        dxfRoundTrip(*owned);
        owned->close();
    }
    // An invisible edge is filed as a negative vertex number.
    PxDbFaceRecord record(3, -1, 2);
    VstlDxfItemFiler filer(nullptr);
    ASSERT_EQ(record.dxfOutFields(&filer), Vstl::eOk);
    bool negative = false;
    // The scan goes over all items, so the test does not depend on their order. The record's
    // second vertex number, -1, is expected under group code 72 with its sign kept.
    for (const VstlDxfItem& item : filer.items())
        negative = negative || (item.code == 72 && item.number == -1);
    EXPECT_TRUE(negative);
    dxfRoundTrip(record);
}

// Vertices of a mesh outside a drawing are filed with it and join the drawing with it.
TEST_F(PolyFaceMeshTest, VerticesMadeBeforeTheDrawingFileWithTheMeshAndJoinIt) {
    // The mesh is not in a drawing yet, so vertices and the face are appended without asking for
    // ids, and there is nothing to close.
    auto* mesh = new PxDbPolyFaceMesh();
    for (const PxGePoint3d& p : {PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0), PxGePoint3d(0, 1, 0)})
        ASSERT_EQ(mesh->appendVertex(new PxDbPolyFaceMeshVertex(p)), Vstl::eOk);
    ASSERT_EQ(mesh->appendFaceRecord(new PxDbFaceRecord(1, 2, 3)), Vstl::eOk);
    auto copy = dwgRoundTrip(*mesh);
    EXPECT_EQ(PxDbPolyFaceMesh::cast(copy.get())->numFaces(), 1);
    // From here the drawing holds the mesh, which is why it is reached by opening its id again.
    const PxDbObjectId id = addToModelSpace(mesh);
    ASSERT_EQ(pxdbOpenObject(mesh, id, PxDb::kForRead), Vstl::eOk);
    const std::vector<PxDbObjectId> ids = idsOf(mesh->vertexIterator());
    // Three vertices and one face record.
    EXPECT_EQ(ids.size(), 4u);
    EXPECT_EQ(countOf(drawnList(*mesh), VstlPrimitiveKind::kPolygon), 1u);
    mesh->close();
}

// A 3 by 3 grid over the square (0,0)-(2,2), its middle vertex raised to z.
class PolygonMeshTest : public EntityTest {
protected:
    // A 3 by 3 mesh of the type in model space, its vertices appended there.
    PxDbObjectId addGridToModelSpace(PxDb::PolyMeshType type, const PxGePoint3dArray& points) {
        auto* mesh = new PxDbPolygonMesh();
        mesh->setPolyMeshType(type);
        mesh->setMSize(3);
        mesh->setNSize(3);
        const PxDbObjectId id = addToModelSpace(mesh);
        EXPECT_EQ(pxdbOpenObject(mesh, id, PxDb::kForWrite), Vstl::eOk);
        for (const PxGePoint3d& point : points) {
            PxDbObjectId vertexId;
            auto* vertex = new PxDbPolygonMeshVertex(point);
            EXPECT_EQ(mesh->appendVertex(vertexId, vertex), Vstl::eOk);
            vertex->close();
        }
        mesh->close();
        return id;
    }

    // Points run row by row, with the column as x and the row as y, so point (column, row) has
    // index row * 3 + column and the raised middle vertex is index 4. M counts the rows and N the
    // columns.
    static PxGePoint3dArray grid(double middle) {
        PxGePoint3dArray points;
        for (int row = 0; row < 3; ++row)
            for (int column = 0; column < 3; ++column)
                points.append(PxGePoint3d(column, row, row == 1 && column == 1 ? middle : 0));
        return points;
    }
};

TEST_F(PolygonMeshTest, SimpleMeshDrawsItsGrid) {
    PxDbPolygonMesh mesh(PxDb::kSimpleMesh, 3, 3, grid(4.0));
    const VstlDisplayList list = drawnList(mesh);
    // Three rows and columns enclose 2 * 2 = 4 quadrilaterals. Each of the three rows has two
    // edges and so has each of the three columns, which gives 3 * 2 + 3 * 2 = 12 lines.
    EXPECT_EQ(countOf(list, VstlPrimitiveKind::kPolygon), 4u);
    EXPECT_EQ(countOf(list, VstlPrimitiveKind::kPolyline), 12u);
    expectExtents(mesh, {0, 0, 0}, {2, 2, 4});
    PxArray<PxDbEntity*> faces;
    ASSERT_EQ(mesh.explode(faces), Vstl::eOk);
    ASSERT_EQ(faces.length(), 4);
    // The last quadrilateral runs from the middle vertex to the far corner.
    PxGePoint3d corner;
    PxDbFace::cast(faces[3])->getVertexAt(2, corner);
    expectNear(corner, PxGePoint3d(2, 2, 0));
    PxDbFace::cast(faces[3])->getVertexAt(0, corner);
    expectNear(corner, PxGePoint3d(1, 1, 4));
    deleteAll(faces);
}

// Closing a direction adds the quadrilaterals from its last row or column back to its first.
TEST_F(PolygonMeshTest, ClosedDirectionsAddTheClosingQuadrilaterals) {
    // A direction of three vertices has two spans when open and three when closed, so the counts
    // are 2 * 2, 3 * 2, 2 * 3 and 3 * 3.
    const struct {
        bool mClosed;
        bool nClosed;
        int faces;
    } cases[] = {{false, false, 4}, {true, false, 6}, {false, true, 6}, {true, true, 9}};
    for (const auto& c : cases) {
        PxDbPolygonMesh mesh(PxDb::kSimpleMesh, 3, 3, grid(0.0), c.mClosed, c.nClosed);
        PxArray<PxDbEntity*> faces;
        ASSERT_EQ(mesh.explode(faces), Vstl::eOk);
        EXPECT_EQ(faces.length(), c.faces) << c.mClosed << c.nClosed;
        deleteAll(faces);
        PxGePoint3dArray ends;
        PxIntArray ids;
        mesh.getOsnapPoints(PxDb::kOsModeEnd, 0, {}, {}, {}, ends, ids);
        // Closing adds faces but no vertices, so there are nine end points in all four cases.
        EXPECT_EQ(ends.length(), 9);
    }
    PxDbPolygonMesh mesh(PxDb::kSimpleMesh, 3, 3, grid(0.0));
    ASSERT_EQ(mesh.makeNClosed(), Vstl::eOk);
    EXPECT_TRUE(mesh.isNClosed());
    ASSERT_EQ(mesh.makeNOpen(), Vstl::eOk);
    EXPECT_FALSE(mesh.isNClosed());
}

// Along M, five control rows z = 0 0 1 0 0, fitted with three rows: the middle surface row
// takes the middle control row's weight at the middle of the curve. Clamped uniform
// quadratic: 6/8; cubic: 1/2; Bezier of degree 4: C(4,2)/16 = 6/16.
TEST_F(PolygonMeshTest, SurfaceFitWeighsTheControlPointsByTheSurfaceKind) {
    const struct {
        PxDb::PolyMeshType type;
        double middle;
    } cases[] = {{PxDb::kQuadSurfaceMesh, 0.75},
                 {PxDb::kCubicSurfaceMesh, 0.5},
                 {PxDb::kBezierSurfaceMesh, 0.375}};
    for (const auto& c : cases) {
        PxGePoint3dArray points;
        // Just the middle control row is raised, to z = 1, so the height of the fitted surface
        // there is that row's weight itself. In the quadratic case the middle of the curve is the
        // middle of the second of three spans, where the weights are 1/8, 6/8 and 1/8.
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < 2; ++column)
                points.append(PxGePoint3d(column, row, row == 2 ? 1.0 : 0.0));
        PxDbPolygonMesh mesh(PxDb::kSimpleMesh, 5, 2, points);
        ASSERT_EQ(mesh.surfaceFit(c.type, 3, 2), Vstl::eOk);
        EXPECT_EQ(mesh.polyMeshType(), c.type);
        const VstlDisplayList list = drawnList(mesh);
        // Three rows of two points: two quadrilaterals.
        ASSERT_EQ(countOf(list, VstlPrimitiveKind::kPolygon), 2u);
        // The second quadrilateral lies between the middle and the last surface row. Its first
        // point is therefore on the middle row, at y = 2 by symmetry, and its third is the
        // opposite corner, on the last control row at y = 4.
        const std::vector<PxGePoint3d>& second = list.primitives[1].points;
        ASSERT_EQ(second.size(), 4u);
        expectNear(second[0], PxGePoint3d(0, 2, c.middle));
        expectNear(second[2], PxGePoint3d(1, 4, 0));
    }
}

// A 3 by 3 quadratic patch is the biquadratic Bezier patch: its middle point takes 1/2 of
// 1/2 of the raised middle vertex.
TEST_F(PolygonMeshTest, FitKeepsTheControlGridAsGripsAndStraightenDropsTheSurface) {
    PxDbPolygonMesh mesh(PxDb::kQuadSurfaceMesh, 3, 3, grid(4.0));
    // Three surface points along each direction put one of them exactly at the middle of the
    // patch, where the height is checked.
    ASSERT_EQ(mesh.setMSurfaceDensity(3), Vstl::eOk);
    ASSERT_EQ(mesh.setNSurfaceDensity(3), Vstl::eOk);
    ASSERT_EQ(mesh.surfaceFit(), Vstl::eOk);
    // The extents follow the surface, not the control grid: the top is 1/2 * 1/2 * 4 = 1.
    expectExtents(mesh, {0, 0, 0}, {2, 2, 1});
    PxGePoint3dArray grips;
    PxIntArray modes;
    PxIntArray ids;
    mesh.getGripPoints(grips, modes, ids);
    ASSERT_EQ(grips.length(), 9);
    // Both grids have nine points, so the count alone proves little; the height of 4, where the
    // surface has 1, shows that the grips are control vertices.
    expectNear(grips[4], PxGePoint3d(1, 1, 4));
    // Moving a control vertex fits the surface again: the middle now at 8 gives 2.
    ASSERT_EQ(mesh.moveGripPointsAt(PxIntArray{4}, PxGeVector3d(0, 0, 4)), Vstl::eOk);
    expectExtents(mesh, {0, 0, 0}, {2, 2, 2});
    ASSERT_EQ(mesh.straighten(), Vstl::eOk);
    // Without the surface the control grid counts again, with its middle vertex at 4 + 4 = 8.
    expectExtents(mesh, {0, 0, 0}, {2, 2, 8});
    PxDbObjectIterator* iterator = mesh.vertexIterator();
    delete iterator;
}

TEST_F(PolygonMeshTest, ClosedDirectionFitsAPeriodicSurface) {
    // Four control rows at y = 0 1 2 3 with z = 1 0 0 0, closed along M: the periodic
    // quadratic at its knots passes through the middles of neighbouring control rows, the last
    // between rows 3 and 0.
    PxGePoint3dArray points;
    for (int row = 0; row < 4; ++row)
        for (int column = 0; column < 2; ++column)
            points.append(PxGePoint3d(column, row, row == 0 ? 1.0 : 0.0));
    PxDbPolygonMesh mesh(PxDb::kSimpleMesh, 4, 2, points, true, false);
    // Four surface rows for four spans put the rows exactly on the knots.
    ASSERT_EQ(mesh.surfaceFit(PxDb::kQuadSurfaceMesh, 4, 2), Vstl::eOk);
    const VstlDisplayList list = drawnList(mesh);
    // Four surface rows, closed: four quadrilaterals, the last back to the first row.
    ASSERT_EQ(countOf(list, VstlPrimitiveKind::kPolygon), 4u);
    // Each entry is the mean of two neighbouring control rows: rows 0 and 1 give y = 0.5 and z =
    // 0.5, while rows 3 and 0 give y = (3 + 0) / 2 = 1.5 and z = (0 + 1) / 2 = 0.5.
    const PxGePoint3d expected[4] = {{0, 0.5, 0.5}, {0, 1.5, 0}, {0, 2.5, 0}, {0, 1.5, 0.5}};
    for (std::size_t row = 0; row < 4; ++row) {
        SCOPED_TRACE(row);
        expectNear(list.primitives[row].points[0], expected[row]);
    }
    expectNear(list.primitives[3].points[3], list.primitives[0].points[0]);
}

TEST_F(PolygonMeshTest, TransformedCopyOfAFittedMeshHasItsOwnVertices) {
    const PxDbObjectId id = addGridToModelSpace(PxDb::kQuadSurfaceMesh, grid(4.0));
    PxDbPolygonMesh* mesh = nullptr;
    ASSERT_EQ(pxdbOpenObject(mesh, id, PxDb::kForWrite), Vstl::eOk);
    ASSERT_EQ(mesh->surfaceFit(PxDb::kQuadSurfaceMesh, 3, 3), Vstl::eOk);
    PxDbEntity* copy = nullptr;
    ASSERT_EQ(mesh->getTransformedCopy(PxGeMatrix3d::scaling(2.0), copy), Vstl::eOk);
    std::unique_ptr<PxDbEntity> owned(copy);
    // The copy carries both the surface and its control grid. Scaling by 2 takes the surface's top
    // corner from (2,2,1) to (4,4,2), and the middle control vertex from (1,1,4) to (2,2,8).
    expectExtents(*copy, {0, 0, 0}, {4, 4, 2});
    expectExtents(*mesh, {0, 0, 0}, {2, 2, 1});
    PxGePoint3dArray grips;
    PxIntArray modes;
    PxIntArray ids;
    copy->getGripPoints(grips, modes, ids);
    ASSERT_EQ(grips.length(), 9);
    expectNear(grips[4], PxGePoint3d(2, 2, 8));
    mesh->close();
}

TEST_F(PolygonMeshTest, RefusesBadSizesDensitiesAndFits) {
    PxDbPolygonMesh mesh(PxDb::kSimpleMesh, 3, 3, grid(0.0));
    EXPECT_EQ(mesh.setMSize(1), Vstl::eInvalidInput);
    EXPECT_EQ(mesh.setNSize(0), Vstl::eInvalidInput);
    EXPECT_EQ(mesh.setMSurfaceDensity(1), Vstl::eInvalidInput);
    EXPECT_EQ(mesh.setNSurfaceDensity(201), Vstl::eInvalidInput);
    EXPECT_EQ(mesh.setPolyMeshType(static_cast<PxDb::PolyMeshType>(7)), Vstl::eInvalidInput);
    // Without arguments the fit uses the mesh's own type, and a simple mesh names no surface to
    // fit.
    EXPECT_EQ(mesh.surfaceFit(), Vstl::eInvalidInput);
    EXPECT_EQ(mesh.surfaceFit(PxDb::kSimpleMesh, 4, 4), Vstl::eInvalidInput);
    // A grid that does not hold M by N vertices cannot be fitted, and leaves the mesh as it was.
    ASSERT_EQ(mesh.setMSize(4), Vstl::eOk);
    // The size of 4 is accepted on its own, but 4 * 3 = 12 vertices are then needed and the mesh
    // holds nine.
    EXPECT_EQ(mesh.surfaceFit(PxDb::kCubicSurfaceMesh, 8, 8), Vstl::eDegenerateGeometry);
    EXPECT_EQ(mesh.polyMeshType(), PxDb::kSimpleMesh);
    // The refused density of 1 and the refused fit with 8 both left the value the mesh was built
    // with.
    EXPECT_EQ(mesh.mSurfaceDensity(), 6);
    // Only the whole rows are drawn.
    EXPECT_EQ(countOf(drawnList(mesh), VstlPrimitiveKind::kPolygon), 4u);
    EXPECT_EQ(mesh.moveGripPointsAt(PxIntArray{9}, PxGeVector3d(1, 0, 0)), Vstl::eInvalidIndex);
}

TEST_F(PolygonMeshTest, FilesUnchangedInAndOutOfADrawing) {
    PxDbPolygonMesh outside(PxDb::kCubicSurfaceMesh, 3, 3, grid(2.0), true, false);
    ASSERT_EQ(outside.surfaceFit(PxDb::kCubicSurfaceMesh, 5, 4), Vstl::eOk);
    dwgRoundTrip(outside);

    const PxDbObjectId id = addGridToModelSpace(PxDb::kCubicSurfaceMesh, grid(2.0));
    PxDbPolygonMesh* mesh = nullptr;
    ASSERT_EQ(pxdbOpenObject(mesh, id, PxDb::kForWrite), Vstl::eOk);
    // The mesh is closed along M before the fit, so the surface is computed for the closed
    // direction.
    ASSERT_EQ(mesh->makeMClosed(), Vstl::eOk);
    ASSERT_EQ(mesh->surfaceFit(PxDb::kCubicSurfaceMesh, 5, 4), Vstl::eOk);
    dwgRoundTrip(*mesh);
    auto copy = dxfRoundTrip(*mesh);
    const auto* read = PxDbPolygonMesh::cast(copy.get());
    EXPECT_TRUE(read->isMClosed());
    EXPECT_EQ(read->mSurfaceDensity(), 5);
    const std::vector<PxDbObjectId> ids = idsOf(mesh->vertexIterator());
    mesh->close();
    // The iterator gives the nine control vertices and not the 5 * 4 = 20 points of the fitted
    // surface.
    ASSERT_EQ(ids.size(), 9u);
    PxDbPolygonMeshVertex* vertex = nullptr;
    ASSERT_EQ(pxdbOpenObject(vertex, ids[4], PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(vertex->vertexType(), PxDb::k3dControlVertex);
    dwgRoundTrip(*vertex);
    dxfRoundTrip(*vertex);
    vertex->close();
}

// Whole drawings: the meshes come back from a drawing file and a DXF file with every vertex.
TEST_F(PolyFaceMeshTest, ComesBackFromDrawingAndDxfFiles) {
    // This grid joins the slab the fixture has already put in model space, so both files hold one
    // mesh of each kind.
    auto* grid = new PxDbPolygonMesh();
    const PxDbObjectId gridId = addToModelSpace(grid);
    ASSERT_EQ(pxdbOpenObject(grid, gridId, PxDb::kForWrite), Vstl::eOk);
    for (const PxGePoint3d& p :
         {PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0), PxGePoint3d(0, 1, 0), PxGePoint3d(1, 1, 3)}) {
        auto* vertex = new PxDbPolygonMeshVertex(p);
        ASSERT_EQ(grid->appendVertex(vertex), Vstl::eOk);
        vertex->close();
    }
    grid->close();
    const std::string base = ::testing::TempDir() + "meshes";
    ASSERT_EQ(db->saveAs((base + ".dwg").c_str(), false), Vstl::eOk);
    ASSERT_EQ(db->dxfOut((base + ".dxf").c_str()), Vstl::eOk);
    for (bool dxf : {false, true}) {
        SCOPED_TRACE(dxf);
        // A new database for each pass keeps what was read from one file out of the count for the
        // other.
        PxDbDatabase read(false, true);
        ASSERT_EQ(dxf ? read.dxfIn((base + ".dxf").c_str())
                      : read.readDwgFile((base + ".dwg").c_str()),
                  Vstl::eOk);
        PxDbBlockTableRecord* space = nullptr;
        ASSERT_EQ(pxdbOpenObject(space, read.modelSpaceId(), PxDb::kForRead), Vstl::eOk);
        PxDbBlockTableRecordIterator* it = nullptr;
        space->newIterator(it);
        int meshes = 0;
        for (; !it->done(); it->step()) {
            PxDbEntity* entity = nullptr;
            ASSERT_EQ(it->getEntity(entity, PxDb::kForRead), Vstl::eOk);
            if (auto* faceMesh = PxDbPolyFaceMesh::cast(entity)) {
                ++meshes;
                EXPECT_EQ(idsOf(faceMesh->vertexIterator()).size(), 14u);
                expectExtents(*faceMesh, {0, -1, 0}, {4, 1, 1});
            } else if (auto* polygonMesh = PxDbPolygonMesh::cast(entity)) {
                ++meshes;
                expectExtents(*polygonMesh, {0, 0, 0}, {1, 1, 3});
            }
            entity->close();
        }
        delete it;
        space->close();
        // The extents are checked only for meshes that are found, so this count is what catches a
        // mesh lost in filing.
        EXPECT_EQ(meshes, 2);
    }
    std::remove((base + ".dwg").c_str());
    std::remove((base + ".dxf").c_str());
}
