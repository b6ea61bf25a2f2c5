// External references resolved from drawing files in a temporary folder: sharing one loaded
// drawing, nesting (overlays not followed), circular references, and the names binding gives.
#include "PxDbBlockReference.h"
#include "PxDbBlockTableRecord.h"
#include "PxDbCircle.h"
#include "PxDbDatabase.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbMain.h"
#include "PxDbSymbolTable.h"
#include "PxDbXrefGraph.h"
#include "db/entities/other/VstlBlockWalk.h"
#include "xref/VstlXrefManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "XrefFixture.h"

namespace {

// Sharing is judged by comparing database pointers. Each block still gets its own set of dependent
// layers, prefixed with the block's name and not the file's.
TEST_F(XrefTest, TwoBlocksNamingOneFileShareOneLoadedDrawing) {
    saveDrawing("rooms.dwg", "Walls", {});
    PxDbDatabase site;
    PxDbObjectId first = attach(site, "ROOMS", file("rooms.dwg"));
    PxDbObjectId second = attach(site, "ROOMS2", file("rooms.dwg"));
    std::string message;
    ASSERT_TRUE(vstlResolveXref(first, message)) << message;
    ASSERT_TRUE(vstlResolveXref(second, message)) << message;
    ASSERT_NE(shownBy(first), nullptr);
    EXPECT_EQ(shownBy(first), shownBy(second));
    EXPECT_TRUE(hasLayer(site, "ROOMS|Walls"));
    EXPECT_TRUE(hasLayer(site, "ROOMS2|Walls"));
}

TEST_F(XrefTest, AFrozenOrOffDependentLayerHidesWhatTheXrefDrawsOnIt) {
    saveDrawing("rooms.dwg", "Walls", {});
    PxDbDatabase site;
    PxDbObjectId block = attach(site, "ROOMS", file("rooms.dwg"));
    std::string message;
    ASSERT_TRUE(vstlResolveXref(block, message)) << message;
    // Walks the block afresh on each call, so the count follows the state of the layer at that
    // moment.
    auto shownCircles = [&] {
        int count = 0;
        vstlForEachBlockEntity(block, [&](PxDbEntity* entity) {
            count += PxDbCircle::cast(entity) != nullptr ? 1 : 0;
            return false;
        });
        return count;
    };
    EXPECT_EQ(shownCircles(), 1);
    // Runs the same steps for both setters through member pointers. Each round switches its flag
    // off again, so the second starts from a visible layer.
    for (auto hide : {&PxDbLayerTableRecord::setIsFrozen, &PxDbLayerTableRecord::setIsOff}) {
        PxDbLayerTable* layers = nullptr;
        ASSERT_EQ(site.getLayerTable(layers, PxDb::kForRead), Vstl::eOk);
        PxDbSymbolTableRecord* record = nullptr;
        ASSERT_EQ(layers->getAt("ROOMS|Walls", record, PxDb::kForWrite), Vstl::eOk);
        layers->close();
        auto* layer = PxDbLayerTableRecord::cast(record);
        (layer->*hide)(true);
        // The xref is not resolved again after the change, so the walk itself must respect the
        // layer.
        EXPECT_EQ(shownCircles(), 0);
        (layer->*hide)(false);
        layer->close();
        EXPECT_EQ(shownCircles(), 1);
    }
}

TEST_F(XrefTest, AttachmentsNestAndOverlaysOfAReferencedDrawingDoNot) {
    saveDrawing("inner.dwg", "Inner", {});
    saveDrawing("over.dwg", "Over", {});
    // The targets are stored without a folder, so resolving inner.dwg depends on finding it where
    // middle.dwg lies. The flag true makes over.dwg an overlay of middle.
    saveDrawing("middle.dwg", "Middle", {{"inner.dwg", false}, {"over.dwg", true}});
    PxDbDatabase site;
    attach(site, "middle", file("middle.dwg"));
    // The site overlays the same file itself. That is the one reason the graph has a node for it.
    attach(site, "over", file("over.dwg"), true);
    vstlResolveXrefsOf(&site);
    PxDbXrefGraph graph;
    ASSERT_EQ(pxdbGetHostDwgXrefGraph(&site, graph), Vstl::eOk);
    // The site, its attachment and its own overlay, and the attachment's attachment.
    ASSERT_EQ(graph.numNodes(), 4);
    EXPECT_FALSE(graph.hasCycles());
    PxDbXrefGraphNode* middle = graph.xrefNode("middle");
    PxDbXrefGraphNode* inner = graph.xrefNode("inner");
    ASSERT_NE(middle, nullptr);
    ASSERT_NE(inner, nullptr);
    // The host points to middle and over. Middle points to inner alone, because its own overlay is
    // not followed.
    EXPECT_EQ(graph.hostDwg()->numOut(), 2);
    EXPECT_EQ(middle->numOut(), 1);
    EXPECT_EQ(middle->out(0), inner);
    EXPECT_EQ(inner->in(0), middle);
    EXPECT_TRUE(inner->isNested());
    EXPECT_FALSE(middle->isNested());
    EXPECT_EQ(inner->xrefStatus(), PxDb::kXrfResolved);
    EXPECT_NE(inner->database(), nullptr);
    // Reached directly from the host, over is not nested, although middle names it too.
    EXPECT_FALSE(graph.xrefNode("over")->isNested());
}

TEST_F(XrefTest, ACircularReferenceIsRefusedAndTheRestResolves) {
    // This drawing names a.dwg before that file exists, which works because saving only records
    // the path.
    saveDrawing("b.dwg", "B", {{"a.dwg", false}});
    saveDrawing("a.dwg", "A", {{"b.dwg", false}});
    PxDbDatabase a(false, true);
    ASSERT_EQ(a.readDwgFile(file("a.dwg").c_str()), Vstl::eOk);
    vstlResolveXrefsOf(&a);
    PxDbXrefGraph graph;
    ASSERT_EQ(pxdbGetHostDwgXrefGraph(&a, graph), Vstl::eOk);
    // The cycle is a to b and back to a. It is reported in the graph, yet b itself still resolves.
    EXPECT_TRUE(graph.hasCycles());
    ASSERT_NE(graph.xrefNode("b"), nullptr);
    EXPECT_EQ(graph.xrefNode("b")->xrefStatus(), PxDb::kXrfResolved);
    // b's reference back to a is a node that is not loaded.
    PxDbXrefGraphNode* back = graph.xrefNode("b")->out(0);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->xrefStatus(), PxDb::kXrfUnresolved);
    EXPECT_EQ(back->database(), nullptr);
}

