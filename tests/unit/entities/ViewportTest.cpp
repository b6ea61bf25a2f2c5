/*
 * Checks viewports as drawing entities: their border geometry, the number they get when switched
 * on, and the settings that must survive being written and read back. The geometry and settings
 * tests keep a free-standing viewport in a unique_ptr, while the numbering test hands its
 * viewports to the paper space block and closes them instead. Within a test the calls build on
 * each other, so their order matters.
 */
#include "EntityTestSupport.h"

#include "PxDbLayerTableRecord.h"
#include "PxDbViewport.h"

namespace {

constexpr double kPi = 3.14159265358979323846;

// Returns a raw heap pointer, so the caller has to give it an owner at once: a unique_ptr, or a
// block through appendPxDbEntity.
PxDbViewport* viewport(const PxGePoint3d& center, double width, double height) {
    auto* result = new PxDbViewport();
    result->setCenterPoint(center);
    result->setWidth(width);
    result->setHeight(height);
    return result;
}

} // namespace

using ViewportTest = EntityTest;

TEST_F(ViewportTest, MovingACornerKeepsTheOppositeOne) {
    // Centre (5,5), width 4 and height 2 put the border between (3,4) and (7,6), so grip 0 is the
    // lower left corner and grip 2 the upper right one.
    std::unique_ptr<PxDbViewport> port(viewport(PxGePoint3d(5, 5, 0), 4, 2));
    PxGePoint3dArray grips;
    PxIntArray modes;
    PxIntArray ids;
    port->getGripPoints(grips, modes, ids);
    ASSERT_EQ(grips.length(), 4);
    expectNear(grips[0], PxGePoint3d(3, 4, 0));
    expectNear(grips[2], PxGePoint3d(7, 6, 0));
    // The upper right corner to (9,8): the border spans (3,4) to (9,8).
    ASSERT_EQ(port->moveGripPointsAt(PxIntArray{2}, PxGeVector3d(2, 2, 0)), Vstl::eOk);
    EXPECT_DOUBLE_EQ(port->width(), 6.0);
    EXPECT_DOUBLE_EQ(port->height(), 4.0);
    expectNear(port->centerPoint(), PxGePoint3d(6, 6, 0));
    // With four corner grips the last valid index is 3.
    EXPECT_EQ(port->moveGripPointsAt(PxIntArray{4}, PxGeVector3d(1, 0, 0)), Vstl::eInvalidIndex);
    EXPECT_EQ(port->setWidth(0.0), Vstl::eInvalidInput);
}

TEST_F(ViewportTest, ScalesAndMovesButRefusesRotation) {
    std::unique_ptr<PxDbViewport> port(viewport(PxGePoint3d(5, 5, 0), 4, 2));
    // Scaling by 2 about (1,1) takes each centre coordinate to 1 + 2 * (5 - 1) = 9.
    ASSERT_EQ(port->transformBy(PxGeMatrix3d::scaling(2.0, PxGePoint3d(1, 1, 0))), Vstl::eOk);
    expectNear(port->centerPoint(), PxGePoint3d(9, 9, 0));
    EXPECT_DOUBLE_EQ(port->width(), 8.0);
    // A turn of 45 degrees would tilt the border, which a centre, a width and a height cannot
    // describe.
    EXPECT_EQ(port->transformBy(PxGeMatrix3d::rotation(kPi / 4, PxGeVector3d::kZAxis)),
              Vstl::eCannotScaleNonUniformly);
}

TEST_F(ViewportTest, SwitchingOnNumbersAfterTheOtherViewports) {
    PxDbBlockTableRecord* paper = nullptr;
    ASSERT_EQ(pxdbOpenObject(paper, db->paperSpaceId(), PxDb::kForWrite), Vstl::eOk);
    PxDbViewport* first = viewport(PxGePoint3d(1, 1, 0), 1, 1);
    PxDbViewport* second = viewport(PxGePoint3d(3, 1, 0), 1, 1);
    ASSERT_EQ(paper->appendPxDbEntity(first), Vstl::eOk);
    ASSERT_EQ(paper->appendPxDbEntity(second), Vstl::eOk);
    paper->close();
    // Being appended is not enough to get a number; it stays -1 until setOn.
    EXPECT_EQ(second->number(), -1);
    first->setOn();
    second->setOn();
    EXPECT_TRUE(second->isOn());
    EXPECT_EQ(second->number(), first->number() + 1);
    first->close();
    second->close();
}

TEST_F(ViewportTest, FrozenLayersAndSettingsFileUnchanged) {
    std::unique_ptr<PxDbViewport> port(viewport(PxGePoint3d(5, 5, 0), 4, 2));
    const PxDbObjectId layer0 = db->clayer();
    EXPECT_EQ(port->freezeLayersInViewport(PxDbObjectIdArray{PxDbObjectId::kNull}),
              Vstl::eNullObjectId);
    ASSERT_EQ(port->freezeLayersInViewport(PxDbObjectIdArray{layer0, layer0}), Vstl::eOk);
    PxDbObjectIdArray frozen;
    port->getFrozenLayerList(frozen);
    EXPECT_EQ(frozen.length(), 1) << "a layer is frozen once";
    port->setGrid(true);
    port->setSnapIncrement(PxGeVector2d(0.25, 2));
    port->setViewOrthographic(PxDb::kFrontView);
    port->setStandardScale(PxDbViewport::k1_50);
    port->setPlotStyleSheet("mono.ctb");
    port->setUcs(PxGePoint3d(1, 2, 3), PxGeVector3d::kYAxis, PxGeVector3d(-1, 0, 0));
    auto copy = dxfRoundTrip(*port);
    dwgRoundTrip(*port);
    auto* read = PxDbViewport::cast(copy.get());
    EXPECT_TRUE(read->isLayerFrozenInViewport(layer0));
    // Starts with a different value, so the comparison below shows that the call wrote the view.
    PxDb::OrthographicView view = PxDb::kNonOrthoView;
    EXPECT_TRUE(read->isViewOrthographic(view));
    EXPECT_EQ(view, PxDb::kFrontView);
    const char* sheet = nullptr;
    EXPECT_EQ(read->plotStyleSheet(sheet), Vstl::eOk);
    EXPECT_STREQ(sheet, "mono.ctb");
    EXPECT_EQ(PxDbViewport().plotStyleSheet(sheet), Vstl::eNotApplicable);
}
