// Picks and windows find entities through the block's spatial index: after every kind of
// change the index must answer as a look at every entity would.
#include "EditorFixture.h"

#include "PxDbBlockReference.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbSymbolTable.h"
#include "PxEdInput.h"
#include "PxGeMatrix3d.h"
#include "ed/VstlPicker.h"
#include "ed/VstlSpatialIndex.h"
#include "gi/VstlDisplayList.h"

#include <memory>

namespace {

using Ids = std::vector<PxDbObjectId>;

class SpatialIndex : public EditorTest {
protected:
    // A null mode is a pick at the first point alone, so the second point is then passed as null.
    // A result other than kNormal, such as a pick that hits nothing, comes back as an empty list,
    // which is why tests compare with Ids{}. The ids are copied out before the selection set is
    // freed.
    Ids select(const char* mode, double x1, double y1, double x2 = 0, double y2 = 0) {
        PxPoint first = {x1, y1, 0};
        PxPoint second = {x2, y2, 0};
        PxName set = {0, 0};
        if (pxedSSGet(mode, first, mode == nullptr ? nullptr : second, nullptr, set) !=
            PxEd::kNormal)
            return {};
        Ids ids = idsOf(set);
        pxedSSFree(set);
        return ids;
    }
    Ids pick(double x, double y) { return select(nullptr, x, y); }
    Ids window(double x1, double y1, double x2, double y2) { return select("_W", x1, y1, x2, y2); }
    Ids crossing(double x1, double y1, double x2, double y2) {
        return select("_C", x1, y1, x2, y2);
    }
    // The last argument of the open lets erased entities be opened too, which a change that calls
    // erase(false) depends on. If the open fails, the ASSERT leaves only this helper and the
    // calling test runs on without the change.
    template <typename Change> void change(PxDbObjectId id, Change what) {
        PxDbEntity* entity = nullptr;
        ASSERT_EQ(pxdbOpenObject(entity, id, PxDb::kForWrite, true), Vstl::eOk);
        what(entity);
        entity->close();
    }
    void move(PxDbObjectId id, double dx, double dy) {
        change(id, [&](PxDbEntity* e) {
            e->transformBy(PxGeMatrix3d::translation(PxGeVector3d(dx, dy, 0)));
        });
    }
    // A grid of short lines, so that the index has cells to look in.
    Ids grid(int count) {
        Ids ids;
        for (int i = 0; i < count; ++i)
            ids.push_back(line(i % 20 * 10.0, i / 20 * 10.0, i % 20 * 10.0 + 4, i / 20 * 10.0));
        return ids;
    }
};

TEST_F(SpatialIndex, AMovedOrErasedEntityIsFoundWhereItIsNow) {
    Ids lines = grid(100);
    ASSERT_EQ(pick(2, 0), (Ids{lines[0]})) << "the index is built here";
    move(lines[0], 1000, 1000);
    EXPECT_EQ(pick(2, 0), Ids{});
    EXPECT_EQ(pick(1002, 1000), (Ids{lines[0]}));
    EXPECT_EQ(window(995, 995, 1010, 1005), (Ids{lines[0]}));
    change(lines[5], [](PxDbEntity* e) { e->erase(); });
    EXPECT_EQ(pick(52, 0), Ids{});
    // Undoing the erase must put the line back in the index at its old place, though its geometry
    // never changed.
    change(lines[5], [](PxDbEntity* e) { e->erase(false); });
    EXPECT_EQ(pick(52, 0), (Ids{lines[5]}));
}

TEST_F(SpatialIndex, NewEntitiesComeLastInTheDrawingOrder) {
    Ids lines = grid(40);
    ASSERT_EQ(pick(2, 0), (Ids{lines[0]}));
    PxDbObjectId over = line(0, 0, 4, 0);
    PxDbObjectId top = line(1, 0, 3, 0);
    EXPECT_EQ(pick(2, 0), (Ids{top})) << "the one drawn last";
    EXPECT_EQ(crossing(-1, -1, 5, 1), (Ids{lines[0], over, top}));
}

TEST_F(SpatialIndex, ManyChangesAtOnceAreFollowedToo) {
    Ids lines = grid(300);
    ASSERT_EQ(pick(2, 0), (Ids{lines[0]}));
    // No query runs between the moves, so the next pick meets 300 changed entities at once.
    for (PxDbObjectId id : lines)
        move(id, 0, 5000);
    EXPECT_EQ(pick(2, 0), Ids{});
    EXPECT_EQ(pick(2, 5000), (Ids{lines[0]}));
    // The window is only 2 high and holds just the first row, now at y = 5000: 20 lines, the last
    // ending at x = 194.
    EXPECT_EQ(window(-1, 4999, 200, 5001).size(), 20u);
}

TEST_F(SpatialIndex, AChangeInsideABlockMovesItsReferences) {
    PxDbBlockTable* table = nullptr;
    ASSERT_EQ(db->getBlockTable(table, PxDb::kForWrite), Vstl::eOk);
    auto block = std::make_unique<PxDbBlockTableRecord>();
    block->setName("PART");
    PxDbObjectId blockId;
    ASSERT_EQ(table->add(blockId, block.get()), Vstl::eOk);
    table->close();
    auto* inner = new PxDbLine(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0));
    inner->setDatabaseDefaults(db);
    PxDbObjectId innerLine;
    ASSERT_EQ(block->appendPxDbEntity(innerLine, inner), Vstl::eOk);
    inner->close();
    // The block is in the table by now, so release() gives up the pointer without deleting it and
    // close() ends its open state.
    block.release()->close();
    // The inner line spans x 0 to 1 in the block, so through the reference it spans 1000 to 1001,
    // and 1000.5 is its middle.
    PxDbObjectId reference = add(new PxDbBlockReference(PxGePoint3d(1000, 0, 0), blockId));
    grid(50);
    ASSERT_EQ(pick(1000.5, 0), (Ids{reference}));
    // Only the line inside the block is opened and moved; the reference is not touched, yet its
    // indexed place has to follow by 300 in y.
    move(innerLine, 0, 300);
    EXPECT_EQ(pick(1000.5, 0), Ids{});
    EXPECT_EQ(pick(1000.5, 300), (Ids{reference}));
}