TEST_F(XrefTest, AMissingFileLeavesTheBlockNotFound) {
    PxDbDatabase site;
    PxDbObjectId block = attach(site, "gone", file("gone.dwg"));
    std::string message;
    // The failure shows in three places: the return value, the message and the status kept on the
    // block, which stays in the drawing.
    EXPECT_FALSE(vstlResolveXref(block, message));
    EXPECT_NE(message.find("not found"), std::string::npos) << message;
    PxDbBlockTableRecord* record = nullptr;
    ASSERT_EQ(pxdbOpenObject(record, block, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(record->xrefStatus(), PxDb::kXrfFileNotFound);
    record->close();
}

// Without insert a bound layer keeps the block's name as a prefix, giving rooms$0$Walls. With
// insert it becomes plain Walls.
TEST_F(XrefTest, BindingNamesTheSymbolsByFlavour) {
    saveDrawing("rooms.dwg", "Walls", {});
    struct Case {
        bool insert;
        const char* layer;
    };
    for (const Case& test : {Case{false, "rooms$0$Walls"}, Case{true, "Walls"}}) {
        // Binding changes the drawing for good, so each case starts with a new one.
        PxDbDatabase site;
        PxDbObjectId block = attach(site, "rooms", file("rooms.dwg"));
        std::string message;
        ASSERT_TRUE(vstlResolveXref(block, message)) << message;
        ASSERT_EQ(vstlBindXref(block, test.insert), Vstl::eOk);
        EXPECT_TRUE(hasLayer(site, test.layer)) << test.layer;
        // The dependent name with the bar must be gone in both cases, replaced and not merely
        // joined by the new one.
        EXPECT_FALSE(hasLayer(site, "rooms|Walls"));
        PxDbBlockTableRecord* record = nullptr;
        ASSERT_EQ(pxdbOpenObject(record, block, PxDb::kForRead), Vstl::eOk);
        EXPECT_EQ(record->xrefStatus(), PxDb::kXrfNotAnXref);
        // The block is now an ordinary one that holds the circle itself, no longer borrowed from
        // the loaded drawing.
        EXPECT_EQ(record->numEntities(), 1);
        record->close();
    }
}

} // namespace
