/*
 * Covers the entities with four corners, solid, trace and face, and then shapes and block markers.
 * Most tests build an entity on the stack and compare its snap points, drawn outline or extents
 * with points worked out by hand; the rest send it through DWG and DXF filing. Order matters in
 * the comparisons, since expectPoints matches points by position.
 */
#include "EntityTestSupport.h"

#include "PxDbBlockBegin.h"
#include "PxDbBlockEnd.h"
#include "PxDbFace.h"
#include "PxDbShape.h"
#include "PxDbSolid.h"
#include "PxResBuf.h"
#include "PxDbTrace.h"

namespace {

constexpr double kQuarter = 1.5707963267948966;

// Copies the points into a standard vector and drops the status, so a mode that gives no points
// shows up as an empty result.
std::vector<PxGePoint3d> snaps(const PxDbEntity& entity, PxDb::OsnapMode mode) {
    PxGePoint3dArray points;
    PxIntArray ids;
    entity.getOsnapPoints(mode, 0, {}, {}, {}, points, ids);
    std::vector<PxGePoint3d> result;
    for (int i = 0; i < points.length(); ++i)
        result.push_back(points[i]);
    return result;
}

void expectPoints(const std::vector<PxGePoint3d>& actual,
                  const std::vector<PxGePoint3d>& expected) {
    // The sizes have to match before the loop, which indexes both lists by the expected count.
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(actual[i], expected[i]);
    }
}

} // namespace

using QuadEntityTest = EntityTest;

// A solid's corners 0, 1, 2, 3 at (0,0), (4,0), (0,2), (4,2) make the rectangle traced
// 0, 1, 3, 2.
TEST_F(QuadEntityTest, SolidIsOutlinedInBowTieOrder) {
    PxDbSolid solid(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(0, 2, 0),
                    PxGePoint3d(4, 2, 0));
    // The middles follow the outline: (0,0) to (4,0) gives (2,0), then (4,0) to (4,2) gives (4,1),
    // and so on.
    expectPoints(snaps(solid, PxDb::kOsModeMid), {{2, 0, 0}, {4, 1, 0}, {2, 2, 0}, {0, 1, 0}});
    const VstlDisplayList list = drawnList(solid);
    ASSERT_EQ(list.primitives.size(), 1u);
    expectPoints(list.primitives[0].points, {{0, 0, 0}, {4, 0, 0}, {4, 2, 0}, {0, 2, 0}});
    PxGePoint3d point;
    EXPECT_EQ(solid.getPointAt(4, point), Vstl::eInvalidIndex);
    EXPECT_EQ(solid.setPointAt(-1, point), Vstl::eInvalidIndex);
}

TEST_F(QuadEntityTest, TriangleSolidHasThreeCorners) {
    // The third and fourth corners coincide, which makes a triangle, so their shared point is
    // expected once.
    PxDbTrace trace(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(2, 3, 0),
                    PxGePoint3d(2, 3, 0));
    expectPoints(snaps(trace, PxDb::kOsModeEnd), {{0, 0, 0}, {4, 0, 0}, {2, 3, 0}});
}

TEST_F(QuadEntityTest, ThicknessExtendsTheExtentsAndScalesWithTheEntity) {
    PxDbSolid solid(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(0, 2, 0),
                    PxGePoint3d(4, 2, 0));
    solid.setThickness(3.0);
    ASSERT_EQ(solid.transformBy(PxGeMatrix3d::scaling(2.0)), Vstl::eOk);
    // Thickness scales with the corners, from 3 to 6, and reaches along Z, so the box ends at
    // (8,4,6).
    EXPECT_DOUBLE_EQ(solid.thickness(), 6.0);
    PxDbExtents extents;
    solid.getGeomExtents(extents);
    expectNear(extents.minPoint(), PxGePoint3d(0, 0, 0));
    expectNear(extents.maxPoint(), PxGePoint3d(8, 4, 6));
}

