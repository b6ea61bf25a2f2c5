/*
 * Checks that a drawing survives the trip through DXF and that damaged text is refused. The
 * round-trip tests write the fixture's db, read the file into a fresh database, compare the two
 * object by object, then write the read drawing again and compare the texts. Damage is done to the
 * text of a sound file, which is written out and read like any other. The last tests use no file:
 * they pass items through a filer in memory, or compare an object's result-buffer chain as one
 * string.
 */
#include "RichDrawing.h"

#include "PxDbEntData.h"
#include "PxDbLayerTableRecord.h"
#include "PxDbObjectReactor.h"
#include "PxDbSymbolTable.h"
#include "io/VstlDxfDrawing.h"
#include "io/VstlDxfItemFiler.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <sstream>

namespace {

// A file that cannot be opened reads as an empty string, so two missing files would compare equal;
// callers first assert that the writing succeeded.
std::string fileText(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeText(const std::string& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

using DxfFile = RichDrawingTest;

TEST_F(DxfFile, ADrawingWrittenAndReadBackEqualsTheOriginalObjectByObject) {
    buildRichDrawing();
    ASSERT_EQ(db->dxfOut(path("rich.dxf").c_str()), Vstl::eOk);
    PxDbDatabase read(false, true);
    ASSERT_EQ(read.dxfIn(path("rich.dxf").c_str()), Vstl::eOk);
    EXPECT_EQ(databaseDifferences(*db, read), std::vector<std::string>{});
    EXPECT_EQ(read.numOpenObjects(), 0);
    // And the DXF of the read drawing is the same text.
    ASSERT_EQ(read.dxfOut(path("again.dxf").c_str()), Vstl::eOk);
    EXPECT_EQ(fileText(path("again.dxf")), fileText(path("rich.dxf")));
}

// Drawings saved before a new layer got a linetype hold layers that name none.
TEST_F(DxfFile, ALayerTheFileNamesNoLinetypeForIsReadWithContinuous) {
    PxDbLayerTable* table = nullptr;
    ASSERT_EQ(db->getLayerTable(table, PxDb::kForWrite), Vstl::eOk);
    auto* layer = new PxDbLayerTableRecord();
    layer->setName("Walls");
    PxDbObjectId id;
    ASSERT_EQ(table->add(id, layer), Vstl::eOk);
    table->close();
    // Cleared only once the layer is in the table, so that no linetype given to it on the way
    // there reaches the file.
    layer->setLinetypeObjectId(PxDbObjectId::kNull);
    layer->close();

    for (const char* file : {"plain.dxf", "plain.dwg"}) {
        const bool dxf = std::string(file).ends_with(".dxf");
        ASSERT_EQ(dxf ? db->dxfOut(path(file).c_str()) : db->saveAs(path(file).c_str()), Vstl::eOk);
        PxDbDatabase read(false, true);
        ASSERT_EQ(dxf ? read.dxfIn(path(file).c_str()) : read.readDwgFile(path(file).c_str()),
                  Vstl::eOk);
        PxDbObjectId readId;
        // Object ids belong to one database, while the handle goes through the file, so the handle
        // finds the layer again. The linetype expected is likewise the read database's own.
        ASSERT_EQ(read.getPxDbObjectId(readId, false, id.handle()), Vstl::eOk);
        PxDbLayerTableRecord* readLayer = nullptr;
        ASSERT_EQ(pxdbOpenObject(readLayer, readId, PxDb::kForRead), Vstl::eOk);
        EXPECT_EQ(readLayer->linetypeObjectId(), read.continuousLinetype()) << file;
        readLayer->close();
    }
}

TEST_F(DxfFile, AnEntityOfEveryClassIsReadBackEqualObjectByObject) {
    buildRichDrawing();
    addEveryEntityKind();
    giveXDataToEntitiesOf(db->modelSpaceId());
    ASSERT_EQ(db->dxfOut(path("entities.dxf").c_str()), Vstl::eOk);
    PxDbDatabase read(false, true);
    ASSERT_EQ(read.dxfIn(path("entities.dxf").c_str()), Vstl::eOk);
    EXPECT_EQ(databaseDifferences(*db, read), std::vector<std::string>{});
    ASSERT_EQ(read.dxfOut(path("again.dxf").c_str()), Vstl::eOk);
    EXPECT_EQ(fileText(path("again.dxf")), fileText(path("entities.dxf")));
}

TEST_F(DxfFile, EveryClassFilesAfterItsOwnSubclassMarkerAndXdataComesLast) {
    buildRichDrawing();
    ASSERT_EQ(db->dxfOut(path("m.dxf").c_str()), Vstl::eOk);
    const std::string text = fileText(path("m.dxf"));
    // Code and value are matched as whole lines: without the closing line feed, PxDbSymbolTable
    // would also be found inside PxDbSymbolTableRecord.
    for (const char* marker :
         {"PxDbSymbolTableRecord", "PxDbLayerTableRecord", "PxDbEntity", "PxDbXrecord", "PxDbGroup",
          "PxDbDictionary", "PxDbBlockTableRecord", "PxDbSymbolTable"})
        EXPECT_NE(text.find(std::string("\n100\n") + marker + "\n"), std::string::npos) << marker;
    // The layer "Walls": its own fields, then its xdata.
    const std::size_t walls = text.find("\n1\nWalls\n");
    ASSERT_NE(walls, std::string::npos);
    // Both searches start at the name, so an earlier layer cannot match. The xdata text runs on to
    // the group code 0 of the next object, which shows that nothing of the layer follows it.
    const std::size_t layerData = text.find("\n100\nPxDbLayerTableRecord\n", walls);
    const std::size_t xdata =
        text.find("\n1001\nIOAPP\n1000\ntext\n1070\n12\n1040\n2.5\n0\n", walls);
    // npos is the largest size, so this fails for a missing marker but passes for missing xdata,
    // which the next check covers.
    EXPECT_LT(layerData, xdata);
    EXPECT_NE(xdata, std::string::npos);
}

// A damaged DXF file: how it is made from a sound one and what must happen.
struct DxfDamage {
    const char* name;
    std::string (*damage)(const std::string& text);
};

// Takes whole lines off the end of a text that ends in a line feed. The first turn only finds that
// last line feed, hence count + 1 turns: for "a\nb\n" and count 1, end goes 4, 3, 1 and "a\n" is
// left.
std::string dropLines(const std::string& text, std::size_t count) {
    std::size_t end = text.size();
    for (std::size_t i = 0; i <= count && end > 0; ++i)
        end = text.rfind('\n', end - 1);
    return text.substr(0, end + 1);
}

std::string replaceFirst(std::string text, const std::string& from, const std::string& to) {
    const std::size_t at = text.find(from);
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}

// Dropping one line leaves a code without its value; dropping two takes off the whole closing pair
// of 0 and EOF.
const DxfDamage kDxfDamages[] = {
    {"not DXF", [](const std::string&) { return std::string("hello\nworld\n"); }},
    {"empty", [](const std::string&) { return std::string(); }},
    {"odd line count", [](const std::string& t) { return dropLines(t, 1); }},
    {"no end of file", [](const std::string& t) { return dropLines(t, 2); }},
    {"cut in the objects", [](const std::string& t) { return t.substr(0, t.size() * 3 / 4); }},
    {"a code without kind",
     [](const std::string& t) { return replaceFirst(t, "\n70\n", "\n80\n"); }},
    {"a number that is text",
     [](const std::string& t) { return replaceFirst(t, "\n90\n", "\n90\nx"); }},
    {"a code without its value after the end", [](const std::string& t) { return t + "999\n"; }},
    {"an item after the end", [](const std::string& t) { return t + "999\nmore\n"; }},
    {"an unknown class",
     [](const std::string& t) { return replaceFirst(t, "\n0\nPxDbXrecord\n", "\n0\nNoSuch\n"); }},
    {"an entity item of another code",
     [](const std::string& t) {
         // Codes 340 and 330 both carry a handle, so the value stays readable and only the code is
         // wrong here.
         return replaceFirst(t, "\n100\nPxDbEntity\n340\n", "\n100\nPxDbEntity\n330\n");
     }},
    {"an item a class does not expect",
     [](const std::string& t) {
         // Code 40 with 1.5 is a sound item by itself, so the refusal has to come from reading the
         // class's fields, not from parsing the text.
         return replaceFirst(t, "\n100\nPxDbXrecord\n", "\n100\nPxDbXrecord\n40\n1.5\n");
     }},
};

TEST_F(DxfFile, ADamagedFileIsRefusedAndLeavesTheDatabaseEmpty) {
    buildRichDrawing();
    ASSERT_EQ(db->dxfOut(path("sound.dxf").c_str()), Vstl::eOk);
    const std::string sound = fileText(path("sound.dxf"));
    for (const DxfDamage& damage : kDxfDamages) {
        SCOPED_TRACE(damage.name);
        const std::string damaged = damage.damage(sound);
        // replaceFirst returns the text unchanged when its pattern is absent; this stops such a
        // case from testing a sound file.
        ASSERT_NE(damaged, sound);
        writeText(path("damaged.dxf"), damaged);
        PxDbDatabase read(false, true);
        EXPECT_EQ(read.dxfIn(path("damaged.dxf").c_str()), Vstl::eBadDxfFile);
        // Objects may have been made before the damage is met, so a refusal has to take them back.
        EXPECT_EQ(read.approxNumObjects(), 0);
        EXPECT_TRUE(read.blockTableId().isNull());
    }
    PxDbDatabase read(false, true);
    EXPECT_EQ(read.dxfIn(path("none.dxf").c_str()), Vstl::eFileNotFound);
}

bool isReactorItem(const VstlDxfItem& item) {
    return item.code == 330;
}

bool isGroupMark(const VstlDxfItem& item) {
    return item.code == 102;
}

// Reading an entity leaves its reactors as reading its drawing-file fields does: persistent
// reactors without an object are dropped and the transient reactors come first.
TEST_F(DxfFile, ReadingAnEntityDropsReactorsWithoutAnObjectAndPutsTransientOnesFirst) {
    const struct {
        const char* what;
        void (*change)(std::vector<VstlDxfItem>& items);
    } cases[] = {
        {"a reactor whose object the file lacks",
         [](std::vector<VstlDxfItem>& items) {
             // Only the code is set, so the item refers to no object. It goes ahead of the genuine
             // reactor, which must still be read.
             VstlDxfItem missing;
             missing.code = 330;
             items.insert(std::find_if(items.begin(), items.end(), isReactorItem), missing);
         }},
        {"no reactors in the file",
         [](std::vector<VstlDxfItem>& items) {
             // The reactors stand between two 102 items. The second search starts past the opening
             // mark, and the + 1 takes the closing mark out as well.
             const auto group = std::find_if(items.begin(), items.end(), isGroupMark);
             items.erase(group, std::find_if(group + 1, items.end(), isGroupMark) + 1);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        PxDbObjectReactor transient;
        PxDbLine line(PxGePoint3d(0, 0, 0), PxGePoint3d(1, 0, 0));
        // The persistent reactor is added first, the reverse of the order expected after reading.
        line.addPersistentReactor(db->layerTableId());
        line.addReactor(&transient);
        VstlDxfItemFiler out(db.get());
        ASSERT_EQ(line.dxfOut(&out), Vstl::eOk);
        std::vector<VstlDxfItem> items = out.items();
        c.change(items);
        VstlDxfItemFiler in(db.get(), items);
        // The items go back into the line that wrote them, with both reactors still on it. With
        // the group gone from the items, the layer table found below is therefore the reactor the
        // line already had.
        EXPECT_EQ(line.dxfIn(&in), Vstl::eOk);
        const PxDbReactorArray& reactors = *line.reactors();
        ASSERT_EQ(reactors.length(), 2);
        EXPECT_EQ(reactors[0].transient, &transient);
        EXPECT_EQ(reactors[1].persistentId, db->layerTableId());
        line.removeReactor(&transient);
    }
}

TEST_F(DxfFile, ReadingAnObjectEndsWithStatus41AtItsLastFieldAndAtItsXdata) {
    // A field, xdata, the start of another object, and a field of that object which no read here
    // may reach.
    std::vector<VstlDxfItem> items(4);
    items[0].code = 40;
    items[1].code = 1001;
    items[1].text = "APP";
    items[2].code = 0;
    items[2].text = "NEXT";
    items[3].code = 40;
    VstlDxfItemFiler filer(db.get(), items);
    PxResBuf item{};
    EXPECT_EQ(filer.readItem(&item), Vstl::eOk);
    EXPECT_EQ(filer.readItem(&item), Vstl::eEndOfFile) << "the xdata is not the class's";
    EXPECT_TRUE(filer.atExtendedData());
    filer.setReadingExtendedData(true);
    EXPECT_EQ(filer.readItem(&item), Vstl::eOk);
    EXPECT_STREQ(item.resval.string, "APP");
    EXPECT_EQ(filer.readItem(&item), Vstl::eEndOfFile) << "group code 0 starts the next object";
    // The read that stopped at the 0 consumed nothing, so one step back lands on the 1001 item.
    EXPECT_EQ(filer.pushBackItem(), Vstl::eOk);
    EXPECT_EQ(filer.readItem(&item), Vstl::eOk);
    EXPECT_EQ(item.restype, 1001);
    EXPECT_FALSE(filer.atSubclassData("NEXT"));
}

// The chain as "code value|" items; names show as "id" or "null".
std::string listed(const PxResBuf* chain) {
    std::ostringstream text;
    for (const PxResBuf* node = chain; node != nullptr; node = node->next) {
        text << node->restype << ' ';
        switch (pxutRbValueKind(node->restype)) {
        case PxRb::ValueKind::kString:
            text << node->resval.string;
            break;
        case PxRb::ValueKind::kInt16:
            text << node->resval.int16;
            break;
        case PxRb::ValueKind::kInt32:
            text << node->resval.int32;
            break;
        case PxRb::ValueKind::kName:
            text << (node->resval.name[0] != 0 ? "id" : "null");
            break;
        default:
            break;
        }
        text << '|';
    }
    return text.str();
}

TEST_F(DxfFile, EntityDataListsTheObjectsItemsAndTheXdataOfTheApplicationsAsked) {
    addRecord<PxDbRegAppTableRecord>(*db, static_cast<PxDbRegAppTable* (*)()>(nullptr), "ONE");
    addRecord<PxDbRegAppTableRecord>(*db, static_cast<PxDbRegAppTable* (*)()>(nullptr), "TWO");
    auto* xrecord = new PxDbXrecord;
    PxResBuf* data = pxutBuildList(1, "kept", 0);
    xrecord->setFromRbChain(data);
    pxutRelRb(data);
    const PxDbObjectId id = addToNamedDictionary(*db, "ENTGET", xrecord);
    ASSERT_EQ(setXData(id, pxutBuildList(1001, "ONE", 1070, 1, 1001, "TWO", 1000, "b", 0)),
              Vstl::eOk);
    PxName name;
    ASSERT_EQ(pxdbGetVezName(name, id), Vstl::eOk);
    char handle[32];
    id.handle().getIntoAsciiBuffer(handle, sizeof handle);
    // The common part, the xrecord's own fields (translate references, the count, type and
    // value of its one data node), then the xdata asked for: the -3 marker only when some
    // of the object's xdata is listed.
    const std::string common = "-1 id|0 XRECORD|5 " + std::string(handle) +
                               "|330 id|100 PxDbXrecord|290 1|90 1|70 1|1 kept|";
    // The object has xdata of ONE and TWO: a name picks its own part, * takes both, and an
    // application without data here yields not even the marker.
    const struct {
        const char* application;
        std::string xdata;
    } cases[] = {
        {"TWO", "-3 |1001 TWO|1000 b|"},
        {"*", "-3 |1001 ONE|1070 1|1001 TWO|1000 b|"},
        {"OTHER", ""},
    };
    for (const auto& c : cases) {
        PxResBuf* only = pxutBuildList(1, c.application, 0);
        PxResBuf* chain = pxdbEntGetX(name, only);
        pxutRelRb(only);
        ASSERT_NE(chain, nullptr);
        EXPECT_EQ(listed(chain), common + c.xdata) << c.application;
        pxutRelRb(chain);
    }
}

} // namespace
