/*
 * Checks the lines, arrowheads and text that a dimension produces for its picture, first as loose
 * entities and then as the contents of an anonymous block in the database. The loose tests compare
 * positions and sizes with the style's values. The database tests follow the block through its
 * life: built by recomputeDimensionBlock, rebuilt when a changed dimension is closed, kept apart
 * from another dimension's block, and erased. Objects are opened and closed in pairs, and a
 * dimension is closed after a change so that its block is up to date before it is read.
 */
#include "EntityTestSupport.h"

#include "PxDbDimStyleTableRecord.h"
#include "PxDbDimension.h"
#include "PxDbLine.h"
#include "PxDbSolid.h"
#include "PxDbText.h"

#include <map>
#include <memory>
#include <string>

namespace {

// The aligned dimension of (0,0)-(4,0) with its line at y = 2.
PxDbAlignedDimension* newAligned() {
    // The caller owns the result: the tests either hold it in a unique_ptr or hand it to
    // addToModelSpace.
    return new PxDbAlignedDimension(PxGePoint3d(0, 0, 0), PxGePoint3d(4, 0, 0),
                                    PxGePoint3d(0, 2, 0));
}

std::vector<std::unique_ptr<PxDbEntity>> blockEntities(const PxDbDimension& dimension) {
    std::vector<std::unique_ptr<PxDbEntity>> entities;
    // The entities arrive as raw pointers that belong to the caller; wrapping them here frees them
    // when the test ends. Their order is kept, since tests pick parts by position.
    for (PxDbEntity* entity : dimension.dimensionBlockEntities())
        entities.emplace_back(entity);
    return entities;
}

std::map<std::string, int> classCounts(const std::vector<std::unique_ptr<PxDbEntity>>& entities) {
    std::map<std::string, int> counts;
    for (const auto& entity : entities)
        ++counts[entity->isA()->name()];
    return counts;
}

// The block's entities that are not erased, by class.
std::map<std::string, int> blockClassCounts(PxDbObjectId blockId) {
    std::map<std::string, int> counts;
    PxDbBlockTableRecord* block = nullptr;
    EXPECT_EQ(pxdbOpenObject(block, blockId, PxDb::kForRead), Vstl::eOk);
    // An erased entity does not open here, so it is passed over, and only an entity that did open
    // is counted and closed.
    for (PxDbObjectId id : block->entityIds()) {
        PxDbEntity* entity = nullptr;
        if (pxdbOpenObject(entity, id, PxDb::kForRead) == Vstl::eOk) {
            ++counts[entity->isA()->name()];
            entity->close();
        }
    }
    block->close();
    return counts;
}

// Two extension lines and the two halves of the broken dimension line make four lines; with two
// arrowheads and one text that is seven entities.
const std::map<std::string, int> kAlignedParts = {
    {"PxDbLine", 4}, {"PxDbSolid", 2}, {"PxDbText", 1}};

} // namespace

using DimensionBlockTest = EntityTest;

// With the standard style (text 0.18, gap 0.09, arrows 0.18, extension lines 0.0625 off the
// feature and 0.18 past the dimension line), the text "4.0000" is 6 * 0.6 * 0.18 = 0.648
// wide, so the dimension line is broken from 2 - 0.324 - 0.09 to 2 + 0.414.
TEST_F(DimensionBlockTest, AlignedDimensionIsMadeOfLinesArrowheadsAndText) {
    const std::unique_ptr<PxDbAlignedDimension> dimension(newAligned());
    const auto entities = blockEntities(*dimension);
    EXPECT_EQ(classCounts(entities), kAlignedParts);
    const std::vector<std::pair<PxGePoint3d, PxGePoint3d>> lines = {{{0, 0.0625, 0}, {0, 2.18, 0}},
                                                                    {{4, 0.0625, 0}, {4, 2.18, 0}},
                                                                    {{0, 2, 0}, {1.586, 2, 0}},
                                                                    {{2.414, 2, 0}, {4, 2, 0}}};
    // Counts the lines met so far, which ties each one to its expected ends. The order matters:
    // both extension lines come first, then the left and right halves of the dimension line.
    std::size_t line = 0;
    for (const auto& entity : entities) {
        if (const auto* segment = PxDbLine::cast(entity.get()); segment != nullptr && line < 4) {
            SCOPED_TRACE(line);
            expectNear(segment->startPoint(), lines[line].first);
            expectNear(segment->endPoint(), lines[line].second);
            ++line;
        }
    }
    // The arrowheads follow the four lines, so index 4 is the one at the first end of the
    // dimension line. Point 0 is its tip and point 1 a corner of its base, 0.18 back along the
    // line and 0.18 / 6 = 0.03 to the side, which gives (0.18, 1.97).
    const auto* arrow = PxDbSolid::cast(entities[4].get());
    ASSERT_NE(arrow, nullptr);
    PxGePoint3d tip;
    PxGePoint3d corner;
    arrow->getPointAt(0, tip);
    arrow->getPointAt(1, corner);
    expectNear(tip, PxGePoint3d(0, 2, 0));
    expectNear(corner, PxGePoint3d(0.18, 1.97, 0));
    const auto* text = PxDbText::cast(entities.back().get());
    ASSERT_NE(text, nullptr);
    EXPECT_STREQ(text->textStringConst(), "4.0000");
    expectNear(text->alignmentPoint(), PxGePoint3d(2, 2, 0));
    // Colour index 0 is ByBlock: the entity is shown in the colour of whatever places the block.
    EXPECT_EQ(text->colorIndex(), 0) << "block entities take the dimension's colour";
}

