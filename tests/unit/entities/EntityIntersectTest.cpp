/*
 * Intersects entities with a straight line and compares the points found with ones worked out by
 * hand. Most cases use the line y = 1, which is long enough to pass right through the shapes. The
 * results go through expectPoints, which sorts them first, so the order in which an entity reports
 * its points does not matter. Later tests cover extending an operand, projecting onto a plane, and
 * entities whose geometry comes from a block, including blocks that contain themselves.
 */
#include "EntityTestSupport.h"

#include "PxDb3dSolid.h"
#include "PxDbBlockReference.h"
#include "PxDbCircle.h"
#include "PxDbDimension.h"
#include "PxDbFace.h"
#include "PxDbFcf.h"
#include "PxDbImage.h"
#include "PxDbLine.h"
#include "PxDbMInsertBlock.h"
#include "PxDbMText.h"
#include "PxDbOle2Frame.h"
#include "PxDbSolid.h"
#include "PxDbText.h"
#include "PxDbTrace.h"
#include "PxDbViewport.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace {

// The points sorted by x, then y, so that cases can list them in that order.
std::vector<PxGePoint3d> sorted(const PxGePoint3dArray& points) {
    std::vector<PxGePoint3d> result;
    for (int i = 0; i < points.length(); ++i)
        result.push_back(points[i]);
    // Values of x within 1e-9 count as equal, so rounding does not decide the order: (2 + 1e-12,
    // 0) still comes before (2, 1).
    std::sort(result.begin(), result.end(), [](const PxGePoint3d& a, const PxGePoint3d& b) {
        return a.x < b.x - 1e-9 || (std::fabs(a.x - b.x) <= 1e-9 && a.y < b.y);
    });
    return result;
}

void expectPoints(const PxGePoint3dArray& found, const std::vector<PxGePoint3d>& expected) {
    const std::vector<PxGePoint3d> points = sorted(found);
    // Stops before expected is indexed out of range. It also catches a point reported twice, as at
    // a corner shared by two edges. The assertion leaves only this helper, and the calling test
    // goes on.
    ASSERT_EQ(points.size(), expected.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        SCOPED_TRACE(i);
        expectNear(points[i], expected[i]);
    }
}

// The horizontal line y = 1 from x = -10 to 30.
PxDbLine horizontal(double y = 1.0) {
    // The span from -10 to 30 reaches past the shapes it is used on, so a missing point is not due
    // to the line being too short.
    return PxDbLine(PxGePoint3d(-10, y, 0), PxGePoint3d(30, y, 0));
}

} // namespace

using EntityIntersectTest = EntityTest;

