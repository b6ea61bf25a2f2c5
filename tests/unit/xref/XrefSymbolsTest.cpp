// The symbols of an xref as the drawing showing it sees them: its content drawn through the
// drawing's dependent records, the original and forwarding views, and saving.
#include "PxDbLinetypeTableRecord.h"
#include "db/VstlXrefSymbols.h"
#include "gi/VstlLayerColor.h"
#include "gi/VstlRecordingWorldDraw.h"
#include "gi/VstlSvgWriter.h"
#include "xref/VstlXrefManager.h"

#include "XrefFixture.h"

#include <sstream>

namespace {

// Each test starts from the same state: site_ holds a resolved reference to rooms.dwg, so the
// records ROOMS|Walls and ROOMS|DASHED are already in its symbol tables. The tests then change one
// side, site_ or the loaded drawing, and check which layer id and colour the circle is drawn with.
class XrefSymbolsTest : public XrefTest {
protected:
    // rooms.dwg: a red circle on "Walls", whose linetype is "DASHED" (two dashes).
    void SetUp() override {
        XrefTest::SetUp();
        PxDbDatabase rooms;
        PxDbLinetypeTable* linetypes = nullptr;
        ASSERT_EQ(rooms.getLinetypeTable(linetypes, PxDb::kForWrite), Vstl::eOk);
        auto* dashed = new PxDbLinetypeTableRecord();
        dashed->setName("DASHED");
        dashed->setNumDashes(2);
        dashed->setDashLengthAt(0, 0.5);
        dashed->setDashLengthAt(1, -0.25);
        // The pattern length is the sum of the absolute dash lengths, 0.5 + 0.25 = 0.75; the
        // negative entry is a gap.
        dashed->setPatternLength(0.75);
        PxDbObjectId dashedId;
        // add fills dashedId, which the layer needs further down, so the linetype goes in before
        // Walls is edited. Once added, the record belongs to the database and is closed, not
        // deleted.
        ASSERT_EQ(linetypes->add(dashedId, dashed), Vstl::eOk);
        dashed->close();
        linetypes->close();
        addLayerAndCircle(rooms, "Walls");
        PxDbLayerTableRecord* walls = openLayer(rooms, "Walls");
        ASSERT_NE(walls, nullptr);
        walls->setColor(PxCmColor(1));
        walls->setLinetypeObjectId(dashedId);
        walls->close();
        // The file has to be on disk before attach names it. The rooms object here ends with
        // SetUp; the tests reach the referenced drawing through shownBy(block_) instead.
        ASSERT_EQ(rooms.saveAs(file("rooms.dwg").c_str()), Vstl::eOk);
        block_ = attach(site_, "ROOMS", file("rooms.dwg"));
        std::string message;
        ASSERT_TRUE(vstlResolveXref(block_, message)) << message;
    }

    // Returns the layer open for write, even for callers that only read it, so each caller must
    // close it before anything else opens that record. Null when the table can't be opened or has
    // no such layer.
    static PxDbLayerTableRecord* openLayer(PxDbDatabase& database, const char* name) {
        PxDbLayerTable* layers = nullptr;
        if (database.getLayerTable(layers, PxDb::kForRead) != Vstl::eOk)
            return nullptr;
        // Starts as null and the status of getAt is not looked at: a failed lookup shows up as the
        // null pointer the callers test for.
        PxDbSymbolTableRecord* record = nullptr;
        layers->getAt(name, record, PxDb::kForWrite);
        layers->close();
        return PxDbLayerTableRecord::cast(record);
    }

    // Works on the base table class, so the same helper serves layers and linetypes. The test that
    // erases ROOMS|Walls counts on a null id coming back for an erased record.
    static PxDbObjectId recordId(PxDbObjectId tableId, const char* name) {
        PxDbSymbolTable* table = nullptr;
        // EXPECT rather than ASSERT, because the ASSERT macros return without a value and so can't
        // be used in a function that returns one.
        EXPECT_EQ(pxdbOpenObject(table, tableId, PxDb::kForRead), Vstl::eOk);
        const PxDbObjectId id = table->findRecord(name, false);
        table->close();
        return id;
    }

    PxDbObjectId siteLayer(const char* name) { return recordId(site_.layerTableId(), name); }