TEST_F(DimensionBlockTest, EveryKindHasItsArrowheads) {
    const PxGePoint3d o = PxGePoint3d::kOrigin;
    std::unique_ptr<PxDbDimension> kinds[] = {
        std::make_unique<PxDbRotatedDimension>(0.0, o, PxGePoint3d(4, 2, 0), PxGePoint3d(0, 5, 0)),
        std::make_unique<PxDb3PointAngularDimension>(o, PxGePoint3d(3, 0, 0), PxGePoint3d(0, 3, 0),
                                                     PxGePoint3d(2, 2, 0)),
        std::make_unique<PxDb2LineAngularDimension>(o, PxGePoint3d(3, 0, 0), o,
                                                    PxGePoint3d(3, 3, 0), PxGePoint3d(3, 1, 0)),
        std::make_unique<PxDbDiametricDimension>(PxGePoint3d(2, 0, 0), PxGePoint3d(-2, 0, 0), 1),
        std::make_unique<PxDbRadialDimension>(o, PxGePoint3d(2, 0, 0), 1),
        std::make_unique<PxDbOrdinateDimension>(true, PxGePoint3d(2, 1, 0), PxGePoint3d(2, 4, 0))};
    // Matched by position with kinds: a radial dimension has a single arrowhead and an ordinate
    // one has none.
    const int arrowheads[] = {2, 2, 2, 2, 1, 0};
    for (std::size_t i = 0; i < std::size(kinds); ++i) {
        SCOPED_TRACE(kinds[i]->isA()->name());
        const auto counts = classCounts(blockEntities(*kinds[i]));
        // The ordinate dimension leaves no PxDbSolid key in the map, and at() would throw on it,
        // so the key is looked for first.
        EXPECT_EQ(counts.count("PxDbSolid") ? counts.at("PxDbSolid") : 0, arrowheads[i]);
        EXPECT_EQ(counts.at("PxDbText"), 1);
    }
    // The radial arrow points out from the centre at the chord point.
    const auto radial = blockEntities(*kinds[4]);
    for (const auto& entity : radial) {
        if (const auto* arrow = PxDbSolid::cast(entity.get())) {
            PxGePoint3d tip;
            PxGePoint3d corner;
            arrow->getPointAt(0, tip);
            arrow->getPointAt(1, corner);
            expectNear(tip, PxGePoint3d(2, 0, 0));
            // The base lies 0.18 nearer the centre than the tip, at x = 1.82, so the arrow sits
            // inside the radius and points away from the centre.
            EXPECT_NEAR(corner.x, 2 - 0.18, 1e-12);
        }
    }
}

TEST_F(DimensionBlockTest, SizesComeFromTheStyle) {
    PxDbDimStyleTableRecord* style = nullptr;
    // The style is changed through a write open and closed again before any dimension reads its
    // sizes from it.
    ASSERT_EQ(pxdbOpenObject(style, db->dimstyle(), PxDb::kForWrite), Vstl::eOk);
    style->setDimasz(0.5);
    style->setDimscale(2.0);
    style->close();
    const std::unique_ptr<PxDbAlignedDimension> dimension(newAligned());
    // This dimension is never added to the database, so it is told which style to use.
    dimension->setDimensionStyle(db->dimstyle());
    const auto entities = blockEntities(*dimension);
    const auto* arrow = PxDbSolid::cast(entities[4].get());
    ASSERT_NE(arrow, nullptr);
    PxGePoint3d corner;
    arrow->getPointAt(1, corner);
    EXPECT_NEAR(corner.x, 1.0, 1e-12) << "arrows 0.5 long, scaled by 2";
    // The overall scale applies to the text as well: 0.18 * 2 = 0.36, although the text height
    // itself was not changed.
    EXPECT_NEAR(PxDbText::cast(entities.back().get())->height(), 0.36, 1e-12);
}