// Each entity's edges against the line y = 1, asked both ways round.
TEST_F(EntityIntersectTest, EdgesOfEveryKindMeetALine) {
    struct Case {
        const char* what;
        // A factory and not an entity, so that each one is made when its turn comes and is freed
        // at the end of that pass.
        std::function<PxDbEntity*()> make;
        std::vector<PxGePoint3d> expected;
    };
    const Case cases[] = {
        // "Box" 3 characters of 0.6 * 2 from (0, 0), 2 high.
        {"text box",
         [] { return new PxDbText(PxGePoint3d(0, 0, 0), "Box", PxDbObjectId::kNull, 2.0); },
         {{0, 1, 0}, {3.6, 1, 0}}},
        {"mtext box",
         [] {
             auto* mtext = new PxDbMText();
             // The text hangs down from its location, from y = 2 to 0, so it covers the same box
             // as the plain text above.
             mtext->setLocation(PxGePoint3d(0, 2, 0));
             mtext->setTextHeight(2.0);
             mtext->setContents("Box");
             return mtext;
         },
         {{0, 1, 0}, {3.6, 1, 0}}},
        // The outline runs 0, 1, 3, 2: the square's sides, not its diagonals.
        {"solid",
         [] {
             return new PxDbSolid(PxGePoint3d(0, 0, 0), PxGePoint3d(2, 0, 0), PxGePoint3d(0, 2, 0),
                                  PxGePoint3d(2, 2, 0));
         },
         {{0, 1, 0}, {2, 1, 0}}},
        {"trace",
         [] {
             // Same corner order as the solid: points 2 and 3 are the upper left and upper right
             // ones, so the sides met are x = 0 and x = 4.
             return new PxDbTrace(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(0, 2, 0),
                                  PxGePoint3d(4, 2, 0));
         },
         {{0, 1, 0}, {4, 1, 0}}},
        // Edge 1 (from vertex 1 to 2) is invisible and not met.
        {"face with a hidden edge",
         [] {
             auto* face = new PxDbFace(PxGePoint3d(0, 0, 0), PxGePoint3d(2, 0, 0),
                                       PxGePoint3d(2, 2, 0), PxGePoint3d(0, 2, 0));
             // This hides the right side at x = 2, so only the left side at x = 0 is met.
             face->makeEdgeInvisibleAt(1);
             return face;
         },
         {{0, 1, 0}}},
        {"viewport",
         [] {
             auto* viewport = new PxDbViewport();
             // A width of 4 about x = 5 puts the sides at 3 and 7; the height of 6 runs from y =
             // -3 to 3 and so includes y = 1.
             viewport->setCenterPoint(PxGePoint3d(5, 0, 0));
             viewport->setWidth(4.0);
             viewport->setHeight(6.0);
             return viewport;
         },
         {{3, 1, 0}, {7, 1, 0}}},
        {"image",
         [] {
             auto* image = new PxDbImage();
             // The image is a slanted parallelogram. Its left side runs from (1, 0) to (3, 4), so
             // at y = 1, a quarter of the way up, x is 1 + 0.5 = 1.5. The right side lies 2
             // further on, at 3.5.
             image->setOrientation(PxGePoint3d(1, 0, 0), PxGeVector3d(2, 0, 0),
                                   PxGeVector3d(2, 4, 0));
             return image;
         },
         {{1.5, 1, 0}, {3.5, 1, 0}}},
        {"frame",
         [] {
             auto* frame = new PxDbOle2Frame();
             // The corners go round from the upper left one, which gives upright sides at x = -1
             // and 1 from y = 0 to 3.
             frame->setPosition({PxGePoint3d(-1, 3, 0), PxGePoint3d(1, 3, 0), PxGePoint3d(1, 0, 0),
                                 PxGePoint3d(-1, 0, 0)});
             return frame;
         },
         {{-1, 1, 0}, {1, 1, 0}}},
        // A class without edges of its own gives what it draws: the faces of a 2 x 2 x 2 box
        // about the origin, whose upright edges at y = 1 the line crosses.
        {"3d solid, by its faces",
         [] {
             auto* box = new PxDb3dSolid();
             box->createBox(2, 2, 2);
             return box;
         },
         {{-1, 1, 0}, {1, 1, 0}}},
        // One cell 0.288 wide, from y = 0.82 to 1.18 about the location (0, 1).
        {"feature control frame",
         [] {
             return new PxDbFcf("{\\Fgdt;j}", PxGePoint3d(0, 1.1, 0), PxGeVector3d::kZAxis,
                                PxGeVector3d::kXAxis);
         },
         {{0, 1, 0}, {0.288, 1, 0}}},
    };
    PxDbLine line = horizontal();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::unique_ptr<PxDbEntity> entity(c.make());
        PxGePoint3dArray found;
        ASSERT_EQ(entity->intersectWith(&line, PxDb::kOnBothOperands, found), Vstl::eOk);
        expectPoints(found, c.expected);
        // The reverse call gets an array of its own, so points from the first call cannot hide a
        // missing one.
        PxGePoint3dArray fromLine;
        ASSERT_EQ(line.intersectWith(entity.get(), PxDb::kOnBothOperands, fromLine), Vstl::eOk);
        expectPoints(fromLine, c.expected);
    }
}

TEST_F(EntityIntersectTest, OnlyTheCurveExtends) {
    const PxDbSolid square(PxGePoint3d(0, 0, 0), PxGePoint3d(2, 0, 0), PxGePoint3d(0, 2, 0),
                           PxGePoint3d(2, 2, 0));
    const PxDbLine shortLine(PxGePoint3d(-5, 1, 0), PxGePoint3d(-4, 1, 0));
    PxGePoint3dArray found;
    // The line ends at x = -4, short of the square's left side at x = 0, so nothing is met until
    // the line is extended.
    square.intersectWith(&shortLine, PxDb::kOnBothOperands, found);
    EXPECT_EQ(found.length(), 0);
    // The line is the argument here, so it is the one extended, and it then crosses both sides of
    // the square.
    square.intersectWith(&shortLine, PxDb::kExtendArg, found);
    expectPoints(found, {{0, 1, 0}, {2, 1, 0}});
    // Emptied before reuse, so that the next count covers one call only.
    found.setLogicalLength(0);
    // The operands are swapped, so the line is now the one that "this" refers to, and the result
    // is the same.
    shortLine.intersectWith(&square, PxDb::kExtendThis, found);
    expectPoints(found, {{0, 1, 0}, {2, 1, 0}});
    found.setLogicalLength(0);
    square.intersectWith(&shortLine, PxDb::kExtendThis, found);
    EXPECT_EQ(found.length(), 0) << "the solid's sides do not extend";
}

TEST_F(EntityIntersectTest, ProjectedOntoAPlane) {
    // A square at height 5 and a line at height 0 meet only when both are seen from above.
    const PxDbSolid square(PxGePoint3d(0, 0, 5), PxGePoint3d(2, 0, 5), PxGePoint3d(0, 2, 5),
                           PxGePoint3d(2, 2, 5));
    PxDbLine line = horizontal();
    PxGePoint3dArray found;
    square.intersectWith(&line, PxDb::kOnBothOperands, found);
    EXPECT_EQ(found.length(), 0);
    // Seen along the plane's normal the two cross, and the points are expected at z = 0, although
    // the square itself lies at 5.
    square.intersectWith(&line, PxDb::kOnBothOperands, PxGePlane::kXYPlane, found);
    expectPoints(found, {{0, 1, 0}, {2, 1, 0}});
}