    // The layer the circle of the drawing's first reference is drawn on.
    static PxDbObjectId drawnLayer(PxDbDatabase& database) {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, database.modelSpaceId(), PxDb::kForRead), Vstl::eOk);
        // front() needs at least one entity in model space, and the reference has to be the first
        // of them; in site_ it comes from the attach in SetUp.
        const PxDbObjectId referenceId = space->entityIds().front();
        space->close();
        PxDbEntity* reference = nullptr;
        EXPECT_EQ(pxdbOpenObject(reference, referenceId, PxDb::kForRead), Vstl::eOk);
        VstlDisplayList list;
        // Drawing into a list records each primitive with its traits, so the layer can be read as
        // an id instead of being judged from its look.
        VstlRecordingWorldDraw(list).draw(*reference);
        reference->close();
        EXPECT_FALSE(list.primitives.empty());
        // An empty list yields a null id, so the test reports a failure instead of calling front()
        // on an empty vector.
        return list.primitives.empty() ? PxDbObjectId() : list.primitives.front().traits.layerId;
    }

    // The drawing's first reference as SVG, by-layer colours from the layers.
    static std::string exported(PxDbDatabase& database) {
        PxDbBlockTableRecord* space = nullptr;
        EXPECT_EQ(pxdbOpenObject(space, database.modelSpaceId(), PxDb::kForRead), Vstl::eOk);
        const PxDbObjectId referenceId = space->entityIds().front();
        space->close();
        PxDbEntity* reference = nullptr;
        EXPECT_EQ(pxdbOpenObject(reference, referenceId, PxDb::kForRead), Vstl::eOk);
        // The writer takes a vector of lists, so the single reference is drawn into a vector of
        // one.
        std::vector<VstlDisplayList> lists(1);
        VstlRecordingWorldDraw(lists.front()).draw(*reference);
        reference->close();
        VstlSvgOptions options;
        // The writer asks this function for the colour of a layer, so a colour set on the
        // dependent record before the export shows up in the SVG text.
        options.layerColor = vstlLayerColor;
        std::ostringstream out;
        EXPECT_EQ(vstlWriteSvg(lists, options, out), Vstl::eOk);
        return out.str();
    }

    void setSiteLayerColor(const char* name, std::uint16_t color) {
        PxDbLayerTableRecord* layer = openLayer(site_, name);
        // A failure here leaves only this helper; the calling test runs on with the colour
        // unchanged.
        ASSERT_NE(layer, nullptr);
        layer->setColor(PxCmColor(color));
        layer->close();
    }

    PxDbDatabase site_;
    // The id attach returned for ROOMS. The resolve, unload, reload and forwarding calls all use
    // it to say which xref they mean.
    PxDbObjectId block_;
};

TEST_F(XrefSymbolsTest, TheDependentLayerIsWhatTheContentDrawsWith) {
    const PxDbObjectId walls = siteLayer("ROOMS|Walls");
    ASSERT_FALSE(walls.isNull());
    EXPECT_EQ(drawnLayer(site_), walls);
    // Colour 1 was set in rooms.dwg only, so finding it here shows that resolving copied it to the
    // dependent layer.
    EXPECT_EQ(vstlLayerColor(drawnLayer(site_)).colorIndex(), 1);
    setSiteLayerColor("ROOMS|Walls", 3);
    EXPECT_EQ(vstlLayerColor(drawnLayer(site_)).colorIndex(), 3);
    // Exported as the SVG export does it: green now, no longer red.
    const std::string svg = exported(site_);
    EXPECT_NE(svg.find("stroke=\"#00ff00\""), std::string::npos) << svg;
    EXPECT_EQ(svg.find("stroke=\"#ff0000\""), std::string::npos) << svg;
    // The dependent layer has the dependent linetype, with the referenced drawing's pattern.
    PxDbLayerTableRecord* layer = openLayer(site_, "ROOMS|Walls");
    ASSERT_NE(layer, nullptr);
    // The id is copied out before the layer is closed, since the record must not be used
    // afterwards.
    const PxDbObjectId linetypeId = layer->linetypeObjectId();
    layer->close();
    EXPECT_EQ(linetypeId, recordId(site_.linetypeTableId(), "ROOMS|DASHED"));
    PxDbLinetypeTableRecord* linetype = nullptr;
    ASSERT_EQ(pxdbOpenObject(linetype, linetypeId, PxDb::kForRead), Vstl::eOk);
    EXPECT_EQ(linetype->numDashes(), 2);
    // Entry 1 is the gap from SetUp; its sign has to survive the copy as well as its length.
    EXPECT_DOUBLE_EQ(linetype->dashLengthAt(1), -0.25);
    linetype->close();
    // The loaded drawing keeps its own colour.
    PxDbDatabase* loaded = shownBy(block_);
    ASSERT_NE(loaded, nullptr);
    PxDbLayerTableRecord* own = openLayer(*loaded, "Walls");
    ASSERT_NE(own, nullptr);
    // The 3 set above went to the record in site_; Walls in the loaded drawing still has the 1 it
    // was saved with.
    EXPECT_EQ(own->color().colorIndex(), 1);
    own->close();
}