TEST_F(DimensionBlockTest, RecomputeBuildsTheDimensionsOwnAnonymousBlock) {
    PxDbAlignedDimension loose;
    // A dimension outside a database has nowhere to put a block, and says so instead of building
    // one.
    EXPECT_EQ(loose.recomputeDimensionBlock(), Vstl::eNotInDatabase);

    const PxDbObjectId id = addToModelSpace(newAligned());
    PxDbAlignedDimension* dimension = nullptr;
    ASSERT_EQ(pxdbOpenObject(dimension, id, PxDb::kForWrite), Vstl::eOk);
    ASSERT_EQ(dimension->recomputeDimensionBlock(), Vstl::eOk);
    const PxDbObjectId blockId = dimension->dimBlockId();
    dimension->close();
    ASSERT_FALSE(blockId.isNull());
    PxDbBlockTableRecord* block = nullptr;
    ASSERT_EQ(pxdbOpenObject(block, blockId, PxDb::kForRead), Vstl::eOk);
    const char* name = nullptr;
    block->getName(name);
    // rfind with start position 0 can only match at the very beginning, so this tests that the
    // name starts with *D.
    EXPECT_EQ(std::string(name).rfind("*D", 0), 0u) << name;
    EXPECT_TRUE(block->isAnonymous());
    block->close();
    EXPECT_EQ(blockClassCounts(blockId), kAlignedParts);

    // Changed and closed, it rebuilds the same block: the second extension line follows.
    ASSERT_EQ(pxdbOpenObject(dimension, id, PxDb::kForWrite), Vstl::eOk);
    dimension->setXLine2Point(PxGePoint3d(6, 0, 0));
    // Closing after the change is what triggers the rebuild; recomputeDimensionBlock is not called
    // a second time.
    dimension->close();
    ASSERT_EQ(pxdbOpenObject(dimension, id, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(dimension->dimBlockId(), blockId);
    dimension->close();
    // The new parts replace the old ones. Had they been added to them, the counts would be 8
    // lines, 4 solids and 2 texts.
    EXPECT_EQ(blockClassCounts(blockId), kAlignedParts);
    PxDbExtents extents;
    ASSERT_EQ(pxdbOpenObject(dimension, id, PxDb::kForRead), Vstl::eOk);
    dimension->getGeomExtents(extents);
    const VstlDisplayList list = drawnList(*dimension);
    dimension->close();
    EXPECT_NEAR(extents.maxPoint().x, 6.0, 1e-12);
    EXPECT_NEAR(list.extents().maxPoint().x, 6.0, 1e-12) << "drawn from the rebuilt block";
}

// A second dimension that points at the first one's block (as a copy does) is not shown by
// it, and gets a block of its own instead of rebuilding the first one's.
TEST_F(DimensionBlockTest, ADimensionNeverRebuildsAnotherOnesBlock) {
    const PxDbObjectId first = addToModelSpace(newAligned());
    PxDbAlignedDimension* dimension = nullptr;
    ASSERT_EQ(pxdbOpenObject(dimension, first, PxDb::kForWrite), Vstl::eOk);
    dimension->recomputeDimensionBlock();
    const PxDbObjectId firstBlock = dimension->dimBlockId();
    dimension->close();

    auto* copy =
        new PxDbAlignedDimension(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0), PxGePoint3d(0, 1, 0));
    // The block id is set before the dimension is added, so it enters the database already
    // pointing at a block that belongs to the first one.
    copy->setDimBlockId(firstBlock);
    const PxDbObjectId second = addToModelSpace(copy);
    ASSERT_EQ(pxdbOpenObject(dimension, second, PxDb::kForWrite), Vstl::eOk);
    // Its extension lines end 0.18 past its dimension line at y = 1, the first one's at 2.18.
    EXPECT_NEAR(drawnList(*dimension).extents().maxPoint().y, 1.18, 1e-12)
        << "shown by its own geometry, not by the first dimension's block";
    // Even with false as the argument a block is built here, because the one pointed at belongs to
    // another dimension.
    ASSERT_EQ(dimension->recomputeDimensionBlock(false), Vstl::eOk);
    const PxDbObjectId secondBlock = dimension->dimBlockId();
    dimension->close();
    EXPECT_NE(secondBlock, firstBlock);
    EXPECT_EQ(blockClassCounts(firstBlock), kAlignedParts);
    ASSERT_EQ(pxdbOpenObject(dimension, first, PxDb::kForRead), Vstl::eOk);
    // The first dimension still reaches x = 4. Had its block been refilled from the second one, it
    // would end at x = 1.
    EXPECT_NEAR(drawnList(*dimension).extents().maxPoint().x, 4.0, 1e-12);
    dimension->close();
}

TEST_F(DimensionBlockTest, ErasedBlockFallsBackToTheDimensionsOwnGeometry) {
    const PxDbObjectId id = addToModelSpace(newAligned());
    PxDbAlignedDimension* dimension = nullptr;
    ASSERT_EQ(pxdbOpenObject(dimension, id, PxDb::kForWrite), Vstl::eOk);
    dimension->recomputeDimensionBlock();
    PxDbObject* block = nullptr;
    ASSERT_EQ(pxdbOpenObject(block, dimension->dimBlockId(), PxDb::kForWrite), Vstl::eOk);
    // Only the block is erased; the dimension stays open and nothing here clears its block id, so
    // drawing has to cope with an id whose block is gone.
    block->erase();
    block->close();
    // Drawn from its own geometry, the dimension gives the same seven parts that its block held.
    EXPECT_EQ(drawnList(*dimension).primitives.size(), 7u);
    dimension->close();
}