TEST_F(QuadEntityTest, FaceDrawsOnlyItsVisibleEdges) {
    PxDbFace face(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0), PxGePoint3d(1, 1, 1),
                  PxGePoint3d(0, 1, 1));
    ASSERT_EQ(face.makeEdgeInvisibleAt(2), Vstl::eOk);
    bool visible = true;
    ASSERT_EQ(face.isEdgeVisibleAt(2, visible), Vstl::eOk);
    EXPECT_FALSE(visible);
    EXPECT_EQ(face.isEdgeVisibleAt(4, visible), Vstl::eInvalidIndex);
    const VstlDisplayList list = drawnList(face);
    // Edge i runs from corner i to the next one. With edge 2 hidden, edges 0, 1 and 3 are left, so
    // the third primitive is edge 3, from corner 3 back to corner 0.
    ASSERT_EQ(list.primitives.size(), 3u);
    expectPoints(list.primitives[2].points, {{0, 1, 1}, {0, 0, 0}});
    ASSERT_EQ(face.moveGripPointsAt(PxIntArray{3}, PxGeVector3d(0, 0, 1)), Vstl::eOk);
    PxGePoint3d moved;
    face.getVertexAt(3, moved);
    expectNear(moved, PxGePoint3d(0, 1, 2));
}

TEST_F(QuadEntityTest, FileUnchanged) {
    PxDbSolid solid(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(0, 2, 0),
                    PxGePoint3d(4, 2, 1));
    solid.setThickness(0.5);
    PxDbTrace trace(PxGePoint3d(1, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(1, 2, 0),
                    PxGePoint3d(4, 2, 0));
    trace.setNormal(PxGeVector3d(0, 0, -1));
    // Visible and hidden edges alternate, so mixed-up edge flags would not go unnoticed as they
    // would if all four were equal.
    PxDbFace face(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0), PxGePoint3d(1, 1, 1),
                  PxGePoint3d(0, 1, 1), true, false, true, false);
    // The list type is spelled out because pointers to three different classes give no common type
    // to deduce.
    for (const PxDbEntity* entity :
         std::initializer_list<const PxDbEntity*>{&solid, &trace, &face}) {
        dwgRoundTrip(*entity);
        dxfRoundTrip(*entity);
    }
}

// A shape of size 2 and width factor 1.5 turned a quarter at (1,1): its box runs 3 along Y
// and 2 towards -X.
TEST_F(QuadEntityTest, ShapeBoxFollowsSizeWidthAndRotation) {
    PxDbShape shape(PxGePoint3d(1, 1, 0), 2.0, "ARROW", kQuarter, 1.5);
    PxDbExtents extents;
    shape.getGeomExtents(extents);
    // The length is 2 * 1.5 = 3, and the quarter turn lays it along Y, from 1 to 4; the height of
    // 2 then points to -X, from 1 to -1.
    expectNear(extents.minPoint(), PxGePoint3d(-1, 1, 0));
    expectNear(extents.maxPoint(), PxGePoint3d(1, 4, 0));
    // An empty name is refused and leaves "ARROW" in place, as the name read back below confirms.
    EXPECT_EQ(shape.setName(""), Vstl::eInvalidInput);
    shape.setOblique(0.25);
    shape.setThickness(2.0);
    dwgRoundTrip(shape);
    auto copy = dxfRoundTrip(shape);
    char* name = PxDbShape::cast(copy.get())->name();
    EXPECT_STREQ(name, "ARROW");
    // name() hands out a buffer that the caller has to free.
    pxutDelBuffer(name);
}

TEST_F(QuadEntityTest, BlockBeginAndEndFileTheirMarkers) {
    // The markers are filed without belonging to any block.
    dxfRoundTrip(PxDbBlockBegin());
    dxfRoundTrip(PxDbBlockEnd());
    dwgRoundTrip(PxDbBlockEnd());
}