TEST_F(XrefSymbolsTest, TheOriginalSymbolsStandUntilEveryRestoreIsUndone) {
    PxDbDatabase* loaded = shownBy(block_);
    ASSERT_NE(loaded, nullptr);
    // Gives the two layers different colours, 3 for the dependent one and 1 for the own one, so
    // the colour alone tells which is in use.
    setSiteLayerColor("ROOMS|Walls", 3);
    // Both ids are taken before the first switch, so the loop compares against fixed values
    // whatever view is active.
    const PxDbObjectId own = recordId(loaded->layerTableId(), "Walls");
    const PxDbObjectId dependent = siteLayer("ROOMS|Walls");
    struct Step {
        PxDbDatabase* database;
        bool original; // restoreOriginalXrefSymbols, else restoreForwardingXrefSymbols
        bool forwardedAfter;
    };
    // Site and loaded drawing each ask for the originals in steps 1 and 2. Step 3 undoes only the
    // site's request, so the own layer still shows; step 4 undoes the other and forwarding
    // returns. Steps 5 and 6 show that a request by the loaded drawing alone is enough to switch,
    // and that one undo ends it.
    const Step steps[] = {
        {&site_, true, false}, {loaded, true, false}, {&site_, false, false},
        {loaded, false, true}, {loaded, true, false}, {loaded, false, true},
    };
    for (const Step& step : steps) {
        EXPECT_EQ(step.original ? step.database->restoreOriginalXrefSymbols()
                                : step.database->restoreForwardingXrefSymbols(),
                  Vstl::eOk);
        // The flag, the drawn layer id and its colour are checked after each step, so a flag that
        // changes without the drawing following it is caught.
        EXPECT_EQ(vstlXrefSymbolsForwarded(block_), step.forwardedAfter);
        EXPECT_EQ(drawnLayer(site_), step.forwardedAfter ? dependent : own);
        EXPECT_EQ(vstlLayerColor(drawnLayer(site_)).colorIndex(), step.forwardedAfter ? 3 : 1);
    }
}

TEST_F(XrefSymbolsTest, RestoringTheForwardingMakesAMissingDependentRecordAgain) {
    PxDbLayerTableRecord* layer = openLayer(site_, "ROOMS|Walls");
    ASSERT_NE(layer, nullptr);
    // The erase needs the record open for write, which openLayer provides; the record is closed
    // before the lookup that expects it gone.
    ASSERT_EQ(layer->erase(), Vstl::eOk);
    layer->close();
    ASSERT_TRUE(siteLayer("ROOMS|Walls").isNull());
    // Forwarding is already on after SetUp, so the test goes to the original view first to make
    // the next call a real change of view.
    ASSERT_EQ(site_.restoreOriginalXrefSymbols(), Vstl::eOk);
    ASSERT_EQ(site_.restoreForwardingXrefSymbols(), Vstl::eOk);
    // Looked up again by name, because the test does not assume that the record made anew keeps
    // the erased one's id.
    const PxDbObjectId walls = siteLayer("ROOMS|Walls");
    ASSERT_FALSE(walls.isNull());
    EXPECT_EQ(drawnLayer(site_), walls);
}

TEST_F(XrefSymbolsTest, UnloadingLeavesTheDependentRecordsUnresolvedUntilAReload) {
    // Opens and closes the layer on each call, so that it is not held open while the xref is
    // unloaded or reloaded.
    auto resolved = [&] {
        PxDbLayerTableRecord* layer = openLayer(site_, "ROOMS|Walls");
        EXPECT_NE(layer, nullptr);
        // Without the null check a missing record would crash the test instead of failing the
        // expectation above.
        const bool isResolved = layer != nullptr && layer->isResolved();
        if (layer != nullptr)
            layer->close();
        return isResolved;
    };
    EXPECT_TRUE(resolved());
    ASSERT_EQ(vstlUnloadXref(block_), Vstl::eOk);
    EXPECT_FALSE(resolved());
    std::string message;
    ASSERT_TRUE(vstlReloadXref(block_, message)) << message;
    EXPECT_TRUE(resolved());
}

TEST_F(XrefSymbolsTest, SavingKeepsTheDependentRecordsAndLeavesTheXrefFileAlone) {
    // Differs from the 1 in rooms.dwg, so a 3 found after reopening can only have come from
    // site.dwg.
    setSiteLayerColor("ROOMS|Walls", 3);
    const auto roomsBefore = fs::last_write_time(file("rooms.dwg"));
    ASSERT_EQ(site_.saveAs(file("site.dwg").c_str()), Vstl::eOk);
    // The save ends in the forwarding view.
    EXPECT_TRUE(vstlXrefSymbolsForwarded(block_));
    EXPECT_EQ(fs::last_write_time(file("rooms.dwg")), roomsBefore);
    PxDbDatabase reopened(false, true);
    ASSERT_EQ(reopened.readDwgFile(file("site.dwg").c_str()), Vstl::eOk);
    // Reading the file is followed by an explicit resolve, and the layer is examined after it: the
    // saved 3 must not be overwritten by the 1 of the referenced file.
    vstlResolveXrefsOf(&reopened);
    PxDbLayerTableRecord* walls = openLayer(reopened, "ROOMS|Walls");
    ASSERT_NE(walls, nullptr);
    EXPECT_EQ(walls->color().colorIndex(), 3);
    // The id is kept for the comparison, and the layer is closed before drawing needs to read it.
    const PxDbObjectId wallsId = walls->objectId();
    walls->close();
    EXPECT_EQ(drawnLayer(reopened), wallsId);
    EXPECT_EQ(vstlLayerColor(wallsId).colorIndex(), 3);
}

} // namespace