TEST_F(SpatialIndex, LayersThatAreOffHideTheirEntities) {
    Ids lines = grid(30);
    ASSERT_EQ(pick(2, 0), (Ids{lines[0]}));
    PxDbLayerTableRecord* layer = nullptr;
    PxDbEntity* entity = nullptr;
    ASSERT_EQ(pxdbOpenObject(entity, lines[0], PxDb::kForRead), Vstl::eOk);
    // The layer id is read from one line, and the empty window below shows that the whole grid
    // shares that layer.
    const PxDbObjectId layerId = entity->layerId();
    entity->close();
    ASSERT_EQ(pxdbOpenObject(layer, layerId, PxDb::kForWrite), Vstl::eOk);
    layer->setIsOff(true);
    layer->close();
    EXPECT_EQ(pick(2, 0), Ids{});
    EXPECT_EQ(window(-1, -1, 500, 500), Ids{});
    EXPECT_EQ(select("_A", 0, 0).size(), 30u) << "ALL still holds them";
}

// ZOOM Extents takes the box of the shown entities from the index: it must be the box a
// drawing of every shown entity gives.
class ShownExtents : public SpatialIndex {
protected:
    // Draws each shown entity into a list of its own and compares the box around the lists with
    // the indexed box. The empty state is compared first, and corners only when there is a box.
    // The trace names the step that failed.
    void expectCurrent(const char* after) {
        SCOPED_TRACE(after);
        std::vector<VstlDisplayList> lists;
        VstlPicker picker(db->modelSpaceId());
        for (PxDbObjectId id : picker.shown()) {
            lists.emplace_back();
            VstlPicker::draw(id, lists.back());
        }
        const PxGeBoundBlock3d drawn = vstlExtentsOf(lists);
        const PxGeBoundBlock3d indexed = vstlShownExtents(db->modelSpaceId());
        ASSERT_EQ(indexed.isEmpty(), drawn.isEmpty());
        if (!drawn.isEmpty()) {
            EXPECT_EQ(indexed.minPoint(), drawn.minPoint());
            EXPECT_EQ(indexed.maxPoint(), drawn.maxPoint());
        }
    }
};

TEST_F(ShownExtents, FollowEveryChange) {
    Ids lines = grid(60);
    PxDbObjectId arc = circle(-50, -50, 7);
    expectCurrent("built");
    move(lines[59], 3000, 0);
    expectCurrent("a move");
    change(lines[59], [](PxDbEntity* e) { e->erase(); });
    expectCurrent("an erase");
    change(arc, [](PxDbEntity* e) { e->setVisibility(PxDb::kInvisible); });
    expectCurrent("hidden");
    PxDbLayerTableRecord* layer = nullptr;
    PxDbEntity* entity = nullptr;
    ASSERT_EQ(pxdbOpenObject(entity, lines[0], PxDb::kForRead), Vstl::eOk);
    const PxDbObjectId layerId = entity->layerId();
    entity->close();
    ASSERT_EQ(pxdbOpenObject(layer, layerId, PxDb::kForWrite), Vstl::eOk);
    layer->setIsOff(true);
    layer->close();
    expectCurrent("their layer off");
    ASSERT_EQ(pxdbOpenObject(layer, layerId, PxDb::kForWrite), Vstl::eOk);
    layer->setIsOff(false);
    layer->close();
    // Added once the layer is on again, this line pushes the left edge out to x = -400, so the box
    // has to take in both the returning grid and a new entity.
    line(-400, 10, -390, 10);
    expectCurrent("on again, and one more line");
}

} // namespace