TEST_F(EntityIntersectTest, BlockReferenceMeetsItsPlacedEntities) {
    // A circle of radius 1 about the block's origin (1, 0), placed at (5, 0) scaled by 2: a
    // circle of radius 2 about (5, 0), met by y = 1 at 5 +- sqrt 3.
    const PxDbObjectId block =
        addBlock("RING", {new PxDbCircle(PxGePoint3d(1, 0, 0), PxGeVector3d::kZAxis, 1.0)},
                 PxGePoint3d(1, 0, 0));
    PxDbBlockReference reference(PxGePoint3d(5, 0, 0), block);
    reference.setScaleFactors(PxGeScale3d(2, 2, 2));
    PxDbLine line = horizontal();
    PxGePoint3dArray found;
    ASSERT_EQ(reference.intersectWith(&line, PxDb::kOnBothOperands, found), Vstl::eOk);
    // At a height of 1 on a circle of radius 2, half the chord is sqrt(4 - 1) = sqrt 3.
    expectPoints(found, {{5 - std::sqrt(3.0), 1, 0}, {5 + std::sqrt(3.0), 1, 0}});
    // Two columns 10 apart meet it twice as often.
    PxDbMInsertBlock array(PxGePoint3d(5, 0, 0), block, 2, 1, 10.0, 0.0);
    array.setScaleFactors(PxGeScale3d(2, 2, 2));
    found.setLogicalLength(0);
    array.intersectWith(&line, PxDb::kOnBothOperands, found);
    // Circles of radius 2 that are 10 apart do not touch, so the two crossings of each are four
    // separate points.
    EXPECT_EQ(found.length(), 4);
}

TEST_F(EntityIntersectTest, DimensionMeetsItsBlock) {
    const PxDbObjectId id = addToModelSpace(
        new PxDbAlignedDimension(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0), PxGePoint3d(0, 2, 0)));
    PxDbAlignedDimension* dimension = nullptr;
    ASSERT_EQ(pxdbOpenObject(dimension, id, PxDb::kForWrite), Vstl::eOk);
    dimension->recomputeDimensionBlock();
    // The extension lines run from y = 0.0625 to 2.18.
    PxDbLine line = horizontal();
    PxGePoint3dArray found;
    // The dimension line and its text sit around y = 2, above the line used here, so only the two
    // extension lines at x = 0 and 4 are met.
    dimension->intersectWith(&line, PxDb::kOnBothOperands, found);
    expectPoints(found, {{0, 1, 0}, {4, 1, 0}});
    dimension->close();
}

// A block that holds a reference to itself, directly or through another block, is drawn,
// measured and intersected once instead of forever.
TEST_F(EntityIntersectTest, SelfReferencingBlocksDoNotRecurse) {
    // OUTER starts with just the circle, since INNER needs its id. The references that close the
    // loops are added afterwards.
    const PxDbObjectId outer =
        addBlock("OUTER", {new PxDbCircle(PxGePoint3d(0, 0, 0), PxGeVector3d::kZAxis, 2.0)});
    const PxDbObjectId inner =
        addBlock("INNER", {new PxDbBlockReference(PxGePoint3d(1, 0, 0), outer)});
    PxDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(pxdbOpenObject(block, outer, PxDb::kForWrite), Vstl::eOk);
    for (PxDbEntity* loop :
         {static_cast<PxDbEntity*>(new PxDbBlockReference(PxGePoint3d(10, 0, 0), outer)),
          static_cast<PxDbEntity*>(new PxDbBlockReference(PxGePoint3d(20, 0, 0), inner))}) {
        // Once appended, the entity belongs to the block and is still open, so it is closed here
        // and not deleted.
        ASSERT_EQ(block->appendPxDbEntity(loop), Vstl::eOk);
        loop->close();
    }
    block->close();

    PxDbBlockReference reference(PxGePoint3d::kOrigin, outer);
    const VstlDisplayList list = drawnList(reference);
    // Following the loops even one step would add circles about x = 10, through OUTER itself, and
    // about x = 20 + 1 = 21, through INNER.
    EXPECT_EQ(list.primitives.size(), 1u) << "the circle, once";
    PxDbExtents extents;
    ASSERT_EQ(reference.getGeomExtents(extents), Vstl::eOk);
    expectNear(extents.minPoint(), PxGePoint3d(-2, -2, 0));
    // A followed loop would show here too: a circle of radius 2 about x = 21 would push the
    // maximum to 23.
    expectNear(extents.maxPoint(), PxGePoint3d(2, 2, 0));
    // At y = 0 the line runs through the centres of those further circles as well and reaches x =
    // 30, so any of them would add points to the two expected.
    PxDbLine line = horizontal(0.0);
    PxGePoint3dArray found;
    reference.intersectWith(&line, PxDb::kOnBothOperands, found);
    expectPoints(found, {{-2, 0, 0}, {2, 0, 0}});
}
