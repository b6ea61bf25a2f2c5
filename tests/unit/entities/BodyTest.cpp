/*
 * Builds bodies from a corner array and a flat face list and checks the counts, lines, snap
 * points, extents and file copies that come out of them. The shared tetrahedron has six edges, so
 * six is expected wherever its edges are drawn, exploded, snapped to or counted after filing.
 */
#include "EntityTestSupport.h"

#include "PxDbBody.h"
#include "PxDbLine.h"

namespace {

// A tetrahedron on the unit axes: four faces, six edges.
const PxGePoint3dArray kCorners{{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
// Each face is its corner count followed by that many indices into kCorners. Four triangles name 4
// * 3 = 12 sides and every edge belongs to two of them, which leaves 6.
const PxArray<std::int32_t> kFaces{3, 0, 2, 1, 3, 0, 1, 3, 3, 1, 2, 3, 3, 0, 3, 2};

} // namespace

using BodyTest = EntityTest;

TEST_F(BodyTest, KeepsFacesDrawsEdgesAndExplodesIntoThem) {
    PxDbBody body;
    EXPECT_TRUE(body.isNull());
    PxDbExtents extents;
    EXPECT_EQ(body.getGeomExtents(extents), Vstl::eInvalidExtents);
    ASSERT_EQ(body.setFaces(kCorners, kFaces), Vstl::eOk);
    EXPECT_EQ(body.numVertices(), 4);
    EXPECT_EQ(body.numFaces(), 4);
    EXPECT_EQ(body.numEdges(), 6);
    EXPECT_EQ(drawnList(body).primitives.size(), 6u);
    PxArray<PxDbEntity*> lines;
    ASSERT_EQ(body.explode(lines), Vstl::eOk);
    ASSERT_EQ(lines.length(), 6);
    // The exploded entities belong to the caller, so each is deleted after its check.
    for (PxDbEntity* line : lines) {
        EXPECT_NE(PxDbLine::cast(line), nullptr);
        delete line;
    }
    PxGePoint3dArray middles;
    PxIntArray ids;
    body.getOsnapPoints(PxDb::kOsModeMid, 0, {}, {}, {}, middles, ids);
    EXPECT_EQ(middles.length(), 6);
}

// Bodies take any affine map, a non-uniform scale too.
TEST_F(BodyTest, TransformsExtentsAndFilesUnchanged) {
    PxDbBody body;
    body.setFaces(kCorners, kFaces);
    // The right-hand factor acts first: (0, 0, 1) is scaled to (0, 0, 4), then moved to (1, 1, 5).
    ASSERT_EQ(body.transformBy(PxGeMatrix3d::translation(PxGeVector3d(1, 1, 1)) *
                               PxGeMatrix3d::scaling(PxGeScale3d(2, 3, 4))),
              Vstl::eOk);
    PxDbExtents extents;
    ASSERT_EQ(body.getGeomExtents(extents), Vstl::eOk);
    expectNear(extents.minPoint(), PxGePoint3d(1, 1, 1));
    expectNear(extents.maxPoint(), PxGePoint3d(3, 4, 5));
    // A zero factor would flatten the body and is refused; the body still has its six edges for
    // the round trips below.
    EXPECT_EQ(body.transformBy(PxGeMatrix3d::scaling(PxGeScale3d(1, 0, 1))), Vstl::eInvalidInput);
    std::vector<std::unique_ptr<PxDbEntity>> copies;
    copies.push_back(dwgRoundTrip(body));
    copies.push_back(dxfRoundTrip(body));
    copies.push_back(hostDxfRoundTrip(body, db.get()));
    for (const auto& copy : copies)
        EXPECT_EQ(PxDbBody::cast(copy.get())->numEdges(), 6);
}

TEST_F(BodyTest, MalformedFaceListsAreRefused) {
    struct Case {
        const char* name;
        PxArray<std::int32_t> faces;
    };
    const Case cases[] = {
        {"count of zero", {0}},
        {"runs short", {3, 0, 1}},
        {"hole first", {-3, 0, 1, 2}},
        {"index outside", {3, 0, 1, 4}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        PxDbBody body;
        EXPECT_EQ(body.setFaces(kCorners, test.faces), Vstl::eInvalidInput);
        EXPECT_TRUE(body.isNull());
    }
    // A face with a hole is one face.
    PxDbBody holed;
    const PxGePoint3dArray square{{0, 0, 0}, {4, 0, 0}, {4, 4, 0}, {0, 4, 0},
                                  {1, 1, 0}, {2, 1, 0}, {2, 2, 0}, {1, 2, 0}};
    // A negative count opens a hole in the face before it, here with its corners listed in the
    // opposite direction. The edges are 4 + 4 = 8.
    ASSERT_EQ(holed.setFaces(square, {4, 0, 1, 2, 3, -4, 4, 7, 6, 5}), Vstl::eOk);
    EXPECT_EQ(holed.numFaces(), 1);
    EXPECT_EQ(holed.numEdges(), 8);
}
